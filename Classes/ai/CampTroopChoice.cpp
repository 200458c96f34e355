/*
 * Chooses the generals who leave a city, the army type each leads and how many soldiers go along.
 * chooseTroops turns the mode into a home reserve and a stopping rule, sets the best-ranked
 * generals aside and lets choosePairs match the others greedily with the armies. Vice generals and
 * equipment are then dealt over the finished list. Mode -1 goes through chooseStrike instead,
 * which has its own reserve and deals neither. Chosen soldiers are deducted from a local copy of
 * the garrison, and the results are appended to the caller's list.
 */
#include "ai/CampTroopChoice.h"

#include "ai/AiCityQueries.h"
#include "ai/AiGeneralQueries.h"
#include "ai/AiRuntime.h"
#include "general/CArmyUnit.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>
#include <cstdint>

namespace {

// The upper bound of a force, applied even when the caller allows more units.
constexpr int kChoices = 6;
// Compared with what is left of the army, not with the number the general can lead.
constexpr int kMinArmySoldiers = 1000;
constexpr int kMaxPairs = 1000;
constexpr int kMaxGenerals = 1024;
constexpr int kMaxStrikeGenerals = 100;
constexpr int kStrikeKeptGenerals = 4;
// The types every officer may lead, whatever his items.
constexpr int kCommonTypes[] = {1, 2, 10, 13, 14, 24, 25, 26, 30};

constexpr int kRankMilitary = 49;
constexpr int kRankStrategy = 51;
constexpr int kRankCommand = 56;
constexpr int kFilterNotAway = 2;
constexpr int kFilterStrikers = 8;
constexpr int kFilterIdleOrWork20 = 9;
constexpr int kFilterOtherCamp = 1;

struct TypeWeight {
    int type;
    int category;
    float weight;
};

constexpr TypeWeight kWeights[] = {
    {1, 0, 1.0f},   {2, 0, 1.2f},   {3, 0, 1.3f},  {4, 0, 1.6f},   {5, 0, 1.8f},  {6, 0, 1.5f},  {7, 0, 2.0f},
    {8, 0, 2.2f},   {9, 0, 3.0f},   {10, 0, 3.0f}, {30, 0, 1.3f},  {31, 0, 1.3f}, {13, 1, 1.4f}, {14, 1, 1.8f},
    {15, 1, 2.5f},  {16, 1, 2.0f},  {17, 1, 2.0f}, {18, 1, 3.5f},  {19, 1, 1.5f}, {24, 1, 1.5f}, {25, 2, 1.1f},
    {26, 2, 1.65f}, {27, 2, 2.53f}, {28, 2, 2.2f}, {29, 2, 1.65f},
};

const TypeWeight* weightOf(int type)
{
    // A type missing from the table gives null. pairScore then returns 0, and since choosePairs
    // wants a score above 0, such an army stays at home.
    for (const TypeWeight& w : kWeights)
        if (w.type == type)
            return &w;
    return nullptr;
}

float categoryMultiplier(int mode, int category)
{
    // The same army is worth more or less by mode. Type 13, of category 1 and weight 1.4, counts
    // 2.1 in mode 0, 1.12 in modes 1 and -1, and 0.42 in mode 2.
    switch (mode) {
    case 0:
        return category == 1 ? 1.5f : 1.0f;
    case 1:
    case -1:
        return category == 1 ? 0.8f : category == 2 ? 0.6f : 1.0f;
    case 2:
        return category == 1 ? 0.3f : category == 2 ? 1.2f : 1.0f;
    default:
        return 1.0f;
    }
}

bool mayLead(CGeneral* general, int type, int flag)
{
    // The flag matters only for types outside the common list. choosePairs asks with 0 while it
    // compares pairs and with 1 for the pair it settles on.
    return std::find(std::begin(kCommonTypes), std::end(kCommonTypes), type) != std::end(kCommonTypes) ||
           aiCanLeadArmyType(general, type, flag) != 0;
}

struct Army {
    int type;
    int soldiers;
};

// The garrison's armies less the soldiers kept at home, in type order; empty when the city keeps them all.
std::vector<Army> availableArmies(const CCity& city, int kept, bool drawKept)
{
    std::vector<Army> armies;
    std::int64_t total = 0;
    // The slot number is the army type. Slot 0 is passed over, in line with dealEquipment, which
    // treats type 0 as no army.
    for (int slot = 1; slot < CCity::kSlotCount; ++slot)
        if (city.armies[slot].soldiers > 0) {
            armies.push_back({slot, city.armies[slot].soldiers});
            total += city.armies[slot].soldiers;
        }
    // The drawn reserve replaces the kept argument: 60 to 90 percent of the garrison stays at
    // home.
    if (drawKept)
        kept = static_cast<int>(static_cast<float>(total) * aiRandomFloatRange(0.6f, 0.9f));
    // This also catches an empty garrison, where total is 0, and so protects the division below.
    if (kept >= total)
        return {};
    // Every army shrinks in the same proportion, rounded down: 60000 and 40000 with 50000 kept
    // leave 30000 and 20000. total is 64 bits wide because a product such as 60000 * 50000 does
    // not fit into 32.
    for (Army& a : armies)
        a.soldiers = static_cast<int>(a.soldiers * (total - kept) / total);
    return armies;
}

// The soldiers the force measures itself against.
int targetStrength(const CCity* target, const CWork* work, int mode)
{
    // Mode 1 without a target falls through to the work's force like the other modes. Without a
    // work the strength is 0, which the first soldiers chosen already exceed.
    if (mode == 1 && target)
        return target->getTotalTroops();
    if (!work)
        return 0;
    int sum = 0;
    for (const CArmyUnit& unit : work->troops.units)
        if (unit.getGeneral() && unit.soldiers > 0 && unit.state == 0)
            sum += unit.soldiers;
    return sum;
}

// The defaults hold wherever rulesFor sets nothing else: mode 0 changes only the soldiers and so
// still keeps six generals. chooseStrike fills in the strength alone and applies its own reserve.
struct Rules {
    int keptGenerals = 6;
    int keptSoldiers = 50000;
    int strength = 0;
    bool unownedTarget = false;
};

Rules rulesFor(CCity* city, const CCity* target, const CWork* work, int mode)
{
    Rules r;
    r.strength = targetStrength(target, work, mode);
    // An ownerless target changes two things: enough() counts armies instead of soldiers, and
    // chooseTroops deals no vice generals or equipment.
    r.unownedTarget = mode == 1 && target && !target->getCityOwner();
    switch (mode) {
    case 0:
        r.keptSoldiers = 30000;
        break;
    case 2:
    case 3:
        r.keptGenerals = 0;
        r.keptSoldiers = 0;
        break;
    case 1: {
        // A city on a front with several enemies keeps more at home.
        std::vector<CCity*> others;
        if (aiListNeighbourCities(city, kFilterOtherCamp, others) > 1) {
            r.keptGenerals = 2;
            r.keptSoldiers = (city->dim >= 0 && city->dim <= 3) || city->isMinorSite() ? 10000 : 50000;
        } else {
            // With at most one such neighbour, everything but the best-ranked general may march.
            r.keptGenerals = 1;
            r.keptSoldiers = 0;
        }
        break;
    }
    default:
        break;
    }
    return r;
}

// Whether the force already suffices, tested before each choice with the soldiers chosen so far.
bool enough(int mode, const Rules& r, std::int64_t chosen, int count)
{
    // Against a strength of 10000, mode 0 stops above 13000 soldiers and mode 1 above 50000. As
    // the test comes before each choice, the last army may overshoot the mark by its full size.
    // Modes 2 and 3 never have enough and go on until the units, generals or armies run out.
    switch (mode) {
    case -1:
        return chosen > r.strength;
    case 0:
        return static_cast<double>(chosen) > 1.3 * r.strength;
    case 1:
        return r.unownedTarget ? count >= 2 : chosen > 5LL * r.strength;
    default:
        return false;
    }
}

// Fills the main generals and their armies, best pair first; returns the filled entries.
std::vector<TArmyChoice> choosePairs(std::vector<CGeneral*> candidates, std::vector<Army>& armies, int n, int mode,
                                     int scoreMode, const Rules& rules)
{
    std::vector<TArmyChoice> chosen;
    std::int64_t soldiers = 0;
    while (static_cast<int>(chosen.size()) < n && !enough(mode, rules, soldiers, static_cast<int>(chosen.size()))) {
        int best = 0;
        std::size_t bestGeneral = 0;
        std::size_t bestArmy = 0;
        int pairs = 0;
        for (std::size_t gi = 0; gi < candidates.size() && pairs < kMaxPairs; ++gi)
            for (std::size_t ai = 0; ai < armies.size() && pairs < kMaxPairs; ++ai) {
                if (!mayLead(candidates[gi], armies[ai].type, 0))
                    continue;
                // Only pairs the general may lead count towards the limit, and the count starts
                // anew for each choice.
                ++pairs;
                const int score =
                    camptroops::pairScore(candidates[gi], armies[ai].type, armies[ai].soldiers, scoreMode);
                // The strict comparison settles ties for the general ranked higher and, for the
                // same general, for the lower army type.
                if (score > best) {
                    best = score;
                    bestGeneral = gi;
                    bestArmy = ai;
                }
            }
        if (best <= 0)
            break;
        CGeneral* general = candidates[bestGeneral];
        Army& army = armies[bestArmy];
        // The best pair failing ends the choosing: no second-best is tried.
        if (army.soldiers < kMinArmySoldiers || !mayLead(general, army.type, 1))
            break;
        TArmyChoice choice;
        choice.general = general;
        choice.armyType = army.type;
        choice.soldiers = std::min(army.soldiers, general->getMaxSoldiers());
        chosen.push_back(choice);
        soldiers += choice.soldiers;
        // What the general cannot lead stays available, so one army may be split among several.
        // With 8000 soldiers and a limit of 5000, he takes 5000 and the other 3000 can go to the
        // next. The general himself leaves the candidates and so is chosen only once.
        army.soldiers -= choice.soldiers;
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(bestGeneral));
    }
    // The camp leader, when he marches, leads the force; the others keep their order.
    const auto leader =
        std::find_if(chosen.begin(), chosen.end(), [](const TArmyChoice& c) { return c.general->isCampLeader(); });
    if (leader != chosen.end())
        std::rotate(chosen.begin(), leader, leader + 1);
    return chosen;
}

