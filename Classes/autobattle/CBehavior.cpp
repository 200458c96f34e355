/*
 * Carries out the turn of a single sprite, either spread over frames or at once. The field calls
 * Begin with the sprite and then Step until it returns kDone, or Resolve once. A unit attacks an
 * enemy in range or walks toward one first, while a weapon shoots at a random enemy. Both ways end
 * in finish(), which marks the sprite as acted, sweeps out the dead and tells the field whether
 * the battle is over. One behaviour object serves many sprites, so Begin must come before each
 * turn.
 */
#include "autobattle/CBehavior.h"

#include "autobattle/CABAtlasTable.h"
#include "autobattle/CABEffects.h"
#include "autobattle/CAnimatedAutoBattleFiled.h"
#include "autobattle/CGridMap.h"
#include "autobattle/CSpriteManager.h"
#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/GlobalNode.h"
#include "common/LanguageManager.h"
#include "general/CArmyUnit.h"
#include "general/CArmyType.h"
#include "general/CGeneral.h"

#include <cstdlib>

namespace kiwa::mebattle {

namespace {

constexpr int kAttackPauseMs = 1000;
constexpr int kShotPauseMs = 650;
constexpr float kArrowSpeed = 600;
constexpr float kProjectileSpeed = 1250;
// Starting value for the shortest path; a path of this many steps or more would not be chosen.
constexpr int kNoPath = 99999;

// Skills by sprite type, six entries picked by group (0, 2 or 4) plus a coin toss.
constexpr int kSkillTable[3][6] = {{0, 0, 1, 1, 6, 6}, {0, 0, 4, 5, 6, 6}, {0, 0, 2, 3, 6, 6}};

int armyClassOf(const CSprite& sprite)
{
    const CArmyUnit* unit = sprite.unit();
    const CArmyType* type = unit ? unit->getArmyType() : nullptr;
    return type ? type->Class : -1;
}

// Weapon sprites are not units: they are neither targets nor counted as friends blocking the way.
bool isUnit(const CSprite* sprite)
{
    return sprite && sprite->kind() != CSprite::kWeaponKind;
}

const char* fullNameOf(const CSprite* sprite, char* buffer, std::size_t size)
{
    // Emptied first, so a null sprite or one without a general yields an empty name and not stale
    // text.
    buffer[0] = '\0';
    if (const CGeneral* general = sprite ? sprite->GetGeneral() : nullptr)
        general->getFullName(buffer, size);
    return buffer;
}

// The arrow atlas's frame pointing from (x0, y0) toward (x1, y1): 0 up, clockwise by eighths; y grows down.
int arrowFrame(float x0, float y0, float x1, float y1)
{
    // Just exactly equal coordinates count as straight. From (0, 0) to (300, -10) the result is 1,
    // the diagonal, although the line is nearly level.
    if (y1 == y0)
        return x1 < x0 ? 6 : 2;
    if (x1 == x0)
        return y1 < y0 ? 0 : 4;
    if (y1 < y0)
        return x1 > x0 ? 1 : 7;
    return x1 > x0 ? 3 : 5;
}

} // namespace

CBehavior::CBehavior(CAnimatedAutoBattleFiled* field) : m_field(field), m_sprites(&field->sprites()) {}

void CBehavior::finish()
{
    if (m_actor) {
        m_actor->setActed(1);
        m_actor->SetHighlight(0);
    }
    // SetOver can set the flag but not clear it, so a later sweep that returns 0 does not reopen a
    // finished battle.
    m_field->SetOver(m_sprites->SweepDead());
}

// ---- the unit's turn

CSpriteBehavior::CSpriteBehavior(CAnimatedAutoBattleFiled* field) : CBehavior(field), m_grid(&field->grid()) {}

void CSpriteBehavior::Begin(CSprite* sprite)
{
    m_actor = sprite;
    m_path.clear();
    m_target = nullptr;
    m_state = 0;
}

// Counts steps along columns and rows without diagonals: (2, 1) to (5, 3) is 5. A diagonal
// neighbour is therefore at distance 2 and is not in melee.
int CSpriteBehavior::Distance(const CSprite& a, const CSprite& b)
{
    return std::abs(a.column() - b.column()) + std::abs(a.row() - b.row());
}

CSprite* CSpriteBehavior::FindTargetInRange() const
{
    if (!m_actor)
        return nullptr;
    // Takes the first match in the order of live(), which need not be the nearest enemy.
    for (CSprite* sprite : m_sprites->live())
        if (isUnit(sprite) && sprite->camp() != m_actor->camp() && Distance(*m_actor, *sprite) <= m_actor->GetAttackRange())
            return sprite;
    return nullptr;
}

// Keeps the shortest path in m_path and returns its enemy; on equal lengths the earlier enemy
// stays. With no path found m_path is left as it was, so the caller clears it beforehand.
CSprite* CSpriteBehavior::searchPaths()
{
    int best = kNoPath;
    CSprite* chosen = nullptr;
    TGridPath path;
    for (CSprite* enemy : m_sprites->live()) {
        if (!isUnit(enemy) || enemy->camp() == m_actor->camp())
            continue;
        path.clear();
        const int n = m_grid->FindPath(m_actor->column(), m_actor->row(), enemy->column(), enemy->row(), path);
        if (n > 0 && n < best) {
            best = n;
            m_path = path;
            chosen = enemy;
        }
    }
    return chosen;
}

CSprite* CSpriteBehavior::FindPathToNearestEnemy()
{
    m_path.clear();
    if (!m_actor)
        return nullptr;
    if (CSprite* enemy = searchPaths())
        return enemy;
    // Friends in the way: look through them, and take only the first step when it is free.
    std::vector<CSprite*> friends;
    for (CSprite* sprite : m_sprites->live())
        if (isUnit(sprite) && sprite->camp() == m_actor->camp())
            friends.push_back(sprite);
    // The friends' cells are opened for this search alone and must be closed again before anything
    // else reads the grid.
    for (CSprite* f : friends)
        m_grid->setCell(f->column(), f->row(), 1);
    CSprite* enemy = searchPaths();
    for (CSprite* f : friends)
        m_grid->setCell(f->column(), f->row(), 0);
    // Tested after the cells are restored, so a friend on the first cell blocks the move. Cells
    // further on may still hold friends, which is why a path of four cells is cut to one.
    if (enemy && !m_path.empty()) {
        if (m_grid->cell(m_path.front().column, m_path.front().row) == 0)
            m_path.clear();
        else
            m_path.resize(1);
    }
    return enemy;
}

void CSpriteBehavior::TrimPath()
{
    const int range = m_actor ? m_actor->GetMoveRange() : 0;
    // Drops cells from the far end, so the walk keeps its beginning: five cells with a range of 2
    // leave the first two.
    while (static_cast<int>(m_path.size()) > range)
        m_path.pop_back();
}

int CSpriteBehavior::Attack(int instant)
{
    // After a walk the target is still null, so the search is repeated from the new cell.
    if (!m_target)
        m_target = FindTargetInRange();
    if (!m_target || !m_actor)
        return 0;
    CSprite& actor = *m_actor;
    CSprite& target = *m_target;
    // Picks the skill group from a roll of 0 to 99. With no bonus, a roll of 60 gives group 2
    // against classes 3 and 19, but group 0 against others, whose limits are 10 and 30 instead of
    // 50 and 70.
    const int r = randomBelow(100);
    const int bonus = getFormationSkillBonus(actor);
    const int targetClass = armyClassOf(target);
    const bool heavy = targetClass == 3 || targetClass == 19;
    int group = 0;
    if (r < (heavy ? 50 : 10))
        group = 4;
    else if (r < bonus + (heavy ? 70 : 30))
        group = 2;
    const int type = actor.type() >= 0 && actor.type() <= 2 ? actor.type() : 0;
    int skill = kSkillTable[type][group + randomBelow(2)];
    // The chosen skill must still pass its own chance; failing that, the attack goes on as skill
    // 0.
    if (randomFloatBelow(1) > actor.GetSkillChance(skill, target))
        skill = 0;
    m_lastSkill = skill;
    float value = actor.CalcSkillDamage(skill, target);
    const int d = Distance(actor, target);
    // Only an adjacent target strikes back, and only against skills 0 to 2. The amount is worked
    // out before the target takes its losses.
    const float counter = d == 1 && skill <= 2 ? actor.CalcCounterDamage(skill, target) : 0;
    int loss = static_cast<int>(value);
    // Against class 3 the value is tripled before it is cut to a whole number, so 12.5 gives 37,
    // not 36. Against class 19 the value is ignored and a fifth of the soldiers fall: 100 lose 20,
    // and 4 lose none.
    if (skill == 5 || skill == 6) {
        if (targetClass == 3)
            loss = static_cast<int>(value * 3);
        else if (targetClass == 19)
            loss = target.GetSoldiers() / 5;
    }
    // Experience and the report use what TakeDamage returns, not the loss asked for.
    const int lost = target.TakeDamage(loss, instant);
    actor.GainExp(lost);
    const int back = actor.TakeDamage(static_cast<int>(counter), instant);
    target.GainExp(back);

    char actorName[256], targetName[256], report[2048];
    const char* format = CLanguageManager::getInstance()->getText(CAnimatedAutoBattleFiled::kAttackText);
    formatTextBlankMissing(report, sizeof report, format ? format : "", fullNameOf(&actor, actorName, sizeof actorName),
                           fullNameOf(&target, targetName, sizeof targetName), lost);
    m_field->Announce(report);
    // An instant attack is still reported in the log, but creates no effects.
    if (instant)
        return 1;
    addAttackEffects(skill);
    return 1;
}

void CSpriteBehavior::addAttackEffects(int skill)
{
    const CSprite& actor = *m_actor;
    const CSprite& target = *m_target;
    if (Distance(actor, target) == 1) {
        m_field->AddEffect(new CABEffectBoom((actor.x() + target.x()) / 2, (actor.y() + target.y()) / 2, kMeleeAtlas));
        // The first frame depends on where the target lies: 0 to the right, 20 to the left, 30
        // above and 10 otherwise. An actor in column 5 striking column 4 passes on 20 and 26.
        int first = 10;
        if (actor.column() < target.column())
            first = 0;
        else if (actor.column() > target.column())
            first = 20;
        else if (actor.y() > target.y())
            first = 30;
        m_field->AddEffect(new CABEffectFrameControl(target.x(), target.y(), kMeleeHitAtlas, first, first + 6, 30));
    } else {
        m_field->AddEffect(new CABEffectTarget(actor.x(), actor.y(), target.x(), target.y(), kArrowAtlas,
                                               arrowFrame(actor.x(), actor.y(), target.x(), target.y()), kArrowSpeed));
        m_field->AddEffect(new CABEffectFrameControl(target.x(), target.y(), kArrowHitAtlas, 0, 20, 20));
    }
    m_field->AddEffect(new CABEffectSkillName(actor.x(), actor.y() + 50, skill, kSkillNameAtlas));
}

// State 0 looks for a target and either attacks at once or sets out, state 1 waits for the walk to
// end, and state 2 holds the pause after an attack. Leaving the switch by break leads to the
// attack below.
int CSpriteBehavior::Step(float)
{
    switch (m_state) {
    case 0:
        m_actor->SetHighlight(1);
        m_target = FindTargetInRange();
        if (!m_target) {
            FindPathToNearestEnemy();
            TrimPath();
            m_actor->SetPath(m_path);
            m_state = 1;
            return kRunning;
        }
        break;
    case 1:
        if (!m_actor->IsIdle())
            return kRunning;
        break;
    case 2:
        if (elapsedMilliseconds() < m_deadline)
            return kRunning;
        // The dead are swept only after the pause, so a killed target stays in the sprite list
        // while the attack is being shown.
        finish();
        m_state = 0;
        return kDone;
    default:
        m_state = 0;
        return kDone;
    }
    if (Attack(0)) {
        m_deadline = elapsedMilliseconds() + kAttackPauseMs;
        m_state = 2;
        return kRunning;
    }
    // Nobody was in reach even after the walk, so the turn ends without a pause.
    finish();
    m_state = 0;
    return kDone;
}

void CSpriteBehavior::Resolve()
{
    if (!m_actor)
        return;
    m_actor->SetHighlight(1);
    m_target = FindTargetInRange();
    if (!m_target) {
        FindPathToNearestEnemy();
        TrimPath();
        // Puts the sprite straight on the path's last cell, where Step would have it walk. The
        // field rebuilds the grid after the turn.
        if (!m_path.empty())
            m_actor->SetGridPos(m_path.back().column, m_path.back().row);
    }
    Attack(1);
    finish();
}

// ---- the weapon's turn

CWeaponBehavior::CWeaponBehavior(CAnimatedAutoBattleFiled* field) : CBehavior(field) {}

void CWeaponBehavior::Begin(CSprite* weapon)
{
    m_actor = weapon;
    m_target = nullptr;
    m_state = 0;
}

// Each living enemy unit is equally likely, whatever its distance. The check for an empty list
// also keeps randomBelow from being called with 0.
CSprite* CWeaponBehavior::PickTarget() const
{
    if (!m_actor)
        return nullptr;
    std::vector<CSprite*> enemies;
    for (CSprite* sprite : m_sprites->live())
        if (isUnit(sprite) && sprite->camp() != m_actor->camp())
            enemies.push_back(sprite);
    if (enemies.empty())
        return nullptr;
    return enemies[static_cast<std::size_t>(randomBelow(static_cast<int>(enemies.size())))];
}

int CWeaponBehavior::Shoot(int instant)
{
    m_instant = instant;
    if (!m_target)
        m_target = PickTarget();
    if (!m_target || !m_actor)
        return 0;
    // The damage falls when the shot is fired, not when the projectile lands; unlike a unit's
    // attack it gives no experience and no report.
    m_target->TakeDamage(static_cast<int>(m_actor->CalcWeaponDamage(*m_target)), instant);
    if (instant)
        return 1;
    const CSprite& weapon = *m_actor;
    const CSprite& target = *m_target;
    const bool fromRight = weapon.x() > target.x();
    const char* picture = kArrowAtlas;
    int frame = fromRight ? 6 : 2;
    // Remembers which hit effect Step shows later; types other than 4, 5 and 6 keep the arrow and
    // its impact.
    m_impact = 3;
    switch (weapon.type()) {
    case 4: picture = kStoneAtlas; frame = 0; m_impact = 4; break;
    case 5: picture = kBoltAtlas; frame = fromRight ? 1 : 5; m_impact = 5; break;
    case 6: picture = kStoneAtlas; frame = 0; m_impact = 6; break;
    default: break;
    }
    m_field->AddEffect(new CABEffectTarget(weapon.x(), weapon.y(), target.x(), target.y(), picture, frame,
                                           kProjectileSpeed));
    return 1;
}

int CWeaponBehavior::Step(float)
{
    if (m_state == 0) {
        m_actor->SetHighlight(1);
        m_target = PickTarget();
        if (!Shoot(0)) {
            finish();
            return kDone;
        }
        m_deadline = elapsedMilliseconds() + kShotPauseMs;
        m_state = 2;
        return kRunning;
    }
    if (m_state == 2) {
        if (elapsedMilliseconds() < m_deadline)
            return kRunning;
        if (!m_instant && m_target) {
            struct Impact {
                const char* atlas;
                int frames;
            };
            static constexpr Impact kImpacts[] = {
                {kArrowHitAtlas, 20}, {kThunderHitAtlas, 40}, {kBoltHitAtlas, 22}, {kStoneHitAtlas, 41}};
            // Shifts the impact number to an index: 5 picks entry 2, the bolt with 22 frames. A
            // number outside 3..6 falls back to the arrow.
            const Impact& hit = kImpacts[m_impact >= 3 && m_impact <= 6 ? m_impact - 3 : 0];
            m_field->AddEffect(new CABEffectFrameControl(m_target->x(), m_target->y(), hit.atlas, 0, hit.frames,
                                                         static_cast<float>(hit.frames)));
        }
        // Comes after the hit effect, because the sweep may remove the target whose position was
        // just read.
        finish();
    }
    m_state = 0;
    return kDone;
}

void CWeaponBehavior::Resolve()
{
    if (!m_actor)
        return;
    m_actor->SetHighlight(1);
    m_target = PickTarget();
    // The result is not needed: with or without a target, the weapon's turn is used up.
    Shoot(1);
    finish();
}

} // namespace kiwa::mebattle
