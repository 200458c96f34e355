/*
 * Works out how likely one general is to win over another, by recruiting, cajoling, persuading or
 * luring, and rolls the dice for a recruiting attempt. The chances are sums of small weighted
 * terms from relations, reputation, compatibility, loyalty and abilities, scaled by setting rates.
 * Refusals come first and return 0 before any term is computed. tryRecruit builds on
 * getRecruitRate and ends the target's work on success; the rate functions change neither general.
 */
#include "game/RecruitChances.h"

#include "common/FormulaFloat.h"
#include "common/GameRandom.h"
#include "common/OfficialManager.h"
#include "game/GeneralTotals.h"
#include "game/OfficerRatio.h"
#include "general/RelationRules.h"
#include "world/SettingFactor.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/GameSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using formula::f;

// Directional: it reads what from feels toward to. A missing general gives 0, so a camp without a
// leader counts as a neutral relation.
int relation(const CGeneral* from, const CGeneral* to)
{
    return from && to ? from->getRelation(to->getId()) : 0;
}

// One point of notoriety cancels three of prestige: 3000 prestige and 500 notoriety give 1500. The
// result can be negative.
float reputation(const CGeneral* g)
{
    return g ? f(totalPrestigeOf(g)) - 3.0f * f(totalNotorietyOf(g)) : 0.0f;
}

CGeneral* leaderOf(const CCamp* camp)
{
    return camp ? camp->getLeader() : nullptr;
}

// A wife in the target's own camp who passes the chance's test makes the chance 0.
template <class Test> bool spouseVetoes(const CGeneral* target, Test test)
{
    // Camps are compared as pointers: a wife and husband who both have no camp count as one camp.
    if (target->sex != 0)
        return false;
    for (const CGeneral* wife : target->wife)
        if (wife && wife->getCamp() == target->getCamp() && test(wife))
            return true;
    return false;
}

bool wifeAlive(const CGeneral* wife)
{
    return wife->getPersonalState() != CGeneral::kDead;
}

// The captive chances use this test where getRecruitRate uses wifeAlive; it looks at the health
// state, not the personal state.
bool wifeNotIncapacitated(const CGeneral* wife)
{
    return wife->getHealthState() != 13;
}

// The charm term of a man toward a target who likes company.
float charmTerm(const CGeneral* self, const CGeneral* target, bool strictlyPositive)
{
    // With interest 3 and ability 128 the term is 0.06 + 0.5 * 0.08 = 0.1.
    const int interest = target->interest[7];
    if (self->sex != 0 || (strictlyPositive ? interest <= 0 : interest < 1))
        return 0.0f;
    return f(interest) * 0.02f + f(self->getAbility(29)) * 0.00390625f * 0.08f;
}

// What the recruit chance reads of the target's own camp leader, looked up once per chance.
struct OwnLeader {
    // Null when the target has no valid camp or the camp has no leader; the three numbers are then
    // 0.
    const CGeneral* general;
    int relation;
    float prestige;
    float notoriety;
};

OwnLeader ownLeaderOf(const CGeneral* target)
{
    const CGeneral* s = CCamp::isValid(target->getCamp()) ? leaderOf(target->getCamp()) : nullptr;
    if (!s)
        return {nullptr, 0, 0.0f, 0.0f};
    return {s, relation(target, s), f(totalPrestigeOf(s)), f(totalNotorietyOf(s))};
}

// The loyalty above which a serving target cannot be recruited; 0 without a valid camp.
float loyaltyThreshold(const CGeneral* target, const OwnLeader& s)
{
    if (!CCamp::isValid(target->getCamp()))
        return 0.0f;
    // Relation 500 gives o = 7.5 and a start of 87.5. Above relation 1000 the start stays at 80,
    // and a negative relation gives 95.
    const float o = f(s.relation) / 100.0f * 1.5f;
    float t = o > 15.0f ? 80.0f : o < 0.0f ? 95.0f : 95.0f - o;
    t -= f(75 - compatibilityDistance(s.general, target)) / 15.0f;
    // Good standing of the target's leader lowers the threshold by up to 5, while any negative w
    // counts as -10000 and raises it by 5.
    float w = s.prestige - 3.0f * s.notoriety;
    if (w > 10000.0f)
        w = 10000.0f;
    else if (w < 0.0f)
        w = -10000.0f;
    // Carrying on from 87.5: distance 15 takes off 4, w = 3000 takes off 1.5 and individuality 8
    // takes off 2, which leaves 80. Loyalty 81 then refuses and 80 does not. The threshold never
    // falls below 75.
    const float a = t - w / 2000.0f - f(target->individuality[0]) * 0.25f;
    return std::max(75.0f, a);
}

