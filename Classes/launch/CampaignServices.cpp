#include "launch/CampaignServices.h"
#include "bigmap/CWorldMapNodes.h"
#include "launch/BattleRoundServices.h"

#include "ai/AiCityActions.h"
#include "autobattle/CAnimatedAutoBattleFiled.h"
#include "ai/CampExpedition.h"
#include "ai/CampMonthDecisions.h"
#include "battlefield/CBattlefieldFightServices.h"
#include "bigmap/BigMapTurnCalls.h"
#include "bigmap/BigMapMenuCalls.h"
#include "bigmap/CBigMapPopmenu.h"
#include "city/MapMenuAnswers.h"
#include "city/MilitaryLinks.h"
#include "game/AffairsServices.h"
#include "game/ItemRuleLinks.h"
#include "game/CCampTurnController.h"
#include "game/RewardList.h"
#include "game/TurnServices.h"
#include "game/works/AwayServices.h"
#include "general/CGameItemManager.h"
#include "gui/battle/BattleFieldScreens.h"
#include "gui/battle/BattleMenuScreens.h"
#include "launch/CampaignWindowScreens.h"
#include "gui/elements/ElementCellText.h"
#include "common/ElementColumns.h"
#include "gui/dialogs/MissionWindowScreens.h"
#include "gui/reports/ReportLogPages.h"
#include "launch/MissionBattleSetups.h"
#include "launch/RecordRuleLinks.h"
#include "map/FieldLayoutDeployment.h"
#include "map/IBattleMenuScreens.h"
#include "map/mapsprite/CUnitDrawing.h"
#include "story/CAchievementManager.h"
#include "story/MissionScreens.h"
#include "world/WorldNotices.h"

#include "platform/CCFileCalls.h"
#include "vm/CCampModuleAffairs.h"
#include "vm/SystemCalls.h"

#include <cstring>

namespace {

constexpr int kHealthColumn = 22;

// The cell texts answer with the buffer or a text of their own.
void copyInto(const char* text, char* buffer, std::size_t size)
{
    if (text && text != buffer) {
        std::strncpy(buffer, text, size - 1);
        buffer[size - 1] = '\0';
    }
}

class SilentSound final : public ITurnSound {
public:
    void playEffect(const std::string&) override {}
    void playMusic(const std::string&, bool) override {}
};

// The away works read their durations, captions and health texts from the shipped tables.
class CampaignAwayRules final : public IAwayRules {
public:
    int dispatchTaskDuration(int taskId) override
    {
        const TDispatchTaskInfo* task = CGameItemManager::getInstance()->getDispatchTables().findTask(taskId);
        return task ? task->duration : 0;
    }
    void noteSearchFind(int generalId) override { CAchievementManager::getInstance()->countPersonFound(generalId); }
    void columnCaption(int column, char* buffer, std::size_t size) override
    {
        if (!buffer || size == 0)
            return;
        buffer[0] = '\0';
        copyInto(getColumnCaption(column, buffer, static_cast<int>(size)), buffer, size);
    }
    void healthText(const CGeneral* general, char* buffer, std::size_t size) override
    {
        if (!buffer || size == 0)
            return;
        buffer[0] = '\0';
        // The cell text reads the record only; the cast serves the element table's untyped pointer.
        copyInto(getGeneralCellText(const_cast<CGeneral*>(general), kHealthColumn, buffer, static_cast<int>(size)),
                 buffer, size);
    }
};

// The world's conquests count the player's achievements.
class CampaignAchievementNotes final : public IWorldAchievementNotes {
public:
    void cityTaken() override { CAchievementManager::getInstance()->countCityTaken(); }
    void campEnded() override { CAchievementManager::getInstance()->countCampDestroyed(); }
};

SilentSound s_silentSound;
CampaignAchievementNotes s_achievementNotes;
CampaignAwayRules s_awayRules;

} // namespace