void dealViceGenerals(const std::vector<CGeneral*>& candidates, std::vector<TArmyChoice>& chosen)
{
    // Drawn from the candidates alone, so the generals set aside for the city are not taken as
    // vice generals either.
    std::vector<CGeneral*> free;
    for (CGeneral* g : candidates)
        if (std::none_of(chosen.begin(), chosen.end(), [g](const TArmyChoice& c) { return c.general == g; }))
            free.push_back(g);
    std::vector<CGeneral*> ranked;
    aiRankGenerals(free, kRankStrategy, ranked);
    auto next = ranked.begin();
    for (TArmyChoice& choice : chosen) {
        // A camp leader is passed over and never becomes a vice general. When the ranking runs
        // out, the later armies march without one.
        while (next != ranked.end() && (*next)->isCampLeader())
            ++next;
        if (next == ranked.end())
            break;
        choice.viceGeneral = *next++;
    }
}

std::vector<int> equipmentList(const CCamp* camp, const int (&techs)[3], const int (&kinds)[3])
{
    std::vector<int> list;
    for (int k = 0; k < 3; ++k)
        if (camp && camp->hasTech(techs[k]))
            list.insert(list.end(), 2, kinds[k]);
    aiShuffle(list.data(), static_cast<int>(list.size()));
    return list;
}

