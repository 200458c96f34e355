// A unit's creation from its corps member, its frame step, its death and its removal from the battle.

#include "general/CArmyType.h"
#include "map/BattleMapCore.h"
#include "map/BattleSounds.h"
#include "map/CBattleFieldMessageManager.h"
#include "map/CMapObjectPool.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/IBattleLayer.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/mapsprite/CHeldSkill.h"
#include "map/mapsprite/UnitPresentation.h"

#include "common/GameRandom.h"

#include <algorithm>
#include <cmath>

namespace {

// Army type 51's boss units face alternately right and left; the battle's first one faces right.
bool g_type51Toggle = false;

// Story generals who fight with a special skill of the battle's own, over the one they carry.
int StorySkillOf(int generalId)
{
    // 0 means the general has no story skill and keeps the one carried.
    switch (generalId) {
    case 9604:
        return 109;
    case 9608:
        return 116;
    case 9619:
        return 120;
    case 9620:
        return 124;
    default:
        return 0;
    }
}

} // namespace

// Without this reset the first type 51 unit of a new battle would face whichever way the last
// battle left the toggle.
void ResetUnitSerials()
{
    setNextUnitSerial(0);
    g_type51Toggle = false;
    CMapSprite::ForgetReportedSkillRows();
}

void CMapSprite::InitFromMember(CCorpsMember* member, int direction, int column, int row)
{
    IMapLayerQueries* layer = CurrentMapLayer();
    // The id is drawn for m_side, so the side must be set before this call.
    m_unitId = layer ? layer->TakeUnitId(m_side) : 0;
    m_ringStyle = m_critical = m_hidden = m_leaderless = m_volleyFlag = 0;
    m_valuableBuff = nullptr;
    m_member = member;
    m_useOpacity = 1;
    // Without a member the unit stops here, with no tile, sprite or presentation.
    if (member == nullptr)
        return;
    member->resetEnergy();
    if (const CArmyType* type = member->getArmyType()) {
        m_range = type->Range;
        m_movePoints = type->MovePoint;
        m_armyClass = type->Class;
        m_armyType = type->Type;
        m_longAttack = type->LongAttack;
        m_shortAttack = type->ShortAttack;
        m_longDefence = type->LongDefense;
        m_shortDefence = type->ShortDefense;
    }
    // This copies the class just read from the army type, so it has to follow that block.
    m_category = m_armyClass;
    const int boat = member->getBoatType();
    m_boatType = boat == 32 ? 0 : boat; // 32 is the member's plain boat, which the grid treats as none
    m_isCommander = member->m_commander;
    m_startSoldiers = member->getSoldiers();
    // Both tests mean a level of at least 50, from either the main or the vice general.
    m_strongSkill17 = member->MainSkillLevel(17) >= 50 || member->ViceSkillLevel(17) > 49 ? 1 : 0;
    m_maxActionRange = CalcMaxActionRange();
    m_skillCounter = 0;
    m_trackedMainForce = 10000000;
    m_skillLabelSet = 0;
    m_hasSkillLabel = 1;
    m_skillLabelShown = 0;
    // The counter is worked out from the skill the member carries, before a story skill replaces
    // it below; swapping the two steps would count the other skill's days.
    if (const int skill = member->MainSpecialSkill(); skill > 0)
        m_skillNumber = SkillKeepDay(skill) + static_cast<int>(GetEquipmentSetBonus(this, skill));
    if (const int story = StorySkillOf(member->MainGeneralId()))
        member->SetMainSpecialSkill(story);
    // The tile comes first because the choice of sprite on the next line reads its terrain.
    SetTile(column, row);
    LoadSpriteRes(m_tile && m_tile->terrain == kTerrainWater ? 1 : 0);
    SetOpacity(1.0f);
    SetAnimationAction(0);
    int facing = direction;
    if (m_armyType == 52) {
        facing = 2;
    } else if (m_armyType == 51) {
        // Successive type 51 units get 1, 3, 1 and so on, whatever direction the caller passed;
        // type 52 is fixed at 2.
        facing = g_type51Toggle ? 3 : 1;
        g_type51Toggle = !g_type51Toggle;
    }
    SetDirection(facing);
    ApplySideTint();
    unitPresentation()->Attach(*this);
}

void CMapSprite::RemoveFromBattle(int quiet)
{
    StopMoveSound();
    IMapLayerQueries* layer = CurrentMapLayer();
    if (layer && m_armyType >= 38 && m_armyType <= 40)
        layer->ReleaseCalledMachine(m_armyType, m_side);
    // The message comes before the buffs are removed, because an escape is told from a destruction
    // by the escape buff. Nothing is logged when quiet is set or deployment is still open.
    if (!quiet && IsCombatCategory(m_armyClass) && !(layer && layer->IsDeploymentOpen())) {
        CBattleFieldMessageManager* messages = CBattleFieldMessageManager::getInstance();
        if (HasBuff(kBuffEscape))
            messages->LogUnitEscaped(this);
        else
            messages->LogUnitDestroyed(this);
    }
    // The loop walks a copy, since deactivating a buff may change m_buffs and would upset an
    // iteration over the list itself.
    const std::vector<CBuffer*> buffs = m_buffs;
    for (CBuffer* buff : buffs)
        buff->Deactivate();
    // A buff deactivated earlier in the same frame may still sit in the list of a copy; none is left now.
    for (CBuffer* buff : std::vector<CBuffer*>(m_buffs))
        DetachBuff(buff);
    for (const TWeakLink<CHeldSkill>& link : std::vector<TWeakLink<CHeldSkill>>(m_skills))
        if (CHeldSkill* skill = link.Get())
            skill->SetInactive();
    m_skills.clear();
    // The tile is cleared only if it still points to this unit, so another unit that has taken it
    // stays in place.
    if (m_tile && m_tile->unit == this)
        m_tile->unit = nullptr;
    m_valuableBuff = nullptr;
    m_weakAnchor.DetachAll();
    unitPresentation()->Detach(*this);
}

