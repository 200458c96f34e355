// The machines' record: their tiles, their health bar, their target rules, and the parts their attack routines
// share (the shot, the impact, the trap on the target tile, the final blow).

#include "map/mapsprite/CWeapon.h"
#include "map/BattlePacing.h"

#include "common/GlobalNode.h"
#include "map/BattleEffects.h"
#include "map/CBattleFieldMessageManager.h"
#include "map/mapsprite/CFieldUnits.h"
#include "map/CImpactEffects.h"
#include "map/CMapTile.h"
#include "map/IBattleLayer.h"
#include "map/buff/CMarkerBuffs.h"
#include "map/buff/CTileBuffs.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/mapsprite/UnitFeedback.h"
#include "map/mapsprite/UnitPresentation.h"

#include <algorithm>

namespace {

// FinalBlow starts this animation and WaitTargetHurt waits for it to pass, so both have to use the
// same number.
constexpr int kAnimationHurt = 5;

} // namespace

CWeapon::CWeapon(CTileManager* tiles, int kind) : CBattleUnit(tiles), m_machineKind(kind)
{
    // A machine never calls a machine.
    m_calledWeapon = 1;
}

void CWeapon::InitFromMember(CCorpsMember* member, int direction, int column, int row)
{
    CBattleUnit::InitFromMember(member, direction, column, row);
    // Cleared after the base setup, so that a value set there does not remain on a machine.
    m_strongSkill17 = 0;
}

void CWeapon::RemoveFromBattle(int quiet)
{
    CBattleUnit::RemoveFromBattle(quiet);
    // Only tiles that still name this machine are freed; one that another unit has taken over
    // keeps its unit.
    for (CMapTile* tile : m_occupied)
        if (tile->unit == this)
            tile->unit = nullptr;
    m_occupied.clear();
}

int CWeapon::StepAction(int argument)
{
    if (m_actionKind != 0)
        return CBattleUnit::StepAction(argument);
    // The attack routine reports its end as 3, which is passed on as 1; any other result means it
    // is still going. Other kinds of action go to the base class.
    return StepWeaponAttack() == 3 ? 1 : 0;
}

void CWeapon::OccupyTiles(const std::vector<CMapTile*>& tiles)
{
    m_occupied.clear();
    for (CMapTile* tile : tiles) {
        if (tile == nullptr)
            continue;
        // Null tiles leave no gap, so the indices used by AnchorX and AnchorY count the tiles that
        // exist, in the order given.
        m_occupied.push_back(tile);
        tile->unit = this;
    }
}

void CWeapon::AttachBuildingBuff()
{
    (new CBuildingBuff(m_tileManager))->Attach(this);
}

int CWeapon::TileCount() const
{
    // Goes by the kind and not by m_occupied, so the damage threshold in BarLayout stays the same
    // whichever tiles are held.
    switch (m_machineKind) {
    case kGateCart:
    case kGate:
    case kCampBanner:
        return 2;
    case kCatapult:
        return 4;
    default:
        return 1;
    }
}

float CWeapon::AnchorX(int tileIndex) const
{
    // A negative index turns into a huge unsigned one, so it falls back to the unit's own position
    // just as an index past the end does.
    const std::size_t i = static_cast<std::size_t>(tileIndex);
    return i < m_occupied.size() ? m_occupied[i]->centerX : m_x;
}

float CWeapon::AnchorY(int tileIndex) const
{
    const std::size_t i = static_cast<std::size_t>(tileIndex);
    return i < m_occupied.size() ? m_occupied[i]->centerY : m_y;
}

namespace {

// The bar's frame at offsets from an anchor point, with the fill's full width.
TMachineBar frameAt(float x, float y, float left, float top, float right, float bottom, float fillWidth = 100)
{
    TMachineBar bar;
    bar.left = x + left;
    bar.top = y + top;
    bar.right = x + right;
    bar.bottom = y + bottom;
    bar.fillWidth = fillWidth;
    return bar;
}

} // namespace

TMachineBar CWeapon::BarFrame() const
{
    return frameAt(m_x, m_y, -53, -12, 47, 38);
}

TMachineBar CWeapon::BarLayout() const
{
    // Each machine's BarFrame settles only place and size; the lost share and the damaged state
    // are worked out here for all of them.
    TMachineBar bar = BarFrame();
    // A machine set up without soldiers counts as whole: nothing to divide by.
    if (m_startSoldiers <= 0)
        return bar;
    // Wide integers keep the products below from overflowing. With 1000 at the start, a one-tile
    // machine turns damaged at 400 left but not at 401, a larger one at 500.
    const long long soldiers = std::max(Soldiers(), 0), start = m_startSoldiers;
    // 300 soldiers left of 1000 give a lost share of 0.7. The clamp holds it at 0 when there are
    // more soldiers than at the start.
    bar.lost = std::clamp(1.0f - static_cast<float>(soldiers) / static_cast<float>(start), 0.0f, 1.0f);
    // Counted in whole soldiers so that exactly the threshold's share shows the damaged fill: 40 % left of a
    // one-tile machine, half of a larger work.
    bar.damaged = TileCount() > 1 ? soldiers * 2 <= start : soldiers * 5 <= start * 2;
    return bar;
}

TMachineBar CSaiMenDaoChe::BarFrame() const
{
    TMachineBar bar = frameAt(AnchorX(0), AnchorY(0), -20, -15, 80, 35);
    bar.fillAlpha = 0.7f;
    return bar;
}

TMachineBar CTouShiJi::BarFrame() const
{
    // Hangs on the third occupied tile, with a fill of 160 to match the frame's width from -60 to
    // 100.
    return frameAt(AnchorX(2), AnchorY(2), -60, -35, 100, 15, 160);
}

