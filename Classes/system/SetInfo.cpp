#include "system/SetInfo.h"

#include "common/TextConvert.h"

namespace {

// Options 1 to 16 alternate the AI's and the player's side of one rule; 17 to 26 are single rules; 27 to 30
// the later additions.
constexpr int kDefaultGameOptions[SetInfo::kGameOptionCount] = {1, 4, 1, 4, 1, 4, 1, 4, 1, 4, 1, 4, 1, 4, 1,
                                                                4, 4, 2, 1, 1, 4, 4, 4, 4, 4, 1, 0, 5, 0, 0};

} // namespace

SetInfo::SetInfo()
{
    for (int n = 0; n < kGameOptionCount; ++n)
        gameOptions[n] = kDefaultGameOptions[n];
}

void SetInfo::setStoryBasePath(const std::string& path)
{
    storyBasePath = cutTextToBytes(path, static_cast<int>(kPathLength));
}

SetInfo& theSetInfo()
{
    static SetInfo info;
    return info;
}

SetInfoBeside& theSetInfoBeside()
{
    static SetInfoBeside beside;
    return beside;
}
