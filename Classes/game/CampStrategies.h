#pragma once

#include <vector>

class CCamp;
class CCampRelationManager;
class CCity;

// The diplomacy and intrigue initiative of the computer camps: each strategy picks its man in the capital,
// checks the camp's means and chance, chooses a target by fixed rules and, when it acts, starts a work.
namespace campstrategies {

using Strategy = bool (*)(CCamp* camp);

// The camp relations every strategy reads.
CCampRelationManager* relations();

// The six diplomacy strategies in their fixed order (ransom, gift, alliance, break-off, none, technology).
const std::vector<Strategy>& diplomacyStrategies();
// Runs the strategies in order and stops once maxSuccesses of them have reported success; the count.
int runStrategies(CCamp* camp, const std::vector<Strategy>& strategies, int maxSuccesses);

bool tryRansomCaptives(CCamp* camp);
bool tryGift(CCamp* camp);
bool tryAlliance(CCamp* camp);
// Always reports failure, even when it sent an envoy.
bool tryBreakOffAlliance(CCamp* camp);
bool noStrategy(CCamp* camp);
bool tryTechExchange(CCamp* camp);

// The intrigues; each answers whether it started a work.
bool tryRumour(CCamp* camp);
bool tryAlienate(CCamp* camp);
bool tryDestroyCity(CCamp* camp);

} // namespace campstrategies

// The diplomacy strategies, stopping after the third success; the number of successes.
int campAiRandomActions(CCamp* camp);
// Three draws of 0.05, one each for the rumour, the discord and the raid.
void campAiIntrigueActions(CCamp* camp);
// The camp AI's per-city actions: 5 when the city or its owner is not valid, else 0 after the group ran.
int campAiCityRandomActions(CCity* city);
int campAiCityIntrigueActions(CCity* city);
