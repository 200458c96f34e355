/*
 * Settles one exchange of an automatic fight: two snapshots of forces go in, and two records of
 * killed, wounded, routed and destroyed units come out. A side is filled by readSide or by hand,
 * and prepareSide derives the figures that melee and strength later read without testing whether
 * they are there. runExchange leads from the opening phase through both melees to the routs and
 * the bonds. The snapshots stay unchanged; losses gather in the records alone, so the routs learn
 * of them only there. The random generator is shared by all steps: adding, dropping or moving a
 * draw shifts the ones that follow.
 */
#include "ai/CampFightExchange.h"

#include "ai/AiArmyQueries.h"
#include "ai/AiGeneralQueries.h"
#include "ai/AiRuntime.h"
#include "game/ArmyStrength.h"
#include "world/SettingFactor.h"
#include "world/CCamp.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace fightexchange {

namespace {

constexpr int kSkillFloor = 50;
// A vice general needs a little more for the second skill of his class.
constexpr int kViceSecondSkillFloor = 53;
constexpr int kArcherTypes[] = {3, 19};
// Class-1 types that fight with the bonus of type 22 instead of 6.
constexpr int kMountedTypes[] = {5, 7, 9, 31};
constexpr int kJoinedForce = 7;
constexpr int kFightSetting = 22;
// The technology bonus types the exchange reads.
constexpr int kTechRead[] = {6, 8, 10, 12, 15, 17, 22};
// The class's second ability: 8, 10, 11 for classes 1, 2, 3.
constexpr int kClassSecondAbility[] = {8, 10, 11};

// The class serves as an index (class - 1) into the abilities and kClassSecondAbility, so code
// that indexes by it relies on this test, or on a switch over 1 to 3, having come first.
bool validClass(int c)
{
    return c >= 1 && c <= 3;
}

bool isOneOf(int value, const int* begin, const int* end)
{
    return std::find(begin, end, value) != end;
}

// An absent general answers 0, which is below both skill floors, so callers can ask about the vice
// general without testing for him.
int skillOf(const GeneralInfo& g, int skill)
{
    return g.general ? g.skills[skill] : 0;
}

// The class's two abilities of one general summed with weights.
float classAbilities(const GeneralInfo& g, int armyClass, float first, float second)
{
    // Needs a class of 1 to 3. Class 2, for example, sums abilities[1] and abilities[10].
    return first * static_cast<float>(g.abilities[armyClass - 1]) +
           second * static_cast<float>(g.abilities[kClassSecondAbility[armyClass - 1]]);
}

float pow15(float x)
{
    // The defence term is often cut to 0, and pow gives exactly 0 there: the call is saved, not the value.
    return x == 0.0f ? 0.0f : std::pow(x, 1.5f);
}

float rootOf(float x)
{
    return std::sqrt(x);
}

// The values one formula last gave, kept by the bits of its input (each formula keeps its own): the same units
// meet again and again all through a fight, and their figures come up anew every exchange. A kept value is the
// very value the formula gives, so nothing of a fight changes by it.
template <class Formula> float keptValue(float input, Formula formula)
{
    // Several inputs can share one place, so the input's bits are kept beside the value; on a
    // mismatch the newer input replaces the older.
    struct Kept {
        std::uint32_t bits = 0;
        // The input 0.0 has the bits 0, so an untouched place would pass for a hit on it. Without
        // this flag defenceDivisor(0) would give 0 instead of 1, and its callers divide by the
        // result.
        bool filled = false;
        float value = 0.0f;
    };
    constexpr int kKeptBits = 8;
    // Each formula type and each thread has a table of its own, so no lock is needed. The formula
    // may depend on its input alone: a lambda that captured a second value could be handed a
    // result worked out with another one.
    thread_local Kept kept[1 << kKeptBits];
    std::uint32_t bits = 0;
    std::memcpy(&bits, &input, sizeof bits);
    // The product wraps at 32 bits, and its top 8 bits choose one of the 256 places.
    Kept& at = kept[(bits * 2654435761u) >> (32 - kKeptBits)];
    if (!at.filled || at.bits != bits)
        at = Kept{bits, true, formula(input)};
    return at.value;
}

// The divisor a unit's defence puts on an attack: x^1.5 x 7 / 3000 + 1 for the defence term x (the defence less
// an eighth of the attack, at least 0).
float defenceDivisor(float x)
{
    // At x = 100 the power is 1000, so the divisor is 1000 x 7 / 3000 + 1 = 3.33. At x = 0 it is 1
    // and the attack keeps its full worth.
    return keptValue(x, [](float t) { return pow15(t) * 7.0f / 3000.0f + 1.0f; });
}

// The slot list of a target choice before its shuffle: each qualifying slot in its place, the others -1.
struct TTargetList {
    int slots[kSlots];
    int n = 0;
};

TTargetList targetListOf(const bool qualifies[kSlots])
{
    TTargetList list;
    for (int slot = 0; slot < kSlots; ++slot) {
        // With slots 1 and 2 qualifying the list starts -1, 1, 2 and n is 2. The shuffle then
        // moves only the -1 and the 1, so slot 1 is found before slot 2 either way.
        list.slots[slot] = qualifies[slot] ? slot : -1;
        list.n += qualifies[slot] ? 1 : 0;
    }
    return list;
}

// Shuffles its own copy of the list, so one list serves every blow on the same side.
int pickTarget(TTargetList list, bool slotZeroRule)
{
    // Only the first n places are shuffled: a qualifying slot further back can stay out of reach.
    aiShuffle(list.slots, list.n);
    int at = 0;
    while (at < kSlots && list.slots[at] < 0)
        ++at;
    if (at == kSlots)
        return -1;
    // The draw stands last in the condition, so it is taken only when slot 0 came to the front and
    // another slot qualifies. A draw of 0.8 keeps slot 0, while 0.5 passes on to the next entry; n
    // >= 2 ensures that there is one.
    if (slotZeroRule && at == 0 && list.slots[0] == 0 && list.n >= 2 && !(aiRandomUnit() > 0.7f)) {
        ++at;
        while (at < kSlots && list.slots[at] < 0)
            ++at;
    }
    return at < kSlots ? list.slots[at] : -1;
}

void qualifyingFighters(const TExchangeSide& side, bool out[kSlots], bool archersOnly)
{
    for (int slot = 0; slot < kSlots; ++slot)
        out[slot] = isFighting(side, slot) &&
                    (!archersOnly ||
                     isOneOf(side.troops.units[slot].armyType, std::begin(kArcherTypes), std::end(kArcherTypes)));
}

// A record holds a single event, and a second call overwrites the first. The slot is the
// attacker's and the target is the slot of the side that owns the record.
void noteEvent(TFightDayRecord& record, int slot, int kind, int target, int killed)
{
    record.values[TFightDayRecord::kEventSlot] = slot;
    record.values[TFightDayRecord::kEventKind] = kind;
    record.values[TFightDayRecord::kEventTarget] = target;
    record.values[TFightDayRecord::kEventKilled] = killed;
}

// An opening volley on the enemy's archers.
void strike(const TExchangeSide& x, const TExchangeSide& y, TFightDayRecord& suffered)
{
    // The first slot able to strike does so, without a draw. If none can, the function returns
    // before chooseTarget and uses no random number.
    int slot = 0;
    while (slot < kSlots && strikeKind(x, slot) < 0)
        ++slot;
    if (slot == kSlots)
        return;
    bool archers[kSlots];
    qualifyingFighters(y, archers, true);
    const int target = chooseTarget(archers, false);
    if (target < 0)
        return;
    // A unit of 10000 soldiers loses 1800 + 400 = 2200. The striker's own size and power play no
    // part.
    const int killed = static_cast<int>(static_cast<float>(y.troops.units[target].soldiers) * 0.18f + 400.0f);
    suffered.setKilled(target, suffered.killed(target) + killed);
    noteEvent(suffered, slot, strikeKind(x, slot), target, killed);
}

int specialKills(const TExchangeSide& x, int slot, int kind, const TExchangeSide& y, int target, float h)
{
    const ArmyUnitInfo& unit = x.troops.units[slot];
    const GeneralInfo& main = x.troops.mainGenerals[slot];
    const GeneralInfo& vice = x.troops.viceGenerals[slot];
    const TPowerAbilities own{main.abilities[0], main.abilities[1],  main.abilities[2],
                              main.abilities[8], main.abilities[10], main.abilities[11]};
    // The power takes all its abilities from the main general; the vice general counts only
    // further down, through the second ability.
    const float p = attackPower(x.types[slot], unit.armyType, x.camp, unit.experience, unit.morale, own);
    const float over = std::max(p - 120.0f, 0.0f);
    const ArmyUnitInfo& hit = y.troops.units[target];
    const float dy = defencePower(y.types[target], y.camp, hit.experience, hit.morale, y.troops.mainGenerals[target]);
    const int soldiers = unit.soldiers;
    const int k = std::clamp((soldiers - y.troops.units[slot].soldiers) / 25, 0, 200);
    // An eighth of the attack power is taken off the defence before the divisor is formed. With dy
    // = 115 and p = 120 the term is 100, so q is 1 / 3.33 = 0.3.
    float q = 1.0f / defenceDivisor(std::max(dy - p / 8.0f, 0.0f));
    // Kinds 4 and 5 are those of class 3. The addition comes after the division, so it helps most
    // against strong defence: q = 0.3 becomes 0.5.
    if (kind == 4 || kind == 5)
        q += 0.2f;
    // Power counts as x^1.5 up to 120 and as 6 per point beyond, so at p = 130 the excess adds 60
    // before q is applied.
    const float u = (pow15(std::min(p, 120.0f)) + 6.0f * over) * q + static_cast<float>(k);
    // The index holds because specialAttackKind has returned a kind, which it does only for
    // classes 1 to 3.
    const int second = kClassSecondAbility[x.types[slot].armyClass - 1];
    const int g = std::max(main.abilities[second], vice.general ? vice.abilities[second] : 0);
    const float s = static_cast<float>(soldiers);
    // The better second ability adds 0.01 per point above 70 to a base of 1.1, so 90 gives 1.3.
    // The first root reaches its cap at 500 soldiers and the second at 10000; 1000 soldiers give 1
    // and sqrt(3000 / 12000) = 0.5. The fraction is cut off once, at the end.
    return static_cast<int>((std::max(static_cast<float>(g - 70) * 0.01f, 0.0f) + 1.1f) *
                            std::min(rootOf(s / 500.0f), 1.0f) * std::min(rootOf((s + 2000.0f) / 12000.0f), 1.0f) * u *
                            2.5f * h);
}

// One unit's skill against one of the enemy's units.
void specialAttack(const TExchangeSide& x, const TExchangeSide& y, TFightDayRecord& suffered)
{
    bool own[kSlots];
    qualifyingFighters(x, own, false);
    // One fighting slot is drawn before its skills are looked at. If it has no special attack the
    // step ends there, and no other slot is tried.
    const int slot = chooseTarget(own, false);
    if (slot < 0)
        return;
    const int kind = specialAttackKind(x, slot);
    if (kind < 0)
        return;
    bool enemy[kSlots];
    qualifyingFighters(y, enemy, false);
    const int target = chooseTarget(enemy, true);
    if (target < 0)
        return;
    // The comrades' draws come after the target's draw, and specialKills draws nothing, so this
    // line ends the random part of the attack.
    const float h = relationMultiplier(x, slot, kind);
    const int killed = specialKills(x, slot, kind, y, target, h);
    suffered.setKilled(target, suffered.killed(target) + killed);
    noteEvent(suffered, slot, kind, target, killed);
}

bool coinFlip()
{
    return aiRandomUnit() <= 0.5f;
}

void openingPhase(const TExchangeSide& a, const TExchangeSide& b, TFightDayRecord& ra, TFightDayRecord& rb)
{
    // Results of 0 to 50 open the fight and 51 to 99 skip the phase, so this draw is taken in
    // every exchange.
    if (aiRandomBelow(100) > 50)
        return;
    // These four answers use no random number, so working them all out before the choice leaves
    // the draws alone.
    const bool fa = hasArchers(a);
    const bool fb = hasArchers(b);
    const bool sa = canStrike(a);
    const bool sb = canStrike(b);
    // The coin only names the attacker. If that side has no striker, or the other has no archers,
    // strike returns and nobody is hurt.
    const auto coinStrike = [&] {
        if (coinFlip())
            strike(a, b, rb);
        else
            strike(b, a, ra);
    };
    const auto coinSpecial = [&] {
        if (coinFlip())
            specialAttack(a, b, rb);
        else
            specialAttack(b, a, ra);
    };
    // The branches are tried in order. If only a has archers and b can strike, b strikes without a
    // coin. If a has archers and can strike, the coin decides. With archers on b's side, the
    // abilities of both sides choose between a sure strike, a coin and a special attack. Without
    // archers on either side it is always a special attack. At most one attack happens, so only
    // one record can receive an event.
    if (fa && !fb && sb)
        strike(b, a, ra);
    else if (fa && sa)
        coinStrike();
    else if (fb) {
        if (sa && !fa)
            strike(a, b, rb);
        else if (sb)
            coinStrike();
        else
            coinSpecial();
    } else
        coinSpecial();
}

// What every blow of one side on the other shares: worked out once for the side, not for each blow.
struct TBlowTerms {
    float fightFactor = 1.0f;
    float buff = 1.0f;
    bool onJoined = false; // the defender's force joined a fight
    bool byJoined = false; // the attacker's did
};

TBlowTerms blowTermsOf(const TExchangeSide& x, const TExchangeSide& y)
{
    TBlowTerms terms;
    terms.fightFactor = getSettingFactor(kFightSetting, x.camp.player ? 1 : 0);
    terms.onJoined = y.troops.type == kJoinedForce;
    terms.byJoined = x.troops.type == kJoinedForce;
    // The attacker's buff is set against the defender's: 0.2 against 0.05 gives 1.15. One joined
    // force on either side is enough to move both from the pair 0 and 1 to the pair 4 and 5.
    terms.buff = terms.onJoined || terms.byJoined ? 1.0f + x.camp.buff[4] - y.camp.buff[5]
                                                  : 1.0f + x.camp.buff[0] - y.camp.buff[1];
    return terms;
}

// The value of a melee attack once the defender's kind and the forces' sizes are weighed.
float meleeImpact(const TExchangeSide& x, int slot, const TExchangeSide& y, int target, const TBlowTerms& terms)
{
    const int armyClass = x.types[slot].armyClass;
    // A class-2 blow on a joined force is valued without the melee value, which is then not worked out.
    const bool ownValue = terms.onJoined && armyClass == 2;
    const float c = ownValue ? 0.0f : static_cast<float>(static_cast<int>(meleeValue(x, slot, y, target)));
    const float as = static_cast<float>(x.troops.units[slot].soldiers);
    const float ts = static_cast<float>(y.troops.units[target].soldiers);
    // Adding 25000 to both sizes dampens the advantage of numbers: 30000 against 2500 is a ratio
    // of 2, which the exponent turns into 1.26. It also keeps the divisor well away from 0.
    const float g = std::pow((as + 25000.0f) / (ts + 25000.0f), 0.33f) * x.figures[slot].sizeShare;
    float value = c;
    float joinedShare = 1.0f;
    if (terms.onJoined) {
        // Together with the joined share of 0.7 below, class 3 keeps 0.35 of its melee value
        // against a joined force. Class 1 keeps 0.7.
        if (armyClass == 3)
            value = c * 0.5f;
        else if (ownValue) {
            const GeneralInfo& main = x.troops.mainGenerals[slot];
            // This value rests on two skills and the type's short attack; the defender's figures
            // do not enter into it.
            value = 350.0f * leadershipCurve(static_cast<float>(main.skills[10] + main.skills[1])) *
                    rootOf(static_cast<float>(x.types[slot].shortAttack) / 60.0f);
        }
        joinedShare = 0.7f;
    }
    // The fraction is dropped here and again on return, so 101 becomes 151 and not 151.5. Merging
    // the casts would change the losses by a soldier now and then.
    if (terms.byJoined)
        value = static_cast<float>(static_cast<int>(value * 1.5f));
    return static_cast<float>(static_cast<int>(value * g * terms.fightFactor * joinedShare));
}

void meleeOf(const TExchangeSide& x, const TExchangeSide& y, TFightDayRecord& suffered)
{
    const TBlowTerms terms = blowTermsOf(x, y);
    // Both forces stand as they were before the exchange: the same slots can be hit all through it.
    bool qualifies[kSlots];
    qualifyingFighters(y, qualifies, false);
    const TTargetList enemy = targetListOf(qualifies);
    // A blow draws its wounded share and then its target; its value draws nothing. So all the draws come
    // first, in the blows' order, and the values after them, where the processor can work several at once.
    struct Blow {
        int slot;
        int target;
        float w;
    };
    Blow blows[kSlots];
    int n = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!isFighting(x, slot))
            continue;
        // The share is drawn before the target is known and even when no enemy slot qualifies, so
        // each fighting slot uses this draw in any case.
        const float w = aiRandomFloatRange(0.1f, 0.5f);
        const int target = pickTarget(enemy, true);
        if (target >= 0)
            blows[n++] = Blow{slot, target, w};
    }
    for (int k = 0; k < n; ++k) {
        const Blow& blow = blows[k];
        const float impact = meleeImpact(x, blow.slot, y, blow.target, terms);
        const float p = static_cast<float>(static_cast<int>(terms.buff * impact));
        // Several blows can fall on one target, so each adds to what the record holds, including
        // kills from the opening phase. With p = 1001 and w = 0.25 the blow kills 750 and wounds
        // 250; each part loses its own fraction.
        suffered.setKilled(blow.target, suffered.killed(blow.target) + static_cast<int>((1.0f - blow.w) * p));
        suffered.setWounded(blow.target, suffered.wounded(blow.target) + static_cast<int>(blow.w * p));
    }
}

