/*
 * Checks column 825 of a colour record, which names the owning camp but also claims a list table
 * for the editor as a side effect. The name appears only once that table carries user data; until
 * then the text is empty.
 */
#include <gtest/gtest.h>

#include "../CellTextCases.h"
#include "../ListTestSupport.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/RecordCellText.h"
#include "world/CCamp.h"

namespace {

using namespace celltexts;

class EditorCellTextTest : public ListTest {};

TEST_F(EditorCellTextTest, ColourOwnerReservesTheEditorTable)
{
    CCamp owner;
    TCampColourRecord colour{5, {1, 2, 3}, 0, 0, &owner};
    // A closed table is free: the owner column claims it for the editor.
    CGameElementList* city = CGameElementList::getCityList();
    ASSERT_NE(city, nullptr);
    city->closeList();
    ASSERT_EQ(city->getOwnerKey(), 0);
    EXPECT_EQ(cell(&colour, 825), "") << "the editor has not put its context on the table";
    EXPECT_EQ(city->getOwnerKey(), CGameElementList::kEditorKey);
    // Still one table: the closed one was claimed and no second was made. The next test starts
    // with an empty pool, where the same call has to create one.
    EXPECT_EQ(CGameElementList::pool().size(), 1u);
    int context = 0;
    city->setUserData(&context);
    char name[256];
    EXPECT_EQ(cell(&colour, 825), owner.getName(name, sizeof name));
    colour.camp = nullptr;
    EXPECT_EQ(cell(&colour, 825), "---");
    city->setUserData(nullptr);
}

TEST_F(EditorCellTextTest, ColourOwnerMakesATableWhenNoneIsFree)
{
    CCamp owner;
    TCampColourRecord colour{5, {1, 2, 3}, 0, 0, &owner};
    ASSERT_TRUE(CGameElementList::pool().empty());
    EXPECT_EQ(cell(&colour, 825), "");
    ASSERT_EQ(CGameElementList::pool().size(), 1u);
    EXPECT_EQ(CGameElementList::pool().front()->getOwnerKey(), CGameElementList::kEditorKey);
}

} // namespace
