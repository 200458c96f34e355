#pragma once

#include "game/AffairsServices.h"

// What the computer camps' affairs get of the camp AI until its scripts are built: the camp picks an expedition
// target next to its capital at the start of its turn (the march goes through the city actions' attack), the
// diplomacy and intrigue strategies run once a turn from the camp's capital, and a city strikes at an enemy with the
// force its garrison can spare, before its walls (joining the fight) or on the march's way past. A city's own affairs
// (development, conscription, recruiting) and the special camps' turns wait for the scripts.
class CCampAffairsAI final : public IAffairsAI {
public:
    void runCampAffairs(CCamp* camp) override;
    void runCampCityAffairs(CCity* city) override;
    bool sendSortieForce(CCity* city, CWork* work) override;
    bool sendAttackForce(CCity* city, CWork* work) override;
};

// The one instance the campaign's services install.
IAffairsAI& campAffairsAI();