// Heavy losses break a unit, and the heaviest wipe it out.
void routs(const TExchangeSide& side, TFightDayRecord& record)
{
    for (int slot = 0; slot < kSlots; ++slot) {
        const int s = side.troops.units[slot].soldiers;
        // A slot without main general and soldiers is empty and stays unmarked. A general without
        // soldiers goes on and is marked as destroyed below.
        if (!side.troops.mainGenerals[slot].general && s <= 0)
            continue;
        const int k = record.killed(slot);
        // A unit killed to the last man needs no draw. Testing s <= 0 here also keeps the division
        // below from meeting a zero.
        if (k == s || s <= 0) {
            record.setRouted(slot, true);
            record.setDestroyed(slot, true);
            continue;
        }
        // Only the killed count; the wounded are not read. With 1000 soldiers and 750 killed r is
        // 0.25, so the unit routs at a chance of 0.75 and, if it does, is destroyed at 0.1.
        const float r = static_cast<float>(s - k) / static_cast<float>(s);
        bool routed = false;
        float destroyChance = 0.0f;
        if (r <= 0.1f) {
            routed = true;
            destroyChance = 0.5f;
        } else if (r <= 0.2f) {
            routed = aiChance(0.9f);
            destroyChance = 0.3f;
        } else if (r <= 0.3f) {
            routed = aiChance(0.75f);
            destroyChance = 0.1f;
        } else if (r <= 0.4f) {
            // In this band destroyChance stays 0, so a rout takes no second draw. Above 0.4
            // nothing is drawn at all.
            routed = aiChance(0.6f);
        }
        if (!routed)
            continue;
        record.setRouted(slot, true);
        if (destroyChance > 0.0f && aiChance(destroyChance))
            record.setDestroyed(slot, true);
    }
}

