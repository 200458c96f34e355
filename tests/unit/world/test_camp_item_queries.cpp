#include "FakeStoreItems.h"
#include "WorldFixture.h"

#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/StoreItemLinks.h"
#include "world/TechnologyTable.h"

#include <map>

namespace {

class CampItemQueriesTest : public WorldFixture {
protected:
    void TearDown() override
    {
        CTechnologyTable::getInstance()->setRows(m_savedTechs);
        WorldFixture::TearDown();
    }

    // A stand-in item of that id and class.
    CGameItem* item(int id, int itemClass)
    {
        // Every call makes a separate item, even for an id already used, which lets the tests tell
        // identity by id from identity by instance.
        FakeItem& made = m_items.make(id);
        made.itemClass = itemClass;
        return FakeStoreItems::as(made);
    }

    FakeStoreItems m_items;
    std::vector<TTechnology> m_savedTechs;
};

TEST_F(CampItemQueriesTest, StorehouseCountsByIdInstanceAndClass)
{
    CGameItem* sword = item(40, 2);
    CGameItem* secondSword = item(40, 2);
    CGameItem* seal = item(100001, 11);
    CGameItem* stranger = item(7, 3);
    CCamp* c = camp(1);
    // Two lines share id 40, so asking by id gives 3 and not 5, asking by instance gives 2 for the
    // second sword, and the total is 3 + 2 + 1 = 6.
    c->getItemList() = {{sword, 3}, {secondSword, 2}, {seal, 1}};
    EXPECT_EQ(c->getItemCount(40), 3) << "the first line of that id";
    EXPECT_EQ(c->getItemCount(41), 0);
    EXPECT_EQ(c->getItemCountOf(secondSword), 2);
    EXPECT_EQ(c->getItemCountOf(stranger), 0);
    EXPECT_EQ(c->getItemCountOf(nullptr), 0);
    EXPECT_EQ(c->getTotalStoredItems(), 6);
    EXPECT_TRUE(c->hasItemOfClass(11));
    EXPECT_FALSE(c->hasItemOfClass(3));
}

TEST_F(CampItemQueriesTest, DistinctItemsCoverStorehouseAndOfficersOnce)
{
    CGameItem* a = item(1, 0);
    CGameItem* b = item(2, 0);
    CGameItem* c = item(3, 0);
    CGameItem* aAgain = item(1, 0);
    CCamp* owner = camp(0);
    owner->getItemList() = {{a, 4}};
    officer(1)->item[0] = b;
    officer(2)->extitem[2] = c;
    // The ids owned are 1, 2, 3 and 1 again, which makes three; the stored amount of 4 does not
    // matter.
    leader(0)->item[5] = aAgain; // same id as a stored one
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
    // Despite the field's name, 1 marks a technology that counts as opened and 0 one that does
    // not.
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
