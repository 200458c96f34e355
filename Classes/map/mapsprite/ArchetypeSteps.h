#pragma once

// What the archetypes' attack routines share: their waits on the game clock and on animations, the blow and
// counter-blow amounts of the battle formulas, the enemy trap found on the target tile, the wall-top geometry,
// the stone throw from a wall top and the wait of a flying arrow. Each routine keeps its phase in the unit's
// step and answers 3 when finished (step back at 0).

#include "map/BattleMapCore.h"

class CMapEffectSprite;
class CTrapBuff;

namespace archetype {

constexpr int kDone = 3;

// Battle speed 1 (or no battle map): the speech bubbles, voices and longer pauses happen.
bool NormalSpeed();
int BattleSpeed();
void Sleep(CMapSprite& unit, int phase, int milliseconds);
bool Awake(const CMapSprite& unit);
// step 0 and 3.
int Finish(CMapSprite& unit);
// The frame of the running animation in milliseconds at the battle's speed (whole-number divisions).
int FrameMilliseconds(const CMapSprite& unit);

// The unit's general speaks (bubble and voice) at normal speed; then the wait of the phase (at normal speed
// only when quietElsewhere).
void Announce(CMapSprite& unit, int bubble, int voice, int phase, int milliseconds, bool quietElsewhere);
// The blow lands at the target tile: an enemy trap there is found, then the target answers (bubble 8018 and
// voice 69) and the routine waits 100 ms in the phase. False without a target (the routine ends).
bool TargetAnswers(CMapSprite& unit, int phase);
// Battle sound 18 on a target holding ground, else the unit's hit sound of the animation.
void HitSound(const CMapSprite& unit, const CMapSprite* target, int animation);
// A hidden unit's strike costs the target the loss in morale (the loss tells itself in the log).
void AmbushMorale(CMapSprite& target, int loss);

// The blow of damage kind k on the unit's target (ranged r, hidden h, factor f; 0 none).
int Hurt(CMapSprite& unit, int kind, int ranged, int hidden, float factor);
// What the unit's target strikes back with (reduced r).
int Counter(CMapSprite& unit, int reduced);
bool HoldsGround(const CMapSprite* unit);
bool Hidden(const CMapSprite& unit);
// The target is alive and not in chaos.
bool CanAnswer(const CMapSprite* target);
// The target is alive, not in chaos, the unit was not hidden at the blow and the target can reach the unit.
bool MayStrikeBack(const CMapSprite& unit, const CMapSprite* target, bool hidden);
// The ladder effect of the unit's ladder buff, or null.
CMapEffectSprite* LadderEffect(const CMapSprite& unit);
// The blow's follow-up: a unit holding special skill 100 (or else 165) spreads the damage of its last blow to
// a few other units of the struck unit's side; then the damage is forgotten.
void AfterBlow(CMapSprite& unit, CMapSprite* struck);

// An enemy trap on the target tile is found (message 663) and goes.
void ClearEnemyTrap(CMapSprite& unit, CMapTile* tile);
// The enemy trap on the tile for a unit of the side, or null.
CTrapBuff* EnemyTrap(const CMapTile* tile, int side);
// The trap spotting of a unit: the trap goes, both its generals learn; 655 is logged.
void TrapSpotted(CMapSprite& unit, CTrapBuff& trap);

bool IsWallTop(const CMapTile* tile);
// Manhattan distance after adding 4 to the column and the row of a wall-top tile.
int WallDistance(const CMapTile* a, const CMapTile* b);
// A blow from a wall top down at a ground tile at wall distance 1.
bool IsStoneThrow(const CMapTile* from, const CMapTile* target);

// The melee blow of foot units (lead-in 1,000 ms, battle sound 6, an ambush costs 10 morale logged and 10
// more, skill 12) and of archers (600 ms and the attack sound, the ambush by skill 88, the hurt animation at
// once, skill 92's energy for a kill, the counter blow after it).
int StepMelee(CMapSprite& unit, bool archer);

// The stone throw (routine 23) of foot and bow units: blowSound plays battle sound 53 at the blow.
int StoneAttack(CMapSprite& unit, TWeakLink<CMapEffectSprite>& effect, bool blowSound);

// A hit effect of the file on the tile in the direction, tied to the owner (null none); it is returned.
CMapEffectSprite* HitEffect(const char* file, CMapTile* tile, int direction, CMapSprite* owner);
// Launches an arrow of the file from the unit to the tile, tied to the unit; its landing sets the unit's field
// *phase (a field of the unit) to 2, and does nothing once the unit has gone.
void LaunchArrow(CMapSprite& unit, const char* file, const CMapTile* target, int* phase);

// The boat a unit burns in: a fire ship its own hulk, any other unit its member's boat (32 without one).
int BoatTypeOf(const CMapSprite& unit);
// A unit on water that does not burn yet catches fire (logged): its boat burns with its boat type's fire.
void SetBoatOnFire(CMapSprite& boat);

} // namespace archetype
