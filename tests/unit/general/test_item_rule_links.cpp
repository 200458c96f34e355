#include "WorldFixture.h"

#include "duel/DuelRound.h"
#include "game/DiplomacyChances.h"
#include "game/TournamentRules.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CItemManager.h"
#include "game/ItemRuleLinks.h"
#include "general/ItemStoreLinks.h"
#include "launch/CampaignServices.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <memory>
#include <vector>

namespace {

// The eight tournament prizes and one priced item (made at load, as ids below 80,000 are).
constexpr const char* kDefinitions = R"({"items": [{"ID": 7, "Class": 2, "Type": 5, "Level": 2, "Price": 800},
  {"ID": 90130}, {"ID": 90131}, {"ID": 90132}, {"ID": 90133}, {"ID": 90134}, {"ID": 90135}, {"ID": 90136},
  {"ID": 90137}]})";

class ItemRuleLinksTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        installItemStoreLinks();
        // The first use loads the shipped tables and their instances; the test's own replace them.
        CItemManager::getInstance();
        CGameItemManager::getInstance()->releaseAll();
        ASSERT_TRUE(CItemManager::getInstance()->loadItemsFromText(kDefinitions, R"({"sets": []})", R"({"cp": []})"));
    }
    void TearDown() override
    {
        for (int index = 0; index < kCampCount; ++index)
            camp(index)->getItemList().clear();
        CGameItemManager::getInstance()->releaseAll();
        WorldFixture::TearDown();
    }

    static std::unique_ptr<CGameItem> gear(int level)
    {
        auto item = std::make_unique<CGameItem>();
        item->id = 100000 + level;
        item->isnew = 1;
        item->level = level;
        return item;
    }
};

// The start-up installs them with the campaign's services; tests that swap one put them back with the installer.
TEST_F(ItemRuleLinksTest, InstalledWithTheCampaignServices)
{
    setItemPriceLookup(nullptr);
    setDuelGearReader(nullptr);
    setTournamentPrizeGiver(nullptr);
    installCampaignServices(CampaignFront::Headless);
    CGeneral* envoy = officer(1);
    // Eight pieces at 800 add (8 x 800) >> 3 = 800 to the money offered.
    EXPECT_FLOAT_EQ(getDiplomaticGiftGain(envoy, camp(1), 0, 0, 7, 8), getDiplomaticGiftGain(envoy, camp(1), 800, 0, 0, 0));
    EXPECT_FLOAT_EQ(getDiplomaticGiftGain(envoy, camp(1), 0, 0, 99, 8), getDiplomaticGiftGain(envoy, camp(1), 0, 0, 0, 0));

    CGeneral* fighter = general(50);
    auto weapon = gear(5);
    auto armour = gear(3);
    fighter->item[1] = weapon.get();
    fighter->item[2] = armour.get();
    const DuelFighter read = duelFighterOf(fighter);
    EXPECT_EQ(read.weaponLevel, 5);
    EXPECT_EQ(read.armourLevel, 3);
    fighter->item[1] = fighter->item[2] = nullptr;
    EXPECT_EQ(duelFighterOf(fighter).weaponLevel, 0);
    // The headless services are this test's only: left installed, their silent sound would mute the next
    // test's music and their battle rounds would date its battles.
    removeCampaignServices();
    installItemStoreLinks();
    installItemRuleLinks();
}

// The horse helps a fleeing duellist away and the armour holds off blows: each is read from the slot the item
// table wears it in (a horse in slot 3, armour in slot 2), never the one from the other's slot.
TEST_F(ItemRuleLinksTest, TheDuelReadsTheHorseFromTheHorseSlotAndTheArmourFromTheArmourSlot)
{
    installItemRuleLinks();
    ASSERT_EQ(CGameItem::slotOfType(CGameItem::kHorseType), 3);
    ASSERT_EQ(CGameItem::slotOfType(CGameItem::kArmourType), 2);
    CGeneral* fighter = general(50);
    struct Case {
        int weapon, armour, horse; // levels in slots 1, 2 and 3; 0 leaves the slot empty
    };
    for (const Case c : {Case{4, 2, 7}, Case{0, 6, 0}, Case{0, 0, 5}, Case{3, 0, 0}}) {
        std::vector<std::unique_ptr<CGameItem>> worn;
        const int levels[3] = {c.weapon, c.armour, c.horse};
        for (int slot = 1; slot <= 3; ++slot) {
            fighter->item[slot] = nullptr;
            if (levels[slot - 1] > 0) {
                worn.push_back(gear(levels[slot - 1]));
                fighter->item[slot] = worn.back().get();
            }
        }
        const DuelFighter read = duelFighterOf(fighter);
        EXPECT_EQ(read.weaponLevel, c.weapon) << c.weapon << "/" << c.armour << "/" << c.horse;
        EXPECT_EQ(read.armourLevel, c.armour) << c.weapon << "/" << c.armour << "/" << c.horse;
        EXPECT_EQ(read.horseLevel, c.horse) << c.weapon << "/" << c.armour << "/" << c.horse;
        for (int slot = 1; slot <= 3; ++slot)
            fighter->item[slot] = nullptr;
    }
}

TEST_F(ItemRuleLinksTest, TheTournamentPrizeLandsInAFinalistsStorehouse)
{
    installItemRuleLinks();
    std::vector<CGeneral*> entrants;
    for (int index = 0; index < kCampCount; ++index)
        entrants.push_back(leader(index));
    for (int id = 1; id <= kCityCount; ++id)
        entrants.push_back(officer(id));
    // Two more, so the second bracket has a winner of its own.
    for (int id : {61, 62}) {
        entrants.push_back(general(id));
        city(5)->addOfficer(entrants.back());
    }
    const CGeneral* winner = runTournament(entrants);
    ASSERT_NE(winner, nullptr);
    int prizes = 0;
    for (int index = 0; index < kCampCount; ++index)
        for (const CampItemEntry& entry : camp(index)->getItemList()) {
            EXPECT_GE(entry.item->modeid, 90130);
            EXPECT_LE(entry.item->modeid, 90137);
            prizes += entry.count;
        }
    EXPECT_EQ(prizes, 1);
}

TEST_F(ItemRuleLinksTest, LevelValue)
{
    struct Case {
        int id, level, value;
    };
    for (const Case c : {Case{100, 1, 1}, Case{100, 4, 10}, Case{100, 10, 50}, Case{100, 0, 0}, Case{100, -1, 0},
                         Case{426, 2, 1000}}) {
        CGameItem item;
        item.id = c.id;
        item.level = c.level;
        EXPECT_EQ(item.getLevelValue(), c.value) << c.id << " level " << c.level;
    }
}

} // namespace
