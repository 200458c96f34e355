#pragma once

#include <deque>
#include <utility>

class CCity;
class CTextBuffer;
class CTroops;
class CWork;
class CXMLNode;
class IFightAutoRun;
struct TFightData;

// The march and attack, work type 6: the type's steps on the work record, which holds all of its data. A
// general leads his force out against a city or another force, asks the camps concerned, has the fight
// resolved, takes or garrisons the city, and walks home.
class CFightWork {
public:
    // Sub-states (pt).
    enum Phase : int {
        kStart = 0,
        kBattleMapLoading = 1,
        kMarching = 2,
        kBattleMapSettle = 3,
        kSiegeNotice = 4,
        kMeetingNotice = 5,
        kStatement = 7,
        kWalkingHome = 8,
        kDefenderMeeting = 9,
        kResumeAfterSiegedCity = 11,
        kResumeAfterEngagedForce = 12,
        kBattleMapDayOver = 14,
        kResumeAfterForceAtHome = 21,
        kBattleMapRunning = 25,
        kRetreatWait1 = 31,
        kRetreatWait2 = 32,
        kRetreatEnd = 33,
        kContinueWait1 = 36,
        kContinueWait2 = 37,
        kResumeAfterVictory = 38,
        kGameOver = 39,
        kGarrisonPolicy = 40,
        kAfterTaking = 41,
        kDispatchNotice = 44,
        kAutoFightDayRunning = 45,
        kAutoFightDayStart = 46,
    };
    static constexpr int kType = 6;

    // ---- starts
    static void startAttackCity(CWork& work, CCity* city, const CTroops& troops);
    static void startAttackTroops(CWork& work, CWork* target, const CTroops& troops);

    // ---- the day
    // 100 to be called again this tick, 0 or 1 when done for the tick, 3 when the work has ended.
    static int update(CWork& work, float frameSeconds);
    static int endDay(CWork& work);
    static int beginDay(CWork& work) { return 0; }
    // 1 when the force was dissolved at once (not under way), 0 when it was told to retreat.
    static int cancel(CWork& work);

    // ---- queries and the big map's calls
    static TFightData* data(CWork& work);
    static const TFightData* data(const CWork& work);
    static CCity* getTargetCity(const CWork& work);
    static CWork* getOpponent(const CWork& work);
    static const std::deque<std::pair<int, int>>* getPath(const CWork& work);
    static int isPaused(const CWork& work);
    static void setPaused(CWork& work, int value);
    static CCity* retarget(CWork& work, int cellX, int cellY);
    // The player's orders to a march under way, once the big map's menu has asked what it asks: the march
    // turns to the cell where a friendly camp's city stands and the attack on that camp is declared; the march
    // gives up, every unit's morale dropping; the march loads its food anew from the city (what it carried
    // goes back, the new load leaves).
    static void turnOnFriend(CWork& work, int cellX, int cellY, const CCity* city);
    static void withdraw(CWork& work);
    static void resupply(CWork& work, CCity& city, int food);
    static void garrison(CWork& work, CCity* city, int ask);
    static void setDefendWork(CWork& work, CWork* defender);
    static IFightAutoRun* getPlayerAutoFight(CWork& work);
    static char* getTargetText(const CWork& work, char* buffer, unsigned long size);
    // Some fight work in the alert list fights alongside or against this one.
    static bool isInSomeFight(const CWork& work);

    // ---- save
    static void save(const CWork& work, CTextBuffer& out);
    // false (with a log line) when the element does not check out.
    static bool load(CWork& work, const CXMLNode& element);
    // The step a restore of this work resumes at: a notice or a battle-map fight is not saved.
    static int savedPhase(const CWork& work);
    static void restoreAfterLoad(CWork& work);
    // Frees the paths, notices and fight objects.
    static void release(CWork& work);

    // ---- steps shared by the fight work's files
    static int resumeMarching(CWork& work, float dt);
    static int endOfMarch(CWork& work);
    static int fightSelection(CWork& work, float dt);
    static int outcome(CWork& work, float dt);
    static int statement(CWork& work, float dt);
    static int afterTaking(CWork& work, float dt);
    static int handleStatement(CWork& work, float dt);
    static int walkHome(CWork& work);
    static int dissolve(CWork& work);

    // ---- the month's fight query (CFightWorkQuery.cpp)
    // Asks the affairs of both camps whether the fight goes on to the battlefield; their answers are kept
    // as the work's two query answers. A side without affairs answers 1000 (no opinion).
    static void askSidesForFight(CWork& work);
    // 0 while a side has not answered; then the answer of a side that did not answer 1000 (the attacker's
    // first), 1000 when both did.
    static int getFightQueryResult(const CWork& work);
    // Tells both camps' affairs the battle map's pause value (1 while the campaign leaves the battle map).
    static void setBattleMapPause(CWork& work, int value);
    static void conquerCity(CWork& work, CCity* city);
};
