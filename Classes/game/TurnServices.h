#pragma once

#include <functional>
#include <string>

class CCamp;
class CCity;
class CGeneral;
class CWork;
struct DiplomacyResult;

// The other subsystems' steps that the month runs, by name. Each lands with its own subsystem; until then the
// world's hooks run what already exists and skip the rest. Tests record them to check the order of a month.
enum class TurnStep {
    // month start
    CityMonthReset,
    QuadrennialGift,
    CampMonthStart1,
    CampMonthStart2,
    MissionCityRefresh,
    MissionJanuaryEvent,
    MissionJuneEvent,
    TenthYearEvent,
    MissionCapital,
    CampMonthStart3,
    CampMonthStart4,
    ReportBeginMonth,
    NpcReportVisitors,
    MissionPublishMonthly,
    ItemTablesStock,
    MarketRows,
    RecordCollections,
    CampMonthStart5,
    CityMonthStart,
    MissionQueueMonthEntry,
    MissionStart,
    ClearTwoGeneralsEvent,
    // the camps' turns and the month-level steps
    NpcTurnStep,
    ClearFoundGenerals,
    HeirsGoHome,
    CityOfficersMonthStep,
    CityStartMonthStats,
    // the days
    LongIllness,
    Plague,
    CityEventYearClear,
    CityEventMonthReset,
    CityBuildingStep,
    CandidateEvent,
    DayAttackAlerts,
    DayEvents,
    DayEndAnnouncements,
    // the month end
    CloseAutoBattle,
    MissionMonthEndCleanup,
    MonthEndFirstAnnouncements,
    CityEvents,
    MissionMonthEndStep,
    HealthAndAgeing,
    LoyaltyErosion,
    CaptivesEscape,
    CampMonthEnd1,
    SpecialCityRewards,
    Defections,
    FamilyEvents,
    CancelSickSearches,
    DeliverCommissions,
    CityLogMonth,
    ComingOfAge,
    CityManagerMonthEnd,
    FreeGeneralsWander,
    FreeGeneralsJoin,
    Veterans,
    MonthEndAnnouncements,
    BigMapRefreshSprites,
    CityMonthEndStep2,
    Rebellions,
    RebelAnnouncements,
    PersistentDevelopmentReport,
    CityMonthEndStep,
    ReportEndMonth,
    RelationsMonthly,
    CampMonthEnd3,
    GeneralsMonthEnd,
    DecemberCampStep,
    ChildrenRelations,
    ResetMonthlyCounters,
    JanuaryItemGift,
    // giving up the player's camp
    NoFurtherAchievements,
};

// The step's name, for traces and logs.
const char* turnStepName(TurnStep step);

class ITurnSteps {
public:
    virtual ~ITurnSteps() = default;
    virtual void run(TurnStep step) = 0;
};

// The screens the turn loop and the player's affairs open. Each answers through its callback when the player
// closes it; the headless run and the tests answer at once or on a later frame.
class ITurnScreens {
public:
    virtual ~ITurnScreens() = default;
    // The talk box with a text id and a speaker (may be null).
    virtual void talk(int textId, CGeneral* speaker, std::function<void()> onClose) = 0;
    // The same box with a text already built.
    virtual void talkText(const std::string& text, CGeneral* speaker, std::function<void()> onClose) = 0;
    virtual void showGameEnd(int resultKind) = 0;
    // The task removal screen of a city.
    virtual void showRemoveTask(CCity* city) = 0;
    // The main screen's full-screen layer that blocks the player's input while the turn goes on.
    virtual void showInputBlocker() = 0;
    virtual void hideInputBlocker() = 0;
    virtual bool autoBattleVisible() = 0;
    virtual bool autoBattleFinished() = 0;
    // The attack alert (mode 0 siege, 1 approach), numbered by the alert counter.
    virtual void attackAlert(CCity* city, CWork* work, int mode, int number, std::function<void(int)> onAnswer) = 0;
    virtual void battleStatement(CWork* work, CWork* other, int side, int atCity, int outcome, int flag,
                                 bool specialCapital, std::function<void(int)> onAnswer) = 0;
    virtual void formation(CWork* work, CWork* other, int flag, std::function<void(int)> onAnswer) = 0;
    virtual void affairsQuery(std::function<void(int)> onAnswer) = 0;
    // An envoy's proposal: the diplomacy screen for the player's own envoy, the query box for a foreign one.
    // The screen fills the record's answer before onClosed.
    virtual void envoyProposal(CWork* work, DiplomacyResult* result, bool ownEnvoy, std::function<void()> onClosed) = 0;
};

