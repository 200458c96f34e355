#include "launch/StageGame.h"

#include "ai/CAIManager.h"

#include "common/ReportLog.h"
#include "common/BgMusicConfigManager.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "common/SaveBounds.h"
#include "common/SystemHelpers.h"
#include "common/XMLDocment.h"
#include "game/CTurnBased.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CItemManager.h"
#include "general/CPortraitManager.h"
#include "common/CNameFlag.h"
#include "launch/PortraitIconPools.h"
#include "common/StagePaths.h"
#include "launch/StageReader.h"
#include "launch/StageWorld.h"
#include "story/CMissionManager.h"
#include "story/CNpcInfoManager.h"
#include "story/CNpcTaskManager.h"
#include "story/CStoryManager.h"
#include "story/GameEventInfoManager.h"
#include "system/SetInfo.h"
#include "vm/CCampVMManager.h"
#include "world/CCamp.h"
#include "world/CampaignInPlay.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/WorldRoutes.h"
#include "game/CDisasters.h"
#include "world/GameSettings.h"

#include "2d/CCSpriteFrameCache.h"
#include "base/CCConsole.h"
#include "platform/CCFileUtils.h"
#include "renderer/CCTextureCache.h"

#include <cstring>
#include <memory>

namespace {

// No stage of the game comes near this; a bigger file is not read.
constexpr long kMaxStageFileBytes = 64L * 1024 * 1024;
constexpr std::size_t kMaxGuidChars = 63;
constexpr const char* kStageRoot = "kestrumqeltstage";

void seedGame(int seed)
{
    setRecordedSeed(static_cast<std::uint32_t>(seed));
    seedRandom(seed);
}

// The stage file's text; empty when it is missing, too big or a name tries to leave the stage root.
enum class StageText { kRead, kMissing, kTooBig };
StageText readStageText(const char* stageName, std::uint64_t location, std::string& text)
{
    if (!stageName || !isStageFolderName(stageName)) {
        cocos2d::log("stage: \"%s\" is not a plain folder name; refused", stageName ? stageName : "");
        return StageText::kMissing;
    }
    theSetInfo().setStoryBasePath(buildStageFolder(location));
    const std::string path = theSetInfo().storyBasePath + stageName + "/stage.xml";
    auto* files = cocos2d::FileUtils::getInstance();
    if (!files->isFileExist(path))
        return StageText::kMissing;
    if (files->getFileSize(path) > kMaxStageFileBytes) {
        cocos2d::log("stage: \"%s\" is larger than %ld bytes; refused", path.c_str(), kMaxStageFileBytes);
        return StageText::kTooBig;
    }
    text = files->getStringFromFile(path);
    return StageText::kRead;
}

// Reads and parses the stage file; root is its kestrumqeltstage element.
int openStage(const char* stageName, std::uint64_t location, std::unique_ptr<CXMLDocment>& document, CXMLNode& root)
{
    std::string text;
    const StageText read = readStageText(stageName, location, text);
    if (read != StageText::kRead)
        return read == StageText::kMissing ? kStageMissing : kStageBroken;
    const std::string source = std::string(stageName) + "/stage.xml";
    document = std::make_unique<CXMLDocment>(text.c_str(), 0, source.c_str());
    root = document->firstElement(kStageRoot);
    if (!document->loaded() || !root) {
        cocos2d::log("stage: \"%s\" does not parse or has no stage root", stageName);
        return kStageBroken;
    }
    return kLoadDone;
}

void readHeader(const CXMLNode& root, std::string& guid, int& versionCode, int* startYear, int* startMonth)
{
    const CXMLNode header = root.firstChild("header");
    if (startYear)
        *startYear = header ? header.attributeInt("startyear", 0) : 0;
    if (startMonth)
        *startMonth = header ? header.attributeInt("startmonth", 0) : 0;
    const char* text = header ? header.attribute("guid") : nullptr;
    guid.assign(text ? text : "");
    if (guid.size() > kMaxGuidChars)
        guid.resize(kMaxGuidChars);
    versionCode = header ? header.attributeInt("versioncode", 0) : 0;
    // The calendar and every age count from the start: kept to the years a save keeps.
    if (startYear)
        boundRead("stage", "header", 0, "startyear", *startYear, 0, TCampaignInPlay::kLastStartYear);
    if (startMonth)
        boundRead("stage", "header", 0, "startmonth", *startMonth, 1, 12);
}

// Story texts, music and portraits of the stage: what the stage folder adds besides stage.xml.
void loadStageExtras(const char* stageName, std::uint64_t location)
{
    loadStagePortraitIconPools(stageName);
    CBgMusicConfigManager::getInstance()->readStoryConfig(stageName);
    CLanguageManager::getInstance()->loadStoryTable(stageName, location == kOfficialStage ? 1 : 0,
                                                    theSetInfo().storyBasePath.c_str());
}

void setTurnClock(int year, int month)
{
    CTurnBased::getInstance()->setCalendarForNewGame(year, month);
}

} // namespace

int newGameSeed(const platform::LocalTime& time)
{
    return time.second + time.minute * 60 + time.hour * 24;
}

namespace {

// The rules never read a setting left unset: a stage starts with the preset of the record's difficulty. The
// camp selection's confirm then copies the player's choices over it; a game started without that screen (the
// autoplay, tests) plays the preset.
void takeNewGameSettings()
{
    CCampManager* camps = CCampManager::getInstance();
    const int difficulty = theSetInfo().difficultyPreset;
    camps->setSetting(kGameDifficulty, difficulty);
    camps->applyDifficultyPreset(difficulty);
}

} // namespace

