#pragma once

#include "map/ArmySetupFile.h"

#include <cstdint>
#include <vector>

// What the dispatch screen reaches of the start-up's battle set-ups and sections for a mission's battle. The
// quiet default reads no set-up and starts nothing; the campaign's services install the start-up's.
namespace militaryui {

class IMissionBattles {
public:
    virtual ~IMissionBattles() = default;
    // Mode 3 reads the custom set-up, mode 4 the anniversary one; false when it cannot be read.
    virtual bool loadMissionSetup(int /*mode*/) { return false; }
    // Entry index of the set-up list becomes the next battle's; false (nothing changed) when the list has no
    // such entry.
    virtual bool loadIndexedSetup(int /*index*/) { return false; }
    // The enemy armies of the set-up loaded last.
    virtual std::vector<battleArmy> enemyArmies() { return {}; }
    // The player's armies of the next battle replace the ones it had.
    virtual void setPlayerArmies(const std::vector<battleArmy>& /*armies*/) {}
    virtual void setBattleTestSetup(int /*online*/, int /*secondValue*/, int /*ownKind*/, int /*ownPosition*/,
                                    int /*enemyKind*/, int /*enemyPosition*/, std::uint32_t /*seed*/, int /*idType*/,
                                    int /*returnFlag*/)
    {
    }
    virtual void changeSection(int /*kind*/) {}
};

// Null puts back the quiet default. The caller keeps ownership and resets before the object goes away.
void setMissionBattles(IMissionBattles* battles);
IMissionBattles& missionBattles();

} // namespace militaryui
