#pragma once

// The use of a general's special skill by its unit: the cry, the skill sound, the casting animation and the
// inspiration effect over a few frames (CMapSprite::RunSkillSequence, map/mapsprite/CMapSpriteSkillUse.cpp),
// then the cast below, which the unit reaches through the battle layer (IBattleLayer::CastUnitSkill).

class CMapSprite;
class CSpecialSkill;

// The cast itself: a fighting enemy holding skill 81 (the first in the layer's list) loses it and nothing is
// made; otherwise the skill of the main general is made and activated. A recast object that its unit did not
// keep gives back its held change and is deleted. Answers the kept object, or null.
CSpecialSkill* CastSpecialSkill(CMapSprite& unit);
