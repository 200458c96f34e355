#pragma once

// The short ways the battle's actions show what they do: a hit or skill effect on a tile, an arrow or stone in
// flight, a number or a skill name floating up from a unit, the marker over the unit an action aims at. Each
// takes its object from the map object pool and hands it to the current battle layer; outside a battle (no
// layer) nothing is shown and null is answered.

#include "map/CMapEffectSprite.h"

class CBomoEffect;
class CParabloaobjectManager;

// Plays the effect file once on the tile (CBomoEffect::ShowOnTile), tied to the unit that causes or
// receives it (null for none).
CBomoEffect* PlayTileEffect(const CMapTile* tile, const char* file, CMapSprite* owner);
// Flies an arrow (the arrow files) or a stone (any other file) from one tile to another, tied to the shooter;
// onArrive runs once when it lands (not when the battle ends first).
CParabloaobjectManager* LaunchProjectile(const char* file, const CMapTile* from, const CMapTile* to,
                                         CMapSprite* shooter, CMapEffectSprite::FinishCallback onArrive);
// Whether a file flies as an arrow.
bool IsArrowFile(const char* file);

// A number rising from the unit: mode 0 a loss, 1 a critical loss (both in the damage layout), 2 a gain
// (gain layout). Nothing while the unit cannot be seen.
void FloatNumberOver(const CMapSprite* unit, int value, int mode);
// A skill name (index 0..205) or equipment-skill name (0..12) rising 50 pixels above the unit.
void FloatSkillNameOver(const CMapSprite* unit, int index);
void FloatEquipmentNameOver(const CMapSprite* unit, int index);
