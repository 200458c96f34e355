/*
 * Each play method turns the unit's state into a sound entry and plays it, a negative entry
 * meaning silence. All but the move sound go through playOnce.
 */
#include "map/BattleMapCore.h"
#include "map/BattleSounds.h"

// The unit's sounds: the table's entry its army type, boat and current action choose.

namespace {

int boatTypeOf(const CMapSprite& unit)
{
    return unit.m_member ? unit.m_member->getBoatType() : 0;
}

void playOnce(int entry)
{
    if (entry >= 0)
        playBattleSound(entry, 0);
}

} // namespace

void CMapSprite::PlayAttackSound(int kind) const
{
    playOnce(attackSoundEntry(m_actionKind, m_armyType, kind));
}

void CMapSprite::PlayHitSound(int kind) const
{
    playOnce(hitSoundEntry(m_actionKind, m_armyType, kind));
}

void CMapSprite::PlayActionSound() const
{
    playOnce(actionSoundEntry(m_actionKind));
}

void CMapSprite::PlaySelectSound() const
{
    playOnce(selectSoundEntry(m_onBoat != 0, boatTypeOf(*this), m_armyType));
}

void CMapSprite::PlayDeathSound() const
{
    playOnce(deathSoundEntry(m_onBoat != 0, boatTypeOf(*this), m_armyType));
}

// The entry is remembered only after a sound has been started; a unit without one leaves
// m_moveSoundId as it was.
void CMapSprite::PlayMoveSound()
{
    const int entry = moveSoundEntry(m_onBoat != 0, boatTypeOf(*this), m_armyType);
    if (entry < 0)
        return;
    playBattleSound(entry, 1);
    m_moveSoundId = entry;
}