float recruitBase(const CGeneral* r, const CGeneral* t, const CGeneral* leader, int leaderRelation, const OwnLeader& p2,
                  float threshold)
{
    const float a = f(leaderRelation);
    const float c = f(compatibilityDistance(leader, t));
    const float e = reputation(leader);
    const float fi = f(t->individuality[0]);
    const float g = f(t->getLoyalty());
    // Abilities adding up to 200 and a relation of 250 give 0.2 + 0.2 = 0.4; an ability sum below
    // 100 pulls the term down.
    const float v = f(r->getAbility(29) + r->getAbility(25)) * 0.002f - 0.2f + f(relation(t, r)) / 1000.0f * 0.8f;
    // A target without a camp has no loyalty or own leader to weigh, so a shorter sum is used.
    // With a = 400, c = 30, fi = 15, e = 5000 and v = 0.4 it is 0.95 / 1.7, about 0.56.
    if (!CCamp::isValid(t->getCamp()))
        return (((a + 100.0f) / 1000.0f * 0.4f) + (60.0f - c) / 60.0f * 0.1f + fi / 15.0f * 0.15f +
                std::min(0.3f, e / 5000.0f * 0.15f) + v) /
               1.7f;
    const float d = f(p2.relation);
    // Notoriety counts once here but three times in e, so the two leaders are not measured by the
    // same scale.
    const float bigE = p2.prestige - p2.notoriety;
    const float l2 = threshold + 15.0f;
    // The threshold is at least 75 on this path, so l2 is at least 90 and the division is defined.
    // Threshold 75, loyalty 70 and fi 10 give 40 * 0.15 / 90, about 0.067.
    const float k = std::max(0.0f, (l2 - g - fi + 30.0f) * 0.15f / l2);
    // The difference relative to both sizes stays between -1 and 1, and the added 1 keeps the
    // divisor above 0. With e = 3000 and bigE = 1000, n is about 0.5 and p about 0.075.
    const float n = (e - bigE) / (std::fabs(bigE) + std::fabs(e) + 1.0f);
    const float p = n <= 0.0f ? 0.0f : std::clamp(0.15f * n, 0.0f, 1.0f);
    // Falls from 0.2 at distance 0 and turns negative from distance 34 on.
    const float i = (0.4f - c * 0.012f) * 0.5f;
    const float j = a / 1000.0f * 0.4f - d / 1000.0f * 0.4f;
    return (i + j + k + p + v) * 0.5f;
}

// tanh of the last argument again: the computer camps ask one persuader about many targets in a row.
float repeatedTanh(float x)
{
    // Starting with 0 and 0 is a valid pair, as tanh(0) is 0. Being thread_local, the pair needs
    // no lock.
    thread_local float lastX = 0.0f;
    thread_local float lastY = 0.0f;
    if (x != lastX) {
        lastX = x;
        lastY = std::tanh(x);
    }
    return lastY;
}

float moulveRate(const CGeneral* general)
{
    return sideRate(general ? general->getCamp() : nullptr, kPlayerMoulveRate, kAiMoulveRate);
}

bool leaderIsKin(const CGeneral* t, const CGeneral* l)
{
    return t->isSameFamily(l) || t->isSwornBrother(l) || t->hasSameFather(l) || t->isBrotherCandidate(l) ||
           t->isSpouse(l) || t->isChild(l) || t->isParent(l);
}

float signedSqrt(float g)
{
    // The sign is handled apart because the root of a negative number is not a number: 250 gives
    // 0.75 and -250 gives -0.75.
    return g >= 0.0f ? 1.5f * std::sqrt(g / 1000.0f) : -1.5f * std::sqrt(-g / 1000.0f);
}

// The character term of the captive chances: a stubborn general is harder to move.
float stubbornness(const CGeneral* target)
{
    // Individuality 1 gives a factor of 1 and 16 gives 0.2.
    return f(16 - target->individuality[0]) * 0.8f / 15.0f + 0.2f;
}

} // namespace