void bonds(const TExchangeSide& side)
{
    for (int slot = 0; slot < kSlots; ++slot) {
        const GeneralInfo& main = side.troops.mainGenerals[slot];
        const GeneralInfo& vice = side.troops.viceGenerals[slot];
        // Being filled is enough: a slot that could not fight, or that was just destroyed in the
        // record, still counts.
        if (!side.troops.slotFilled[slot] || !main.general || !vice.general)
            continue;
        // The relation is added in both directions, one call for each general.
        aiAddRelation(&main, &vice, 2);
        aiAddRelation(&vice, &main, 2);
    }
}

} // namespace

// The record is not cleared here: kills are added to what it holds, while its event is
// overwritten.
void specialAttackOf(const TExchangeSide& x, const TExchangeSide& y, TFightDayRecord& suffered)
{
    specialAttack(x, y, suffered);
}

void settleRouts(const TExchangeSide& side, TFightDayRecord& record)
{
    routs(side, record);
}

void strengthenBonds(const TExchangeSide& side)
{
    bonds(side);
}

TSlotType slotTypeOf(int armyType)
{
    ArmyTypeInfo info;
    TSlotType out;
    // An unknown type leaves class 0, which validClass refuses, so no figures are derived for it.
    if (!aiGetArmyTypeInfo(armyType, &info))
        return out;
    out.armyClass = info.typeClass;
    out.longAttack = info.values[0];
    out.shortAttack = info.values[1];
    out.longDefense = info.values[2];
    out.shortDefense = info.values[3];
    return out;
}

