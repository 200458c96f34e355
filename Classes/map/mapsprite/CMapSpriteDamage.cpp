// Every loss of soldiers on the battle map, in its fixed order: the later steps use the amount after the caps
// and after it was limited to the soldiers present.

#include "common/GameRandom.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CItemManager.h"
#include "map/BattleMapCore.h"
#include "map/IBattleLayer.h"
#include "map/IBattleRoundParts.h"
#include "map/buff/CControlBuffs.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/mapsprite/UnitFeedback.h"
#include "map/mapsprite/UnitWorld.h"

#include <algorithm>
#include <array>

namespace {

// A set's bonus in hundredths once the unit wears enough pieces of it; 0 for a missing set.
double SetBonus(const CMapSprite& unit, int setId, int pieces)
{
    // The range test comes first because setId then indexes m_setPieces. The tables below use set
    // 0 for a skill without a set, and it gets 0.0 here.
    if (setId <= 0 || setId >= kSetPieceEntries || unit.m_setPieces[static_cast<size_t>(setId)] < pieces)
        return 0.0;
    const TItemSetInfo* set = CItemManager::getInstance()->findItemSet(setId);
    // The value is picked by the number of pieces asked for, not by the number worn: a unit
    // wearing four pieces still gets effectValue[0] when the caller asks for 2. A stored 25
    // becomes 0.25.
    return set ? set->effectValue[pieces >= 4 ? 1 : 0] * 0.01 : 0.0;
}

// The cap loses its fraction before the comparison, so a cap of 99.9 limits the blow to 99.
int Cap(int d, double cap)
{
    return std::min(d, static_cast<int>(cap));
}

// The caps add up as successive minimums, so the lowest one that applies wins and none of them can
// raise the amount.
int CapDamage(const CMapSprite& unit, int d)
{
    const int type = unit.m_armyType;
    if (type == 48 || type == 49)
        d = std::min(d, 8888);
    if (unit.HasSpecialSkill(71))
        d = Cap(d, CMapSprite::SkillParam(71, 0));
    if (type == 50 && unit.HasSpecialSkill(52))
        d = Cap(d, CMapSprite::SkillParam(52, 0));
    // These caps depend on the army type alone: the skill number only says where the limit is
    // stored, and the unit need not have that skill, unlike type 50 with skill 52 above.
    static const struct {
        int type, skill, param;
    } kTypeCaps[] = {{52, 112, 0}, {53, 112, 1}, {54, 116, 1}, {57, 126, 4}};
    for (const auto& cap : kTypeCaps)
        if (type == cap.type)
            d = Cap(d, CMapSprite::SkillParam(cap.skill, cap.param));
    if (type == 51) {
        const IBattleLayer* layer = CurrentBattleLayer();
        // Without a layer the round counts as 0, which makes the test below treat it as early.
        const int round = layer ? layer->CurrentRound() : 0;
        const int id = unit.MainGeneralId();
        const int tracked = unit.m_trackedMainForce;
        const bool early = round <= 1;
        // The listed generals take no damage up to round 1. After that the first pair stays immune
        // while m_trackedMainForce is at least 350000 and the second while it is at least 250000;
        // InitFromMember starts it at 10000000, so it has to be lowered before they can be hurt.
        // The third pair waits for SecondPhase() to leave 0.
        if (((id == 9598 || id == 9599) && (tracked >= 350000 || early)) ||
            ((id == 9600 || id == 9601) && (tracked >= 250000 || early)) ||
            ((id == 9602 || id == 9603) && ((layer && layer->SecondPhase() == 0) || !layer || early)))
            d = 0;
    }
    return d;
}

// A heal of the unit's soldiers toward its starting strength; never negative, even when skills left the
// unit above its start. The wounded give what they have.
int HealToward(CMapSprite& unit, int h)
{
    // With a start of 1000 and 900 present, a heal of 300 becomes 100. With 1200 present the inner
    // minimum is -200, and the outer maximum turns it into 0 so that a heal can't remove soldiers.
    h = std::max(0, std::min(h, unit.m_startSoldiers - unit.Soldiers()));
    // The wounded limit only what is taken from them, not the heal: with 40 wounded and h at 100,
    // the wounded drop to 0 and 100 soldiers are still added.
    unit.m_member->addWounded(-std::min(unit.m_member->getWounded(), h));
    unit.m_member->addSoldiers(h);
    return h;
}

void GainNumber(const CMapSprite& unit, int value)
{
    // Drawn one after the other: as two arguments of one call their order would be each compiler's own.
    const float dx = randomFloatRange(-10.0f, 10.0f);
    const float dy = randomFloatRange(-100.0f, -50.0f);
    unitFeedback()->FloatNumber(unit, value, 2, 1, dx, dy);
}

// TakeDamage calls this after the caps but before it limits the blow to the soldiers present, so
// soldiers healed here can be lost in the same blow.
void HealBeforeLoss(CMapSprite& unit)
{
    if (unit.HasSpecialSkill(87)) {
        // This parameter is a share of the starting strength, while the one of skill 125 below is
        // a plain number of soldiers.
        const int h = static_cast<int>(unit.m_startSoldiers * CMapSprite::SkillParam(87, 0));
        GainNumber(unit, HealToward(unit, h));
    }
    if (unit.HasSpecialSkill(125)) {
        const int h = static_cast<int>(CMapSprite::SkillParam(125, 0));
        // This gain bypasses HealToward, so it may lift the unit above its starting strength and
        // takes nothing from the wounded.
        unit.m_member->addSoldiers(h);
        GainNumber(unit, h);
    }
}

void ShowHitEffect(CMapSprite& unit, int hitKind)
{
    const IBattleLayer* layer = CurrentBattleLayer();
    const CMapSprite* selected = layer ? layer->SelectedUnit() : nullptr;
    // The effect plays only while some other unit is selected; a unit struck during its own
    // selection shows none, and neither does a city gate.
    if (selected == nullptr || selected == &unit || unit.m_armyType == kArmyTypeCityGate)
        return;
    const char* file = hitKind == 1   ? "effect_holdground.txt"
                       : hitKind == 2 ? "effect_volley.txt"
                       : hitKind == 3 ? "effect_rushboom.txt"
                                      : (randomBelow(2) == 0 ? "effect_hurt0.txt" : "effect_hurt1.txt");
    unitFeedback()->PlayEffect(file, unit.m_tile, &unit, hitKind == 1 ? 5 : 0);
}

// The part of the lost soldiers that loseSoldiers turns into wounded; the rest are gone for good.
float WoundedShare(const CMapSprite& unit)
{
    if (unit.m_armyType == 50)
        return 0.5f;
    // The campaign's setting (the layer answers its own factors for the formulas).
    return battleRoundWorld()->SettingFactor(30, 0);
}

void Drain(CMapSprite& attacker, int h)
{
    // h is replaced by what was really healed, so the number shown is the gain after the limit,
    // even when that is 0.
    h = HealToward(attacker, h);
    GainNumber(attacker, h);
    unitFeedback()->RefreshTroops(attacker);
}

// The two drains are independent and may both pay for one blow, but within each table only the
// first skill found counts. The rows pair a skill with the item set that strengthens it.
void DrainByAttacker(const CMapSprite& unit, CMapSprite& attacker, int d)
{
    if (unit.HasBuff(kBuffFear)) {
        static const std::array<std::array<int, 2>, 3> kFearDrains = {{{132, 22}, {185, 78}, {186, 79}}};
        for (const auto& [skill, set] : kFearDrains)
            if (attacker.HasSpecialSkill(skill)) {
                // The set bonus and the skill's share are added before multiplying: 0.25 and 0.25
                // on a blow of 1000 ask for 500, which HealToward may still cut. The fear drains
                // read parameter 1, the side drains parameter 0.
                Drain(attacker, static_cast<int>((SetBonus(attacker, set, 2) + CMapSprite::SkillParam(skill, 1)) * d));
                break;
            }
    }
    // The side drain needs a fighting unit at both ends: no machine on either side, and no
    // attacker of class 3.
    if (attacker.m_armyClass != 3 && attacker.m_armyClass != kArmyClassEngine && unit.m_armyClass != kArmyClassEngine) {
        static const std::array<std::array<int, 2>, 3> kSideDrains = {{{146, 39}, {209, 102}, {210, 103}}};
        for (const auto& [skill, set] : kSideDrains)
            if (attacker.SideHasSpecialSkill(skill)) {
                Drain(attacker, static_cast<int>((SetBonus(attacker, set, 2) + CMapSprite::SkillParam(skill, 0)) * d));
                break;
            }
    }
}

int AbilityIndexOf(const CMapSprite& attacker)
{
    // Water is tested first, so a unit afloat trains index 3 whatever its class.
    if (attacker.m_onWater)
        return 3;
    switch (attacker.m_armyClass) {
    case 2:
        return 1;
    case 3:
        return 2;
    case kArmyClassEngine:
        return 4;
    default:
        return 0;
    }
}

// The main general comes first, the vice general second. Either entry may be null, so callers test
// each one.
std::array<CGeneral*, 2> GeneralsOf(const CMapSprite& unit)
{
    CGeneralManager* generals = CGeneralManager::getInstance();
    const int main = unit.m_member ? unit.m_member->MainGeneralId() : 0;
    const int vice = unit.m_member ? unit.m_member->ViceGeneralId() : 0;
    return {main > 0 ? generals->getGeneral(main) : nullptr, vice > 0 ? generals->getGeneral(vice) : nullptr};
}

// This has to run after the soldiers were taken off, because the rewards below depend on whether
// the unit is now defeated.
void GrantExperience(CMapSprite& unit, CMapSprite& attacker, int d, int loss)
{
    if (attacker.m_member == nullptr || attacker.MainGeneralId() <= 0)
        return;
    const IBattleLayer* layer = CurrentBattleLayer();
    CCombatStatistics* statistics = layer ? layer->Statistics() : nullptr;
    IBattleUnitWorld* world = battleUnitWorld();
    const int r = AbilityIndexOf(attacker);
    const int s = actionSkillIndex(attacker.m_actionKind);
    // Kills count only for classes 1 to 3; blows on other classes still earn the experience below.
    if (unit.m_armyClass >= 1 && unit.m_armyClass <= 3)
        world->RecordKills(statistics, *attacker.m_member, d);
    attacker.m_member->addUnitExp(CalcLossPercent(&attacker, loss, &unit));
    const std::array<CGeneral*, 2> winners = GeneralsOf(attacker);
    // A tenth of the loss, cut to a whole number: 1234 soldiers give 123, and fewer than 10 give
    // 0.
    const int tenth = static_cast<int>(loss * 0.1);
    for (CGeneral* general : winners) {
        if (general == nullptr)
            continue;
        if (!world->IsPracticeBattle())
            general->addExp(tenth);
        world->RecordGeneralExp(statistics, general->getId(), tenth);
        general->addAbilityExp(r, 20);
        general->addSkillExp(s, 1);
    }
    // Everything below is paid for the final blow only.
    if (!unit.IsDefeated())
        return;
    const std::array<CGeneral*, 2> losers = GeneralsOf(unit);
    // With two generals on each side this makes four pairs, and each pair loses 5 in both
    // directions.
    for (CGeneral* winner : winners)
        for (CGeneral* loser : losers)
            if (winner && loser) {
                winner->addRelationWith(loser, -5);
                loser->addRelationWith(winner, -5);
            }
    const bool fighting = unit.m_armyClass >= 1 && unit.m_armyClass <= 4;
    const bool machine = unit.m_armyClass == kArmyClassEngine;
    // Classes 1 to 4 are tested first and give 200 experience and 100 ability. A city gate gives
    // 500 and 100, another machine 100 and 50, and any remaining class nothing.
    const int bonus = fighting ? 200 : machine ? (unit.m_armyType == kArmyTypeCityGate ? 500 : 100) : 0;
    const int ability = fighting || (machine && unit.m_armyType == kArmyTypeCityGate) ? 100 : machine ? 50 : 0;
    for (CGeneral* general : winners)
        if (general) {
            general->addExp(bonus);
            world->RecordGeneralExp(statistics, general->getId(), bonus);
            general->addAbilityExp(r, ability);
        }
}

void LogLoss(const CMapSprite& unit, const CMapSprite* attacker, int d)
{
    const bool critical = attacker && attacker->m_critical;
    if (unit.m_armyClass == kArmyClassEngine) {
        // The table is indexed by the member's weapon type and does not run in numeric order: type
        // 4 gives 763 and type 6 gives 761. A type outside 0 to 7 falls back to the first entry.
        static const int kWeaponNames[8] = {757, 758, 759, 760, 763, 762, 761, 764};
        const int kind = unit.m_member ? unit.m_member->m_weaponType : 0;
        const int name = kind >= 0 && kind < 8 ? kWeaponNames[kind] : kWeaponNames[0];
        unitFeedback()->Log(critical ? 662 : 661, &unit, attacker, d, name);
        return;
    }
    // A critical blow takes precedence over drifting, so a drifted unit hit critically gets text
    // 660.
    const int text = critical ? 660 : unit.m_drifted ? 680 : 642;
    unitFeedback()->Log(text, &unit, attacker, d, unit.m_armyType == 36 ? 68 : 0);
}

// The attacker pays back a share of the blow: reflection and the side's counter-damage.
void StrikeBack(CMapSprite& attacker, int f, float share)
{
    if (attacker.m_member == nullptr)
        return;
    // The soldiers are taken directly and not through TakeDamage, so a blow paid back is neither
    // capped nor reflected again, and two reflecting units can't bounce one blow between them.
    const int lost = attacker.m_member->loseSoldiers(f, share);
    unitFeedback()->Log(642, &attacker, nullptr, lost, 0);
    GainNumber(attacker, -f);
    unitFeedback()->RefreshTroops(attacker);
}

void Reflect(const CMapSprite& unit, CMapSprite& attacker, int d, float share)
{
    // The two arrays run in parallel: skill 99 goes with set 15, and skill 170 has no set. Their
    // order is the priority, since the loop returns after the first skill the unit has.
    static const int kReflectors[] = {99, 169, 170, 171};
    static const int kBonusSets[] = {15, 62, 0, 64};
    for (size_t i = 0; i < 4; ++i) {
        const int k = kReflectors[i];
        if (!unit.HasSpecialSkill(k))
            continue;
        // Parameter 1 is the share paid back, so 0.25 of a blow of 1000 costs the attacker 250.
        // Parameter 0 below is the chance of chaos.
        StrikeBack(attacker, static_cast<int>(d * CMapSprite::SkillParam(k, 1)), share);
        const double chance = CMapSprite::SkillParam(k, 0) + SetBonus(unit, kBonusSets[i], 4);
        // The random draw stands last, so it is made only when the attacker can be affected at
        // all.
        if (attacker.m_armyType != 8 && !attacker.HasBuff(kBuffFrantic) && !attacker.HasBuff(kBuffChaos) &&
            !attacker.IsImmuneToControl() && randomUnit() <= chance)
            (new CChaosBuff(attacker.m_tileManager))->Attach(&attacker);
        return;
    }
}

} // namespace