void dealEquipment(const CCamp* camp, bool weapons, bool boats, std::vector<TArmyChoice>& chosen)
{
    if (!weapons && !boats)
        return;
    const std::vector<int> weaponList = weapons ? equipmentList(camp, {39, 41, 42}, {38, 39, 40}) : std::vector<int>{};
    const std::vector<int> boatList = boats ? equipmentList(camp, {45, 48, 49}, {33, 34, 35}) : std::vector<int>{};
    std::size_t nextWeapon = 0;
    std::size_t nextBoat = 0;
    for (TArmyChoice& choice : chosen) {
        if (choice.armyType == 0 || choice.soldiers <= 0)
            continue;
        // Boats and weapons are dealt independently, so an army may get both, one or neither. The
        // lists are already shuffled, so taking them from the front gives random kinds.
        if (nextBoat < boatList.size())
            choice.boatType = boatList[nextBoat++];
        if (nextWeapon < weaponList.size())
            choice.weaponType = weaponList[nextWeapon++];
    }
}

std::vector<CGeneral*> rankedGenerals(CCity* city, int filter, int capacity, int code)
{
    std::vector<CGeneral*> listed;
    aiListCityGenerals(city, filter, capacity, listed);
    std::vector<CGeneral*> ranked;
    aiRankGenerals(listed, code, ranked);
    return ranked;
}

