#pragma once

// What the skills that strike enemies share: the victims around the caster, the wiped-out step, the army type
// that resists control, the control buffs a victim may take, the hurt animation and the general's skill a
// strike may change for good.

#include "map/buff/CControlBuffs.h"

#include <vector>

class CMapSprite;

// The fighting enemies of the caster standing on the tiles within the radius of its tile, in the order of the
// layer's tiles.
std::vector<CMapSprite*> EnemiesWithin(const CMapSprite& caster, double radius);
// A defeated victim leaves the map and counts in the layer's wiped-out tally; true when it did (the victim is
// then off the map and gets nothing more).
bool WipeOutIfDefeated(CMapSprite& victim);
// A victim of army type 8 resists control buffs: it floats skill text 52. True when it resisted.
bool ResistsControl(CMapSprite& victim);
// The victim starts its hurt animation.
void PlayHurt(CMapSprite& victim);

// A new control buff of the type unless the victim is frantic, already carries the excluded buff type or is
// immune to control.
template <class Buff> void AddControlBuff(CMapSprite& victim, int excludedType)
{
    if (victim.HasBuff(kBuffFrantic) || victim.HasBuff(excludedType) || victim.IsImmuneToControl())
        return;
    (new Buff(victim.m_tileManager))->Attach(&victim);
}

// The unit's main general casts the id from now on, in this battle and the later ones: his campaign record
// keeps it, and so does the save.
void SetGeneralSpecialSkill(CMapSprite& unit, int id);