TCampFigures campFiguresOf(const CCamp* camp)
{
    TCampFigures out;
    if (!camp)
        return out;
    // Bonus types outside kTechRead stay 0 in the snapshot. A formula that needs another type must
    // have it added to that list, and it must be below kTechTypes to fit the array.
    for (int type : kTechRead)
        out.tech[type] = camp->getTechPlus(type);
    // The whole source array is copied, so campbuff may not hold more entries than buff.
    std::copy(std::begin(camp->campbuff), std::end(camp->campbuff), out.buff);
    out.player = camp->isPlayerCamp();
    return out;
}

void readSide(CWork* work, TExchangeSide& out)
{
    out = TExchangeSide{};
    if (!aiGetTroopsInfo(work, &out.troops, TroopsDetail::FightFigures)) {
        // Clears whatever the failed read may have left, so the side is empty and not half filled.
        out.troops = TroopsInfo{};
        return;
    }
    for (int slot = 0; slot < kSlots; ++slot)
        if (out.troops.slotFilled[slot])
            out.types[slot] = slotTypeOf(out.troops.units[slot].armyType);
    out.camp = campFiguresOf(out.troops.camp);
    // Comes last because the figures are worked out from the types and camp set above.
    prepareSide(out);
}

void prepareSide(TExchangeSide& side)
{
    for (int slot = 0; slot < kSlots; ++slot) {
        TSlotFigures& f = side.figures[slot];
        // Cleared before the test, so a skipped slot keeps zeros and not figures of an earlier
        // unit. An attackBase of 0 then makes meleeValue answer 0. Any change to units, types or
        // camp calls for a new prepareSide.
        f = TSlotFigures{};
        const TSlotType& type = side.types[slot];
        if (!side.troops.slotFilled[slot] || !validClass(type.armyClass))
            continue;
        const ArmyUnitInfo& unit = side.troops.units[slot];
        const GeneralInfo& main = side.troops.mainGenerals[slot];
        f.curve = leadershipCurve(classAbilities(main, type.armyClass, 1.0f, 1.0f));
        f.defence = defencePower(type, side.camp, unit.experience, unit.morale, main);
        f.attackBase = attackBase(type, unit.armyType, side.camp);
        if (f.attackBase > 0.0f)
            f.attackWorth = keptValue(f.attackBase, [](float u) {
                // From 66 on a growing part is taken off the attack's worth: u = 100 gives 1000 -
                // 35^1.4, about 855.
                const float c = u >= 66.0f ? std::pow(u - 65.0f, 1.4f) : 0.0f;
                return pow15(u) - c;
            });
        // 1000 soldiers give 0.76 x 0.9 + 0.1 = 0.79, and beyond a few thousand the share is close
        // to 1.
        f.sizeShare = std::tanh(static_cast<float>(unit.soldiers) / 1000.0f) * 0.9f + 0.1f;
        // The unit here is 65: an attack of 65 has a cube of 1, and one of 130 has 8.
        const float attack = static_cast<float>(std::max(type.shortAttack, type.longAttack)) / 65.0f;
        f.attackCube = keptValue(attack, [](float a) { return std::pow(a, 3.0f); });
    }
}

