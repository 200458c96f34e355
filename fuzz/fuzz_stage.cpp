// Feeds arbitrary text to the stage reader (as a stage.xml of a stage in the writable folder, both for a new
// game and for the re-reading of a restore) and to the save restore. Each must start,
// refuse or fail cleanly, and never read or write past a record.
#include "platform/FileIO.h"
#include "launch/SaveRestore.h"
#include "launch/StageGame.h"
#include "platform/CPlatformSdk.h"
#include "world/CityTable.h"
#include "support/ScratchFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

class TempPlatform : public CPlatformSdk {
public:
    std::string folder;
    std::string getWritablePath() const override { return folder; }
};

TempPlatform* setUp()
{
    static TempPlatform* platform = [] {
        auto* p = new TempPlatform;
        static const fuzzsupport::ScratchFolder scratch("fuzz_stage_");
        p->folder = scratch.path().string() + "/";
        std::filesystem::create_directories(p->folder + "fuzzed");
        CPlatformSdk::setInstance(p);
        loadCityTables();
        return p;
    }();
    return platform;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TempPlatform* platform = setUp();
    if (size == 0)
        return 0;
    const int mode = data[0] % 3;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    platform::LocalTime noon;
    noon.hour = 12;
    if (mode == 2) {
        restoreSavedGame(text.c_str(), text.size());
    } else {
        writeWholeFile(platform->folder + "fuzzed/stage.xml", text.data(), text.size());
        if (mode == 0) {
            startStageGameAt("fuzzed", 0, noon);
        } else {
            resetWorldState();
            char guid[64];
            int version = 0;
            readStageFile("fuzzed", guid, 0, 0, &version);
        }
    }
    return 0;
}
