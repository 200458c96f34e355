// The camp steps the turn loop and the camp AI run at fixed points of the month or year.
#include "game/CampEvents.h"

#include "world/CampaignInPlay.h"
#include "world/CCamp.h"
#include "ai/CampExpedition.h"
#include "common/GameRandom.h"
#include "common/OfficialManager.h"
#include "general/CWork.h"
#include "world/SettingFactor.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>

namespace {

constexpr int kMarriageSettingKind = 29;
constexpr int kPeaceSettingKind = 5;
constexpr int kLastBaseCityForPlague = 58;

// Breaking ties by id leaves no two officers with different ids equal, so std::sort, which is not
// stable, still gives the same order each time.
bool byScoreThenId(const CGeneral* a, const CGeneral* b)
{
    return a->score != b->score ? a->score > b->score : a->getId() < b->getId();
}

// Both directions must lie strictly above the level: a one-sided liking is not enough, and a
// relation exactly at the level fails.
bool levelsAbove(const CGeneral* a, const CGeneral* b, int level)
{
    return relationLevel(a->getRelation(b->getId())) > level && relationLevel(b->getRelation(a->getId())) > level;
}

bool fitAsBrothers(const CGeneral* a, const CGeneral* b)
{
    return levelsAbove(a, b, 3) && !a->isSameFamily(b);
}

// The officer gains in the best abilities of his two partners, not in his own. When both partners
// share the same best ability, the two draws add up on that one.
void gainInBestOf(CGeneral* g, const CGeneral* first, const CGeneral* second)
{
    g->ability[first->getBestAbilityIndex()] += randomRange(2, 5);
    g->ability[second->getBestAbilityIndex()] += randomRange(2, 5);
}

// The first triple of the list (in order i < j < k) whose every pair fits becomes sworn brothers.
void searchTriple(const std::vector<CGeneral*>& g)
{
    const std::size_t n = g.size();
    if (n < 3)
        return;
    // The bounds are written as additions because n is unsigned. With a list sorted by score, the
    // search favours the front rather than the highest total: if the triples at positions 0, 3, 4
    // and 1, 2, 3 both fit, the first is taken.
    for (std::size_t i = 0; i + 2 < n; ++i)
        for (std::size_t j = i + 1; j + 1 < n; ++j) {
            if (!fitAsBrothers(g[i], g[j]))
                continue;
            for (std::size_t k = j + 1; k < n; ++k) {
                if (!fitAsBrothers(g[i], g[k]) || !fitAsBrothers(g[j], g[k]))
                    continue;
                // The bond is made before the gains, and g[i] receives his gains before the other
                // two look up his best ability. Changing the order of the calls could change what
                // they gain.
                makeSwornBrothers(g[i], g[j], g[k]);
                gainInBestOf(g[i], g[j], g[k]);
                gainInBestOf(g[j], g[k], g[i]);
                gainInBestOf(g[k], g[i], g[j]);
                return;
            }
        }
}

// A missing officer and an officer without an office both count as office 0, so the threshold
// tests below fail for them without a null check of their own.
int officeId(const CGeneral* g)
{
    const COfficial* office = g ? g->getOfficial() : nullptr;
    return office ? office->ID : 0;
}

bool isPlayersCamp(const CCamp* camp)
{
    return camp == CCampManager::getInstance()->getPlayerCamp();
}

} // namespace

// Officers who already have a sworn brother are left out before the search. Men and women are
// searched apart, so one call can form two brotherhoods; an officer whose sex is neither 1 nor 0
// joins no list.
void formSwornBrothers(CCamp* camp)
{
    std::vector<CGeneral*> officers, men, women;
    camp->appendOfficers(officers);
    for (CGeneral* g : officers) {
        if (!g || !g->brother.empty())
            continue;
        if (g->sex == 1)
            men.push_back(g);
        else if (g->sex == 0)
            women.push_back(g);
    }
    std::sort(men.begin(), men.end(), byScoreThenId);
    std::sort(women.begin(), women.end(), byScoreThenId);
    searchTriple(men);
    searchTriple(women);
}

// The chance is drawn first, so a failed draw leaves everything untouched. Otherwise the men are
// tried by falling score, and the first who has any possible bride marries one of them at random;
// men without a match are passed over.
void arrangeMarriage(CCamp* camp)
{
    if (!randomChance(getSettingFactor(kMarriageSettingKind, isPlayersCamp(camp))))
        return;
    const int year = campaignInPlay().year;
    std::vector<CGeneral*> officers, men, women;
    camp->appendOfficers(officers);
    // Sorting by id puts repeated entries of the same officer side by side, which std::unique
    // needs in order to drop them. It also fixes the order of officers with equal scores, since
    // the later sort is stable.
    std::sort(officers.begin(), officers.end(),
              [](const CGeneral* a, const CGeneral* b) { return a->getId() < b->getId(); });
    officers.erase(std::unique(officers.begin(), officers.end()), officers.end());
    for (CGeneral* g : officers) {
        // Age is the plain difference of years: in the year 200 an officer born in 184 is old
        // enough, one born in 185 is not.
        if (!g || year - g->getBirthYear() < 16)
            continue;
        // A man may still marry with up to two living spouses, while a woman must have none.
        if (g->sex == 1 && g->score >= 7 && g->countLivingSpouses() < 3)
            men.push_back(g);
        else if (g->sex == 0 && g->countLivingSpouses() == 0)
            women.push_back(g);
    }
    std::stable_sort(men.begin(), men.end(), [](const CGeneral* a, const CGeneral* b) { return a->score > b->score; });
    for (CGeneral* man : men) {
        std::vector<CGeneral*> brides;
        // The age limit works one way. For a man born in 160, a woman born in 180 passes and one
        // born in 181 does not, but an older woman passes whatever the gap. The relation level
        // asked for is one lower than for sworn brothers.
        for (CGeneral* woman : women)
            if (woman->getBirthYear() - man->getBirthYear() <= 20 && levelsAbove(man, woman, 2) &&
                !man->isSameFamily(woman) && !isLinealRelative(man, woman))
                brides.push_back(woman);
        if (brides.empty())
            continue;
        // Using the list's size as the upper bound relies on randomRange leaving that bound out;
        // the list is not empty at this point.
        CGeneral* bride = brides[randomRange(0, static_cast<int>(brides.size()))];
        marryGenerals(man, bride);
        man->ability[0] += randomRange(2, 5);
        bride->ability[0] += randomRange(2, 5);
        return;
    }
}

