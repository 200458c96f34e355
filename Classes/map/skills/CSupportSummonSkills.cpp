/*
 * Applies support skills whose strength or length grows with the item sets the caster wears, and
 * calls in extra troops. Set values that lengthen a skill are mostly added at construction from
 * the caster passed in, while the other values are read at activation through the linked owner.
 * Effects on allies are applied in one pass over the fighting side before the skill is attached.
 * The ability surge remembers what it added so that it can be taken back. Summoning creates no
 * units here: it leaves a request in the layer's round words.
 */
#include "map/skills/CSupportSummonSkills.h"

#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CItemManager.h"
#include "map/BattleEffects.h"
#include "map/BattleRoundWords.h"
#include "map/CBattleFieldMessageManager.h"
#include "map/IBattleLayer.h"
#include "map/buff/CHurtEffectBuffs.h"
#include "map/formulacalc1/FormulaTables.h"
#include "map/skills/SkillFamilies.h"
#include "map/skills/SkillRegistry.h"
#include "map/skills/SkillTargets.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

int Truncated(double v)
{
    return static_cast<int>(std::trunc(v));
}

// An item set of a skill and the pieces from which its value counts: 2 pieces give the set's first value,
// 4 its second.
struct SetValue {
    int skill, set, pieces;
};

// The first entry with the skill's id decides, and an id without one gives 0. Callers rely on
// that: a skill with no bonus of the kind is simply left out of the table.
double ValueOf(std::initializer_list<SetValue> table, const CMapSprite* caster, int id)
{
    for (const SetValue& v : table)
        if (v.skill == id)
            return WornSetParam(caster, v.set, v.pieces, v.pieces >= 4 ? 1 : 0);
    return 0.0;
}

// The wounded of the unit's member that a fraction of them brings back; the member keeps the count.
void HealFraction(CMapSprite& unit, double fraction)
{
    if (unit.m_member == nullptr || unit.m_member->getWounded() <= 0)
        return;
    // Worked out before the heal, which changes the wounded count: 333 wounded at a fraction of
    // 0.5 float 166.
    const int amount = Truncated(unit.m_member->getWounded() * fraction);
    unit.m_member->healWounded(static_cast<float>(fraction));
    FloatNumberOver(&unit, amount, 2);
}

// The order matters: the first ability is raised by Param(0), the second by Param(1), and m_added
// uses the same positions.
constexpr int kSurgedAbilities[2] = {8, 9};
constexpr int kReinforcementGenerals[] = {9800, 9801};
constexpr int kAmbushGenerals[] = {9802, 9803, 9804};
constexpr int kAmbushValueSet = 37; // both ambush skills read their bonus values from this set

CGeneral* GeneralById(int id)
{
    return id > 0 ? CGeneralManager::getInstance()->getGeneral(id) : nullptr;
}

} // namespace

void InstallSupportSummonSkills(CSkillRegistry& registry)
{
    registry.Register({137, 198}, MakeSkill<CAlliedShieldSkill>);
    registry.Register({138, 199}, MakeSkill<CHealRallySkill>);
    registry.Register({140, 201, 202, 203}, MakeSkill<CRegenerationSkill>);
    registry.Register({141, 142, 204, 205}, MakeSkill<CTypeExtraActionSkill>);
    registry.Register({145, 208}, MakeSkill<CAbilitySurgeSkill>);
    registry.Register({175, 176, 177}, MakeSkill<CMarkedUnitSkill>);
    registry.Register({128, 162, 144, 207}, MakeSkill<CSummonSkill>);
}

// ---- allied shield

CAlliedShieldSkill::CAlliedShieldSkill(int id, CMapSprite* caster) : CSpecialSkill(id, caster)
{
    m_rounds += Truncated(ValueOf({{137, 30, 2}, {198, 91, 2}}, caster, id));
}

void CAlliedShieldSkill::Activate()
{
    LinkOwner();
    if (CMapSprite* caster = Owner())
        for (CMapSprite* ally : FightingAllies(*caster))
            // Both shields are the shield of skill 137: its rows give the rounds and the protection.
            (new CHurtEffect3Buff(ally->m_tileManager, caster, 137))->Attach(ally);
    AttachWithCastEffect();
}

// ---- heal and rally

void CHealRallySkill::Activate()
{
    LinkOwner();
    if (CMapSprite* caster = Owner()) {
        const double equipment = caster->m_member ? caster->m_member->MainEquipmentEffect(205) : 0.0;
        // Truncated in two steps: equipment 2.5 and a set value of 3 give 5, and Param(0) of 70.5
        // makes that 75, where a single truncation would give 76.
        const int floor =
            Truncated(Truncated(equipment + ValueOf({{138, 31, 2}, {199, 92, 2}}, caster, m_id)) + Param(0));
        for (CMapSprite* ally : FightingAllies(*caster))
            Rally(*ally, floor);
    }
    AttachWithCastEffect();
}

