#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "duel/DuelTables.h"
#include "gui/duel/SoloFrameFiles.h"

// A duel model folder can come with a stage: its sheets' frame lists and its anchor file must give some frame
// records (maybe none) for any bytes. The input is a sheet text, a zero byte, then an anchor text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string sheet = split == std::string::npos ? std::string() : input.substr(0, split);
    const std::string anchors = split == std::string::npos ? input : input.substr(split + 1);

    SoloFrameSheets names;
    readPlistFrameNamesFromText(sheet, "solo_00.plist", names);
    // Names the sheet may lack, so that anchors are read even when the sheet part is noise.
    for (const char* clip : {"r_start", "b_run", "r_stand", "b_death"})
        for (int c = 0; c < 8; ++c) {
            char name[64];
            std::snprintf(name, sizeof name, "m/%s/bin/%03d.png", clip, c);
            names.emplace(name, "solo_01.plist");
        }
    std::vector<int> clips;
    for (int clip = -1; clip <= kSoloClipCount; ++clip)
        clips.push_back(clip);
    for (const SoloFrameRecord& record : readSoloAnchors(anchors, "m", 'r', clips, names)) {
        if (record.frameName.empty() || record.plistFile.empty())
            __builtin_trap();
    }
    return 0;
}
