#pragma once

#include "ai/CampAiAnswers.h"

class CCity;
class CGeneral;

// The camp AI's answers that the cities and the turn loop ask for: the units of a leaving force (command 4),
// the lessons of a child of the player's camp (command 11), whether a satrap takes his city out of its camp
// (command 13) and whether the free generals of an ownerless city found a camp (command 14). Every draw goes
// through the game's generator, so a seeded game decides alike each time.
class CCampMonthDecisions : public ICampAiAnswers {
public:
    // The units of a force leaving a city (command 4), by the rule of camptroops.
    int chooseTroops(CCity* city, CCity* target, CWork* work, int mode, int money, int flag1, int flag2, int maxUnits,
                     std::vector<TArmyChoice>& out) override;
    int chooseTroopsFromList(CCity* city, CCity* target, CWork* work, int mode, int money, int flag1, int flag2,
                             int maxUnits, int generalList, std::vector<TArmyChoice>& out) override;
    bool agreesToRebellion(const CCity* city) override;
    bool agreesToFreeCamp(const CCity* city) override;
    void educateChild(CGeneral* child) override;
};

// The decisions above as the camp AI's answers (the campaign's services install them).
ICampAiAnswers& campMonthDecisions();

namespace campdecisions {

// The lesson factor of a child's city level: 1.3 at every level (the levels above 3 take the factor of 3).
float educationLevelFactor(int level);
// What a teacher gives for lesson kind 0..7 (kind 7 is 50 even without a teacher).
int teachingValue(const CGeneral* teacher, int kind);
// The chance of command 13 for the city (0 where no rebellion can happen).
float rebellionChance(const CCity* city);
// The base of a city's unrest (1) and its low safety and support.
int cityUnrest(const CCity* city);
// The chance of command 14 for the city.
float freeCityRisingChance(const CCity* city);

} // namespace campdecisions