void pickExpeditionTarget(CCamp* camp)
{
    CCampManager* camps = CCampManager::getInstance();
    const int peace = static_cast<int>(getSettingFactor(kPeaceSettingKind, false));
    CCity* capital = camp->capital;
    // The peace lasts through the month equal to the setting: with a value of 12, month 12 still
    // returns here and month 13 goes on.
    if (campaignInPlay().getMonthsElapsed() <= peace || !capital || camp->capitalIdIn127To130())
        return;
    // The old policy is cleared before the checks that follow, so a capital that then proves
    // unusable or has no candidates is still left without its former target.
    capital->resetPolicy();
    if (capital->isEmptySpecialCity() || !capital->isEnabled())
        return;
    // From a progress of 70 on, the player's cities are dropped from the candidates.
    const bool sparePlayer = camps->getSpecialCapitalProgress(camp) >= 70;
    std::vector<CCity*> neighbours, candidates;
    CCity::collectForeignNeighbours(capital, neighbours);
    for (CCity* city : neighbours) {
        if (city->isSpecialCity() || !CCamp::isValid(city->camp))
            continue;
        if (sparePlayer && city->camp == camps->getPlayerCamp())
            continue;
        candidates.push_back(city);
    }
    // Candidates roll in turn and the first success ends the loop, so those earlier in the list
    // have the better odds. A city with 20000 troops rolls at 0.002, one with 19999 at 0.005.
    for (CCity* city : candidates) {
        const float chance = city->getTotalTroops() > 19999 ? 0.002f : 0.005f;
        if (randomChance(chance)) {
            capital->policy.targetcity = city->getId();
            capital->policy.teimmediate = 1;
            break;
        }
    }
    // This depends on there being a candidate, not on a successful roll. Without a success the
    // capital goes in with the policy that resetPolicy left.
    if (!candidates.empty())
        aiLaunchExpedition(capital->getId());
}

void growStrength(CCamp* camp)
{
    const CCity* capital = camp->capital;
    if (capital && capital->dim >= 0 && capital->dim <= 3)
        camp->addStrengthenSize(3 + capital->dim);
}

// Although the camp is const, this writes to the shared campaign counters.
bool checkPlague(const CCamp* camp)
{
    CCampaignCounters& counters = CCampManager::getInstance()->counters;
    if (counters.isdealwithpestilence != 0 || counters.pestilencetime <= 0)
        return false;
    for (const CCity* city : camp->citys) {
        if (city->pestilence == 0 || city->getId() > kLastBaseCityForPlague)
            continue;
        // The id is noted while the counter is still 0, so a later call keeps the city found first
        // even if another one now heads the list.
        if (counters.pestilencetimecityid == 0)
            counters.pestilencetimecityid = city->getId();
        return true;
    }
    return false;
}

bool canFoundCountry(const CCamp* camp)
{
    return camp->isPlayerCamp() && CCampManager::getInstance()->counters.haseveraskedabandonment == 0 &&
           camp->capitalHostsGeneral8007() && officeId(camp->leader) > 232 && camp->countTowns() >= 20;
}

// The test for office 336 also proves that there is a leader, because officeId gives 0 for none;
// it must stay ahead of the prestige call.
bool canTakeSupremeOffice(const CCamp* camp)
{
    return camp->isPlayerCamp() && !CGeneralManager::getInstance()->isFigureheadUnplaced() &&
           camp->capitalHostsGeneral8007() && officeId(camp->leader) == 336 && camp->leader->getTotalPrestige() > 29999;
}

// Here the leader needs a check of his own: a missing one has office 0, which passes the test
// against 337, and the prestige call would then go through a null pointer. The test on general
// 8007 is the reverse of the one in canTakeSupremeOffice, so the two do not both hold for the same
// state.
bool canProclaimSupremeOffice(const CCamp* camp)
{
    return camp->isPlayerCamp() && camp->leader && !camp->capitalHostsGeneral8007() && officeId(camp->leader) != 337 &&
           camp->leader->getTotalPrestige() > 29999;
}

void returnExtraItems(const CCamp* camp)
{
    std::vector<CGeneral*> officers;
    camp->appendOfficers(officers);
    for (CGeneral* g : officers) {
        const int type = g->getWork()->getType();
        if (type != 6 && type != 7)
            g->returnExtItems();
    }
}
