#pragma once

#include "ai/CampAiAnswers.h"
#include "vm/CVMManager.h"

#include <vector>

class CCamp;
class CCity;
class CGeneral;
class CWork;
struct TAttackPowerQuery;
struct TFightDayRecord;

// The camp module's manager: each operation forwards one command to the module. The module trusts its
// records, so the manager answers 0 without acting when a city, camp, general or fight work it is handed is
// missing or out of play.
//
// Other names of these operations: command 6 is also called runCampAffairs and command 7 runCityAffairs; here
// runCityAffairs names only the strategic AI's operation (CAIManager, CAutoAI).
class CCampVMManager final : public CVMManager {
public:
    static CCampVMManager* getInstance();
    // The hook a new game and a restore call once the date is set; the native module needs no start.
    void start() {}

    // Command 0: the module's test; 1.
    int test(int a, int b, int c, int d);
    // Command 3: one automatic fight exchange between two marching forces.
    int estimateFight(CWork* first, CWork* second, int firstPosition, int secondPosition, int battleMap,
                      TFightDayRecord& firstResult, TFightDayRecord& secondResult);
    // Command 4: the units of a force leaving the city; the target and the fight work may be null. A set
    // general-list flag chooses among the idle officers and those on a work of type 20. Always 0: the caller
    // reads the choices.
    int autoCreateTroops(CCity* city, CCity* target, CWork* work, int mode, int money, int weaponFlag, int boatFlag,
                         int maxUnits, std::vector<TArmyChoice>& out, int generalList = 0);
    // Command 5: the city's month of affairs.
    int decideCityAffairs(CCity* city);
    // Command 6: the camp's target areas or target cities.
    int assignCampAffairs(CCamp* camp);
    // Command 7: the city's policy block.
    int planCityPolicy(CCity* city);
    // Command 8: the target city's neighbours of the city's camp take up the city's attack target and march.
    int joinAttack(CCity* city, CCity* target);
    // Command 9: once the soldiers marching on the city reach its garrison, its neighbours of the same camp
    // march to it.
    int requestReinforcements(CCity* city);
    // Command 10: an army unit's attack power, a whole number.
    float getAttackPower(const TAttackPowerQuery& query);
    // Command 11: a child's lessons of the month.
    int educateChild(CGeneral* child);
    // Command 12: what the teacher gives for lesson kind 0..7.
    int getTeachingValue(CGeneral* teacher, int kind);
    // Commands 13 and 14: 1 when the satrap rebels, when the free city's generals found a camp.
    int checkSatrapRebellion(CCity* city);
    int checkFreeCityRising(CCity* city);
    // Command 15: command 13's chance, truncated.
    int getRebellionChance(CCity* city);

private:
    CCampVMManager() = default;
};
