/*
 * Hands out six services, each through a getter that returns the installed object or a static
 * default, so callers get a non-null pointer. The getters look at the installed pointer on each
 * call, so a replacement takes effect from the next one. The default screens answer their
 * callbacks at once, the default battle reports its loading as ready, and the default works and
 * sound pass their calls on to CWork and SoundManager. The names of the turn steps and the base
 * answers of ITurnBattle are here too.
 */
#include "game/TurnServices.h"

#include "common/SoundManager.h"
#include "game/CFightWork.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/works/DiplomacyResult.h"
#include "game/WorldTurnSteps.h"

#include "base/CCConsole.h"

#include <iterator>
#include <vector>

namespace {

// Indexed by the value of TurnStep, so the names must stand in the enum's order; a new step goes
// into both at the same place.
const char* const kStepNames[] = {
    "CityMonthReset",
    "QuadrennialGift",
    "CampMonthStart1",
    "CampMonthStart2",
    "MissionCityRefresh",
    "MissionJanuaryEvent",
    "MissionJuneEvent",
    "TenthYearEvent",
    "MissionCapital",
    "CampMonthStart3",
    "CampMonthStart4",
    "ReportBeginMonth",
    "NpcReportVisitors",
    "MissionPublishMonthly",
    "ItemTablesStock",
    "MarketRows",
    "RecordCollections",
    "CampMonthStart5",
    "CityMonthStart",
    "MissionQueueMonthEntry",
    "MissionStart",
    "ClearTwoGeneralsEvent",
    "NpcTurnStep",
    "ClearFoundGenerals",
    "HeirsGoHome",
    "CityOfficersMonthStep",
    "CityStartMonthStats",
    "LongIllness",
    "Plague",
    "CityEventYearClear",
    "CityEventMonthReset",
    "CityBuildingStep",
    "CandidateEvent",
    "DayAttackAlerts",
    "DayEvents",
    "DayEndAnnouncements",
    "CloseAutoBattle",
    "MissionMonthEndCleanup",
    "MonthEndFirstAnnouncements",
    "CityEvents",
    "MissionMonthEndStep",
    "HealthAndAgeing",
    "LoyaltyErosion",
    "CaptivesEscape",
    "CampMonthEnd1",
    "SpecialCityRewards",
    "Defections",
    "FamilyEvents",
    "CancelSickSearches",
    "DeliverCommissions",
    "CityLogMonth",
    "ComingOfAge",
    "CityManagerMonthEnd",
    "FreeGeneralsWander",
    "FreeGeneralsJoin",
    "Veterans",
    "MonthEndAnnouncements",
    "BigMapRefreshSprites",
    "CityMonthEndStep2",
    "Rebellions",
    "RebelAnnouncements",
    "PersistentDevelopmentReport",
    "CityMonthEndStep",
    "ReportEndMonth",
    "RelationsMonthly",
    "CampMonthEnd3",
    "GeneralsMonthEnd",
    "DecemberCampStep",
    "ChildrenRelations",
    "ResetMonthlyCounters",
    "JanuaryItemGift",
    "NoFurtherAchievements",
};
// Compares the counts only, with NoFurtherAchievements taken as the last step: a step appended
// after it must be named here instead, and two swapped names would still compile.
static_assert(std::size(kStepNames) == static_cast<size_t>(TurnStep::NoFurtherAchievements) + 1);

// Without a window every screen closes at once with the answer a computer camp would give.
class QuietScreens final : public ITurnScreens {
public:
    void talk(int, CGeneral*, std::function<void()> onClose) override
    {
        // The callback runs before talk() returns, so a caller must have its own state ready
        // before it asks.
        if (onClose)
            onClose();
    }
    void talkText(const std::string&, CGeneral*, std::function<void()> onClose) override
    {
        if (onClose)
            onClose();
    }
    void showGameEnd(int resultKind) override { cocos2d::log("turn: the game ends (result %d)", resultKind); }
    void showRemoveTask(CCity*) override {}
    void showInputBlocker() override {}
    void hideInputBlocker() override {}
    // Not visible and already finished, so a wait for the automatic battle ends whichever of the
    // two is asked.
    bool autoBattleVisible() override { return false; }
    bool autoBattleFinished() override { return true; }
    void attackAlert(CCity*, CWork*, int, int, std::function<void(int)> onAnswer) override { answer(onAnswer, 4); }
    void battleStatement(CWork*, CWork*, int, int, int, int, bool, std::function<void(int)> onAnswer) override
    {
        answer(onAnswer, 8);
    }
    void formation(CWork*, CWork*, int, std::function<void(int)> onAnswer) override { answer(onAnswer, 11); }
    void affairsQuery(std::function<void(int)> onAnswer) override { answer(onAnswer, 1000); }
    void envoyProposal(CWork*, DiplomacyResult* result, bool ownEnvoy, std::function<void()> onClosed) override
    {
        // Only a foreign envoy's proposal gets the answer 10; for the player's own envoy the
        // record keeps the answer it came with. This comes before onClosed so that the callback
        // can read the answer.
        if (result && !ownEnvoy)
            result->answer = 10;
        if (onClosed)
            onClosed();
    }

private:
    static void answer(const std::function<void(int)>& onAnswer, int code)
    {
        if (onAnswer)
            onAnswer(code);
    }
};

// The battle map without its screens (a test's turn loop): loading screens are ready at once and nothing is
// shown. The programs install the screens' own at their start.
class ScreenlessBattle final : public ITurnBattle {
public:
    void setTurnStop(bool) override {}
    void setPanelShown(bool) override {}
    void leaveBattleMap() override {}
    void showLoading() override {}
    bool loadingReady() override { return true; }
    void openBigMap() override {}
    void returnToBattleMap() override {}
    void showFightLoading(int) override {}
    bool fightLoadingReady(int) override { return true; }
    void hideFightLoading(int) override {}
    void afterBattleMapFight() override {}
};

class RecordWorks final : public ITurnWorks {
public:
    int beginDay(CWork& work, int day) override { return work.beginDay(day); }
    int update(CWork& work, int day, float frameSeconds) override { return work.update(day, frameSeconds); }
    int endDay(CWork& work, int day) override { return work.endDay(day); }
    // Forwarded as well, since the interface's own version answers false and no day would be
    // passed at once.
    bool passQuietDay(CWork& work, int day) override { return work.passQuietDay(day); }
    int monthEnd(CWork& work) override { return work.monthEnd(); }
};

class ManagerSound final : public ITurnSound {
public:
    void playEffect(const std::string& path) override { SoundManager::getInstance()->playEffect(path, false); }
    void playMusic(const std::string& path, bool loop) override { SoundManager::getInstance()->playMusic(path, loop); }
};

// The defaults have static storage, so the pointers the getters return to them stay valid while
// the program runs.
WorldTurnSteps s_worldSteps;
QuietScreens s_quietScreens;
QuietBigMap s_quietBigMap;
ManagerSound s_managerSound;
ScreenlessBattle s_screenlessBattle;
RecordWorks s_recordWorks;

// Null means that the default is in use; the installed objects are never deleted here.
ITurnSteps* s_steps = nullptr;
ITurnScreens* s_screens = nullptr;
IBigMapCalls* s_bigMap = nullptr;
ITurnSound* s_sound = nullptr;
ITurnBattle* s_battle = nullptr;
ITurnWorks* s_works = nullptr;

} // namespace