void CMapSprite::TakeDamage(CMapSprite* attacker, int amount, int hitKind)
{
    // A unit is never its own attacker: its losses earn it nothing and strike nothing back.
    if (attacker == this)
        attacker = nullptr;
    if (m_member == nullptr)
        return;
    // A negative amount counts as 0. The caps use the full amount, before the heal and before the
    // limit to the soldiers present.
    int d = CapDamage(*this, std::max(0, amount));
    HealBeforeLoss(*this);
    // With 100 soldiers, a heal of 50 and a blow of 200, d becomes 150. Drains, rewards and
    // reflection all work from this limited amount.
    d = std::min(d, Soldiers());
    const bool critical = attacker && attacker->m_critical;
    unitFeedback()->FloatNumber(*this, -d, critical ? 1 : 0, 0, randomFloatRange(-40.0f, -20.0f),
                                randomFloatRange(-10.0f, 10.0f));
    ShowHitEffect(*this, hitKind >= 1 && hitKind <= 3 ? hitKind : 0);
    // A unit whose current action is 7 keeps its hiding when struck; in any other action the blow
    // reveals it.
    if (m_actionKind != 7)
        RemoveBuff(kBuffHidden);
    // The share is read once from the struck unit and also used for the attacker's own losses
    // further down.
    const float share = WoundedShare(*this);
    const int loss = m_member->loseSoldiers(d, share);
    if (attacker && attacker->m_member) {
        DrainByAttacker(*this, *attacker, d);
        GrantExperience(*this, *attacker, d, loss);
    }
    LogLoss(*this, attacker, d);
    if (attacker) {
        Reflect(*this, *attacker, d, share);
        // A machine still suffers Reflect above but is spared the side's counter-damage. Of the
        // two side skills only the first one found strikes.
        if (attacker->m_armyClass != kArmyClassEngine)
            for (int skill : {143, 206})
                if (SideHasSpecialSkill(skill)) {
                    StrikeBack(*attacker, static_cast<int>(d * SkillParam(skill, 1)), share);
                    break;
                }
    }
    unitFeedback()->RefreshTroops(*this);
}

int CCorpsMember::loseSoldiers(int n, float share)
{
    n = std::clamp(n, 0, getSoldiers());
    // A loss of 300 at a share of 0.5 takes 300 from the soldiers and adds 150 wounded. A single
    // lost soldier leaves no wounded, whatever the share.
    if (n != 1)
        addWounded(static_cast<int>(n * share));
    addSoldiers(-n);
    return n;
}
