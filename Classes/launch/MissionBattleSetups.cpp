/*
 * Passes the dispatch screen's battle requests on to the launch module's functions and its shared
 * battle setup, where side A is the player's and side B the enemy's.
 */
#include "launch/MissionBattleSetups.h"

#include "city/MilitaryLinks.h"
#include "launch/BattleSetup.h"
#include "launch/BattleTestSetup.h"
#include "launch/CSection.h"

namespace {

class StartupMissionBattles final : public militaryui::IMissionBattles {
public:
    // Any mode other than 4 loads the custom battle.
    bool loadMissionSetup(int mode) override { return mode == 4 ? loadAnniversaryBattle() : loadCustomBattle(); }
    bool loadIndexedSetup(int index) override { return selectBattlefieldMap(index); }
    // Returns a copy, so changing it leaves the setup as it was.
    std::vector<battleArmy> enemyArmies() override { return battleSetup().sideB; }
    void setPlayerArmies(const std::vector<battleArmy>& armies) override { battleSetup().sideA = armies; }
    void setBattleTestSetup(int online, int secondValue, int ownKind, int ownPosition, int enemyKind, int enemyPosition,
                            std::uint32_t seed, int idType, int returnFlag) override
    {
        ::setBattleTestSetup(online, secondValue, ownKind, ownPosition, enemyKind, enemyPosition, seed, idType,
                             returnFlag);
    }
    // The leading :: is needed here and in setBattleTestSetup: without it the method would call
    // itself endlessly.
    void changeSection(int kind) override { ::changeSection(kind); }
};

} // namespace

militaryui::IMissionBattles& startupMissionBattles()
{
    static StartupMissionBattles battles;
    return battles;
}
