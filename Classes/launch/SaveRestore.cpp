#include "launch/SaveRestore.h"

#include "common/GameRandom.h"
#include "platform/FileIO.h"
#include "common/SaveBounds.h"
#include "common/SaveHeader.h"
#include "common/XMLDocment.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "common/SaveScan.h"
#include "launch/StageGame.h"
#include "common/StagePaths.h"
#include "map/formulacalc1/FormulaTables.h"
#include "platform/CPlatformSdk.h"
#include "platform/Platform.h"
#include "story/CMissionManager.h"
#include "story/CNpcInfoManager.h"
#include "story/CNpcTaskManager.h"
#include "story/CStoryManager.h"
#include "story/GameEventInfoManager.h"
#include "vm/CCampVMManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CampaignInPlay.h"

#include "base/CCConsole.h"
#include "platform/CCFileUtils.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using savefile::kTypeTagOffset;
constexpr int kTitleMenuSection = 5;
constexpr int kLfgHallSwitch = 5;
// A campaign's calendar: far beyond any game, and far from the ends of an int.
constexpr int kLastStartYear = TCampaignInPlay::kLastStartYear;
constexpr int kMaxCampaignYears = 10000;

// "12345d": the digits up to the first other character.
std::uint32_t seedOf(const CXMLNode& header)
{
    const char* text = header.attribute("randseed");
    return text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : 0;
}

template <class Read> void forEachSavedChild(const CXMLNode& element, const char* name, Read read)
{
    if (!element)
        return;
    for (CXMLNode e = element.firstChild(name); e; e = e.nextSiblingNamed(name))
        read(e);
}

// Whether the header's camp is one the restore will make the player's: the first camp block of its id, active
// and in play. A camp that has fallen is read but never registered, so the player would have no camp and the
// world would go on without him (his camp's fall ends the game, and no save is written after it).
bool playerCampInPlay(const CXMLDocment& save)
{
    const int id = save.firstElement("header").attributeInt("camp", -1);
    bool inPlay = false;
    bool found = false;
    forEachSavedChild(save.firstElement("campinfo"), "camp", [&](const CXMLNode& e) {
        if (found || e.attributeInt("id", -1) != id)
            return;
        found = true;
        inPlay = id >= 0 && id < CCampManager::kFirstSpecialCampId && e.attributeInt("active", 0) != 0;
    });
    return inPlay;
}

void restoreItems(const CXMLDocment& save)
{
    CGameItemManager* items = CGameItemManager::getInstance();
    items->loadItems(save.firstElement("gameiteminfo"));
    items->loadNewItems(save.firstElement("newgameiteminfo"));
}

void restoreCamps(const CXMLDocment& save)
{
    CCampManager* camps = CCampManager::getInstance();
    forEachSavedChild(save.firstElement("campinfo"), "camp", [&](const CXMLNode& e) {
        const int id = e.attributeInt("id", -1);
        if (id < 0 || camps->findCampById(id)) {
            cocos2d::log("save: camp id %d is negative or given twice; skipped", id);
            return;
        }
        if (CCamp* camp = camps->createCamp(id))
            camp->load(e);
    });
    for (const auto& camp : camps->getCamps())
        camps->registerCamp(camp.get());
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    relations->loadRelations(save.firstElement("camprelationship"));
    if (const CXMLNode armistice = save.firstElement("camparmistice"))
        relations->loadArmistice(armistice);
}

void restoreCities(const CXMLDocment& save)
{
    forEachSavedChild(save.firstElement("cityinfo"), "city", [&](const CXMLNode& e) {
        CCity* city = CCityManager::getInstance()->findCity(e.attributeInt("id", -1));
        if (city)
            city->load(e);
        else
            cocos2d::log("save: city %d does not exist; skipped", e.attributeInt("id", -1));
    });
}

