/*
 * Tries six statuses in turn on a struck target and attaches a buff for each that succeeds. Init
 * links both units and settles whether chaos or fear is forced; the first Step starts at chaos and
 * hands over to Advance, which asks Try about each status. At normal speed a success shows a
 * bubble and pauses, and a later Step adds the buff and goes on; otherwise Advance adds it at
 * once. The action is done when the statuses run out, Try answers End or either unit is gone.
 */
#include "map/CAddAbnormalAction.h"

#include "common/GameRandom.h"
#include "general/CBattleSkillTable.h"
#include "map/BattleMapCore.h"
#include "map/CMapLayer.h"
#include "map/buff/CControlBuffs.h"
#include "map/buff/CMarkerBuffs.h"

namespace {

// Both tables are indexed by EStatus, so a new status needs an entry in each, at its own place.
constexpr int kBubbles[] = {8012, 8007, 8011, 8005, 8012, 8015};
constexpr int kSteps[] = {2, 3, 4, 6, 7, 8};

// A missing unit or member counts as ability 0, and since Init compares with >=, equal abilities
// favour the actor.
int MainAbility(const CMapSprite* unit, int index)
{
    return unit && unit->m_member ? unit->m_member->MainAbility(index) : 0;
}

} // namespace

void CAddAbnormalAction::Init(const TBattleSkill* record, CMapSprite* actor, CMapSprite* target)
{
    m_skillRecord = record;
    m_actorLink.Link(actor);
    m_targetLink.Link(target);
    m_actor = actor;
    m_target = target;
    m_forceChaos = m_forceFear = 0;
    m_step = 0;
    if (actor == nullptr || target == nullptr)
        return;
    if (actor->HasSpecialSkill(5) && MainAbility(actor, 0) >= MainAbility(target, 0))
        m_forceChaos = 1;
    if (!m_forceChaos && actor->HasSpecialSkill(6) && MainAbility(actor, 8) >= MainAbility(target, 8))
        m_forceChaos = 1;
    if (!m_forceChaos && actor->m_armyType == 51 && record && record->ID == 315)
        m_forceChaos = 1;
    if (actor->SideHasSpecialSkill(29) && record && record->SkillType1 == 0) {
        // One draw decides between the two, so this roll forces at most one of them. If the
        // parameters were 0.2 and 0.1, a draw of 0.15 would force chaos, 0.25 fear and 0.35
        // neither.
        const double r = randomUnit();
        const double chaos = CMapSprite::SkillParam(29, 0);
        if (r < chaos)
            m_forceChaos = 1;
        else if (r < chaos + CMapSprite::SkillParam(29, 1))
            m_forceFear = 1;
    }
    if (!m_forceChaos && (actor->HasSpecialSkill(135) || actor->HasSpecialSkill(196)) && actor->m_actionKind == 0)
        m_forceChaos = 1;
    if (!m_forceFear && (actor->HasSpecialSkill(39) || actor->HasSpecialSkill(53)) &&
        MainAbility(actor, 8) >= MainAbility(target, 8))
        m_forceFear = 1;
}

