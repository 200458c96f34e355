#include "MainScreenFixture.h"

#include "world/CCampManager.h"

namespace {

using mainscreentest::MainScreenTest;

// Fills every stored set with a general of the campaign and marks it used.
void storeSets(CGeneral* general)
{
    CCampManager* camps = CCampManager::getInstance();
    for (int slot = 0; slot < CCampaignCounters::kStorageSlots; ++slot)
        for (StoredArmy& army : camps->troopStorageSlot(slot).armies) {
            army.general0 = general;
            army.number = 300;
            army.used = 1;
        }
}

void expectSetsEmpty()
{
    const CCampManager* camps = CCampManager::getInstance();
    for (int slot = 0; slot < CCampaignCounters::kStorageSlots; ++slot)
        for (const StoredArmy& army : camps->troopStorageSlot(slot).armies) {
            EXPECT_EQ(army.general0, nullptr) << "slot " << slot;
            EXPECT_EQ(army.number, 0) << "slot " << slot;
            EXPECT_EQ(army.used, -1) << "slot " << slot;
        }
}

TEST_F(MainScreenTest, TeardownEmptiesTheStoredSetsAndTheNextDeskIsFresh)
{
    storeSets(leader(0));
    CMainUI::clearGameState();
    expectSetsEmpty();
    EXPECT_EQ(CMainUI::existing(), nullptr);
    // The records go after the sets: nothing is left that names a general of the old campaign.
    CCampManager::getInstance()->clearAll();
    desk = CMainUI::getInstance();
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(CMainUI::existing(), desk);
}

TEST_F(MainScreenTest, TeardownWithoutADeskStillEmptiesTheStoredSets)
{
    CMainUI::clearGameState();
    ASSERT_EQ(CMainUI::existing(), nullptr);
    storeSets(leader(1));
    CMainUI::clearGameState();
    expectSetsEmpty();
}

} // namespace
