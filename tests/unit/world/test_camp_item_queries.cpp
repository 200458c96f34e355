#include "WorldFixture.h"

#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/StoreItemLinks.h"
#include "world/TechnologyTable.h"

#include <map>

namespace {

// Items are only ever handled by pointer here, so plain records stand in for them.
struct FakeItem {
    int id;
    int itemClass;
};

class FakeItemLinks : public IStoreItemLinks {
public:
    int itemId(const CGameItem* item) override { return fake(item)->id; }
    int itemClass(const CGameItem* item) override { return fake(item)->itemClass; }

private:
    static const FakeItem* fake(const CGameItem* item) { return reinterpret_cast<const FakeItem*>(item); }
};

CGameItem* asItem(FakeItem& item)
{
    return reinterpret_cast<CGameItem*>(&item);
}

class CampItemQueriesTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        m_previous = setStoreItemLinks(&m_links);
    }
    void TearDown() override
    {
        setStoreItemLinks(m_previous);
        CTechnologyTable::getInstance()->setRows(m_savedTechs);
        WorldFixture::TearDown();
    }

    FakeItemLinks m_links;
    IStoreItemLinks* m_previous = nullptr;
    std::vector<TTechnology> m_savedTechs;
};

TEST_F(CampItemQueriesTest, StorehouseCountsByIdInstanceAndClass)
{
    FakeItem sword{40, 2}, secondSword{40, 2}, seal{100001, 11}, stranger{7, 3};
    CCamp* c = camp(1);
    c->getItemList() = {{asItem(sword), 3}, {asItem(secondSword), 2}, {asItem(seal), 1}};
    EXPECT_EQ(c->getItemCount(40), 3) << "the first line of that id";
    EXPECT_EQ(c->getItemCount(41), 0);
    EXPECT_EQ(c->getItemCountOf(asItem(secondSword)), 2);
    EXPECT_EQ(c->getItemCountOf(asItem(stranger)), 0);
    EXPECT_EQ(c->getItemCountOf(nullptr), 0);
    EXPECT_EQ(c->getTotalStoredItems(), 6);
    EXPECT_TRUE(c->hasItemOfClass(11));
    EXPECT_FALSE(c->hasItemOfClass(3));
}

TEST_F(CampItemQueriesTest, DistinctItemsCoverStorehouseAndOfficersOnce)
{
    FakeItem a{1, 0}, b{2, 0}, c{3, 0}, aAgain{1, 0};
    CCamp* owner = camp(0);
    owner->getItemList() = {{asItem(a), 4}};
    officer(1)->item[0] = asItem(b);
    officer(2)->extitem[2] = asItem(c);
    leader(0)->item[5] = asItem(aAgain); // same id as a stored one
    EXPECT_EQ(owner->countDistinctItems(), 3);
    officer(1)->item[0] = nullptr;
    officer(2)->extitem[2] = nullptr;
    leader(0)->item[5] = nullptr;
    EXPECT_EQ(owner->countDistinctItems(), 1);
}

TEST_F(CampItemQueriesTest, AllTechsResearchedLooksOnlyAtOpenedTechnologies)
{
    CTechnologyTable* table = CTechnologyTable::getInstance();
    std::vector<TTechnology> rows(3);
    rows[0].ID = 5, rows[0].NoOpen = 1;
    rows[1].ID = 9, rows[1].NoOpen = 0; // never opened: not needed
    rows[2].ID = 81, rows[2].NoOpen = 1;
    table->setRows(rows);
    CCamp* c = camp(2);
    EXPECT_FALSE(c->allTechsResearched());
    c->setTech(5, 1);
    EXPECT_FALSE(c->allTechsResearched());
    c->setTech(81, 1);
    EXPECT_TRUE(c->allTechsResearched());
}

} // namespace