void installCampaignServices(CampaignFront front)
{
    // Saves, pictures and sounds are read and written through the system's own calls.
    cocos2d::setFileCalls(cocos2d::systemFileCalls());
    // The headless run has no application delegate: the AI programs' system calls are bound here too (once).
    registerSystemCalls();
    // The month's report lines fill the log's tabs from the first month on, before its screen is first shown.
    CReportLog::getInstance()->setTabs(ReportLogPages::getInstance());
    affairsservices::setAI(&campModuleAffairs());
    // The records' floors cancel, walk and read works through the work types' rules; an army unit's attack
    // power is the camp module's formula.
    installRecordRuleLinks();
    // The diplomacy prices, the duel gear and the tournament prizes are read from the item instances.
    installItemRuleLinks();
    setCampAiAnswers(&campMonthDecisions());
    // The computer's expeditions march through the city actions' attack.
    installCityActions();
    CBattlefieldFightServices::install();
    // The player's battles open on the battle screen, and a battle that outlasts a month is left and entered
    // again through the loading screens; without a window both are built on the quiet renderer.
    affairsservices::setBattleScreen(&battleFieldAffairsScreen());
    turnservices::setBattle(&battleFieldTurnCalls());
    // Every battle set up on the map deploys both sides through the field layout.
    InstallFieldLayouts();
    // ... and fights it round by round, its units drawn from their animations.
    installBattleRounds(front);
    setUnitPresentation(unitDrawing());
    awayservices::setRules(&s_awayRules);
    // An expired mission's punish list is applied by the mission work's rule.
    setRewardListRule(&applyRewardList);
    // A camp made during play (a rising, a rebel founding) takes its turn from the month it appears.
    installCampTurnControllers();
    CWorldNotices::setAchievementNotes(&s_achievementNotes);
    // The month's struck cities are marked on the big map (nothing is shown without a window).
    turnservices::setBigMap(&bigMapTurnCalls());
    // A mission's battle from the dispatch screen reads the start-up's set-ups and enters its battle section.
    militaryui::setMissionBattles(&startupMissionBattles());
    // The player's automatic fights are fought on the auto-battle field.
    kiwa::mebattle::installAnimatedAutoBattleFiled();
    if (front == CampaignFront::Window) {
        turnservices::setSound(nullptr);
        // The records' marks on the world map (borders, owners, the month's blink) are drawn on its nodes.
        setWorldMapMarks(CWorldMapNodes::getInstance());
        installCampaignWindowScreens();
        missionscreens::setScreens(&windowMissionScreens());
        setBattleMenuScreens(&windowBattleMenuScreens());
        // A tap on a city or a march of the big map opens its command menu, which runs the desk's commands.
        setBigMapPopmenu(CBigMapPopmenu::getInstance());
        setBigMapMenuCalls(&gameBigMapMenuCalls());
    } else {
        // Nobody taps the map of a headless run.
        setBigMapPopmenu(nullptr);
        setBigMapMenuCalls(nullptr);
        // No battle map is opened without a window: its menu has no screens to open.
        setBattleMenuScreens(nullptr);
        removeCampaignWindowScreens();
        turnservices::setSound(&s_silentSound);
        missionscreens::setScreens(&headlessMissionScreens());
    }
}

void removeCampaignServices()
{
    setBigMapPopmenu(nullptr);
    setBigMapMenuCalls(nullptr);
    setBattleMenuScreens(nullptr);
    removeCampaignWindowScreens();
    missionscreens::setScreens(nullptr);
    militaryui::setMissionBattles(nullptr);
    turnservices::resetAll();
    awayservices::setRules(nullptr);
    CWorldNotices::setAchievementNotes(nullptr);
    CBattlefieldFightServices::uninstall();
    affairsservices::setBattleScreen(nullptr);
    SetDeploymentMaker(nullptr);
    removeBattleRounds();
    setUnitPresentation(nullptr);
    setCampAiAnswers(nullptr);
    setExpeditionLauncher(nullptr);
    affairsservices::setAI(nullptr);
    restoreRecordRuleLinks({});
}