bool isFighting(const TExchangeSide& side, int slot)
{
    const ArmyUnitInfo& unit = side.troops.units[slot];
    return side.troops.slotFilled[slot] && side.troops.mainGenerals[slot].general && unit.unit && unit.soldiers > 0 &&
           unit.state == 0;
}

// An S-shaped curve around 180, where it gives 1.12; 80 gives 0.57 and 280 gives 1.67. It stays
// between 0.4 and 1.85, so it never turns a power negative or to zero.
float leadershipCurve(float s)
{
    return keptValue(
        s, [](float t) { return (((std::tanh((t - 180.0f) / 100.0f) + 1.4f) * 1.3f - 1.0f) / 1.2f + 1.0f) / 1.5f; });
}

float defenceFactor(int ability)
{
    // An ability of 0 is neutral and not the worst case. The formula reaches 1 again at about 70,
    // gives 0.44 at 25 and 1.27 at 100, and is held at 0.127 for abilities of 1 to 9.
    if (ability == 0)
        return 1.0f;
    return std::max(1.3f * rootOf(static_cast<float>(ability) / 100.0f) - 0.3f, 0.1f) * 1.2696f;
}

float attackBase(const TSlotType& type, int armyType, const TCampFigures& camp)
{
    switch (type.armyClass) {
    case 1: {
        const bool mounted = isOneOf(armyType, std::begin(kMountedTypes), std::end(kMountedTypes));
        return static_cast<float>(type.shortAttack) + camp.tech[mounted ? 22 : 6];
    }
    case 2:
        // Class 2 adds both bonuses, where class 1 takes one of its two: 80 with bonuses of 5 and
        // 3 makes 88.
        return static_cast<float>(type.shortAttack) + camp.tech[10] + camp.tech[22];
    case 3:
        return static_cast<float>(type.longAttack) + camp.tech[15];
    default:
        return 0.0f;
    }
}