void resetWorldState()
{
    CLanguageManager::getInstance()->unloadStoryTable();
    // The stage's own names (countries, offices, areas, states, skills) go with its story texts: the next
    // stage reads its own, and a world that no stage filled names nothing by the last one's names.
    CLanguageManager::getInstance()->clearStageNameTables();
    CTurnBased::release();
    CMissionManager::getInstance()->resetStates();
    GameEventInfoManager::getInstance()->clear();
    CGeneralManager::getInstance()->clearForNewWorld();
    CCityManager::getInstance()->resetAllCities();
    CCampManager::getInstance()->clearAll();
    CCampRelationManager::getInstance()->clear();
    // The road routes are worked out again for the next campaign's owners.
    worldroutes::forget();
    // The strategic AI objects belong to one campaign.
    CAIManager::destroyInstance();
    // A new game starts the year with no outbreaks, never with the last campaign's of this run; a restored one
    // reads its own from the save.
    CDisasterManager::getInstance()->resetOutbreaks();
    CNpcTaskManager::getInstance()->resetFlags();
    // A new game owns nothing of the last one: the NPCs' saved values go too, not only their places.
    CNpcInfoManager::getInstance()->reset();
    CNpcInfoManager::getInstance()->scatterNpcs();
    CGameItemManager::getInstance()->resetItems();
    // The last stage's portraits and icons may share file names with the next one's: read them again.
    purgeIconTextures();
    CNameFlag::purgePictures();
    CPortraitManager::recreate();
    // The report log opens at each month's start: the next campaign's must not show this one's months.
    CReportLog::getInstance()->clearAll();
    cocos2d::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    cocos2d::TextureCache::getInstance()->removeUnusedTextures();
}

int startStageGame(const char* stageName, std::uint64_t location)
{
    return startStageGameAt(stageName, location, platform::localTime());
}

int startStageGameAt(const char* stageName, std::uint64_t location, const platform::LocalTime& time)
{
    resetWorldState();
    seedGame(newGameSeed(time));
    setAchievementsOff(1);
    std::unique_ptr<CXMLDocment> document;
    CXMLNode root;
    if (const int opened = openStage(stageName, location, document, root); opened != kLoadDone)
        return opened;
    TStageInPlay& stage = stageInPlay();
    stage = TStageInPlay{stageName, {}, location, 0};
    int startYear = 0;
    int startMonth = 0;
    readHeader(root, stage.guid, stage.version, &startYear, &startMonth);
    CTurnBased::setStageStart(startYear, startMonth);
    readStageNameTables(root);
    CGameItemManager::getInstance()->prepareNewGame();
    const CXMLNode items = root.firstChild("Iteminfo");
    CItemManager::getInstance()->applyStageItems(items && items.childCount() > 0 ? items : CXMLNode());
    readStageArmyTypes(root.firstChild("armytypeinfo"));
    readStageCamps(root.firstChild("campinfo"));
    readStageCampRelations(root.firstChild("camprelation"));
    readStageCities(root.firstChild("cityinfo"), false);
    readStageGarrisons(root.firstChild("cityarmyinfo"));
    readStageGenerals(root.firstChild("generalinfo"), false);
    readStageNpcs(root.firstChild("npcinfo"));
    readStageGeneralRelations(root.firstChild("generalrelation"));
    readStageStorehouses(root.firstChild("Itemsinfo"));
    CMissionManager::getInstance()->offerStageMissions(root.firstChild("missioninfo"));
    settleCampCapitals();
    setTurnClock(startYear, startMonth);
    CCampVMManager::getInstance()->start();
    setAchievementsOff(location == kOfficialStage ? 0 : 1);
    CCampManager::getInstance()->setPlayerCamp(0, false);
    takeNewGameSettings();
    loadStageExtras(stageName, location);
    if (CCampManager::getInstance()->getCampsInPlay().empty()) {
        cocos2d::log("stage: \"%s\" gives no camp in play", stageName);
        return kStageBroken;
    }
    return kLoadDone;
}

int readStageFile(const char* stageName, char guid[64], std::uint64_t location, int /*stageVersion*/, int* versionCode)
{
    std::unique_ptr<CXMLDocment> document;
    CXMLNode root;
    if (const int opened = openStage(stageName, location, document, root); opened != kLoadDone)
        return opened;
    std::string stageGuid;
    int version = 0;
    readHeader(root, stageGuid, version, nullptr, nullptr);
    readStageNameTables(root);
    const CXMLNode items = root.firstChild("Iteminfo");
    CItemManager::getInstance()->applyStageItems(items && items.childCount() > 0 ? items : CXMLNode());
    readStageArmyTypes(root.firstChild("armytypeinfo"));
    readStageCities(root.firstChild("cityinfo"), true);
    readStageGenerals(root.firstChild("generalinfo"), true);
    readStageNpcs(root.firstChild("npcinfo"));
    readStageGeneralRelations(root.firstChild("generalrelation"));
    if (guid) {
        std::strncpy(guid, stageGuid.c_str(), kMaxGuidChars);
        guid[kMaxGuidChars] = '\0';
    }
    if (versionCode)
        *versionCode = version;
    loadStageExtras(stageName, location);
    return kLoadDone;
}
