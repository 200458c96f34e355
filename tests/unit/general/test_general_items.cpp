/*
 * Exercises what happens to a general when items, offices, notoriety or prestige change: his
 * abilities, health, loyalty, relation to his leader and the place where a replaced item ends up.
 * Most tests take an officer from the world fixture, hand him items made on the spot and compare
 * against worked totals. Camp 0 is the player's and camp 1 the computer's, and several rules
 * differ between them. Made items belong to the test while generals and storehouses keep plain
 * pointers to them, so many tests empty slots and lists before they end.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "common/OfficialManager.h"
#include "general/AbilityStepTable.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CSpecialAttributeManager.h"
#include "platform/CPlatformSdk.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/GameSettings.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// A made item that names no definition: type, class, level and first effect as given.
std::unique_ptr<CGameItem> makeItem(int id, int type, int itemClass, int level, int effectKind = 0, int effectValue = 0)
{
    // Effects lie in one array of two halves: the kind of row n at n and its value at kRows + n.
    // Abilities use the same layout. The item is not entered in the item manager, so the caller is
    // its only owner.
    auto item = std::make_unique<CGameItem>();
    item->id = id;
    item->isnew = 1;
    item->etype = type;
    item->itemclass = itemClass;
    item->level = level;
    item->effect[0] = effectKind;
    item->effect[CGameItem::kRows] = effectValue;
    return item;
}

// One experience step for every base value, for one test.
class UniformStepTable {
public:
    // The constructor copies the current steps before overwriting them, and the destructor puts
    // them back, so the object has to live as long as the test needs the even steps. With step 20,
    // 45 points of experience become 2 trained points and 5 left over.
    explicit UniformStepTable(int step) : _saved(CAbilityStepTable::instance().steps())
    {
        CAbilityStepTable::instance().setSteps(std::vector<int>(CAbilityStepTable::kSize, step));
        CCampManager::getInstance()->setSetting(kGameGeneralGrown, 2);
    }
    ~UniformStepTable() { CAbilityStepTable::instance().setSteps(_saved); }

private:
    std::vector<int> _saved;
};

// Returns the stack size for this very instance, compared by pointer, or 0 if the storehouse has
// none.
int storedCount(CCamp* camp, const CGameItem* item)
{
    for (const CampItemEntry& entry : camp->getItemList())
        if (entry.item == item)
            return entry.count;
    return 0;
}

class GeneralItems : public WorldFixture {
protected:
    // An officer of the player's camp (camp 0) in city 2, with relation 0 to the leader (general 1).
    CGeneral* playerOfficer()
    {
        CGeneral* g = general(200);
        city(2)->addOfficer(g);
        // Set after joining the city, so each test starts from a loyalty of exactly 50.
        g->loyalty = 50;
        return g;
    }
    // An officer of the computer's camp 1 in city 3.
    CGeneral* computerOfficer()
    {
        CGeneral* g = general(201);
        city(3)->addOfficer(g);
        g->loyalty = 50;
        return g;
    }
};

TEST_F(GeneralItems, EquipmentBonusCountsTheFirstThreeRows)
{
    auto sword = makeItem(100001, 5, 1, 1);
    sword->ability[0] = 4;
    sword->ability[CGameItem::kRows + 0] = 4;
    sword->ability[3] = 4; // the fourth row does not count
    sword->ability[CGameItem::kRows + 3] = 9;
    COfficial office;
    office.Ability2 = 4;
    office.Ability2Value = 2;
    CGeneral* g = general(202);
    g->ability[4] = 70;
    g->dynamicability[4] = 5;
    g->official = &office;
    g->item[0] = sword.get();
    EXPECT_EQ(g->getEquipmentAbilityBonus(4), 4);
    // 70 base + 5 trained + 2 from the office + 4 from the sword = 81; counting the fourth row
    // would give 90.
    EXPECT_EQ(g->getAbility(4), 81);
    g->item[0] = nullptr;
}

TEST_F(GeneralItems, ReceiveItemFirstEffectKindTable)
{
    UniformStepTable steps(20);
    struct Case {
        int kind, value, health;
        int wantHealth;
        int ability = -1, abilityExp = 0; // ability experience after (trained part from 20 a point)
        int skill = -1;
        int lifetime = 0;
    };
    // Medicines set health to 0 up to a limit: kind 11 cures 3 but not 4, kind 12 cures 6 but not
    // 7. Kind 13 also adds its value to the lifetime. In the rows here the ability is the kind
    // less 57 (86 gives 29) and the skill is the kind less 88 (95 gives 7). Kind 40 changes
    // nothing.
    const Case cases[] = {
        {7, 0, 14, 0},
        {7, 0, 3, 3},
        {11, 0, 3, 0},
        {11, 0, 4, 4},
        {12, 0, 6, 0},
        {12, 0, 7, 7},
        {13, 5, 12, 0, -1, 0, -1, 5},
        {57, 45, 0, 0, 0, 5},
        {86, 10, 0, 0, 29, 10},
        {88, 0, 0, 0, -1, 0, 0},
        {95, 0, 0, 0, -1, 0, 7},
        {106, 0, 0, 0, -1, 0, 18},
        {40, 9, 2, 2},
    };
    for (const Case& c : cases) {
        CGeneral* g = computerOfficer();
        g->health = c.health;
        // Above the 51 that a book sets, so the row for kind 95 shows the level going down.
        g->skill[7] = 60;
        auto used = makeItem(100002, 0, 0, 1, c.kind, c.value);
        g->receiveItem(used.get(), true);
        EXPECT_EQ(g->health, c.wantHealth) << c.kind;
        if (c.ability >= 0) {
            // Rebuilds the total gained from both places it is kept: for value 45, 5 left over +
            // 20 * 2 trained.
            EXPECT_EQ(g->abilityexp[c.ability] + 20 * g->dynamicability[c.ability], c.value) << c.kind;
        }
        if (c.skill >= 0) {
            EXPECT_EQ(g->skill[c.skill], 51) << c.kind; // a book sets 51 even over a higher level
        }
        EXPECT_EQ(g->addlifetime, c.lifetime) << c.kind;
        for (CGameItem* slot : g->item)
            EXPECT_EQ(slot, nullptr) << c.kind;
        // computerOfficer() adds the same general to the city on every pass, so he is taken off
        // again to keep him from being listed repeatedly.
        city(3)->getOfficerList().pop_back();
    }
}

TEST_F(GeneralItems, EquippingReturnsTheOldItemToTheStorehouse)
{
    CGeneral* g = computerOfficer();
    g->itemmainweapontype = 5;
    std::fill(std::begin(g->interest), std::end(g->interest), 2);
    auto oldSword = makeItem(100003, 5, 1, 2);
    auto newSword = makeItem(100004, 5, 1, 3);
    // Put straight into the slot, so the old sword never raised his loyalty here; it is still
    // charged for when replaced, giving 50 - 4 + 6 = 52.
    g->item[0] = oldSword.get();
    int before = g->getRelationWithLeader();
    g->receiveItem(newSword.get(), true);
    EXPECT_EQ(g->item[0], newSword.get());
    EXPECT_EQ(storedCount(camp(1), oldSword.get()), 1);
    EXPECT_EQ(g->getRelationWithLeader(), before); // not the player's camp
    EXPECT_EQ(g->loyalty, 50 - 2 * 2 + 3 * 2);     // the old sword's gain taken back, the new one's added
    camp(1)->getItemList().clear();
}

TEST_F(GeneralItems, PlayerOfficerGainsRelationWithHisLeader)
{
    CGeneral* g = playerOfficer();
    auto gem = makeItem(100005, 0, 3, 2);
    g->receiveItem(gem.get(), false);
    EXPECT_GT(g->getRelationWithLeader(), 0);
    EXPECT_GT(g->loyalty, 50);
}

TEST_F(GeneralItems, ReturningExtraItemsTable)
{
    // The leader loses nothing. An officer loses 30 loyalty in both rows, but the relation falls
    // by 50 for class 1 and by 120 for class 11.
    struct Case {
        const char* name;
        bool leader;
        int itemClass;
        int loyalty, relation;
    };
    for (const Case c : {Case{"leader", true, 1, 50, 0}, Case{"officer", false, 1, 20, -50},
                         Case{"officer, class 11", false, 11, 20, -120}}) {
        CGeneral* g = c.leader ? leader(0) : playerOfficer();
        g->loyalty = 50;
        // Both officer rows use the same general, so the relations left by the previous row are
        // cleared first.
        g->cof.clear();
        auto extra = makeItem(100006, 0, c.itemClass, 1);
        g->extitem[0] = extra.get();
        g->returnExtItem();
        EXPECT_EQ(g->extitem[0], nullptr) << c.name;
        EXPECT_EQ(storedCount(camp(0), extra.get()), 1) << c.name;
        EXPECT_EQ(g->loyalty, c.loyalty) << c.name;
        EXPECT_EQ(g->getRelation(1), c.relation) << c.name;
        camp(0)->getItemList().clear();
    }
    CGeneral* g = playerOfficer();
    g->returnExtItem(); // nothing in the slot: nothing changes
    EXPECT_EQ(g->loyalty, 50);
}

TEST_F(GeneralItems, CaptiveKeepsHisLoyaltyWhenStripped)
{
    CGeneral* g = computerOfficer();
    auto sword = makeItem(100007, 5, 1, 3);
    g->item[0] = sword.get();
    // The item goes back to the storehouse as usual; being a captive only spares him the loss of
    // loyalty.
    g->personalstate = CGeneral::kCaptiveInCity;
    g->returnEquipment();
    EXPECT_EQ(g->loyalty, 50);
    EXPECT_EQ(g->item[0], nullptr);
    EXPECT_EQ(storedCount(camp(1), sword.get()), 1);
    camp(1)->getItemList().clear();
}

TEST_F(GeneralItems, WithoutACampHighLevelItemsLeaveTheWorld)
{
    CGameItemManager* items = CGameItemManager::getInstance();
    CGeneral* g = general(203);
    CGameItem* low = items->createImportedItem(TItemTemplate{0, "", "", 1, 1, 19, 0, 7});
    CGameItem* high = items->createImportedItem(TItemTemplate{0, "", "", 1, 1, 20, 0, 8});
    ASSERT_TRUE(low && high);
    // Both ids are noted first because dropEquipment() removes the high item, after which its
    // pointer must not be read. The pair sits on either side of the limit: 19 stays in the map
    // without an owner, 20 goes.
    int lowId = low->id, highId = high->id;
    g->item[3] = low;
    g->item[4] = high;
    g->dropEquipment();
    EXPECT_EQ(items->findItem(lowId), low);
    EXPECT_EQ(low->getOwner(), nullptr);
    EXPECT_EQ(items->findItem(highId), nullptr);
    items->deleteItem(low);
}

TEST_F(GeneralItems, OfficeLevelsMoveTheRelationToTheLeader)
{
    COfficial level3;
    level3.Level = 3;
    level3.Loyalty = 5;
    COfficial level5;
    level5.Level = 5;
    level5.Loyalty = 9;
    CGeneral* g = playerOfficer();
    // Assigned directly to set the starting office without any effect on loyalty or relation; only
    // the setOfficial() call is measured. Loyalty moves by the difference between the offices, 9 -
    // 5 = 4, which makes 54.
    g->official = &level3;
    g->setOfficial(&level5);
    EXPECT_EQ(g->getRelation(1), 16);
    EXPECT_EQ(g->loyalty, 54);
    CGeneral* boss = leader(0);
    boss->official = &level3;
    boss->setOfficial(&level5);
    // A leader has no relation to himself, so his promotion must not create an entry.
    EXPECT_TRUE(boss->cof.empty());
}

TEST_F(GeneralItems, PercentageEffectsAreFractions)
{
    auto a = makeItem(100008, 5, 1, 1, 30, 10);
    auto b = makeItem(100009, 19, 1, 1, 30, 15);
    CGeneral* g = general(204);
    g->item[0] = a.get();
    g->item[3] = b.get();
    // Effects of one kind are summed over the slots and divided by 100: 10 + 15 gives 0.25. A kind
    // that no item has gives 0.
    EXPECT_FLOAT_EQ(g->getEquipmentEffect(30), 0.25f);
    EXPECT_FLOAT_EQ(g->getEquipmentEffect(5), 0.0f);
    g->item[0] = g->item[3] = nullptr;
}

TEST_F(GeneralItems, NotorietyTotalsNeverGoBelowZero)
{
    CSpecialAttributeManager::getInstance()->loadFromText(R"({"rows": [{"ID": 9, "Notoriety": 30}]})");
    CGeneral* g = general(205);
    g->specialattr[0] = 9;
    g->notoriety = 20;
    g->adjustNotoriety(-100);
    // The floor applies to the total, not to his own part. The attribute adds 30, so 20 - 100
    // stops at -30, where the total is 0; adding 5 then starts from -30 and gives -25.
    EXPECT_EQ(g->notoriety, -30);
    EXPECT_EQ(g->getTotalNotoriety(), 0);
    g->adjustNotoriety(5);
    EXPECT_EQ(g->notoriety, -25);
    // The attribute table is shared, so the test row is removed again.
    CSpecialAttributeManager::getInstance()->loadFromText(R"({"rows": []})");
}

// Counts the milestone reports.
class MilestonePlatform : public CPlatformSdk {
public:
    void reportMilestone(int step) override { steps.push_back(step); }
    std::vector<int> steps;
};

TEST_F(GeneralItems, PrestigeMilestoneOnlyForThePlayersLeaderAbove100000)
{
    MilestonePlatform platform;
    CPlatformSdk* previous = CPlatformSdk::setInstance(&platform);
    leader(0)->prestige = 99000;
    // Reaches exactly 100000, which is not yet enough; the next single point crosses the limit and
    // reports step 11.
    leader(0)->addPrestige(1000);
    EXPECT_TRUE(platform.steps.empty());
    leader(0)->addPrestige(1);
    EXPECT_EQ(platform.steps, std::vector<int>{11});
    leader(1)->addPrestige(200000);
    EXPECT_EQ(platform.steps.size(), 1u);
    leader(1)->addPrestige(-500000);
    EXPECT_EQ(leader(1)->prestige, 0);
    // The platform object is local, so the former instance has to be back before it goes out of
    // scope.
    CPlatformSdk::setInstance(previous);
}

TEST_F(GeneralItems, GiftsAreTakenOnlyWhenTheySuitHim)
{
    // An empty slot takes armour of this kind but only his own kind of weapon. A filled slot
    // changes only for his own weapon kind at a higher level, so better armour is refused.
    struct Case {
        const char* name;
        int heldType, heldLevel; // 0: slot empty
        int giftType, giftLevel;
        bool taken;
    };
    for (const Case c :
         {Case{"empty weapon slot, his weapon", 0, 0, 5, 1, true},
          Case{"empty weapon slot, another weapon", 0, 0, 6, 1, false}, Case{"empty armour slot", 0, 0, 19, 1, true},
          Case{"better weapon of his kind", 5, 1, 5, 2, true}, Case{"no better", 5, 2, 5, 2, false},
          Case{"better armour is not his weapon kind", 19, 1, 19, 3, false}}) {
        CGeneral* g = general(206);
        g->itemmainweapontype = 5;
        auto held = makeItem(100010, c.heldType, 1, c.heldLevel);
        auto gift = makeItem(100011, c.giftType, 1, c.giftLevel);
        gift->unique = 1;
        // The gift starts with the leader as owner. Taken, it passes to the officer; refused, it
        // ends with no owner.
        gift->setOwner(leader(0));
        int slot = gift->getEquipSlot();
        if (c.heldType)
            g->item[slot] = held.get();
        g->acceptGiftItem(gift.get());
        EXPECT_EQ(g->item[slot] == gift.get(), c.taken) << c.name;
        EXPECT_EQ(gift->getOwner(), c.taken ? g : nullptr) << c.name;
        g->item[slot] = nullptr;
    }
}

TEST_F(GeneralItems, ExtraSlotsAndMedicine)
{
    CGeneral* g = playerOfficer();
    auto a = makeItem(100012, 0, 2, 1);
    auto b = makeItem(100013, 0, 2, 1);
    auto c = makeItem(100014, 0, 2, 1);
    auto d = makeItem(100015, 0, 2, 1);
    for (CGameItem* i : {a.get(), b.get(), c.get(), d.get()})
        g->giveExtItem(i);
    EXPECT_EQ(g->extitem[2], c.get());
    // The relation rises in the same way, 3 x 50 = 150, since a fourth item finds the three slots
    // full.
    EXPECT_EQ(g->loyalty, 95); // 50 + 3 x 15, the fourth changed nothing
    EXPECT_EQ(g->getRelation(1), 150);
    std::fill(std::begin(g->extitem), std::end(g->extitem), nullptr);

    struct Case {
        int kind, health;
        bool usable;
    };
    // Each medicine works up to its own limit, 3 for kind 11 and 12 for kind 13, and none is
    // usable at health 0, where there is nothing to cure.
    for (const Case m : {Case{11, 3, true}, Case{11, 4, false}, Case{12, 6, true}, Case{13, 12, true},
                         Case{13, 13, false}, Case{7, 14, true}, Case{7, 0, false}, Case{11, 0, false}}) {
        auto medicine = makeItem(100016, 0, 9, 1, m.kind);
        g->health = m.health;
        EXPECT_EQ(g->canUseMedicine(medicine.get()), m.usable) << m.kind << " " << m.health;
    }
    auto sword = makeItem(100017, 5, 1, 1);
    // An item that is not a medicine passes the check, so true alone does not mean that the item
    // heals.
    EXPECT_TRUE(g->canUseMedicine(sword.get()));
}

} // namespace
