#pragma once

// When a computer unit casts its main general's special skill on itself: by the skill's type, the battle
// round and, for the special troops' skills, the unit's soldiers. Those generals walk through a chain of
// skills as their troops shrink, each stage cast once a battle: the routine rewrites the general's skill
// number (which stays with him after the battle and in the save) and keeps the chains' once-only flags.

class CMapSprite;

// The once-only flags of the skill chains, one battle long (cleared at the battle's set-up).
struct TSkillChainFlags {
    int F49 = 0;
    int A50 = 0, A51 = 0, A52 = 0, A53 = 0;
    int B112 = 0, B113 = 0, B114 = 0;
    int C116 = 0, C117 = 0, C118 = 0;
    int E120 = 0, E121 = 0, E122 = 0;
    int F123 = 0, F124 = 0, F125 = 0, F126 = 0;
};

// Yes or no for the unit on the battle layer bound to the AI (CBattleGlobal); may change the general's skill
// number and the flags. No without a bound layer, a member, a skill or its record.
bool ShouldCastSpecialSkill(CMapSprite& unit);
// From round 3: a usable skill of type 2, 5, 12, 14, 28, 36, 44 or 56 with an enemy near. Nothing calls it.
bool ShouldCastSkillNearEnemy(CMapSprite& unit);
// A unit of another side (neutral ones never count), not a machine, at most n columns and n rows away.
bool HasEnemyWithin(const CMapSprite& unit, int n);