float getRecruitRate(const CGeneral* r, const CGeneral* t)
{
    if (!r || !t)
        return 0.0f;
    const CGeneral* leader = leaderOf(r->getCamp());
    if (!leader)
        return 0.0f;
    if (spouseVetoes(t, wifeAlive))
        return 0.0f;
    const int a = relation(t, leader);
    // Exactly -550 already refuses.
    if (a <= -550)
        return 0.0f;
    const OwnLeader own = ownLeaderOf(t);
    const float threshold = loyaltyThreshold(t, own);
    // The camp test is needed because the threshold is 0 without a valid camp, which would refuse
    // everyone with loyalty above 0.
    if (CCamp::isValid(t->getCamp()) && f(t->getLoyalty()) > threshold)
        return 0.0f;
    float b = recruitBase(r, t, leader, a, own, threshold) + charmTerm(r, t, true);
    // Clan membership is tested first, so a clansman gets +0.2 even when the relation with the
    // leader is at level 0, which would otherwise cost 0.2.
    const int d = r->isSameClan(t) ? 1 : relationLevel(a) == 0 ? -1 : 0;
    // Capped before the factors below. Small chances are then halved, so 0.18 becomes 0.09 while
    // 0.2 stays; the later factors do not influence that halving.
    float chance = std::min(1.0f, b + f(d) * 0.2f);
    if (chance < 0.2f)
        chance *= 0.5f;
    if (t->getPersonalState() == CGeneral::kCaptiveInCity)
        chance *= 1.2f;
    chance *= workOfficerRatio(r->getCity(), 1);
    chance *= sideRate(r->getCamp(), kPlayerEmployRate, kAiEmployRate);
    return std::clamp(chance, 0.0f, 1.0f);
}

int tryRecruit(const CGeneral* r, CGeneral* t, const CCity* city, const CCamp* camp)
{
    if (!t || t->getCity() != city || t->getPersonalState() == CGeneral::kCaptiveInField)
        return kRecruitNotThere;
    const CCamp* own = t->getCamp();
    const bool ownValid = CCamp::isValid(own);
    // Has to precede the next test, which would otherwise report the player's man as serving
    // another camp.
    if (!CCamp::isValid(camp) && ownValid && own->isPlayerCamp())
        return kRecruitPlayersMan;
    if (ownValid && own != camp)
        return kRecruitServesOther;
    if (t->getHealthState() != 0)
        return kRecruitUnwell;
    // The city was already compared above, and a target with a valid camp has camp itself here. So
    // this is false only for a target without a valid camp wanted by a valid one, and only such a
    // target is refused for being busy.
    const bool atHome = t->getCity() == city && (own == camp || (!ownValid && !CCamp::isValid(camp)));
    if (!atHome && t->isBusy())
        return kRecruitFailed;
    // The roll comes before the leader and away tests, so those two codes appear only after a
    // successful roll; a failed one hides them behind kRecruitFailed.
    if (!randomChance(getRecruitRate(r, t)))
        return kRecruitFailed;
    if (t->isCampLeader())
        return kRecruitLeadsCamp;
    if (t->isAwayOnWork())
        return kRecruitAway;
    // Ends what the target was doing; no line here changes his camp.
    t->getWork()->reset();
    return kRecruitSuccess;
}

float getCajoleRate(const CGeneral* p, const CGeneral* t, const ItemTraits* gift)
{
    if (!p || !t)
        return 0.0f;
    // May be null: the relation and the reputation then count as 0.
    const CGeneral* q = leaderOf(p->getCamp());
    const CCamp* targetCamp = t->getCamp();
    const CGeneral* l = CCamp::isValid(targetCamp) ? targetCamp->getLeader() : nullptr;
    if (l && leaderIsKin(t, l))
        return 0.0f;
    const float a = f(relation(t, q));
    const float b = f(relation(t, l));
    const float c = f(relation(t, p));
    const float d = f(compatibilityDistance(q, t));
    const float h = f(t->getLoyalty());
    const COfficial* office = t->getOfficial();
    // A target without an office counts as level 0, which makes i its full 1; level 17 brings i to
    // 0.
    const float m = l ? f(std::max(0, office ? office->Level : 0)) : 0.0f;
    const float o = f(p->getAbility(26));
    const float u = f(p->getAbility(13));
    const float w = gift ? f(gift->level) : 0.0f;
    const int interest = gift ? interestIndexOfItemClass(gift->itemClass) : -1;
    // No gift, or one whose class matches no interest, counts as interest 1, so n is 0.02 even
    // without a gift. A gift of level 4 meeting interest 3 gives 0.12.
    const float giftInterest = interest < 0 ? 1.0f : f(t->interest[interest]);
    const float e = repeatedTanh(reputation(q) / 5000.0f) + 0.5f;
    const float loyaltyTerm = (1.0f - std::sqrt(h / 120.0f)) * 0.75f;
    // With c = 200, a = 300 and b = 100 the sum is 250 and the term 0.75; a strong tie to the
    // target's own leader turns it negative.
    const float bigH = signedSqrt(0.7f * c + 0.7f * a - b);
    const float i = 1.0f - std::sqrt(m / 17.0f);
    const float j = 0.5f * std::sqrt((75.0f - d) / 150.0f);
    const float lf = f(std::max(0, t->individuality[0])) / 15.0f * 0.15f;
    // Both abilities at 50 give 1, both at 95 give 1.6.
    const float mm = (o - 50.0f) / 150.0f + 1.0f + (u - 50.0f) / 150.0f;
    const float n = (2.0f * giftInterest + 1.5f * w) / 100.0f;
    float chance = 0.0f;
    // A free general has no loyalty, office or stubbornness to weigh, so those terms are left out.
    // A captive in a city uses the serving formula times 1.5; other states start from 0.
    switch (t->getPersonalState()) {
    case CGeneral::kFree:
        chance = (j + bigH + 0.3f * e) * 0.25f * mm * 1.5f;
        break;
    case CGeneral::kServing:
        chance = (bigH + loyaltyTerm + i + j + lf + 0.3f * e) * 0.125f * mm;
        break;
    case CGeneral::kCaptiveInCity:
        chance = (bigH + loyaltyTerm + i + j + lf + 0.3f * e) * 0.125f * mm * 1.5f;
        break;
    default:
        break;
    }
    // The gift helps more where the chance is low: it adds 1.4 * n at chance 0 and 1.1 * n at
    // chance 1.
    chance += (1.4f - 0.3f * chance) * n;
    return std::clamp(chance * moulveRate(p), 0.0f, 1.0f);
}