void restoreGenerals(const CXMLDocment& save)
{
    CGeneralManager* generals = CGeneralManager::getInstance();
    forEachSavedChild(save.firstElement("generalinfo"), "general", [&](const CXMLNode& e) {
        const int id = e.attributeInt("id", 0);
        if (id < 1 || id > savefile::kMaxGeneralId) {
            cocos2d::log("save: general id %d is outside 1..%d; skipped", id, savefile::kMaxGeneralId);
            return;
        }
        CGeneral* general = generals->getPooledGeneral(id);
        generals->getSlots()[id] = general;
        general->load(e);
    });
    // A general read after a camp may name a one-of-a-kind item that the camp's storehouse lists too. In play
    // the storehouse's claim is the later one (every item put in it renews the claims of all it holds), so
    // the storehouses claim theirs again once every general is read.
    for (const auto& camp : CCampManager::getInstance()->getCamps())
        camp->claimStoredItems();
}

// Each work element goes to the work of the general in play it names; the followers are checked once every
// work is read, since a follower may come before its master.
void restoreWorks(const CXMLDocment& save)
{
    CGeneralManager* generals = CGeneralManager::getInstance();
    std::vector<CWork*> restored;
    forEachSavedChild(save.firstElement("workinfo"), "work", [&](const CXMLNode& e) {
        const int id = e.attributeInt("id", 0);
        CGeneral* general = id >= 1 && id <= savefile::kMaxGeneralId ? generals->getGeneral(id) : nullptr;
        if (!general) {
            cocos2d::log("save: work of general %d, who is not in play; skipped", id);
            return;
        }
        general->getWork()->load(e);
        restored.push_back(general->getWork());
    });
    for (CWork* work : restored)
        work->afterLoad();
}

// The story and NPC records: missions, then (after the works) NPC tasks, NPCs and the event history.
void restoreStoryRecords(const CXMLDocment& save)
{
    CNpcTaskManager::getInstance()->readSaveBlock(save.firstElement("npctaskinfo"));
    CNpcInfoManager::getInstance()->readSaveBlock(save.firstElement("npcinfo"));
    readEventInfo(save.firstElement("eventinfo"));
}

// Part one of the clock: the stage in play, which the content generals' files are found under.
void restoreStage(const TSaveSummary& summary, int stageVersion)
{
    stageInPlay() = TStageInPlay{summary.stageName, summary.stageGuid, summary.stageLocation, stageVersion};
}

// Part two: the calendar. A save taken between two months goes on with the next month; one taken within a
// month (the player's autosave) runs the saved month again from its start.
void restoreClock(const CXMLNode& header, const TSaveSummary& summary)
{
    CTurnBased* turn = CTurnBased::getInstance();
    // The calendar counts from the campaign's start (a save before the first month holds the month before it).
    int year = summary.year;
    int month = summary.month;
    const int startYear = campaignInPlay().campaignStartYear;
    boundSaved("header", 0, "year", year, startYear - 1, startYear + kMaxCampaignYears);
    boundSaved("header", 0, "month", month, 1, 12);
    if (header.attributeInt("monthdone", 0) == 1)
        turn->setCalendarBetweenMonths(year, month);
    else
        turn->setCalendarForLoad(year, month);
}

// The generator goes on from where the save left it; older saves without the state keep the reseeding.
void restoreRandomState(const CXMLNode& header)
{
    const char* text = header.attribute("randstate");
    if (!text || !*text)
        return;
    char* end = nullptr;
    errno = 0;
    const unsigned long long state = std::strtoull(text, &end, 10);
    if (errno != 0 || *end != '\0' || state > UINT32_MAX || text[0] == '-') {
        cocos2d::log("save: header randstate \"%s\" is not a 32-bit state; the generator is reseeded", text);
        return;
    }
    setRandomState(static_cast<std::uint32_t>(state));
}