int emit(const std::vector<TArmyChoice>& chosen, std::vector<TArmyChoice>& out)
{
    for (int i = 0; i < kChoices; ++i)
        aiLog("AutoCreateTroops %d: %d", i, i < static_cast<int>(chosen.size()) ? chosen[i].soldiers : 0);
    // Appended, so entries already in the list stay; the returned count covers only the new ones.
    out.insert(out.end(), chosen.begin(), chosen.end());
    return static_cast<int>(chosen.size());
}

// Mode -1: a city answers a provocation by striking at the target with what it can spare.
int chooseStrike(CCity* city, CCity* target, int maxUnits, std::vector<TArmyChoice>& out)
{
    const std::vector<CGeneral*> ranked = rankedGenerals(city, kFilterStrikers, kMaxStrikeGenerals, kRankCommand);
    // The reserve is drawn before the number of generals is checked, so a strike that fails for
    // lack of generals has still used up a random number.
    std::vector<Army> armies = availableArmies(*city, 0, true);
    if (armies.empty())
        return 0;
    // The four best-ranked generals stay. With six listed and room for six units n is 2; with four
    // or fewer there is no strike.
    const int n = std::min(maxUnits, static_cast<int>(ranked.size()) - kStrikeKeptGenerals);
    if (n <= 0)
        return 0;
    Rules rules;
    rules.strength = target ? target->getTotalTroops() : 0;
    const std::vector<CGeneral*> candidates(ranked.begin() + kStrikeKeptGenerals, ranked.end());
    return emit(choosePairs(candidates, armies, n, -1, 1, rules), out);
}

} // namespace

namespace camptroops {

int armyTypeCategory(int armyType)
{
    const TypeWeight* w = weightOf(armyType);
    return w ? w->category : -1;
}

float armyTypeWeight(int armyType)
{
    const TypeWeight* w = weightOf(armyType);
    return w ? w->weight : 0.0f;
}

int pairScore(const CGeneral* general, int armyType, int soldiers, int mode)
{
    const TypeWeight* w = weightOf(armyType);
    if (!w || !general)
        return 0;
    // Soldiers beyond the general's limit earn nothing, so a large army does not favour a general
    // who can lead only part of it. Type 2 in mode 1 with an ability weight of 1 and 5000 men led
    // scores 1.2 * 5000 = 6000.
    const float led = static_cast<float>(std::min(general->getMaxSoldiers(), soldiers));
    return static_cast<int>(categoryMultiplier(mode, w->category) * w->weight *
                            general->getAiAbilityWeight(w->category) * led);
}

int chooseTroops(CCity* city, CCity* target, CWork* work, int mode, int weaponFlag, int boatFlag, int maxUnits,
                 bool generalList, std::vector<TArmyChoice>& out)
{
    if (!city)
        return 0;
    maxUnits = std::min(maxUnits, kChoices);
    // The strike branches off before rulesFor, whose reserves do not apply to it.
    if (mode == -1)
        return chooseStrike(city, target, maxUnits, out);
    const Rules rules = rulesFor(city, target, work, mode);
    const std::vector<CGeneral*> ranked =
        rankedGenerals(city, generalList ? kFilterIdleOrWork20 : kFilterNotAway, kMaxGenerals, kRankMilitary);
    std::vector<Army> armies = availableArmies(*city, rules.keptSoldiers, false);
    if (armies.empty())
        return 0;
    const int n = std::min(maxUnits, static_cast<int>(ranked.size()) - rules.keptGenerals);
    if (n <= 0)
        return 0;
    // n above 0 means the ranking is longer than the generals kept, so the start of this range
    // lies inside it.
    const std::vector<CGeneral*> candidates(ranked.begin() + rules.keptGenerals, ranked.end());
    std::vector<TArmyChoice> chosen = choosePairs(candidates, armies, n, mode, mode, rules);
    if (!rules.unownedTarget) {
        dealViceGenerals(candidates, chosen);
        dealEquipment(city->getCityOwner(), weaponFlag != 0, boatFlag != 0, chosen);
    }
    return emit(chosen, out);
}

} // namespace camptroops