void CHealRallySkill::Rally(CMapSprite& unit, int moraleFloor) const
{
    CCorpsMember* member = unit.m_member;
    if (member == nullptr)
        return;
    // Only a unit with wounded is healed at all, however many soldiers it has lost.
    if (const int wounded = member->getWounded(); wounded > 0) {
        // The heal stops at full strength, and only the healed leave the wounded.
        const int full = unit.m_startSoldiers;
        // The lower limit of 0 is for a unit above its starting strength: 10500 soldiers against
        // 10000 would otherwise give a heal of -500 and take soldiers away.
        const int heal = std::max(0, std::min(Truncated(full * Param(1)), full - member->getSoldiers()));
        member->addWounded(-std::min(heal, wounded));
        member->addSoldiers(heal);
        FloatNumberOver(&unit, heal, 2);
    }
    // Morale is only ever raised, and just to the floor: 60 against a floor of 75 gains 15, while
    // 80 stays untouched.
    if (const int morale = member->getMorale(); morale < moraleFloor) {
        unit.ChangeMorale(moraleFloor - morale);
        CBattleFieldMessageManager::getInstance()->LogMoraleRaised(&unit, moraleFloor);
    }
}

// ---- regeneration

CRegenerationSkill::CRegenerationSkill(int id, CMapSprite* caster) : CSpecialSkill(id, caster)
{
    // Skill 203 has no entry here and keeps the rounds of its row; its set counts only for the
    // energy bonus in Activate.
    m_rounds += Truncated(ValueOf({{140, 33, 2}, {201, 94, 2}, {202, 95, 2}}, caster, id));
}

void CRegenerationSkill::Activate()
{
    LinkOwner();
    if (CMapSprite* caster = Owner()) {
        const int bonus = Truncated(ValueOf({{140, 33, 4}, {201, 94, 4}, {203, 96, 4}}, caster, m_id));
        for (CMapSprite* ally : FightingAllies(*caster)) {
            // Written for every fighting ally even when the bonus is 0, as it is for skill 202, so
            // an earlier value is replaced and not added to.
            ally->m_energyBonus = bonus;
            HealFraction(*ally, Param(1));
            // The immediate gain holds the bonus too: a bonus of 5 and Param(0) of 10 add 15
            // energy.
            if (ally->m_member)
                ally->m_member->addEnergy(Truncated(bonus + Param(0)));
        }
    }
    AttachWithCastEffect();
}

// ---- extra actions for one army type

CTypeExtraActionSkill::CTypeExtraActionSkill(int id, CMapSprite* caster) : CSpecialSkill(id, caster)
{
    // The sets differ in their threshold: 141 and 204 gain rounds from two pieces with the first
    // value, 142 and 205 from four pieces with the second.
    m_rounds += Truncated(ValueOf({{141, 34, 2}, {142, 35, 4}, {204, 97, 2}, {205, 98, 4}}, caster, id));
}

void CTypeExtraActionSkill::Activate()
{
    LinkOwner();
    // Skills 141 and 204 serve army type 17, 142 and 205 type 16; allies of other types get
    // nothing.
    const int armyType = m_id == 141 || m_id == 204 ? 17 : 16;
    if (const CMapSprite* caster = Owner())
        for (CMapSprite* ally : FightingAllies(*caster))
            if (ally->m_armyType == armyType)
                GrantExtraActions(*ally, Param(0));
    AttachWithCastEffect();
}

// ---- ability surge

CAbilitySurgeSkill::CAbilitySurgeSkill(int id, CMapSprite* caster) : CSpecialSkill(id, caster)
{
    m_rounds += Truncated(ValueOf({{145, 38, 4}, {208, 101, 4}}, caster, id));
}

void CAbilitySurgeSkill::Activate()
{
    LinkOwner();
    const CMapSprite* caster = Owner();
    if (CGeneral* general = caster ? GeneralById(caster->MainGeneralId()) : nullptr) {
        // The general's id is kept so that the surge can be taken back without going through the
        // owner.
        m_generalId = caster->MainGeneralId();
        for (int k = 0; k < 2; ++k) {
            const int raw = general->getRawAbility(kSurgedAbilities[k]);
            general->setAbilityTotal(kSurgedAbilities[k], Truncated(raw + Param(k)));
            // The gain is measured by reading the ability again, not taken from Param(k). Should
            // the setter stop at 100, a raw 90 raised by 20 records 10, and only those 10 are
            // taken off later.
            m_added[k] = general->getRawAbility(kSurgedAbilities[k]) - raw;
        }
    }
    AttachWithCastEffect();
}

