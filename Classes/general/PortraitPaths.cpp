/*
 * Turns an icon id into a picture path from a context that holds the settings, the story and an
 * existence test. currentPortraitContext takes that context from the running game, and
 * resolvePortraitPath works in three steps: the first path, the fallback to picture 0, then the
 * extra picture. Upgraded pictures also depend on the general manager's upgrade map and the
 * general's state.
 */
#include "general/PortraitPaths.h"

#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/StoryFolderName.h"

#include "platform/FileIO.h"
#include "common/ContentSwitches.h"
#include "common/ScrambledImage.h"
#include "world/CampaignInPlay.h"
#include "system/SetInfo.h"

#include "base/CCConsole.h"
#include "platform/CCFileUtils.h"

namespace {

constexpr int kUpgradedPortraitsSwitch = 4;
constexpr int kFirstStoryIcon = 8000;
constexpr int kFirstExtraRange = 6000;
constexpr int kLastExtraRange = 8000;
// The generic upgraded pictures by sex and office class.
constexpr int kWomanClass0 = 10001;
constexpr int kWomanClass1 = 10002;
constexpr int kManClass0 = 10003;
constexpr int kManClass1 = 10004;

bool extraPictureRange(int id)
{
    // Both ends count, so 8000 is in this range and is a story icon too.
    return id >= kFirstExtraRange && id <= kLastExtraRange;
}

std::string gamePicture(int iconId)
{
    return "res/generalicon/" + std::to_string(iconId) + ".jpg";
}

std::string upgradedPicture(int portraitId)
{
    return "res/generalicon_upgrade/" + std::to_string(portraitId) + ".qmx";
}

bool usesUpgradedPictures(const TPortraitContext& c)
{
    // Both the campaign's switch and the settings must agree; a dlcPortrait other than 1 means the
    // ordinary pictures.
    return c.upgradedPortraits && c.dlcPortrait == 1;
}

std::string firstPath(int iconId, const TPortraitContext& c)
{
    // Story icons are settled first, so an id from 8000 up never reaches the upgrade lookup.
    if (iconId >= kFirstStoryIcon) {
        if (!isSingleFolderName(c.storyName)) {
            cocos2d::log("portrait %d: story folder name refused", iconId);
            return "";
        }
        const std::string tail = c.storyName + "/icon/" + std::to_string(iconId) + ".jpg";
        return c.officialStage ? "story/" + tail : c.writablePath + tail;
    }
    // An id of 0 means no upgraded picture and leads to the ordinary one below, even with upgraded
    // pictures in use.
    const int upgraded = c.upgradedPortraits ? upgradedPortraitId(iconId) : 0;
    if (usesUpgradedPictures(c) && upgraded != 0) {
        setScrambledImagesEnabled(true);
        return upgradedPicture(upgraded);
    }
    return gamePicture(iconId);
}

} // namespace

TPortraitContext currentPortraitContext()
{
    TPortraitContext c;
    c.upgradedPortraits = isContentOn(kUpgradedPortraitsSwitch);
    c.dlcPortrait = theSetInfo().DLCportrait;
    c.officialStage = stageInPlay().location != 0;
    c.storyName = stageInPlay().name;
    c.writablePath = cocos2d::FileUtils::getInstance()->getWritablePath();
    // The lambda captures nothing, so the context can be copied and kept freely.
    c.exists = [](const std::string& path) { return cocos2d::FileUtils::getInstance()->isFileExist(path); };
    return c;
}

int upgradedPortraitId(int generalId)
{
    CGeneralManager* manager = CGeneralManager::getInstance();
    const auto& upgrades = manager->getPortraitUpgradeMap();
    auto found = upgrades.find(generalId);
    // A record settles the matter alone: the general's state and office class are looked at only
    // when he has none.
    if (found != upgrades.end()) {
        const int u = found->second.portraitID;
        // A record naming a generic picture means "his own picture", not the generic one.
        return u >= kWomanClass0 && u <= kManClass1 ? 0 : u;
    }
    const CGeneral* g = manager->getGeneral(generalId);
    if (!g || g->getPersonalState() == CGeneral::kSystem || g->getPersonalState() == CGeneral::kNotInPlay)
        return 0;
    // Any office class other than 1 gets the class 0 picture.
    const bool upperClass = g->getOfficeClass() == 1;
    if (g->sex == 1)
        return upperClass ? kManClass1 : kManClass0;
    return upperClass ? kWomanClass1 : kWomanClass0;
}

std::string resolvePortraitPath(int iconId, const TPortraitContext& c, bool testFirst)
{
    std::string path = firstPath(iconId, c);
    // An empty path or a context without a callback counts as missing. The replacement is picture
    // 0 of the set in use and is not tested itself.
    if (testFirst && (path.empty() || !c.exists || !c.exists(path)))
        path = usesUpgradedPictures(c) ? upgradedPicture(0) : gamePicture(0);
    // With upgraded pictures in use, only icons 6000..8000 may take an extra picture; otherwise
    // any icon may. This step runs last, so an extra picture that exists replaces even a first
    // path that was found.
    if ((!usesUpgradedPictures(c) || extraPictureRange(iconId)) && c.extraPictures && c.exists) {
        const std::string extra = "newavatar/" + std::to_string(iconId) + ".jpg";
        if (c.exists(extra))
            path = extra;
    }
    return path;
}

std::string getPortraitPathOf(int iconId)
{
    // Without the test, a missing file's path is returned as it is, and a refused story name gives
    // an empty path.
    return resolvePortraitPath(iconId, currentPortraitContext(), false);
}