CAddAbnormalAction::ETry CAddAbnormalAction::Try(EStatus status)
{
    const float* buff = m_skillRecord ? m_skillRecord->Buff : nullptr;
    const auto chance = [buff](int column) { return buff ? buff[column] : 0.0f; };
    // Drawn even when the status is forced, so each try uses up one random number.
    const double r = randomUnit();
    CMapSprite& target = *m_target;
    const bool shieldwall = target.m_armyType == kArmyTypeShieldwall;
    switch (status) {
    case kChaos: {
        const CMapLayer* layer = CMapLayer::GetCurrent();
        // Under condition value 4, army type 18's blows never confuse horse by chance.
        const bool barred =
            layer && layer->m_conditionValue == 4 && m_actor->m_armyType == 18 && target.m_armyClass == 2;
        // The bar only zeroes the rolled chance; a forced chaos still passes.
        if (!m_forceChaos && !(r <= chance(0) * (barred ? 0.0 : 1.0)))
            return ETry::Skip;
        if (shieldwall) {
            target.ShowSkillText(52);
            return ETry::Skip;
        }
        return target.HasBuff(kBuffFrantic) || target.HasBuff(kBuffChaos) ? ETry::Skip : ETry::Add;
    }
    case kFear:
        if (!m_forceFear && !(r <= chance(1)))
            return ETry::Skip;
        if (shieldwall) {
            target.ShowSkillText(52);
            return ETry::Skip;
        }
        return target.HasBuff(kBuffFrantic) || target.HasBuff(kBuffFear) ? ETry::Skip : ETry::Add;
    case kGrounding:
        if (!(r <= chance(2)))
            return ETry::Skip;
        // A draw of exactly 0 passes the test above even at chance 0, so a zero chance must be
        // caught here before it can add the buff. End also drops the statuses after this one.
        if (chance(2) == 0)
            return ETry::End;
        return target.HasBuff(kBuffGrounded) ? ETry::Skip : ETry::Add;
    case kProvocation:
        if (!(r <= chance(4)))
            return ETry::Skip;
        if (chance(4) == 0)
            return ETry::End;
        return shieldwall || target.HasBuff(kBuffFrantic) || target.HasBuff(kBuffProvocation) ? ETry::Skip : ETry::Add;
    case kInfighting:
        if (!(r <= chance(5)))
            return ETry::Skip;
        return chance(5) == 0 ? ETry::End : ETry::Add;
    case kPoisoning:
        if (!(r <= chance(6)) || chance(6) == 0)
            return ETry::End;
        if (m_actor->m_armyType == 27)
            m_actor->ShowSkillText(57);
        return target.HasBuff(kBuffPoisoning) ? ETry::End : ETry::Add;
    default:
        return ETry::End;
    }
}

void CAddAbnormalAction::Add(EStatus status)
{
    CMapSprite* target = m_target;
    CTileManager* tiles = target->m_tileManager;
    switch (status) {
    case kChaos:
        // Immunity is asked here and not in Try, so at normal speed an immune target still shows
        // its bubble and pauses before nothing is attached. Grounding, infighting and poisoning do
        // not ask it.
        if (!target->IsImmuneToControl())
            (new CChaosBuff(tiles))->Attach(target);
        break;
    case kFear:
        if (!target->IsImmuneToControl())
            (new CFearBuff(tiles))->Attach(target);
        break;
    case kGrounding:
        (new CGroundedBuff(tiles))->Attach(target);
        break;
    case kProvocation:
        // The target turns on the one who struck it; the striker is never provoked by its own blow.
        if (!target->IsImmuneToControl() && m_actor != target)
            (new CProvocationBuff(tiles))->Attach(target, m_actor);
        break;
    case kInfighting:
        (new CInfightingBuff(tiles))->Attach(target, 0);
        break;
    case kPoisoning:
        (new CPoisoningBuff(tiles))->Attach(target);
        break;
    default:
        break;
    }
}

int CAddAbnormalAction::Advance()
{
    for (; m_status < kStatusCount; ++m_status) {
        const EStatus status = static_cast<EStatus>(m_status);
        const ETry result = Try(status);
        if (result == ETry::End)
            return Done();
        if (result == ETry::Skip)
            continue;
        if (followups::AtNormalSpeed()) {
            m_target->ShowSpeechBubble(kBubbles[m_status]);
            return Wait(kSteps[m_status], 100);
        }
        Add(status);
    }
    return Done();
}

int CAddAbnormalAction::Step(CMapLayer*, float)
{
    // Refreshed at every step because Try and Add use these plain pointers without testing them.
    m_actor = m_actorLink.Get();
    m_target = m_targetLink.Get();
    if (m_actor == nullptr || m_target == nullptr)
        return Done();
    if (m_step == 0) {
        if (m_actor->m_side == m_target->m_side)
            return Done();
        m_status = kChaos;
        return Advance();
    }
    if (!Awake())
        return 0;
    // The pause is over and Try's earlier answer stands, with no second draw. The status must move
    // on before Advance, or it would be tried again: after fear (1) is added, the loop resumes at
    // grounding (2).
    Add(static_cast<EStatus>(m_status));
    ++m_status;
    return Advance();
}