void CMapSprite::Update(float dt)
{
    const int wasDirty = m_dirty;
    ApplyBattleSpeed();
    RefreshValuableBuff();
    // Half opacity comes from the tile or from the hidden buff and is worked out anew on each
    // update, so it ends once the cause does.
    const bool veiled = m_tile && (m_tile->role == 3 || m_tile->role == 4 || m_tile->terrain == 9);
    SetOpacity(veiled || HasBuff(kBuffHidden) ? 0.5f : 1.0f);
    m_lastDelta = dt;
    bool dirty = wasDirty != 0;
    if (m_moveState == 1) {
        AdvanceWalk(dt);
        dirty = true;
    }
    if (m_animation >= 0) {
        m_animClock += dt * m_animRate;
        // The clock counts in frames. If OnAnimationEnd returns 0 the animation starts over; any
        // other result leaves clock and frame as they then stand.
        if (m_animClock > m_frameCount) {
            if (OnAnimationEnd() == 0) {
                m_animClock = 0;
                m_frameIndex = 0;
            }
            dirty = true;
        }
        // Only a change of whole frame needs a new layout: a clock going from 2.9 to 3.1 does,
        // from 3.1 to 3.4 does not.
        if (static_cast<int>(m_animClock) != m_frameIndex) {
            m_frameIndex = static_cast<int>(m_animClock);
            dirty = true;
        }
    }
    // A fading unit is laid out on every update; otherwise an update without changes ends here.
    if (m_fadeTime > 0)
        m_fadeTime -= dt;
    else if (!dirty) {
        m_dirty = 0;
        return;
    }
    // The depth follows the vertical position, so y at 160 gives 2, and it is set before the
    // layout runs.
    m_depth = m_y / 80.0f;
    unitPresentation()->Layout(*this);
    m_dirty = 0;
}

void CMapSprite::ShowTargetMarker(int actionKind)
{
    unitPresentation()->ShowMarker(*this, actionKind);
}

void CMapSprite::HideTargetMarker()
{
    unitPresentation()->HideMarker(*this);
}

void CMapSprite::Draw(int pass, CEffectShader* shader)
{
    unitPresentation()->Draw(*this, pass, shader);
}

void CMapSprite::SetOpacity(float value)
{
    // The lower limit keeps the opacity just above 0, so even a request for 0 is stored as a
    // positive value.
    m_opacity = std::clamp(value, 0.000001f, 1.0f);
}

void CMapSprite::MarkActed()
{
    m_acted = 1;
}

void CMapSprite::ResetTint()
{
    m_acted = 0;
}

// The first call starts the voice and animation 7, later calls return 0 while it plays, and the
// last one starts the fade and returns 3. The step is then 0 again.
int CMapSprite::StepDeath()
{
    if (m_step == 0) {
        if (IsCombatCategory(m_armyClass))
            unitPresentation()->PlayVoice(MainGeneralId(), 77);
        SetAnimationAction(7);
        m_step = 4;
        return 0;
    }
    if (m_step == 4 && m_animation == 7)
        return 0;
    if (m_step == 4)
        StartFade();
    m_step = 0;
    return 3;
}

bool CMapSprite::IsTargetableFrom(const CMapSprite* unit) const
{
    // Seen from a passage end whose link source is this unit's tile, only a charge buff makes the
    // unit a target; m_targetable is not consulted in that case.
    if (unit && unit->m_tile && unit->m_tile->kind == kTileKindPassageEnd && m_tileManager &&
        m_tileManager->FindLinkSource(unit->m_tile) == m_tile && m_tile)
        return HasBuff(kBuffCharge);
    return m_targetable != 0;
}

int CMapSprite::PickRandomEntry(const int* numbers, int count) const
{
    count = std::clamp(count, 0, 100);
    int n = count;
    for (int i = 0; i < count; ++i) {
        // 24 ends the list early: with {5, 7, 24, 9} only 5 and 7 can be drawn.
        if (numbers[i] == 24) {
            n = i;
            break;
        }
    }
    // A list that opens with 24 returns 24 itself, and an empty one returns 0, so randomBelow is
    // never asked for a number below 0.
    if (n == 0)
        return count > 0 ? numbers[0] : 0;
    return numbers[randomBelow(n)];
}

void CMapSprite::StopMoveSound()
{
    // Only a unit that marches stops the marching entries: another unit's march may hold them.
    if (m_moveSoundId >= 0)
        stopUnitMoveSound(*this);
    m_moveSoundId = -1;
}
