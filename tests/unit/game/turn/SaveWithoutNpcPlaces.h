#pragma once

#include <string>
#include <utility>

// The save without its NPC block and its tail (whose hash covers the block). A stage start scatters the NPCs
// before the run's seed is set, so within one process their places follow whatever the last campaign drew;
// the program itself runs one campaign a process.
inline std::string saveWithoutNpcPlaces(std::string save)
{
    for (const auto& [open, close] :
         {std::pair<std::string, std::string>{"<npcinfo>", "</npcinfo>"}, {"<tail ", "/>"}}) {
        const std::size_t from = save.find(open);
        const std::size_t to = from == std::string::npos ? from : save.find(close, from);
        if (to != std::string::npos)
            save.erase(from, to + close.size() - from);
    }
    return save;
}
