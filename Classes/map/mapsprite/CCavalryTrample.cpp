// The cavalry's trample: a dash in a straight line through one enemy, or two when a second enemy troop stands
// behind the first with a free tile behind both, to the tile behind them; a failed tactic is a plain blow.
// One rule gives the victims and the landing tile for the target choice, the tactic roll and the dash.

#include "common/GlobalNode.h"
#include "map/mapsprite/CBattleUnit.h"
#include "map/CImpactEffects.h"
#include "map/CMapObjectPool.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/IBattleLayer.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/mapsprite/ArchetypeSteps.h"

#include <cmath>
#include <cstdlib>

using namespace archetype;

namespace {

bool isLanding(const CMapTile* tile)
{
    return tile && tile->unit == nullptr && !tile->block && tile->kind == kTileKindOrdinary && tile->terrain <= 4;
}

float squared(float dx, float dy)
{
    return dx * dx + dy * dy;
}

} // namespace

// Returns the number of victims, 0 when no dash is possible, and sets the landing tile and victims
// to match. From (3,4) at a target on (4,4) the step is (1,0), so (5,4) and (6,4) are the tiles
// looked at behind it.
int CCavalryMan::FindTrampleTiles(const CMapTile* from, int side, const CMapTile* target, CMapTile*& landing,
                                  CMapSprite*& first, CMapSprite*& second) const
{
    landing = nullptr;
    first = second = nullptr;
    if (from == nullptr || target == nullptr || m_tileManager == nullptr)
        return 0;
    const int dc = target->column - from->column;
    const int dr = target->row - from->row;
    // Only a neighbour in one of the four directions starts a dash.
    if (std::abs(dc) + std::abs(dr) != 1 || target->unit == nullptr)
        return 0;
    const auto at = [this, from, dc, dr](int steps) {
        return m_tileManager->GetTile(from->column + steps * dc, from->row + steps * dr);
    };
    CMapTile* two = at(2);
    CMapTile* three = at(3);
    first = target->unit;
    // An occupied second tile never falls back to one victim: the unit there must be of another
    // side and of class 1 to 3, with a free landing on the third tile, or the dash is off.
    if (two && two->unit) {
        const CMapSprite* behind = two->unit;
        if (behind->m_side == side || behind->m_armyClass < 1 || behind->m_armyClass > 3 || !isLanding(three)) {
            first = nullptr;
            return 0;
        }
        second = two->unit;
        landing = three;
        return 2;
    }
    if (!isLanding(two)) {
        // Cleared again so that a result of 0 leaves no victim behind for the caller.
        first = nullptr;
        return 0;
    }
    landing = two;
    return 1;
}

int CCavalryMan::CheckTrampleTactic()
{
    CMapTile* landing = nullptr;
    CMapSprite* first = nullptr;
    CMapSprite* second = nullptr;
    const int victims = FindTrampleTiles(m_tile, m_side, m_actionTargetTile, landing, first, second);
    if (victims == 1)
        return CheckTacticsSuccess(4, this, first);
    // Both rolls must succeed, and the second is not made once the first has failed.
    if (victims == 2)
        return CheckTacticsSuccess(4, this, first) && CheckTacticsSuccess(4, this, second) ? 1 : 0;
    return 0;
}

bool CCavalryMan::CanTargetTile(int kind, const CMapTile* from, const CMapTile* target) const
{
    if (kind == 3)
        return !HasBuff(kBuffGrounded);
    if (kind != 4)
        return CBattleUnit::CanTargetTile(kind, from, target);
    // A target with the hidden buff and a grounded rider are both refused before the tiles are
    // searched.
    if (HasBuff(kBuffGrounded) || (target && target->unit && target->unit->HasBuff(kBuffHidden)))
        return false;
    CMapTile* landing = nullptr;
    CMapSprite* first = nullptr;
    CMapSprite* second = nullptr;
    return FindTrampleTiles(from, m_side, target, landing, first, second) > 0;
}

