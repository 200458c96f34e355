#pragma once

#include <array>
#include <vector>

class CCamp;
class CCity;
class CGeneral;
struct TTechnology;

// What an envoy's visit to another camp weighs while the player chooses: the actions he may take, the tabs
// the alliance state opens, the technologies that can change hands and the joint attack an ally is asked
// for. The diplomacy screen shows these figures; the confirmed orders are carried out here and by the envoy's
// work.
namespace diplomacyvisit {

constexpr int kKinds = 7;
constexpr int kMaxActions = 5;
enum Kind { kGift, kRansom, kAlliance, kBreakAlliance, kCapitulation, kTechExchange, kJointAttack };

// (leader's prestige / 20000 + envoy's diplomacy aptitude / 30), whole, within 1..5.
int actionsFor(int leaderPrestige, int aptitude);
// The same for an envoy: his camp leader's total prestige and his own aptitude.
int actionsOf(const CGeneral* envoy);

// The tabs an alliance state (0 allied, 1 hostile, 2 neutral) leaves open: alliance needs neutrality, breaking
// off and the joint attack an alliance, the capitulation no alliance; a joint attack once a showing.
std::array<bool, kKinds> openTabs(int allianceState, bool jointAttackAttempted);

// ---- technology exchange
// True when each parent of the row is 0 or held by the camp. A parent that names no technology (outside
// 1..81) is never held: such a technology never changes hands with the player.
bool parentsHeld(const CCamp* camp, const TTechnology& row);
// Ascending, the technologies 1..81 the giver holds and the receiver lacks; for whichever of the two is the
// player's camp only those whose parents the player holds.
void collectTransferableTechs(const CCamp* giver, const CCamp* receiver, std::vector<int>& out);
// money + food / 5.
int getOfferValue(int money, int food);
// (2000 - (requestedCost - offeredValue)) / 2000 within 0..100.
float getTechExchangeChance(int offeredValue, int requestedCost);
// The page's chance: 0 without a requested technology, else the exchange chance of the offer (money, food and
// the offered technology's cost) against the requested technology's cost.
float techOfferChance(int money, int food, int offered, int requested);
// int(chance x 100) within 0..100.
int percentOf(float chance);

// ---- joint attack
constexpr int kMinOfficers = 8;
constexpr int kMinTroops = 5000;
constexpr int kNoRouteDistance = 99999999;
// What an ally asks for a launching city of T troops, with the relations r (camp toward camp) and g (leader
// toward leader): money M and food F.
struct JointAttackPrice {
    float money = 0;
    float food = 0;
};
JointAttackPrice jointAttackPrice(int troops, int campRelation, int leaderRelation);
// The chance of the offer: 0 unless both cities are set, the launching city holds 8 officers and 5000
// troops and its owner is not allied to the target's owner; else the money, food and item shares of the
// price, at most 1.
float jointAttackChance(const CCamp* player, const CCity* launching, const CCity* target, int money, int food,
                        int itemId, int itemCount);
// The march time shown: distance / 30, rounded up.
int marchMonths(int distance);
// The cities bordering the ally, by id, but the player's, those of no valid camp and those of the ally's
// coalition.
std::vector<CCity*> jointAttackCandidates(const CCamp* ally, const CCamp* player);
// The ally's city nearest the target by road (the first of equals); a city with no road counts as the
// no-route distance.
CCity* launchingCityFor(const CCamp* ally, const CCity* target);

// The talk text of a refusal before the attempt, 0 when the request may be tried.
int jointAttackRefusal(const CCity* launching, const CCity* target);
struct JointAttackOutcome {
    bool attempted = false;
    bool success = false;
    int message = 0; // the refusal or the failure's text, 0 on success
};
// The request settled: refused (nothing happens), tried and failed (nothing is paid), or the ally's force
// marches from the launching city and the payment moves from the player camp's capital (skipped without a
// capital) to it, with the item from the envoy's camp to the ally.
JointAttackOutcome requestJointAttack(CCamp* envoyCamp, CCity* launching, CCity* target, int money, int food,
                                      int itemId, int itemCount);

// ---- capitulation
// The ten rows the demand shows; `met` for the conditions (rows 31..35 and 40 of the page), the numbers for
// the figures.
struct CapitulationTerms {
    int towns = 0;
    bool oneTown = false;       // exactly one town: a camp of castles alone, or of more towns, is not asked
    bool borders = false;       // the envoy's camp borders the target
    bool notAllied = false;
    bool noneMarching = false;  // no officer of the target on a march and attack
    int ownStrength = 0;
    int neededStrength = 0;     // 10 x max(1, the target's)
    int officers = 0;
    int troops = 0;
    int distinctItems = 0;
    bool leaderHome = false;
    bool allMet() const
    {
        return oneTown && borders && notAllied && noneMarching && ownStrength >= neededStrength && leaderHome;
    }
};
CapitulationTerms capitulationTerms(const CCamp* own, const CCamp* target);

} // namespace diplomacyvisit
