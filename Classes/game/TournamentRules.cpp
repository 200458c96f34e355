/*
 * Chooses the entrants of the martial tournament and the horse race and settles the tournament by
 * calculation. selectEntrants serves both contests with a rule for each. runTournament splits the
 * entrants into two brackets, where boutScore decides each meeting, and lets simulateDuel settle
 * the final. Results depend on the order and number of random draws, so adding, dropping or moving
 * one changes what a seeded game replays.
 */
#include "game/TournamentRules.h"

#include "common/FormulaFloat.h"
#include "common/GameRandom.h"
#include "duel/DuelRound.h"
#include "duel/DuelTables.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CItemRewardTables.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <utility>

namespace {

// Null until installed; runTournament then hands out nothing.
TournamentPrizeGiver g_prizeGiver = nullptr;

// A shuffle by the game generator from the last place down, one draw for each place but the first.
template <class T> void drawFromLast(std::vector<T>& values)
{
    for (std::size_t i = values.size(); i > 1; --i)
        std::swap(values[i - 1], values[static_cast<std::size_t>(randomBelow(static_cast<int>(i)))]);
}

// The ability that ranks the officers, the number of places, and the most officers one camp may
// send.
struct EntrantRule {
    int ability;
    int size;
    int (*perCampLimit)(int campsInPlay);
};

// Fewer camps may send more officers each: 16 camps with one or 8 with two can fill the 16 places,
// while 4 camps with three reach only 12.
int tournamentLimit(int n)
{
    return n >= 16 ? 1 : n >= 8 ? 2 : n >= 4 ? 3 : 4;
}

int horseRaceLimit(int n)
{
    return n >= 10 ? 1 : n >= 3 ? 2 : 3;
}

int selectEntrants(const EntrantRule& rule, std::vector<CGeneral*>& out)
{
    out.clear();
    const std::vector<CCamp*>& camps = CCampManager::getInstance()->getCampsInPlay();
    std::vector<CGeneral*> officers;
    for (const CCamp* camp : camps)
        if (camp)
            camp->collectOfficers(officers);
    // Best ability first; equal abilities go by the lower id, so the order of the camps does not
    // decide who enters.
    std::stable_sort(officers.begin(), officers.end(), [&rule](const CGeneral* a, const CGeneral* b) {
        const int x = a->getAbility(rule.ability);
        const int y = b->getAbility(rule.ability);
        return x != y ? x > y : a->getId() < b->getId();
    });
    const int limit = rule.perCampLimit(static_cast<int>(camps.size()));
    std::map<const CCamp*, int> taken;
    for (CGeneral* g : officers) {
        if (static_cast<int>(out.size()) >= rule.size)
            break;
        // An officer without a camp cannot be counted against a limit and is left out.
        if (!g->getCamp())
            continue;
        int& count = taken[g->getCamp()];
        if (count < limit) {
            ++count;
            out.push_back(g);
        }
    }
    // Places still free go to reserve generals 9701 to 9722, to whom the camp limit does not
    // apply. A full field skips this and uses no random numbers for it.
    if (static_cast<int>(out.size()) < rule.size) {
        std::vector<int> ids(22);
        std::iota(ids.begin(), ids.end(), 9701);
        // Which reserve generals enter changes the tournament, so the order is a game draw.
        shuffleWithGameRandom(ids.data(), static_cast<int>(ids.size()));
        for (int id : ids) {
            if (static_cast<int>(out.size()) >= rule.size)
                break;
            // Ids without a general are passed over, so the field can stay smaller than the rule's
            // size.
            if (CGeneral* g = CGeneralManager::getInstance()->getGeneral(id))
                out.push_back(g);
        }
    }
    return static_cast<int>(out.size());
}

using formula::f;

// Advantage of duel type x over y.
float advantage(int x, int y)
{
    // The advantage runs in a circle: 1 beats 0, 2 beats 1 and 0 beats 2, each at 1.2 against 0.8
    // the other way.
    static const float kAdvantage[3][3] = {{1.0f, 0.8f, 1.2f}, {1.2f, 1.0f, 0.8f}, {0.8f, 1.2f, 1.0f}};
    return x >= 0 && x < 3 && y >= 0 && y < 3 ? kAdvantage[x][y] : 1.0f;
}

// The opponent's abilities 8 and 10 divide the blows; one without them counts as 1 so a bout stays finite.
float divisor(int value)
{
    return f(std::max(1, value));
}

int boutScore(const DuelFighter& a, const DuelFighter& b)
{
    // Defence shrinks the score gradually: ability and armour together at 50 give a factor of 1.0,
    // at 0 about 1.33, at 250 only 0.5.
    const float def = 200.0f / f(static_cast<int>(f(b.ability15 + b.armourLevel) + 150.0f));
    const float adv = advantage(a.soloType, b.soloType);
    float r = randomFloatRange(0.9f, 1.1f);
    // The value is cut to a whole number before the advantage and again after it. With ability 8
    // at 90 against 60, a roll of 1.0, a defence factor of 1.0 and no effect 116, 37.5 becomes 37,
    // and an advantage of 1.2 makes it 44.
    const int blow = static_cast<int>(
        f(static_cast<int>(r * f(a.ability8) / divisor(b.ability8) * 25.0f * def * (1.0f - b.effectOf(116)))) * adv);
    r = randomFloatRange(0.9f, 1.1f);
    const int skill = static_cast<int>(f(static_cast<int>(r * f(a.ability11) / divisor(b.ability10) *
                                                          f(a.weaponLevel + 20) * def * (1.0f - b.effectOf(117)))) *
                                       adv);
    return blow + skill;
}

// A meeting of the first-half entrant a and the second-half entrant b; a level meeting goes to a.
CGeneral* meeting(CGeneral* a, CGeneral* b)
{
    const DuelFighter fa = duelFighterOf(a);
    const DuelFighter fb = duelFighterOf(b);
    // Each score takes two random draws. Separate statements fix their order; as operands of one
    // expression it would be unspecified.
    const int scoreA = boutScore(fa, fb);
    const int scoreB = boutScore(fb, fa);
    return scoreA < scoreB ? b : a;
}

void trainMartial(CGeneral* g)
{
    if (g)
        g->addAbilityExp(8, 1000);
}

} // namespace