float attackPower(const TSlotType& type, int armyType, const TCampFigures& camp, int exp, int morale,
                  const TPowerAbilities& abilities)
{
    float first = 0.0f;
    float second = 0.0f;
    switch (type.armyClass) {
    case 1:
        first = static_cast<float>(abilities.a0);
        second = static_cast<float>(abilities.a8);
        break;
    case 2:
        first = static_cast<float>(abilities.a1);
        second = static_cast<float>(abilities.a10);
        break;
    case 3:
        first = static_cast<float>(abilities.a2);
        second = static_cast<float>(abilities.a11);
        break;
    default:
        return 0.0f; // base 0: no power whatever the curve
    }
    const float w = attackBase(type, armyType, camp) * experienceFactor(exp) * moraleFactor(morale);
    // Written as a negation so that a NaN ends here too, along with zero and negative values.
    if (!(w > 0.0f))
        return 0.0f;
    const float k = leadershipCurve(1.5f * first + 0.5f * second);
    // The two powers cancel for w, so the result is w x k^(2/3). With w = 100 and both abilities
    // at 90 the curve is read at 180, k is 1.12 and the power about 108.
    return std::pow(pow15(w) * k, 2.0f / 3.0f);
}

float defencePower(const TSlotType& type, const TCampFigures& camp, int exp, int morale, const GeneralInfo& main)
{
    float base = 0.0f;
    switch (type.armyClass) {
    case 1:
        base = static_cast<float>(type.shortDefense) + camp.tech[8];
        break;
    case 2:
        base = static_cast<float>(type.shortDefense) + camp.tech[12];
        break;
    case 3:
        base = static_cast<float>(type.longDefense) + camp.tech[17];
        break;
    default:
        return 0.0f;
    }
    return base * experienceFactor(exp) * moraleFactor(morale) * defenceFactor(main.abilities[type.armyClass - 1]);
}