void restoreRecords(const CXMLDocment& save, const TSaveSummary& summary, int stageVersion)
{
    const CXMLNode header = save.firstElement("header");
    int startYear = header.attributeInt("startyear", 0);
    int startMonth = header.attributeInt("startmonth", 1);
    boundSaved("header", 0, "startyear", startYear, 0, kLastStartYear);
    boundSaved("header", 0, "startmonth", startMonth, 1, 12);
    CTurnBased::setStageStart(startYear, startMonth);
    setRecordedSeed(seedOf(header));
    seedRandom(static_cast<int>(recordedSeed()));
    restoreItems(save);
    restoreCamps(save);
    restoreCities(save);
    restoreGenerals(save);
    CMissionManager::getInstance()->load(save.firstElement("missioninfo"));
    restoreWorks(save);
    restoreStoryRecords(save);
    CCampManager* camps = CCampManager::getInstance();
    camps->setPlayerCamp(header.attributeInt("camp", -1), false);
    camps->loadPlayerConfig(save.firstElement("playerconfiginfo"));
    CGeneralManager* generals = CGeneralManager::getInstance();
    if (const CXMLNode skills = save.firstElement("lfg_skillinfo"))
        generals->readLfgSkillInfo(skills);
    if (camps->isDlcEnabled(kLfgHallSwitch))
        generals->loadHallForSavedGame();
    camps->refreshRulerOffices();
    restoreStage(summary, stageVersion);
    generals->loadDlcGeneralStates(); // only with its campaign switch on
    CGameItemManager::getInstance()->loadEquipmentTables();
    TBattleFormulaTables equipmentOnly;
    equipmentOnly.equipment = CGameItemManager::getInstance();
    ReportBattleFormulaTableGaps(equipmentOnly);
    restoreClock(header, summary);
    CCampVMManager::getInstance()->start();
    restoreRandomState(header);
}

} // namespace

int restoreSavedGame(const char* text, std::size_t length)
{
    if (!text || length < kTypeTagOffset + 4)
        return kSaveRefused;
    const CXMLDocment save(text, 0, "the save");
    TSaveSummary summary;
    switch (checkSaveDocument(text, length, save, summary)) {
    case SaveHeaderCheck::kAccepted:
        break;
    case SaveHeaderCheck::kUnparsable:
        return kSaveBroken;
    case SaveHeaderCheck::kRefused:
        return kSaveRefused;
    }
    if (!playerCampInPlay(save)) {
        cocos2d::log("save: the player's camp %d is not in play in it; refused",
                     save.firstElement("header").attributeInt("camp", -1));
        return kSaveGameOver;
    }
    resetWorldState();
    CStoryManager::getInstance()->currentIndex = summary.storyIndex;
    char guid[64] = {};
    int stageVersion = 0;
    const int stage =
        readStageFile(summary.stageName.c_str(), guid, summary.stageLocation, summary.stageVersion, &stageVersion);
    if (stage != kLoadDone)
        return stage;
    summary.stageGuid = guid;
    setAchievementsOff(0);
    restoreRecords(save, summary, stageVersion);
    setAchievementsOff(summary.achievementsOff);
    return kLoadDone;
}

int loadSavedGame(const char* fileName)
{
    if (!fileName || !isStageFolderName(fileName)) {
        cocos2d::log("save: \"%s\" is not a plain file name", fileName ? fileName : "");
        return kSaveUnreadable;
    }
    const std::string path = CPlatformSdk::getInstance()->getWritablePath() + fileName;
    std::string text;
    if (!fileExists(path) || cocos2d::FileUtils::getInstance()->getFileSize(path) > saveScanSettings().maxFileBytes ||
        readWholeFile(path, text) != 0)
        return kSaveUnreadable;
    return restoreSavedGame(text.c_str(), text.size());
}

int reportLoadFailure(int code)
{
    const char* text = nullptr;
    switch (code) {
    case kLoadDone:
        return 0;
    case kStageMissing:
        text = "The stage of this game cannot be found.";
        break;
    case kStageBroken:
        text = "The stage of this game is damaged.";
        break;
    case kSaveRefused:
        text = "This save cannot be loaded: it is of another kind or version, or its stage is gone.";
        break;
    case kSaveGameOver:
        text = "This save cannot be loaded: the player's camp in it has fallen, so its game is over.";
        break;
    default:
        text = "This save is damaged and cannot be loaded.";
        break;
    }
    platform::showMessageBox(text, "error");
    return kTitleMenuSection;
}