int selectTournamentEntrants(std::vector<CGeneral*>& out)
{
    return selectEntrants({8, 16, tournamentLimit}, out);
}

int selectHorseRaceEntrants(std::vector<CGeneral*>& out)
{
    return selectEntrants({10, 10, horseRaceLimit}, out);
}

CGeneral* runTournamentBracket(std::vector<CGeneral*>& entrants)
{
    if (entrants.size() <= 1)
        return nullptr;
    // Pairing is i against i + n/2; an odd last entrant passes to the next stage without a meeting.
    while (entrants.size() > 1) {
        // Everyone still in is trained before the meetings, including an odd last entrant who then
        // has none. From a bracket of eight, the winner has been trained three times.
        for (CGeneral* g : entrants)
            trainMartial(g);
        const std::size_t half = entrants.size() / 2;
        std::vector<CGeneral*> winners;
        for (std::size_t i = 0; i < half; ++i)
            winners.push_back(meeting(entrants[i], entrants[i + half]));
        if (entrants.size() % 2 != 0)
            winners.push_back(entrants.back());
        entrants = std::move(winners);
    }
    return entrants.front();
}

bool simulateDuel(CGeneral* first, CGeneral* second)
{
    // Trained before the fighters are built from the generals, so that a gain from the experience
    // can count in this duel.
    trainMartial(first);
    trainMartial(second);
    // Each side draws one of six fixed rows of moves and follows it for all five rounds.
    const int r1 = randomBelow(6);
    const int r2 = randomBelow(6);
    const DuelFighter a = duelFighterOf(first);
    const DuelFighter b = duelFighterOf(second);
    int sumFirst = 0;
    int sumSecond = 0;
    for (int k = 0; k < 5; ++k) {
        int moveA = kSoloFixedMoves[r1][k];
        int moveB = kSoloFixedMoves[r2][k];
        int toFirst[7];
        int toSecond[7];
        resolveDuelRound(a, b, moveA, moveB, toFirst, toSecond);
        sumFirst += std::accumulate(toFirst, toFirst + 7, 0);
        sumSecond += std::accumulate(toSecond, toSecond + 7, 0);
    }
    // Equal sums go to the first.
    return sumSecond >= sumFirst;
}

CGeneral* runTournament(std::vector<CGeneral*>& entrants)
{
    const std::size_t split = std::min<std::size_t>(8, entrants.size());
    std::vector<CGeneral*> halfA(entrants.begin(), entrants.begin() + static_cast<std::ptrdiff_t>(split));
    std::vector<CGeneral*> halfB(entrants.begin() + static_cast<std::ptrdiff_t>(split), entrants.end());
    CGeneral* w1 = runTournamentBracket(halfA);
    CGeneral* w2 = runTournamentBracket(halfB);
    // With nine entrants or fewer the second bracket has at most one, gives null, and the first
    // bracket's winner is champion without a final or a prize. A single entrant gives null
    // altogether.
    if (!w1 || !w2)
        return w1 ? w1 : w2;
    // Drawn before the duel's own random numbers and even without a prize giver, so installing one
    // does not shift the draws.
    const int prize = randomRange(90130, 90138);
    // As the game has it: when the first finalist wins the final, the prize still goes to the second
    // finalist's camp, and the first finalist is returned.
    const bool firstWins = simulateDuel(w1, w2);
    CCamp* prizeCamp = firstWins ? w2->getCamp() : w1->getCamp();
    if (g_prizeGiver && CCamp::isValid(prizeCamp))
        g_prizeGiver(prize, prizeCamp);
    return firstWins ? w1 : w2;
}

void drawTournamentSeats(std::vector<CGeneral*>& entrants)
{
    drawFromLast(entrants);
}

void drawHorseRaceOrder(std::vector<CGeneral*>& riders)
{
    drawFromLast(riders);
}

void drawTournamentPrizeOrder()
{
    // A reference to the saved list itself, so the shuffled order is what the game keeps.
    std::vector<int>& prizes = CCampManager::getInstance()->counters.tournamentitems;
    if (prizes.empty())
        CItemRewardTables::getInstance()->seedTournamentItems();
    drawFromLast(prizes);
}

int duelByMartial(const CGeneral* general, const CGeneral* opponent)
{
    const int a = general ? general->getAbility(8) : 0;
    const int b = opponent ? opponent->getAbility(8) : 0;
    // The chance to win is 0.5 for equal abilities, 0.75 with ten points more and 1.0 with twenty
    // more. A missing general counts as ability 0.
    const float x = f(a - b) / 40.0f + 0.5f;
    return x >= randomUnit() ? 3 : 1;
}

const char* getSoloRes(const CGeneral* general)
{
    // The pointer belongs to the general's own string and is good only while the general lives and
    // the string is unchanged.
    return general ? general->solores.c_str() : "";
}

void setTournamentPrizeGiver(TournamentPrizeGiver giver)
{
    g_prizeGiver = giver;
}