float meleeValue(const TExchangeSide& attacker, int slot, const TExchangeSide& defender, int target)
{
    const TSlotFigures& f = attacker.figures[slot];
    if (!validClass(attacker.types[slot].armyClass) || !(f.attackBase > 0.0f))
        return 0.0f;
    const float u = f.attackBase;
    // The attacker's experience and morale do not enter, while the defender's are part of his
    // defence figure. With u = 100, a curve of 1.12, a worth of 855 and a defence of 112.5, the
    // divisor is 3.33 and the value about 288.
    return f.curve * f.attackWorth / defenceDivisor(std::max(defender.figures[target].defence - u / 8.0f, 0.0f));
}

int strikeKind(const TExchangeSide& side, int slot)
{
    if (!isFighting(side, slot))
        return -1;
    const GeneralInfo& main = side.troops.mainGenerals[slot];
    const GeneralInfo& vice = side.troops.viceGenerals[slot];
    // Skill 5 is asked first, so a slot with both skills strikes with 5.
    if (skillOf(main, 5) >= kSkillFloor || skillOf(vice, 5) >= kSkillFloor)
        return 5;
    if (skillOf(main, 10) >= kSkillFloor || skillOf(vice, 10) >= kSkillFloor)
        return 10;
    return -1;
}

int specialAttackKind(const TExchangeSide& side, int slot)
{
    if (!isFighting(side, slot))
        return -1;
    const GeneralInfo& main = side.troops.mainGenerals[slot];
    const GeneralInfo& vice = side.troops.viceGenerals[slot];
    const auto firstSkill = [&](int skill) {
        return skillOf(main, skill) >= kSkillFloor || skillOf(vice, skill) >= kSkillFloor;
    };
    // A vice general with 51 in both skills of class 2 passes the first test but not this one, so
    // the slot gets kind 2 without a draw.
    const auto secondSkill = [&](int skill) {
        return skillOf(main, skill) >= kSkillFloor || skillOf(vice, skill) >= kViceSecondSkillFloor;
    };
    switch (side.types[slot].armyClass) {
    case 1:
        return firstSkill(0) ? 0 : -1;
    case 2:
    case 3: {
        // Classes 2 and 3 have two skills each: 2 and 3, 4 and 5.
        const int first = side.types[slot].armyClass == 2 ? 2 : 4;
        const bool one = firstSkill(first);
        const bool two = secondSkill(first + 1);
        // The call must stay for its draw, even with a fixed result: without it the rest of a
        // seeded fight would see other numbers.
        if (one && two)
            return aiRandomRange(first, first + 1); // always the first kind: the range holds one number
        return one ? first : two ? first + 1 : -1;
    }
    default:
        return -1;
    }
}