// A dash runs through 0, 41, 40 once for each victim, 1 and 2. A failed tactic goes from 0 to 3
// and deals a plain blow with formula 0.
int CCavalryMan::Trample()
{
    CMapSprite* target = m_targetUnit;
    switch (m_step) {
    case 0: {
        // Skill 2 starts the dash even when the tactic roll failed.
        if (!HasSpecialSkill(2) && !m_hitSucceeded) {
            SetAnimationAction(12);
            m_step = 3;
            return 0;
        }
        CMapSprite* first = nullptr;
        CMapSprite* second = nullptr;
        m_trampleVictims.clear();
        // The tiles are searched again at the start of the action, so the dash follows the units
        // as they stand now; if the way is no longer open, it ends without a blow.
        if (FindTrampleTiles(m_tile, m_side, m_actionTargetTile, m_trampleTile, first, second) == 0)
            return Finish(*this);
        m_trampleVictims.push_back(first);
        if (second)
            m_trampleVictims.push_back(second);
        const bool shout = NormalSpeed() && !HasSpecialSkill(56);
        if (shout) {
            ShowSpeechBubble(8034);
            PlayGeneralVoice(87);
        }
        Sleep(*this, 41, shout ? 100 : 0);
        return 0;
    }
    case 3: {
        if (GetAnimationAction() == 12)
            return 0;
        PlayAttackSound(8);
        if (target == nullptr)
            return Finish(*this);
        target->TakeDamage(this, Hurt(*this, 0, 0, 0, 0.0f), 0);
        // The answer is weighed at the reduced strength and struck at the full one.
        if (CanAnswer(target) && Counter(*this, 1) > 0)
            TakeDamage(target, Counter(*this, 0), 0);
        return Finish(*this);
    }
    case 41:
        if (!Awake(*this))
            return 0;
        // With two victims both are reported, the first one included; a single victim is not
        // reported.
        if (m_trampleVictims.size() == 2)
            if (IRunningAttack* action = RunningAttack())
                for (CMapSprite* victim : m_trampleVictims)
                    action->SetSecondTarget(victim);
        return VictimShout(0);
    case 40:
        return Awake(*this) ? VictimShout(m_blowIndex + 1) : 0;
    case 1:
        return Awake(*this) ? StartDash() : 0;
    case 2:
        return Dash();
    default:
        m_trampleTile = nullptr;
        m_trampleVictims.clear();
        return Finish(*this);
    }
}

// Handles one victim per call and comes back 100 ms later through step 40, even when nothing is
// shouted. For two victims the indices are 0 and 1; index 2 is past the end and starts the dash
// animation.
int CCavalryMan::VictimShout(int index)
{
    if (index < static_cast<int>(m_trampleVictims.size())) {
        CMapSprite* victim = m_trampleVictims[static_cast<std::size_t>(index)];
        if (m_critical) {
            victim->ShowSpeechBubble(8035);
            if (!HasSpecialSkill(56))
                victim->PlayGeneralVoice(88);
        }
        m_blowIndex = index;
        Sleep(*this, 40, 100);
        return 0;
    }
    const int targetClass = m_targetUnit ? m_targetUnit->m_armyClass : 0;
    if (m_armyType == 15 && (targetClass == 1 || targetClass == 3))
        ShowSkillText(49);
    if (m_armyType == 18 && (targetClass == 1 || targetClass == 3))
        ShowSkillText(53);
    if (m_armyType == 19)
        ShowSkillText(61);
    SetAnimationAction(12);
    PlayAttackSound(8);
    HitEffect("effect_cavalrymanSurprisemove.txt", m_tile, m_facing, this);
    m_dashClock = static_cast<float>(elapsedMilliseconds()) / 1000.0f;
    Sleep(*this, 1, 14 * FrameMilliseconds(*this));
    return 0;
}

int CCavalryMan::StartDash()
{
    IBattleLayer* layer = CurrentBattleLayer();
    // The dust is decoration: without a layer or an effect from the pool the dash goes on.
    if (layer && m_tile)
        if (CEffectAssault* dust = CMapObjectPool::getInstance()->acquireAssaultEffect()) {
            dust->Show(m_tile);
            layer->AddEffectSprite(dust, this);
        }
    if (m_trampleTile == nullptr || m_tile == nullptr)
        return Finish(*this);
    const float dx = m_trampleTile->centerX - m_tile->centerX;
    const float dy = m_trampleTile->centerY - m_tile->centerY;
    const float full = squared(dx, dy);
    const float length = std::sqrt(full);
    // The distances are kept squared. For a full way of 300 that is 90000, so the threshold starts
    // at 45000 with two victims and at 90000 with one.
    m_dashSpacing = full / static_cast<float>(m_trampleVictims.size());
    m_dashThreshold = m_dashSpacing;
    // Starting at the full distance makes the first step forward count as an approach.
    m_dashLastSq = full;
    // A zero length would divide by zero, so the direction becomes zero instead.
    m_dashDirX = length > 0 ? dx / length : 0;
    m_dashDirY = length > 0 ? dy / length : 0;
    m_x = m_tile->centerX;
    m_y = m_tile->centerY;
    m_step = 2;
    return Dash();
}

