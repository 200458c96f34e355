#pragma once

#include <vector>

class CCamp;
class CCity;
struct ItemTraits;
class CGeneral;

// The item manager answers the price of an item instance, or -1 when there is no such instance. Until it is
// installed every item counts as missing.
using ItemPriceLookup = int (*)(int itemId);
void setItemPriceLookup(ItemPriceLookup lookup);
// The price the installed lookup answers, -1 for a missing item (or before it is installed).
int lookUpItemPrice(int itemId);

// Sowing discord between camps a and b.
int alienateMoneyCost();
float getAlienateRate(const CGeneral* general, const CCamp* a, const CCamp* b);
float alienateRelationLoss(const CGeneral* general, const CCamp* a, const CCamp* b);
float alienateOwnRelationLoss(const CGeneral* general);

// Camp relation changes of the diplomacy works.
float diplomacyRelationRaise(const CGeneral* general, const CCamp* camp);
int diplomacyRelationDrop(const CGeneral* general, const CCamp* camp);
int getRelationMinus50(const CGeneral* general, const CCamp* camp);

// Proposals.
float diplomacySure();
float getDiplomaticGiftGain(const CGeneral* envoy, const CCamp* camp, float money, float food, int itemId,
                            unsigned int itemCount);
float getDiplomaticAcceptRate(const CGeneral* envoy, const CCamp* camp, int gain);
float getTruceOfferRate(const CGeneral* envoy, const CCamp* camp, float money, float food, int itemId,
                        unsigned int itemCount, int term);
float getRansomRate(const CGeneral* general, const CCamp* camp, float money, float food, int itemId,
                    unsigned int itemCount, const std::vector<CGeneral*>& generals);
float generalWorth(const CGeneral* general);
float getTechTradeRate(const CGeneral* general, const CCamp* camp, int money, int food, int techGiven, int techAsked);

// Rumours in a city.
int rumourMoneyCost();
float getRumourRate(const CGeneral* general, const CCity* city);
int rumourSupportLoss(const CGeneral* general, const CCity* city);
int rumourSafetyLoss(const CGeneral* general, const CCity* city);
int rumourPrestigeLoss(const CGeneral* general, const CCity* city);
float rumourRelationLoss(const CGeneral* general, const CCity* city);

// Research, resistance unions, inciting.
int researchCost(const CGeneral* researcher, const CGeneral* assistant, int technology);
int unionMoneyCost();
int unionRelationLossA();
int unionRelationLossB();
int unionRelationGainA();
int unionRelationGainB();
int intrigueMoneyCost(const CGeneral* general);
float getRebellionRate(const CCity* city);
// The chance that an agent's incitement turns the governor of a city, with an optional gift: the city's
// rebellion rate, raised by the governor's ability 26 and his interest in the gift's class (none for a class
// no interest takes), times the agent camp's scheme factor, at most 1.
float getInciteChance(const CGeneral* agent, const CGeneral* governor, const CCity* city, const ItemTraits* gift);
float diplomacyAptitudeFactor(const CGeneral* general);
int scaleByDiplomacy(const CGeneral* general, int a);
