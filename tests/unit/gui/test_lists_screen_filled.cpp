/*
 * Runs the same checks on two lists whose rows are filled by the screen that owns them. Each case
 * supplies a maker function and the expected name of the template's root node, and the fixture
 * holds the list made from it. Items go in through show, the list makes rows from its template and
 * calls rowFill, if set, to write them, and the tests then read the cells back. To cover another
 * list of this kind, add an entry to the table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ListTestSupport.h"
#include "gui/lists/CScreenRowList.h"
#include "gui/lists/CSellItemList.h"
#include "gui/lists/CSellItemList2.h"
#include "gui/lists/ListRowCells.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

struct ScreenListCase {
    const char* name;
    const char* templateRoot;
    // A plain function pointer, so the lambdas in the table may capture nothing and must return
    // exactly CScreenRowList*, which is why they spell out their return type.
    CScreenRowList* (*make)(int x, int y, int width, int height);
};

const ScreenListCase kLists[] = {
    {"SellItem", "sellItemList",
     [](int x, int y, int w, int h) -> CScreenRowList* { return CSellItemList::create(x, y, w, h, nullptr); }},
    {"SellItem2", "sellItemList_2",
     [](int x, int y, int w, int h) -> CScreenRowList* { return CSellItemList2::create(x, y, w, h, nullptr); }},
};

class ScreenFilledListTest : public ListTest, public ::testing::WithParamInterface<ScreenListCase> {
protected:
    // Tall enough to show all three test rows at the base cell size.
    static constexpr int kWidth = 760;
    // Three rows of 161 take 483, so none of them needs scrolling to be shown.
    static constexpr int kHeight = 600;

    void SetUp() override
    {
        ListTest::SetUp();
        list = GetParam().make(0, 0, kWidth, kHeight);
        ASSERT_NE(list, nullptr);
        // The test holds its own reference, so the list stays alive across frames until TearDown
        // releases it.
        list->retain();
    }

    void TearDown() override
    {
        // The list is null when making it failed, since TearDown runs even after a failed
        // assertion in SetUp.
        if (list != nullptr)
            list->release();
        ListTest::TearDown();
    }

    // The vector lives only for this call; the pointers in it lead to `elements`, which last as
    // long as the fixture.
    void show(std::vector<void*> items) { list->setItems(TGameListItems{&items, 1, nullptr, nullptr, false}); }

    Node* rowTemplate() const { return static_cast<Node*>(list->getRowTemplate()); }

    CScreenRowList* list = nullptr;
    // Element i holds 7 + i, so a cell's text tells which element it was filled from.
    int elements[3] = {7, 8, 9};
};

TEST_P(ScreenFilledListTest, CreatesWithItsRowTemplateAtTheBaseCellSize)
{
    ASSERT_NE(list->getTemplateRoot(), nullptr) << "the row template file loads";
    EXPECT_EQ(list->getTemplateRoot()->getName(), GetParam().templateRoot);
    ASSERT_NE(rowTemplate(), nullptr);
    EXPECT_NE(dynamic_cast<ui::Text*>(rowTemplate()->getChildByTag(CScreenRowList::kNameCell)), nullptr);
    EXPECT_NE(dynamic_cast<ui::Text*>(rowTemplate()->getChildByTag(CScreenRowList::kValueCell)), nullptr);
    EXPECT_EQ(list->getCellSize().width, 744.f);
    EXPECT_EQ(list->getCellSize().height, 161.f);
    EXPECT_EQ(list->getExpandButton(), nullptr) << "made without a parent: no header buttons";
    EXPECT_EQ(list->getFilterBar(), nullptr);
}

TEST_P(ScreenFilledListTest, HandsEachShownRowToTheScreenWithItsElement)
{
    struct Call {
        void* element;
        Node* row;
        std::ptrdiff_t cells;
    };
    std::vector<Call> calls;
    // Records the arguments for the checks below and writes the number into the row, so both the
    // call and its visible result can be tested.
    list->rowFill = [&](void* element, Node* row, const Vector<Node*>& children) {
        calls.push_back(Call{element, row, children.size()});
        setCellText(row->getChildByTag(CScreenRowList::kValueCell), std::to_string(*static_cast<int*>(element)));
    };
    show({&elements[0], &elements[1], &elements[2]});

    ASSERT_FALSE(calls.empty());
    // A row's tag is its index in the list. Every recorded call is checked and their number is
    // left open, so filling a row more than once is allowed.
    for (const Call& call : calls) {
        ASSERT_NE(call.row, nullptr);
        int index = call.row->getTag();
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        EXPECT_EQ(call.element, &elements[index]) << "row " << index << " gets its own element";
        EXPECT_EQ(call.cells, std::ptrdiff_t(call.row->getChildren().size())) << "with the row's own cells";
    }
    // Reads the shown cells again, which would reveal a row written by a call meant for another
    // one: the texts must be 7, 8 and 9.
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(getCellText(shownCell(list, index, CScreenRowList::kValueCell)), std::to_string(7 + index))
            << "row " << index << " shows what the screen wrote";
    }
}

TEST_P(ScreenFilledListTest, WithoutACallbackRowsStayAsTheTemplateMadeThem)
{
    Node* tmpl = rowTemplate();
    ASSERT_NE(tmpl, nullptr);
    // Written before the items are given, so that rows made from the template carry this text.
    setCellText(tmpl->getChildByTag(CScreenRowList::kNameCell), "from the template");
    show({&elements[0], &elements[1]});

    for (int index = 0; index < 2; ++index) {
        Node* row = shownRow(list, index);
        ASSERT_NE(row, nullptr) << "row " << index;
        // With rowFill unset, both cells must keep the template's text and stay visible, not be
        // cleared or hidden.
        for (int tag : {CScreenRowList::kNameCell, CScreenRowList::kValueCell}) {
            Node* cell = row->getChildByTag(tag);
            ASSERT_NE(cell, nullptr) << "row " << index << " cell " << tag;
            EXPECT_EQ(getCellText(cell), getCellText(tmpl->getChildByTag(tag))) << "row " << index << " cell " << tag;
            EXPECT_TRUE(cell->isVisible());
        }
    }
}

// The case name becomes the end of the test name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Lists, ScreenFilledListTest, ::testing::ValuesIn(kLists),
                         [](const ::testing::TestParamInfo<ScreenListCase>& info) { return info.param.name; });

} // namespace
