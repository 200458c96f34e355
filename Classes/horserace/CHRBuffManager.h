#pragma once

#include "horserace/HRRaceObjects.h"

#include <vector>

class CHRBuffBase;
class CHorseRacePlayer;

// The buffs of one race, in creation order. Created on first use; the race deletes it with itself.
class CHRBuffManager : public HRRaceSingleton<CHRBuffManager> {
public:
    virtual ~CHRBuffManager();

    // The new buff's id, or 0 when it was refused or the type is unknown (there is no type 5).
    int AddBuff(CHorseRacePlayer* rider, int hostile, const char* name, int type, int value, float duration);
    // Steps every buff; the ones that run out are ended and deleted.
    void Update(float dt);
    void Clear();
    void RemoveRiderBuffs(CHorseRacePlayer* rider);
    void ClearHostileBuffs(CHorseRacePlayer* rider);
    // 1 when a buff of the id was found and removed (0 is never an id).
    int RemoveBuff(int id);
    // Gives the rider to a new buff, with its full initial duration, for each hostile buff of the rider from.
    void CopyHostileBuffs(CHorseRacePlayer* from, CHorseRacePlayer* to);
    int HasBuff(int id) const;

    const std::vector<CHRBuffBase*>& buffs() const { return m_buffs; }

private:
    friend class HRRaceSingleton<CHRBuffManager>;
    CHRBuffManager() = default;

    std::vector<CHRBuffBase*> m_buffs;
};
