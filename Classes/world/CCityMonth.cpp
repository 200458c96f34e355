/*
 * Changes cities and their officers by events and plans: pooled rewards are shared out, idle
 * officers are given works, and plague takes people, soldiers and health. Most of it turns on the
 * city's camp: an invalid one stops the sharing, the planning and the illness, and the player's
 * cities have their own rates and reports. planDevelopmentWorks covers all cities through the
 * manager, while the other steps act on the city they are called on. applyPlague takes its losses
 * first and then lets fallIll pick the sick officers for its report.
 */
#include "world/CCity.h"
#include "common/LanguageId.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCityManager.h"
#include "world/PlayerCapital.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kOfficerFellIllText = 71617;
constexpr int kPlagueIllText = 71620;
constexpr int kPlagueText = 71623;
constexpr int kIllHealth = 14;

enum WorkType {
    kAgricultureWork = 0,
    kBusinessWork,
    kIrrigationWork,
    kSafetyWork,
    kDefenceWork,
    kConscription,
    kTraining = 16
};

bool ownedByPlayer(const CCity* city)
{
    // Without the test for null, a city with no camp would pass as the player's whenever there is
    // no player camp.
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    return player && city->camp == player;
}

} // namespace

void CCity::shareRewards()
{
    // Leaving here keeps the pooled rewards as they are.
    if (!CCamp::isValid(camp) || isPlayerCapital())
        return;
    if (pooledRewards.empty()) {
        // Nothing to share: every officer gets his empty share, in any order, and nobody need be ranked.
        for (CGeneral* g : officers)
            if (g && !g->isAwayOnWork()) {
                g->addExp(0);
                g->addPrestige(0);
            }
        return;
    }
    std::vector<std::pair<int, CGeneral*>> ranked;
    for (CGeneral* g : officers)
        if (g && !g->isAwayOnWork())
            ranked.emplace_back(g->getBestAptitude(), g);
    // Best aptitude first, equal ones by lower id. The ids settle ties, so the order does not hang
    // on how the officers are listed.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second->getId() < b.second->getId();
    });
    for (const auto& [aptitude, g] : ranked) {
        std::pair<int, int> taken{0, 0};
        for (std::size_t i = 0; i < pooledRewards.size(); ++i) {
            // Gives every reward the same chance. With three left the tries run at 1/3, 1/2 and 1,
            // and 2/3 * 1/2 again makes 1/3 for the second and for the third.
            const int left = static_cast<int>(pooledRewards.size() - i);
            if (randomChance(1.0f / left)) {
                taken = pooledRewards[i];
                pooledRewards.erase(pooledRewards.begin() + static_cast<std::ptrdiff_t>(i));
                // The erase has shifted the later rewards, and an officer takes one at most, so
                // the walk must end here.
                break;
            }
        }
        // Officers who come after the pool has run dry get 0 and 0.
        g->addExp(taken.first);
        g->addPrestige(taken.second);
    }
    // With more rewards than officers the rest is dropped and not carried over.
    pooledRewards.clear();
}

void CCity::planDevelopmentWorks()
{
    CCityManager* cities = CCityManager::getInstance();
    // Clears every city first, including those skipped below, so no old plan stays behind.
    for (int id = 0; id <= CCityManager::kMaxCityId; ++id)
        if (CCity* city = cities->findCity(id))
            city->plannedWorks.clear();
    for (int id = 1; id <= CCityManager::kMaxCityId; ++id) {
        CCity* city = cities->findCity(id);
        if (!city || city->getId() != id || !city->isEnabled() || !CCamp::isValid(city->camp))
            continue;
        // The player's capital gets no plan, nor do his cities with subcampid 1 and a set depute;
        // his other cities are planned like anyone's.
        if (ownedByPlayer(city) && (city->isPlayerCapital() || (city->subcampid == 1 && city->policy.depute != 0)))
            continue;
        // Seven places are just enough: two fixed works and up to five for values below their
        // maximum. If only business and safety fall short the list is 16, 5, 1, 3, and a fifth
        // idle officer gets nothing.
        int wanted[7] = {kTraining, kConscription};
        std::size_t count = 2;
        if (city->getEffectiveAgriculture() < city->getMaxAgriculture())
            wanted[count++] = kAgricultureWork;
        if (city->getEffectiveBusiness() < city->getMaxBusiness())
            wanted[count++] = kBusinessWork;
        if (city->getEffectiveIrrigation() < city->getMaxIrrigation())
            wanted[count++] = kIrrigationWork;
        if (city->safety < city->getMaxSafety())
            wanted[count++] = kSafetyWork;
        if (city->getEffectiveDefence() < city->getMaxDefence())
            wanted[count++] = kDefenceWork;
        std::size_t next = 0;
        for (CGeneral* g : city->officers) {
            if (next >= count)
                break;
            // next moves on only when an officer takes the work, so busy ones do not use up a
            // place in the list.
            if (g && g->getPersonalState() == CGeneral::kServing && g->isIdle())
                city->plannedWorks.emplace_back(g, wanted[next++]);
        }
    }
}