// Deals the hit and then takes the victim's answer. The flag hurt asks for the hurt animation, and
// moveOn for taking the landing tile before the answer is struck.
void CCavalryMan::StrikeVictim(CMapSprite* victim, int hitKind, bool hurt, bool moveOn)
{
    victim->FaceTile(m_column, m_row);
    // The answer of an earlier victim may have used up the riders; the next victim is then turned
    // towards them but not hit.
    if (Soldiers() <= 0)
        return;
    int damage = CalcSkillHurtValue(4, this, victim, 0, 0, 0.0f);
    if (damage > 0 && SideHasSpecialSkill(23))
        damage = static_cast<int>(damage * SkillParam(23, 0));
    victim->TakeDamage(this, damage, hitKind);
    // A victim that cannot answer ends the call here, before the early move and the hurt
    // animation.
    if (!CanAnswer(victim))
        return;
    if (moveOn && m_trampleTile) {
        // The tile is taken at once; the dash itself goes on from where the unit is.
        const float x = m_x;
        const float y = m_y;
        SetTile(m_trampleTile->column, m_trampleTile->row);
        m_x = x;
        m_y = y;
    }
    if (const int back = CalcActionHurtValue(0, victim, this, 1); back > 0)
        TakeDamage(victim, back, 0);
    if (hurt)
        victim->SetAnimationAction(5);
}

int CCavalryMan::Dash()
{
    if (m_trampleTile == nullptr)
        return Finish(*this);
    // The dash covers one and a half times the walking way of the frame: a speed of 100 over 0.1
    // gives 15.
    const float travel = 1.5f * m_walkSpeed * m_lastDelta;
    m_x += m_dashDirX * travel;
    m_y += m_dashDirY * travel;
    m_dirty = 1;
    const float left = squared(m_x - m_trampleTile->centerX, m_y - m_trampleTile->centerY);
    // While the distance to the landing tile shrinks the dash is under way; the first step that
    // does not shrink it means the centre has been reached or passed.
    if (left < m_dashLastSq) {
        m_dashLastSq = left;
        if (!m_trampleVictims.empty()) {
            CMapSprite* victim = m_trampleVictims.front();
            const float near = squared(m_x - victim->m_x, m_y - victim->m_y);
            // The threshold follows the distance to the front victim down, and the strike comes
            // when it stops falling. After 400, 100 and 25 a value of 64 strikes.
            if (near < m_dashThreshold) {
                m_dashThreshold = near;
            } else {
                StrikeVictim(victim, 3, true, true);
                m_trampleVictims.erase(m_trampleVictims.begin());
                // The overshoot is taken off the next victim's start: with a spacing of 45000 and
                // the 64 and 25 above, it begins at 44961.
                if (!m_trampleVictims.empty())
                    m_dashThreshold = m_dashSpacing - (near - m_dashThreshold);
            }
        }
        return 0;
    }
    // Victims the dash did not strike on the way are struck on arrival, with hit kind 0 and no
    // hurt animation. Each is removed before its strike, so the empty test is true for the last
    // one alone and only that one asks for the tile.
    while (!m_trampleVictims.empty()) {
        CMapSprite* victim = m_trampleVictims.front();
        m_trampleVictims.erase(m_trampleVictims.begin());
        StrikeVictim(victim, 0, false, m_trampleVictims.empty());
    }
    SetAnimationAction(0);
    // Puts the unit on the landing tile even when no strike has moved it there. The pointer is
    // cleared afterwards, so a further call to Dash would finish at once.
    SetTile(m_trampleTile->column, m_trampleTile->row);
    m_trampleTile = nullptr;
    return Finish(*this);
}
