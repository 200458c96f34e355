#pragma once

#include "game/AffairsServices.h"

// What the camps' affairs get of the camp AI: the camp module plans the camp (its command 6) and each city's
// policy (command 7), the strategic AI runs each city's month through the module's command 5, a special camp
// looks for an expedition target next to its capital, and a city strikes at an enemy with the force its
// garrison can spare, before its walls or on the march's way past.
class CCampModuleAffairs final : public IAffairsAI {
public:
    void runCampAffairs(CCamp* camp) override;
    void runCampCityAffairs(CCity* city) override;
    void runCityAffairs(CAffairs& affairs, CCity* city) override;
    void runSpecialCampTurn(CCamp* camp) override;
    bool sendSortieForce(CCity* city, CWork* work) override;
    bool sendAttackForce(CCity* city, CWork* work) override;
};

// The one instance the campaign's services install.
IAffairsAI& campModuleAffairs();
