// A rider's duel model name and its anchor file come with stage folders and saves: the name check must never
// let a path out of the model folder, and any anchor text must give an empty table or all eight actions.
#include "horserace/HRAnchorFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\n');
    const std::string name = split == std::string::npos ? input : input.substr(0, split);
    const std::string text = split == std::string::npos ? std::string() : input.substr(split + 1);

    if (isRaceModelName(name) && (name.empty() || name.size() > 31 || name.find('/') != std::string::npos ||
                                  name.find('\\') != std::string::npos || name.find("..") != std::string::npos))
        __builtin_trap();
    const HRAnchorTable table = readRaceAnchorTable(text);
    if (!table.empty() && table.size() != 8)
        __builtin_trap();
    return 0;
}