// What the turn loop asks of the big map.
class IBigMapCalls {
public:
    virtual ~IBigMapCalls() = default;
    virtual void showCampTurn(CCamp* camp) = 0;
    virtual void setContinueMarker(bool shown) = 0;
    virtual void refreshContinueControl() = 0;
    virtual void setTurnButtonEnabled(bool enabled) = 0;
    virtual void clearSatrapPanel() = 0;
    // The city areas' turn blink (shown) and its stop (hidden).
    virtual void setCityAreaBlink(CCity* city, bool on) = 0;
    // The marks of the month's city events on the map's cities, cleared before the next month's.
    virtual void markEventCity(CCity* city) = 0;
    virtual void clearCityMarks() = 0;
    // The side list of the player's cities and marches, rebuilt when they change.
    virtual void refreshSideList() = 0;
    // The city sprites after the month changed owners and sizes.
    virtual void refreshSprites() = 0;
};

// No map: the turn loop's calls show nothing. A map that draws only part of them starts from this one.
class QuietBigMap : public IBigMapCalls {
public:
    void showCampTurn(CCamp*) override {}
    void setContinueMarker(bool) override {}
    void refreshContinueControl() override {}
    void setTurnButtonEnabled(bool) override {}
    void clearSatrapPanel() override {}
    void setCityAreaBlink(CCity*, bool) override {}
    void markEventCity(CCity*) override {}
    void clearCityMarks() override {}
    void refreshSideList() override {}
    void refreshSprites() override {}
};

// The battle map around the campaign: its loading screens, and what the month start does with a battle on it
// that outlasts a month.
class ITurnBattle {
public:
    virtual ~ITurnBattle() = default;
    virtual void setTurnStop(bool on) = 0;
    // Both camps are asked whether the battle goes on; the combined answer is 0 until both have answered.
    virtual void askContinue();
    virtual int combinedAnswer();
    virtual void setPanelShown(bool shown) = 0;
    // Pauses and hides the battle map and shows the loading screen before the big map.
    virtual void leaveBattleMap() = 0;
    virtual void showLoading() = 0;
    virtual bool loadingReady() = 0;
    // Closes the loading screen onto the big map.
    virtual void openBigMap() = 0;
    // Closes the loading screen onto the battle map again.
    virtual void returnToBattleMap() = 0;
    // The fight work's two loading screens: 0 before the battle map is built, 1 before it is left. A missing
    // screen counts as ready.
    virtual void showFightLoading(int instance) = 0;
    virtual bool fightLoadingReady(int instance) = 0;
    virtual void hideFightLoading(int instance) = 0;
    // A battle-map fight is settled: the automatic battle screen goes and the big map runs and shows again.
    virtual void afterBattleMapFight() = 0;
};

// How the day loop steps a work; the game steps the work record itself.
class ITurnWorks {
public:
    virtual ~ITurnWorks() = default;
    virtual int beginDay(CWork& work, int day) = 0;
    virtual int update(CWork& work, int day, float frameSeconds) = 0;
    virtual int endDay(CWork& work, int day) = 0;
    // True when the work's day was passed at once (CWork::passQuietDay): no beginDay, update or endDay follows.
    virtual bool passQuietDay(CWork&, int) { return false; }
    virtual int monthEnd(CWork& work) = 0;
};

// Sounds of the turn loop.
class ITurnSound {
public:
    virtual ~ITurnSound() = default;
    virtual void playEffect(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
};

// Where the turn loop finds its services. Unset services fall back to quiet defaults (no screen answers, the
// world's own steps, the sound manager), so the game without a window still runs its months.
namespace turnservices {

ITurnSteps* steps();
ITurnScreens* screens();
IBigMapCalls* bigMap();
ITurnSound* sound();
ITurnBattle* battle();
ITurnWorks* works();

// Null restores the default. The caller keeps ownership and must reset before the object goes away.
void setSteps(ITurnSteps* steps);
void setScreens(ITurnScreens* screens);
void setBigMap(IBigMapCalls* bigMap);
void setSound(ITurnSound* sound);
void setBattle(ITurnBattle* battle);
void setWorks(ITurnWorks* works);
void resetAll();

} // namespace turnservices
