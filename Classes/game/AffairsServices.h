#pragma once

#include <functional>
#include <string>

class CAffairs;
class CCamp;
class CCity;
class CCombatStatistics;
class CWork;

// What the camps' affairs ask of the camp AI module, the strategic AI and the cities' force builders. Each
// lands with its own subsystem; until then the defaults decide nothing and build no force.
class IAffairsAI {
public:
    virtual ~IAffairsAI() = default;
    // The camp AI module's camp-level assignments, and its command for one of the camp's cities.
    virtual void runCampAffairs(CCamp* camp) {}
    virtual void runCampCityAffairs(CCity* city) {}
    // One city's internal affairs, decided for the given affairs by the strategic AI.
    virtual void runCityAffairs(CAffairs& affairs, CCity* city) {}
    // The whole turn of a special camp (id above 1000).
    virtual void runSpecialCampTurn(CCamp* camp) {}
    // The city sends a force out against the work: before its walls (sortie) or on its way past (attack).
    // True when a force was built.
    virtual bool sendSortieForce(CCity* city, CWork* work) { return false; }
    virtual bool sendAttackForce(CCity* city, CWork* work) { return false; }
};

// Where a battle is fought, as the battle screen opens it.
struct TBattleSite {
    int map = -1;     // battlefield map number; -1 none
    std::string name; // the city's or the field's name
    int defence = 0;  // the city's effective defence; 0 in the field
    int area = 0;
    int inField = 0; // 1 for a battle away from a city
    int level = -1;  // the city's size 0..4, -1 for a minor site and in the field
    CCity* city = nullptr;
    std::string mapFile; // the battle map file of the battlefield's map record; empty for the default map
    int waterBattle = 0;
};

// The battle screen the player's deputy opens before a battle and tells of its rounds.
class IAffairsBattleScreen {
public:
    virtual ~IAffairsBattleScreen() = default;
    // Opens the battle and shows the screen on top; onModePicked gets the battle's result (0..3) later, never
    // within this call. False when there is no battle screen to open it on.
    virtual bool openBattle(const TBattleSite& site, bool otherAnsweredElsewhere, CWork* work, CWork* other,
                            CCombatStatistics* stats, std::function<void(int mode)> onModePicked)
    {
        return false;
    }
    virtual void closeBattle() {}
    virtual void showRound(int round) {}
    // 1 hides the screen, anything else shows it on top.
    virtual void setHidden(int hide) {}
};

namespace affairsservices {

IAffairsAI* ai();
IAffairsBattleScreen* battleScreen();
// Null restores the default. The caller keeps ownership and must reset before the object goes away.
void setAI(IAffairsAI* ai);
void setBattleScreen(IAffairsBattleScreen* screen);

} // namespace affairsservices
