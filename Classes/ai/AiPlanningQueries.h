#pragma once

class CCamp;
class CCity;

// The sub-camp's policy values the camp AI plans by.
struct SubcampInfo {
    int id = 0; // 0 when the camp has no such sub-camp
    int isopenattack = 0;
    int firstseniorsoldier = 0;
    int firstspecialsoldier = 0;
    int isarmstransport = 0;
    int transportsubcampId = 0;
    int isopenemploy = 0;
    int haveTransportFood = 0;
    int maxTransportFood = 0;
    int haveTransportMoney = 0;
    int maxTransportMoney = 0;
};

// The AI interface's planning queries of the camp module.

// Null, with out->id 0, when the camp has no sub-camp of that id; otherwise the sub-camp's policy flags and its
// transport amounts and quotas.
SubcampInfo* aiGetSubcampInfo(CCamp* camp, int subcampId, SubcampInfo* out);
// The city's power: the strength of its garrison; 0 without a city.
int aiCityPower(const CCity* city);
// Days a march of the camp needs from one city's cell to the other city.
int aiEstimateMarchDays(const CCamp* camp, const CCity* from, const CCity* to);