float getRelationBonusRate(const CGeneral* self, const CGeneral* other)
{
    const int r = relation(other, self);
    // A negative relation gives a negative bonus: -100 gives -0.25.
    return r > 199 ? 0.5f : f(r) / 400.0f;
}

float getCaptivePersuadeRate(const CGeneral* r, const CGeneral* t)
{
    if (!r || !t || spouseVetoes(t, wifeNotIncapacitated))
        return 0.0f;
    // Abilities adding up to 150 contribute 0.05.
    return f(r->getAbility(29) + r->getAbility(25) - 50) / 20.0f / 100.0f + rateOfSetting(kAiEmployRate) / 10.0f +
           charmTerm(r, t, false);
}

float getCaptiveSurrenderRate(const CGeneral* t, const CCamp* c)
{
    if (!t || !c || spouseVetoes(t, wifeNotIncapacitated))
        return 0.0f;
    const CCamp* o = t->getCamp();
    const int ownCities = o ? o->getCityCount() : 0;
    // Counts only when the captive's own camp holds more cities: 12 against 5 costs 0.07.
    const int k = ownCities > c->getCityCount() ? ownCities - c->getCityCount() : 0;
    const float penalty = f(k) / 100.0f;
    const float r = rateOfSetting(kAiEmployRate);
    const float base = f(90 - t->getLoyalty()) / 100.0f + r / 10.0f;
    float comp = 0.0f;
    if (const CGeneral* ownLeader = leaderOf(o)) {
        const int dist = compatibilityDistance(ownLeader, t);
        // Does not grow steadily with distance: 14 gives 2 + 4 = 6 and qualifies, 25 gives 5 and
        // does not; from 30 on it holds throughout.
        if (dist > 0 && dist / 5 + dist % 5 >= 6)
            comp = -0.01f;
    }
    // Compares the captive's feelings for both leaders. At a rate of 1 the divisor is 35 * 100, so
    // a lead of 700 adds 0.2.
    const float rel = f(relation(t, leaderOf(c)) - relation(t, leaderOf(o))) / (r * 15.0f + 20.0f) / 100.0f;
    // The city penalty is taken off after the stubbornness factor, so it counts in full for a
    // stubborn captive too.
    const float p = (rel + comp + base) * stubbornness(t) - penalty;
    return std::clamp(p, 0.0f, 1.0f);
}

float getLureRate(const CGeneral* r, const CGeneral* t)
{
    if (!r || !t)
        return 0.0f;
    // Stubbornness scales the ability and setting part but not the charm term. No wife can veto
    // here, unlike in the captive chances.
    return (f(r->getAbility(26) + r->getAbility(13) - 50) / 20.0f / 100.0f + rateOfSetting(kAiMoulveRate) / 10.0f +
            0.05f) *
               stubbornness(t) +
           charmTerm(r, t, false);
}

bool compatibilityRoll(const CGeneral* a, const CGeneral* b)
{
    // A missing a fails without drawing a random number; a missing b is rolled like a good match.
    if (!a)
        return false;
    if (!b)
        return randomChance(0.8f);
    const int d = compatibilityDistance(a, b);
    // Distance 25 gives 0.8, 26 to 50 give 0.6 and 51 gives 0.4.
    return randomChance(d < 26 ? 0.8f : d > 50 ? 0.4f : 0.6f);
}