// Subtracts the recorded gain from the present value, so a change made by something else in the
// meantime survives: 80 raised to 100 and then to 105 goes back to 85.
void CAbilitySurgeSkill::TakeBackHeld()
{
    if (CGeneral* general = GeneralById(m_generalId))
        for (int k = 0; k < 2; ++k)
            general->setAbilityTotal(kSurgedAbilities[k], general->getRawAbility(kSurgedAbilities[k]) - m_added[k]);
    // Clearing the id makes a second call harmless, since id 0 finds no general and nothing is
    // subtracted twice.
    m_generalId = 0;
    m_added[0] = m_added[1] = 0;
}

// ---- marked unit

void CMarkedUnitSkill::Activate()
{
    LinkOwner();
    CMapSprite* caster = Owner();
    // Must be final before Attach and before the mark, which receives the same number. Skill 176
    // has no entry and keeps the row's days.
    m_rounds = KeepDay() + Truncated(ValueOf({{175, 68, 4}, {177, 70, 4}}, caster, m_id));
    Attach();
    CMapSprite* target = caster ? caster->m_targetUnit : nullptr;
    if (target)
        (new CHurtEffect8Buff(target->m_tileManager))->Attach(target, m_rounds);
    PlayCastEffect();
    if (target)
        PlayTileEffect(target->m_tile, "effect_valuable.txt", nullptr);
}

// ---- reinforcements and ambush troops

void CSummonSkill::Activate()
{
    LinkOwner();
    // Has to come before the request, so that troops of an earlier call leave the map and do not
    // stand beside the new ones.
    CallAwayEarlierTroops();
    if (const CMapSprite* caster = Owner())
        Request(*caster);
    AttachWithCastEffect();
}

// Recognises summoned troops by their main general's id alone, without looking at the side.
// Reinforcements and ambush troops use separate id lists, so calling one kind leaves the other on
// the map.
void CSummonSkill::CallAwayEarlierTroops() const
{
    IBattleLayer* layer = CurrentBattleLayer();
    if (layer == nullptr)
        return;
    const auto summoned = [this](int general) {
        if (Reinforces())
            return std::find(std::begin(kReinforcementGenerals), std::end(kReinforcementGenerals), general) !=
                   std::end(kReinforcementGenerals);
        return std::find(std::begin(kAmbushGenerals), std::end(kAmbushGenerals), general) != std::end(kAmbushGenerals);
    };
    // Loops over a copy, because withdrawing a unit may change the layer's own list.
    for (CMapSprite* unit : std::vector<CMapSprite*>(layer->UnitSprites()))
        if (unit && summoned(unit->MainGeneralId()))
            layer->WithdrawUnit(unit);
    layer->RemoveDefeatedUnits();
}

void CSummonSkill::Request(const CMapSprite& caster) const
{
    IBattleLayer* layer = CurrentBattleLayer();
    if (layer == nullptr)
        return;
    TBattleRoundWords& words = layer->RoundWords();
    if (Reinforces()) {
        const int set = m_id == 128 ? 10 : 55;
        const auto k = static_cast<std::size_t>(kReinforceQiangzu);
        words.reinforce[k] = 1;
        // The count adds up over several requests, while flag, value and anchor are overwritten by
        // the latest. A set value of 1 makes this request add 2.
        words.reinforceCount += 1 + Truncated(WornSetParam(&caster, set, 4, 1));
        const float factor = static_cast<float>(Param(0)) +
                             (caster.m_member ? caster.m_member->MainEquipmentEffect(140) : 0.0f) +
                             WornSetParam(&caster, set, 2, 0) * 0.01f;
        // The strength is a share of the caster's present soldiers. Param(0) of 0.25, no equipment
        // effect and a set value of 25 give a factor of 0.5, so 8000 soldiers call 4000.
        words.reinforceValue[k] = static_cast<int>(static_cast<float>(caster.Soldiers()) * factor);
        words.reinforceAnchor[k] = caster.m_tile;
        return;
    }
    // The pieces are counted of the skill's own set, the values read of the first ambush set for both.
    const int ownSet = m_id == 144 ? 37 : 100;
    const int pieces = caster.m_setPieces[static_cast<std::size_t>(ownSet)];
    const TItemSetInfo* values = CItemManager::getInstance()->findItemSet(kAmbushValueSet);
    // A fixed number that does not depend on the caster's soldiers. The steps add up: with
    // Param(0) 3000 and set values 500 and 1000, two pieces give 3500 and four give 4500. If the
    // value set is not found, Param(0) stands alone.
    float soldiers = static_cast<float>(Param(0));
    if (values && pieces >= 2)
        soldiers += static_cast<float>(values->effectValue[0]);
    if (values && pieces >= 4)
        soldiers += static_cast<float>(values->effectValue[1]);
    const auto k = static_cast<std::size_t>(kReinforceSaDcb);
    words.reinforce[k] = 1;
    words.reinforceValue[k] = static_cast<int>(soldiers);
    words.reinforceAnchor[k] = caster.m_tile;
}
