#include "RulesFixture.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "game/ItemRewards.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CItemManager.h"
#include "general/ItemStoreLinks.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Definitions for the suit table and one summoning card whose first effect value names general 30.
constexpr const char* kDefinitions = R"({"items": [{"ID": 92020, "Class": 12, "Type": 50, "EffectParam": 30}]})";
constexpr const char* kSets = R"({"sets": []})";
constexpr const char* kSuits = R"({"cp": [{"m_nID": 11, "m_nForce": 1, "m_nSuitequip": "501,502,0,0,"},
  {"m_nID": 12, "m_nForce": 1, "m_nSuitequip": "503,0,0,0,"}]})";

class ItemRewardsTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        installItemStoreLinks(); // another test may have left a stand-in
        // The first use loads the shipped tables and their instances; the test's own replace them.
        CItemManager::getInstance();
        CGameItemManager::getInstance()->releaseAll();
        ASSERT_TRUE(CItemManager::getInstance()->loadItemsFromText(kDefinitions, kSets, kSuits));
        leader(0)->loyalty = 100;
        officer(1)->loyalty = 100;
        officer(2)->loyalty = 100;
    }
    void TearDown() override
    {
        camp(0)->getItemList().clear();
        CGameItemManager::getInstance()->releaseAll();
        RulesFixture::TearDown();
    }

    // A custom item of the class, type and level, put into the player's storehouse.
    CGameItem* stored(int id, int itemClass, int type, int level, int count = 1)
    {
        auto item = std::make_unique<CGameItem>();
        item->id = id;
        item->isnew = 1;
        item->itemclass = itemClass;
        item->etype = type;
        item->level = level;
        m_items.push_back(std::move(item));
        camp(0)->addItem(m_items.back().get(), count);
        return m_items.back().get();
    }
    // The language text filled in as the report fills it.
    template <class Arg> static std::string text(int id, const Arg& arg)
    {
        char line[kFormatBufferSize];
        if constexpr (std::is_same_v<Arg, std::string>)
            return formatText(line, sizeof line, CLanguageManager::getInstance()->getText(id), arg.c_str());
        else
            return formatText(line, sizeof line, CLanguageManager::getInstance()->getText(id), arg);
    }
    static std::string fullName(const CGeneral* g)
    {
        char name[256];
        return g->getFullName(name, sizeof name);
    }

    std::vector<std::unique_ptr<CGameItem>> m_items;
};

TEST_F(ItemRewardsTest, EmptyStorehouseRewardsNobodyAndLeavesTheBuffer)
{
    officer(1)->loyalty = 20;
    std::string out = "untouched";
    EXPECT_EQ(rewardDisloyalOfficers(out), 0);
    EXPECT_EQ(out, "untouched");
}

TEST_F(ItemRewardsTest, LeastLoyalFirstTreasuresOnlyAndTheRelationCountsTwice)
{
    CGeneral* a = officer(1); // loyalty 60, likes class 4 items (interest 2)
    CGeneral* b = officer(2); // loyalty 40, likes class 2 items (interest 0)
    a->loyalty = 60;
    a->interest[2] = 2;
    b->loyalty = 40;
    b->interest[0] = 3;
    b->interest[2] = 2;
    CGameItem* prized = stored(100001, 11, 28, 5); // class 11: never a reward
    CGameItem* blade = stored(100002, 2, 5, 5);    // type 5: not a treasure
    CGameItem* vase = stored(100003, 2, 28, 2);
    CGameItem* jade = stored(100004, 4, 36, 1);

    std::string out;
    EXPECT_EQ(rewardDisloyalOfficers(out), 1);
    // b goes first: the vase (loyalty +6), then the jade (+2); a finds nothing left.
    EXPECT_EQ(b->loyalty, 40 + 6 + 2);
    EXPECT_EQ(a->loyalty, 60);
    // Hand-over gains int((2 x 7 + 1) x 1.5) = 22 and int((1 x 5 + 1) x 1.5) = 9, each counted twice.
    EXPECT_EQ(b->getRelation(leader(0)->getId()), 2 * (22 + 9));
    EXPECT_EQ(camp(0)->getItemCountOf(vase), 0);
    EXPECT_EQ(camp(0)->getItemCountOf(jade), 0);
    EXPECT_EQ(camp(0)->getItemCountOf(prized), 1);
    EXPECT_EQ(camp(0)->getItemCountOf(blade), 1);
    EXPECT_EQ(out, text(8870, fullName(b)));
}

TEST_F(ItemRewardsTest, ReportNamesTwoAndCountsTheRest)
{
    CGeneral* extra = fresh(40);
    city(1)->addOfficer(extra);
    const std::vector<CGeneral*> officers = {officer(1), officer(2), extra};
    // Each likes one class only (5, 6, 7 appeal to interests 5, 4, 6), so each takes one piece.
    const int classes[] = {5, 6, 7}, interests[] = {5, 4, 6};
    for (std::size_t k = 0; k < officers.size(); ++k) {
        officers[k]->loyalty = 10 + static_cast<int>(k);
        officers[k]->interest[interests[k]] = 1;
        stored(100010 + static_cast<int>(k), classes[k], 29, 1);
    }
    std::string out;
    EXPECT_EQ(rewardDisloyalOfficers(out), 3);
    EXPECT_EQ(out, text(8870, fullName(officer(1)) + ", " + fullName(officer(2))) + text(8472, 3));
}

TEST_F(ItemRewardsTest, SuitPiecesGoToTheirOfficers)
{
    CGeneral* a = officer(1);
    CGeneral* b = officer(2);
    std::fill(std::begin(a->item), std::end(a->item), nullptr);
    stored(501, 2, 28, 1);
    stored(502, 2, 28, 1);
    stored(999, 2, 28, 1);
    EXPECT_EQ(equipSuitItems(0), 1); // officer 12's piece 503 is not stored
    EXPECT_EQ(camp(0)->getItemCount(501), 0);
    EXPECT_EQ(camp(0)->getItemCount(502), 0);
    EXPECT_EQ(camp(0)->getItemCount(999), 1);
    EXPECT_GT(a->loyalty, 0);
    (void)b;
}

TEST_F(ItemRewardsTest, SummoningCardBringsItsGeneralIntoThePlayersCapital)
{
    CGeneral* g = general(30);
    g->birth = 20; // stored as an age until summoned
    auto card = std::make_unique<CGameItem>();
    card->id = card->modeid = 92020;
    const CampItemEntry entry{card.get(), 1};

    EXPECT_EQ(getSummonCardGeneral(92020), g);
    EXPECT_EQ(getSummonCardGeneral(92021), nullptr); // no definition
    ASSERT_EQ(summonCardGeneral(&entry), g);
    EXPECT_EQ(g->getBirthYear(), 180);
    EXPECT_EQ(g->deathyear, 279);
    EXPECT_EQ(g->debutyear, 200);
    EXPECT_EQ(g->getEntryYear(), 200);
    EXPECT_EQ(g->getHealthState(), 0);
    EXPECT_EQ(g->getCity(), city(1));
    EXPECT_EQ(std::count(city(1)->officers.begin(), city(1)->officers.end(), g), 1);

    // Summoned again while he serves: nothing changes.
    EXPECT_EQ(summonCardGeneral(&entry), nullptr);
    EXPECT_EQ(g->getBirthYear(), 180);
    EXPECT_EQ(std::count(city(1)->officers.begin(), city(1)->officers.end(), g), 1);
    EXPECT_EQ(summonCardGeneral(nullptr), nullptr);
}

} // namespace
