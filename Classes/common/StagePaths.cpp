/*
 * Turns a stage location and name into a path: two reserved numbers select the writable folder and
 * "story/", and any other number becomes a workshop sub-folder. The builders append the name
 * exactly as given; isStageFolderName is the separate test for it.
 */
#include "common/StagePaths.h"

#include "platform/CPlatformSdk.h"

namespace {

constexpr std::size_t kMaxStageNameBytes = 63;

} // namespace

std::string buildStageFolder(std::uint64_t location)
{
    if (location == kStageInWritableFolder)
        return CPlatformSdk::getInstance()->getWritablePath();
    if (location == kOfficialStage)
        return "story/";
    return CPlatformSdk::getInstance()->getWorkshopFolder() + "/" + std::to_string(location) + "/";
}

std::string buildStagePath(std::uint64_t location, const std::string& name)
{
    if (location == kStageInWritableFolder)
        return CPlatformSdk::getInstance()->getWritablePath() + name;
    if (location == kOfficialStage)
        return "story/" + name;
    return CPlatformSdk::getInstance()->getWorkshopFolder() + "/" + std::to_string(location) + "/" + name;
}

bool isStageFolderName(const std::string& name)
{
    if (name.empty() || name.size() > kMaxStageNameBytes || name == "." || name == "..")
        return false;
    // Read as unsigned, so that UTF-8 bytes from 0x80 up pass instead of counting as negative
    // control bytes.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':')
            return false;
    return true;
}
