/*
 * Returns the campaign counters to their defaults, or empties the troop storage alone.
 */
#include "world/CampaignCounters.h"

#include <algorithm>

void CCampaignCounters::reset()
{
    // Carries each army's `used` across the whole-object assignment below, which would otherwise
    // put it back to -1.
    TroopStorageSlot storage[kStorageSlots];
    for (int slot = 0; slot < kStorageSlots; ++slot)
        for (int army = 0; army < kStoredArmies; ++army)
            storage[slot].armies[army].used = troopStorage[slot].armies[army].used;
    *this = CCampaignCounters{};
    std::copy(std::begin(storage), std::end(storage), std::begin(troopStorage));
}

void CCampaignCounters::clearTroopStorage()
{
    std::fill(std::begin(troopStorage), std::end(troopStorage), TroopStorageSlot{});
}