float relationMultiplier(const TExchangeSide& side, int slot, int kind)
{
    float h = 1.0f;
    const CGeneral* main = side.troops.mainGenerals[slot].general;
    for (int other = 0; other < kSlots; ++other) {
        if (other == slot || !isFighting(side, other))
            continue;
        // Only the comrade's main general is looked at, and kind doubles as the number of the
        // skill he needs.
        const GeneralInfo& comrade = side.troops.mainGenerals[other];
        if (side.troops.units[other].armyType != side.troops.units[slot].armyType || comrade.general == main ||
            comrade.skills[kind] < kSkillFloor)
            continue;
        // A relation level of 3 gives a chance of 0.3. The gains add up and do not multiply, so
        // two successes make 1.3.
        if (aiChance(static_cast<float>(aiRelationLevel(main, comrade.general)) * 0.1f))
            h += 0.15f;
    }
    return h;
}

int chooseTarget(const bool qualifies[kSlots], bool slotZeroRule)
{
    return pickTarget(targetListOf(qualifies), slotZeroRule);
}

bool hasArchers(const TExchangeSide& side)
{
    bool archers[kSlots];
    qualifyingFighters(side, archers, true);
    return std::find(std::begin(archers), std::end(archers), true) != std::end(archers);
}

bool canStrike(const TExchangeSide& side)
{
    // Looser than strikeKind, as soldiers and the main general are not asked for. It can therefore
    // be true when strike finds no slot, and strike copes by returning.
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!side.troops.slotFilled[slot] || side.troops.units[slot].state != 0)
            continue;
        const GeneralInfo& main = side.troops.mainGenerals[slot];
        const GeneralInfo& vice = side.troops.viceGenerals[slot];
        if (skillOf(main, 5) >= kSkillFloor || skillOf(main, 10) >= kSkillFloor || skillOf(vice, 5) >= kSkillFloor ||
            skillOf(vice, 10) >= kSkillFloor)
            return true;
    }
    return false;
}

int sideStrength(const TExchangeSide& side)
{
    int total = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!isFighting(side, slot))
            continue;
        float term = 0.0f;
        if (validClass(side.types[slot].armyClass))
            term = (static_cast<float>(side.troops.units[slot].soldiers) / 1000.0f + side.figures[slot].attackCube) *
                   side.figures[slot].curve;
        // The running total is cut to a whole number after each slot: two slots worth 10.9 each
        // give 10 and then 20, not 21.
        total = static_cast<int>(static_cast<float>(total) + term);
    }
    return total;
}

void runExchange(const TExchangeSide& a, const TExchangeSide& b, TFightDayRecord& ra, TFightDayRecord& rb)
{
    // Both records start blank, so whatever the caller left in them is lost.
    ra = TFightDayRecord();
    rb = TFightDayRecord();
    openingPhase(a, b, ra, rb);
    // Strength is taken from the unchanged snapshot, so it is the strength before the opening
    // losses.
    ra.values[TFightDayRecord::kStrength] = sideStrength(a);
    rb.values[TFightDayRecord::kStrength] = sideStrength(b);
    meleeOf(a, b, rb);
    meleeOf(b, a, ra);
    // Both melees must be done first, since the routs judge the sum of opening and melee kills.
    // Side a settles before b because both draw from the same generator.
    routs(a, ra);
    routs(b, rb);
    bonds(a);
    bonds(b);
}

} // namespace fightexchange
