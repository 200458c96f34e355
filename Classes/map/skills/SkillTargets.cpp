/*
 * Selects the units a skill works on and does the small sums for move points and further actions.
 * The selectors return lists of their own, so callers can draw from them or attach buffs while
 * walking them.
 */
#include "map/skills/SkillTargets.h"

#include "common/GameRandom.h"
#include "map/BattleMapCore.h"
#include "map/buff/CControlBuffs.h"

#include <algorithm>
#include <cmath>

bool IsFightingUnit(const CMapSprite& unit)
{
    return unit.m_armyClass >= 1 && unit.m_armyClass <= 4;
}

std::vector<CMapSprite*> FightingAllies(const CMapSprite& unit)
{
    return unit.CollectUnits(1, 1);
}

std::vector<CMapSprite*> FightingEnemies(const CMapSprite& unit)
{
    return unit.CollectUnits(0, 0);
}

std::vector<CMapSprite*> PickRandomUnits(std::vector<CMapSprite*> candidates, double limit)
{
    std::vector<CMapSprite*> picked;
    // The size is taken before any draw, because erasing shrinks the list. Two candidates with
    // limit 2.5 give two picks, and no unit is drawn twice.
    const double n = static_cast<double>(candidates.size());
    for (int i = 0; i < std::min(limit, n); ++i) {
        const auto at = candidates.begin() + randomBelow(static_cast<int>(candidates.size()));
        picked.push_back(*at);
        candidates.erase(at);
    }
    return picked;
}

void GroundFightingEnemies(const CMapSprite& unit)
{
    for (CMapSprite* enemy : FightingEnemies(unit))
        if (!enemy->HasBuff(kBuffGrounded) && !enemy->IsImmuneToControl())
            (new CGroundedBuff(enemy->m_tileManager))->Attach(enemy);
}

int MovePointShare(int movePoints, double factor)
{
    const double m = movePoints;
    // 10 points at factor 1.25 give 2 (2.5 truncated); at factor 0.5 they give -5.
    return static_cast<int>(std::trunc(m * factor - m));
}

void GrantExtraActions(CMapSprite& unit, double count)
{
    // A count of 2 sets the counter of a unit that has acted to 1, replacing its old value, but
    // raises an unacted unit's counter from 1 to 3.
    if (unit.m_acted) {
        unit.ResetTint();
        unit.m_skillCounter = static_cast<int>(std::trunc(count - 1));
    } else {
        unit.m_skillCounter = static_cast<int>(std::trunc(unit.m_skillCounter + count));
    }
}
