// Feeds arbitrary bytes to the save list's reader of one file, as text and as a file of the writable folder.
// A refused file leaves the summary as it was; an offered one names its own file, a listed slot and a plain
// stage folder name, and fills its row.
#include "platform/FileIO.h"
#include "common/SaveScan.h"
#include "common/StagePaths.h"
#include "platform/CPlatformSdk.h"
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
        static const fuzzsupport::ScratchFolder scratch("fuzz_save_list_");
        p->folder = scratch.path().string() + "/";
        CPlatformSdk::setInstance(p);
        return p;
    }();
    return platform;
}

const char* const kNames[] = {"zv_auto.xml", "zv_1.xml", "zv_hard_auto.xml", "zv_19.xml"};

void checkOffered(const std::string& name, const TSaveSummary& summary)
{
    if (summary.fileName != name || saveRowOfSlot(summary.slotIndex) < 0 || summary.version > 10 ||
        !isStageFolderName(summary.stageName))
        std::abort();
    const auto rows = buildSaveRows({summary});
    if (rows[static_cast<std::size_t>(saveRowOfSlot(summary.slotIndex))].fileName != name)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TempPlatform* platform = setUp();
    if (size == 0)
        return 0;
    const std::string name = kNames[data[0] % 4];
    const bool asFile = (data[0] & 4) != 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    TSaveSummary summary;
    summary.slotIndex = -7;
    bool offered = false;
    if (asFile) {
        writeWholeFile(platform->folder + name, text.data(), text.size());
        offered = scanSaveFile(platform->folder, name, summary);
        std::filesystem::remove(platform->folder + name);
    } else {
        offered = readSaveListing(name, text.c_str(), text.size(), summary);
    }
    if (offered)
        checkOffered(name, summary);
    else if (summary.slotIndex != -7 || !summary.fileName.empty())
        std::abort(); // a refusal changed the summary
    return 0;
}