const char* turnStepName(TurnStep step)
{
    // A value outside the enum, a negative one too, becomes an index past the table and yields
    // "?".
    const auto index = static_cast<size_t>(step);
    return index < std::size(kStepNames) ? kStepNames[index] : "?";
}

namespace turnservices {

ITurnSteps* steps()
{
    return s_steps ? s_steps : &s_worldSteps;
}
ITurnScreens* screens()
{
    return s_screens ? s_screens : &s_quietScreens;
}
IBigMapCalls* bigMap()
{
    return s_bigMap ? s_bigMap : &s_quietBigMap;
}
ITurnSound* sound()
{
    return s_sound ? s_sound : &s_managerSound;
}
ITurnBattle* battle()
{
    return s_battle ? s_battle : &s_screenlessBattle;
}
ITurnWorks* works()
{
    return s_works ? s_works : &s_recordWorks;
}

void setSteps(ITurnSteps* steps)
{
    s_steps = steps;
}
void setScreens(ITurnScreens* screens)
{
    s_screens = screens;
}
void setBigMap(IBigMapCalls* bigMap)
{
    s_bigMap = bigMap;
}
void setSound(ITurnSound* sound)
{
    s_sound = sound;
}
void setBattle(ITurnBattle* battle)
{
    s_battle = battle;
}
void setWorks(ITurnWorks* works)
{
    s_works = works;
}

// Puts the six defaults back in one call, for example before a test's own objects go out of scope.
void resetAll()
{
    s_steps = nullptr;
    s_screens = nullptr;
    s_bigMap = nullptr;
    s_sound = nullptr;
    s_battle = nullptr;
    s_works = nullptr;
}

} // namespace turnservices

void ITurnBattle::askContinue()
{
    // Nobody is asked when the campaign has no battle work.
    if (CWork* fight = campaignInPlay().battleWork)
        CFightWork::askSidesForFight(*fight);
}

int ITurnBattle::combinedAnswer()
{
    const CWork* fight = campaignInPlay().battleWork;
    // Without a fight the answer is 2 and not 0, because 0 means that answers are still awaited
    // and a caller waiting for them would not get on.
    return fight ? CFightWork::getFightQueryResult(*fight) : 2;
}
