// Feeds arbitrary child relations to the clan-generation walk and arbitrary folder names to the portrait
// path choice. Stage and save data may hold any links, cycles included, and any story folder name: the walk
// must end with numbers within its bound, and no chosen path may step outside the picture folders.
#include "general/LargePortrait.h"
#include "gui/generals/ClanGenerations.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

namespace {

// Input: the first byte splits it; before the split, pairs of bytes (parent, child) with the top bit of the
// parent's byte the "passes on" flag; after it, the story folder name.
void walk(const uint8_t* data, std::size_t n)
{
    std::map<int, clan::TWalkPerson> people;
    for (std::size_t i = 0; i + 1 < n; i += 2) {
        clan::TWalkPerson& p = people[data[i] & 0x3f];
        p.passesOn = (data[i] & 0x80) != 0 || p.passesOn;
        p.children.push_back(data[i + 1] & 0x3f);
    }
    const std::map<int, int> g = clan::walkGenerations(0, [&](int id) -> const clan::TWalkPerson* {
        auto it = people.find(id);
        return it != people.end() ? &it->second : nullptr;
    });
    for (const auto& [id, generation] : g)
        if (generation < 0 || generation > static_cast<int>(g.size()))
            std::abort();
}

void choosePath(const std::string& folder)
{
    TPortraitContext c;
    c.officialStage = !folder.empty() && (folder[0] & 1) != 0;
    c.storyName = folder;
    c.writablePath = "/w/";
    c.exists = [](const std::string&) { return true; };
    const std::string path = largeportrait::pictureChain("generalportrait", "png", 12, c);
    const bool res = path.rfind("res/generalportrait/", 0) == 0;
    const bool story = path.rfind("story/", 0) == 0 || path.rfind("/w/", 0) == 0;
    if (!res && !story)
        std::abort();
    if (!story)
        return;
    // A story path joins exactly one plain folder name: the folder itself, never ".", ".." or a separator.
    const std::string prefix = c.officialStage ? "story/" : "/w/";
    const std::string tail = "/generalportrait/12.png";
    if (path != prefix + folder + tail || folder.empty() || folder == "." || folder == ".." ||
        folder.find('/') != std::string::npos || folder.find('\\') != std::string::npos)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t split = std::min<std::size_t>(data[0], size - 1);
    walk(data + 1, split);
    choosePath(std::string(reinterpret_cast<const char*>(data + 1 + split), size - 1 - split));
    return 0;
}