TMachineBar CCityGate::BarFrame() const
{
    return frameAt(AnchorX(0), AnchorY(0), -20, -195, 80, -145);
}

TMachineBar CCAmpBanner::BarFrame() const
{
    return frameAt(AnchorX(0), AnchorY(0), -20, -15, 80, 35);
}

void CLuJiaoJuMa::InitFromMember(CCorpsMember* member, int direction, int column, int row)
{
    CWeapon::InitFromMember(member, direction, column, row);
    // Set after the base setup, so the neutral side is the one that stays.
    m_side = kSideNeutral;
}

void CCityGate::RemoveFromBattle(int quiet)
{
    CWeapon::RemoveFromBattle(quiet);
    // A quiet removal frees the tiles but leaves the gate's map effect standing.
    if (quiet)
        return;
    IBattleLayer* layer = CurrentBattleLayer();
    if (auto* gate = layer ? dynamic_cast<CCityGateSpriteEffect*>(layer->MapEffect()) : nullptr)
        gate->Destroy();
}

bool CCAmpBanner::CanBeTargetedBy(const CMapSprite* unit, int kind) const
{
    // Only action kind 0 from a unit of class 1 to 3 is accepted; a null unit is turned down.
    return unit && unit->m_armyClass >= 1 && unit->m_armyClass <= 3 && kind == 0;
}

namespace {

// The bolt battery and the stone cart shoot over the row in front of them.
bool FarEnoughRow(const CMapTile* from, const CMapTile* target)
{
    // The distance counts in one direction only: from row 5 a target in row 7 or beyond passes,
    // while row 6 and all lower rows fail.
    return from && target && target->row >= from->row + 2;
}

} // namespace

bool CChuangNu::CanTargetTile(int kind, const CMapTile* from, const CMapTile* target) const
{
    return CWeapon::CanTargetTile(kind, from, target) && FarEnoughRow(from, target);
}

bool CPiLiChe::CanTargetTile(int kind, const CMapTile* from, const CMapTile* target) const
{
    return CWeapon::CanTargetTile(kind, from, target) && FarEnoughRow(from, target);
}

// ---- the shared parts of the attack routines

bool CWeapon::Awake() const
{
    return elapsedMilliseconds() >= m_wakeTime;
}

void CWeapon::Sleep(int step, int milliseconds)
{
    m_step = step;
    m_wakeTime = BattlePauseEnd(milliseconds);
}

void CWeapon::LaunchShot(const char* file)
{
    // The shot may land after the machine has left, so the callback holds a link and not the bare
    // pointer, and does nothing if the link is empty.
    CUnitLink self(this);
    CMapTile* target = m_actionTargetTile;
    // Set before the launch, so that a landing reported during the call is not overwritten. Phase
    // 1 is a shot in flight, phase 2 one that has landed.
    m_attackPhase = 1;
    const auto landed = [self](CMapEffectSprite*) {
        if (CMapSprite* machine = self.Get())
            machine->m_attackPhase = 2;
    };
    // Without a layer or a tile nothing flies: the shot lands at once.
    if (LaunchProjectile(file, m_tile, target, this, landed) == nullptr)
        m_attackPhase = 2;
}

void CWeapon::ShowImpact(const char* file)
{
    m_impactWatch.Link(PlayTileEffect(m_actionTargetTile, file, this));
}

void CWeapon::SpringTrap(bool logged)
{
    CMapTile* tile = m_actionTargetTile;
    auto* trap = tile ? dynamic_cast<CTrapBuff*>(tile->buff) : nullptr;
    // Only an active trap of the other side is sprung; the machine's own side's trap stays.
    if (trap == nullptr || trap->m_type != kBuffTrap || !trap->IsActive() || trap->m_ownerSide == m_side)
        return;
    // Logged first, while the trap is still active.
    if (logged)
        CBattleFieldMessageManager::getInstance()->LogTrapSprung(this, trap->m_kind);
    trap->Deactivate();
}

int CWeapon::Hurt(int ranged)
{
    return CalcSkillHurtValue(0, this, m_targetUnit, ranged, 0, 0);
}

int CWeapon::FinalBlow(int damage)
{
    CMapSprite* target = m_targetUnit;
    // With no target, or one the damage defeats, there is no hurt animation to wait for, so the
    // attack ends at once.
    if (target == nullptr)
        return Finish();
    target->TakeDamage(this, damage, 0);
    if (target->IsDefeated())
        return Finish();
    target->SetAnimationAction(kAnimationHurt);
    // Step 3 with a result of 0 keeps the attack open while the target's hurt animation plays.
    m_step = 3;
    return 0;
}

int CWeapon::WaitTargetHurt()
{
    // A target that is gone or already plays something else ends the wait, so the attack cannot
    // hang on it.
    if (m_targetUnit && m_targetUnit->GetAnimationAction() == kAnimationHurt)
        return 0;
    return Finish();
}

int CWeapon::AttackFrameMilliseconds() const
{
    const TUnitAnimation animation = unitPresentation()->Animation(*this, 8, m_facing);
    // The rate counts frames per second: 12 gives 83 milliseconds after rounding down, and 41 at
    // battle speed 2. Without a rate the result is 0.
    const int frame = animation.rate > 0 ? static_cast<int>(1000.0f / animation.rate) : 0;
    const IMapLayerQueries* layer = CurrentMapLayer();
    // A missing layer or a speed below 1 counts as 1, which also keeps the division from meeting a
    // zero.
    const int speed = layer && layer->GetBattleSpeed() > 1 ? layer->GetBattleSpeed() : 1;
    return frame / speed;
}