void CCity::applyPlague()
{
    const bool player = ownedByPlayer(this);
    const float mildness = CCampManager::getInstance()->counters.isdealwithpestilence != 0 ? 0.5f : 1.0f;
    // The fraction is cut off: of 10050 people a player's city loses 301, or 150 when the counter
    // halves the rate; another camp's city loses 150 either way.
    const int lost = static_cast<int>(people * (player ? mildness * 0.03f : 0.015f));
    addPeople(-lost);
    const int development = static_cast<int>(player ? mildness * 100 : 50);
    addAgriculture(-development);
    addBusiness(-development);
    int soldiersLost = 0;
    // Slot 0 is left out of the losses.
    for (int n = 1; n < kSlotCount; ++n) {
        CArmyUnit& unit = armies[n];
        if (unit.soldiers <= 0)
            continue;
        // Cut off as well, so a small unit may lose nobody: 19 * 0.05 is below 1.
        const int loss = static_cast<int>(unit.soldiers * (player ? mildness * 0.05f : 0.025f));
        unit.soldiers -= loss;
        soldiersLost += loss;
    }
    // A city without a valid camp has taken its losses by now, but has no illness and no report.
    if (!CCamp::isValid(camp))
        return;
    std::vector<CGeneral*> ill;
    fallIll(ill);
    if (!player)
        return;
    char text[1024], name[256];
    formatName(name, sizeof name);
    CLanguageManager* texts = CLanguageManager::getInstance();
    if (!ill.empty()) {
        std::string names;
        // One buffer serves both names, as each is appended before the next is written. At most
        // two are named, while the count given to the text covers all the ill.
        char full[256];
        // Appended piece by piece: g++ 12 reports a false overlap for "," + name.
        for (std::size_t i = 0; i < ill.size() && i < 2; ++i)
            names.append(i ? listSeparator() : "").append(ill[i]->getFullName(full, sizeof full));
        formatText(text, sizeof text, texts->getText(kPlagueIllText), name, lost, soldiersLost, development,
                   names.c_str(), static_cast<int>(ill.size()));
    } else {
        formatText(text, sizeof text, texts->getText(kPlagueText), name, lost, soldiersLost, development);
    }
    reportToPlayerCapital(text, 2);
}

// Appends to the list without clearing it, and the result is the size of the whole list, earlier
// entries included.
int CCity::fallIll(std::vector<CGeneral*>& list)
{
    if (!CCamp::isValid(camp))
        return static_cast<int>(list.size());
    const bool player = ownedByPlayer(this);
    // In percent for each officer: 5 in the player's cities, 2 with the counter set, 1 elsewhere.
    const int chance = player ? (CCampManager::getInstance()->counters.isdealwithpestilence ? 2 : 5) : 1;
    for (CGeneral* g : officers) {
        if (!g || g->getHealthState() >= 7)
            continue;
        // The draw comes before the test of fallinilltime, so officers already ill use up a random
        // number too. Swapping the two would change the run of later draws.
        if (!randomPercent(chance) || g->fallinilltime >= 0)
            continue;
        g->worsenHealth(kIllHealth);
        // A value of 0 or more bars the officer from falling ill again until it turns negative.
        g->fallinilltime = randomRange(3, 6);
        list.push_back(g);
        if (player) {
            char text[1024], name[256], full[256];
            formatName(name, sizeof name);
            formatText(text, sizeof text, CLanguageManager::getInstance()->getText(kOfficerFellIllText), name,
                       g->getFullName(full, sizeof full));
            // One report for each officer, besides the summary that applyPlague sends.
            reportToPlayerCapital(text, 2);
        }
    }
    return static_cast<int>(list.size());
}
