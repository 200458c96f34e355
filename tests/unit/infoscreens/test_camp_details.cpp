// The camp details: the list buttons and figures by what the player knows of a camp's capital, the relations
// header that flips its direction while the rows keep the camp manager's order, technologies without a widget,
// and the list button that opens nothing.
#include "../gui/PageFixture.h"

#include "gui/pages/PageOpener.h"
#include "gui/lists/CCampFriendlyList.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/ElementCellText.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/state/CCampDetailUI.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "general/CGeneral.h"
#include "world/TechnologyTable.h"

#include <string>
#include <vector>

namespace {

// Shows the page fixture's camps on the camp details screen and reads back its buttons, texts,
// markup and sort state. Camp 0 is the player's own, and the others reveal as much as the
// intellige of their capital allows. A test first changes camps, cities or tables and then calls
// showCamp with the camps to browse and the one to show, since that call fills the screen.
// Teardown closes the tables, destroys the screen and drops the table pool before the page fixture
// goes.
class CampDetails : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        screen = CCampDetailUI::getInstance();
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override
    {
        for (CGameElementList* table : {CGameElementList::getCityList(), CGameElementList::getMain()})
            if (table)
                table->closeList();
        CCampDetailUI::destroyInstance();
        // The getters above make a table when none is pooled; let them go so none outlives the test.
        CGameElementList::destroyPool();
        PageTest::TearDown();
    }
    std::vector<CCamp*> camps() const { return {camp(0), camp(1), camp(2)}; }
    bool enabled(int tag) const { return screen->listButton(tag)->isEnabled(); }

    CCampDetailUI* screen = nullptr;
};

TEST_F(CampDetails, WhatTheCapitalRevealsDecidesTheListsAndFigures)
{
    struct Case {
        int intelligence;
        std::vector<int> disabled;
        bool figuresHidden;
    };
    // The lists and the figures open at different steps: 1500 frees buttons 1004 and 1005 while
    // the figures stay hidden, 2500 shows the figures but still keeps 1002 and 1003 off, and 3000
    // opens everything.
    const Case cases[] = {
        {0, {1002, 1003, 1004, 1005}, true},
        {1500, {1002, 1003}, true},
        {2500, {1002, 1003}, false},
        {3000, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intelligence);
        camp(1)->getCapital()->intellige = c.intelligence;
        screen->showCamp(camps(), camp(1));
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(screen->shownCamp(), camp(1));
        EXPECT_EQ(screen->currentTab(), CCampDetailUI::kFirstTab);
        for (int tag = CCampDetailUI::kFirstListButton; tag < CCampDetailUI::kFirstListButton + 7; ++tag) {
            // A button missing from disabled must be enabled, so each case pins down the whole bar
            // and not just the buttons that are off.
            const bool off = std::find(c.disabled.begin(), c.disabled.end(), tag) != c.disabled.end();
            EXPECT_EQ(enabled(tag), !off) << "button " << tag;
        }
        // Summary cells 1 and 3: money and food.
        EXPECT_EQ(screen->summaryText(1)->getString() == "***", c.figuresHidden);
        EXPECT_EQ(screen->summaryText(3)->getString() == "***", c.figuresHidden);
        // Closing after each case makes the next showCamp open the screen afresh, and leaves one
        // entry to count for the player's camp below.
        screen->onClose();
        EXPECT_FALSE(screen->isVisible());
    }
    // The player's own camp shows every list, whatever its capital's intelligence.
    camp(0)->getCapital()->intellige = 0;
    screen->showCamp(camps(), camp(0));
    for (int tag = CCampDetailUI::kFirstListButton; tag < CCampDetailUI::kFirstListButton + 7; ++tag)
        EXPECT_TRUE(enabled(tag)) << "button " << tag;
    EXPECT_EQ(openScreenCount(), 1);
    screen->onClose();
    EXPECT_EQ(openScreenCount(), 0);
}

// A camp in a coalition names its target as "against <leader>": that line and the summary's other texts keep
// clear of each other in the cells they stand in.
TEST_F(CampDetails, TheCoalitionsTargetLineKeepsClearOfTheCaptions)
{
    CCampManager* manager = CCampManager::getInstance();
    ASSERT_NE(camp(2)->getLeader(), nullptr);
    // The coalition is set in two places, the camp's target id and the manager's unionmonth; both
    // go back to -1 at the end.
    camp(1)->setUnionTargetId(camp(2)->id);
    manager->unionmonth = 6;
    // At 3000 nothing checked in the intelligence test is hidden, so the texts measured here are
    // the real ones and not "***".
    camp(1)->getCapital()->intellige = 3000;
    screen->showCamp(camps(), camp(1));
    // The target line stands in the last of the summary cells.
    cocos2d::ui::Text* target = screen->summaryText(CCampDetailUI::kSummaryCells - 1);
    ASSERT_NE(target, nullptr);
    char name[128];
    EXPECT_NE(target->getString().find(camp(2)->getLeader()->getFullName(name, sizeof name)), std::string::npos);
    // Turns a node's content size into a rectangle in world coordinates, so that texts and their
    // cell can be compared whatever their own anchors and scales are.
    const auto box = [](const cocos2d::Node* node) {
        const cocos2d::Size size = node->getContentSize();
        return cocos2d::RectApplyAffineTransform(cocos2d::Rect(0, 0, size.width, size.height),
                                                 node->getNodeToWorldAffineTransform());
    };
    cocos2d::Node* cell = target->getParent();
    ASSERT_NE(cell, nullptr);
    const cocos2d::Rect line = box(target);
    for (cocos2d::Node* child : cell->getChildren()) {
        auto* text = dynamic_cast<cocos2d::ui::Text*>(child);
        // Only siblings that hold words count: an empty text draws nothing, so its box may lie
        // under the line.
        if (text != nullptr && text != target && !text->getString().empty()) {
            EXPECT_FALSE(line.intersectsRect(box(text))) << text->getString() << " under " << target->getString();
        }
    }
    EXPECT_LE(line.getMaxX(), box(cell).getMaxX() + 1) << "the line stays in its cell";
    screen->onClose();
    camp(1)->setUnionTargetId(-1);
    manager->unionmonth = -1;
}

TEST_F(CampDetails, TheSameRelationsHeaderTwiceFlipsTheDirectionAndTheRowsKeepTheirOrder)
{
    screen->showCamp(camps(), camp(0));
    screen->selectTab(CCampDetailUI::kFirstTab + 1);
    screen->sortRelations(2);
    // The direction after the first sort is read rather than assumed, because column and direction
    // are remembered by the class and may come from an earlier sort.
    const bool first = CCampDetailUI::rememberedDirection();
    screen->sortRelations(2);
    EXPECT_EQ(CCampDetailUI::rememberedColumn(), 2);
    EXPECT_NE(CCampDetailUI::rememberedDirection(), first);
    screen->sortRelations(3);
    EXPECT_TRUE(CCampDetailUI::rememberedDirection()) << "another column starts anew";
    std::vector<const CCamp*> others;
    // Each pair's second camp is the one the row is about.
    for (const TCampPair& pair : screen->relationsList()->getPairs())
        others.push_back(pair.second);
    std::vector<const CCamp*> expected;
    // The expected rows are the camps in play in the manager's own order without the camp shown,
    // so sorting by columns 2 and 3 has left the rows where they were.
    for (CCamp* c : CCampManager::getInstance()->getCampsInPlay())
        if (c != camp(0))
            expected.push_back(c);
    EXPECT_EQ(others, expected);
    screen->selectTab(CCampDetailUI::kFirstTab);
    EXPECT_FALSE(screen->relationsList()->isVisible());
    screen->onClose();
}

TEST_F(CampDetails, OnlyOpenTechnologiesHaveAWidgetAndButton1001OpensNothing)
{
    // The widgets are read below before any showCamp, so they come from the table as it stands
    // when the screen is built. The screen made in SetUp must therefore go first, and a new one is
    // taken after setRows.
    CCampDetailUI::destroyInstance();
    std::vector<TTechnology> kept;
    for (int id = 1; id <= CTechnologyTable::kMaxId; ++id)
        if (const TTechnology* row = CTechnologyTable::getInstance()->find(id))
            kept.push_back(*row);
    std::vector<TTechnology> rows(3);
    for (int i = 0; i < 3; ++i) {
        rows[static_cast<std::size_t>(i)].ID = i + 1;
        rows[static_cast<std::size_t>(i)].Class = i;
    }
    // Only the value 1 gives a widget: technology 1 has it, while 0 and 2 leave technologies 2 and
    // 3 without one. The check is thus for 1 itself, not for any value other than 0.
    rows[0].NoOpen = 1;
    rows[1].NoOpen = 0;
    rows[2].NoOpen = 2;
    CTechnologyTable::getInstance()->setRows(rows);
    screen = CCampDetailUI::getInstance();
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->technologyWidget(1), nullptr);
    EXPECT_EQ(screen->technologyWidget(2), nullptr);
    EXPECT_EQ(screen->technologyWidget(3), nullptr);
    screen->showCamp(camps(), camp(0));
    // The recorder may already hold calls, so the count is compared with the one before the press
    // rather than with 0.
    const std::size_t calls = pages::recordingOpener().calls().size();
    screen->onListButton(1001);
    EXPECT_EQ(pages::recordingOpener().calls().size(), calls);
    EXPECT_EQ(openScreenCount(), 1) << "no table opened over it";
    // A list that does open: the camp's cities.
    screen->onListButton(1000);
    EXPECT_TRUE(CGameElementList::getCityList()->isOpen());
    screen->onClose();
    CTechnologyTable::getInstance()->setRows(kept);
}

TEST_F(CampDetails, TheBalanceLinesSignTheBalanceAndHideBelowLevelTwoAlsoWithoutACapital)
{
    // Camp 1's cities 3 and 4: 300 taken in and 550 spent last month, food balanced at 0.
    for (CCity* c : {city(3), city(4)})
        c->mmr = c->mme = c->mfr = c->mfe = 0;
    city(3)->mmr = 300;
    // Spending is stored as a negative number, so the balance is a plain sum: 300 + -550 = -250.
    city(3)->mme = -550;
    // Fetches the text for a column of camp 1, so the expected markup follows it instead of
    // repeating figures. The result is copied into a string because the buffer ends with the call,
    // and a null result becomes an empty string.
    auto cell = [this](int column) {
        char buffer[1024] = "";
        const char* words = getElementCellText(camp(1), column, buffer, sizeof buffer, nullptr);
        return std::string(words ? words : "");
    };
    struct Case {
        int intelligence;
        bool known;
    };
    for (const Case& c : {Case{0, false}, Case{1500, false}, Case{2500, true}, Case{3000, true}}) {
        SCOPED_TRACE(c.intelligence);
        camp(1)->getCapital()->intellige = c.intelligence;
        screen->showCamp(camps(), camp(1));
        if (!c.known) {
            // Unknown rows carry no ts attribute; rows 0 and 1 have a second part in brackets, and
            // the others a single one.
            EXPECT_EQ(screen->economyMarkup(0), "<codelist><code >***</code><code >(***)</code></codelist>");
            EXPECT_EQ(screen->economyMarkup(1), "<codelist><code >***</code><code >(***)</code></codelist>");
            for (int n = 2; n < CCampDetailUI::kEconomyLines; ++n)
                EXPECT_EQ(screen->economyMarkup(n), "<codelist><code>***</code></codelist>") << "row " << n;
            continue;
        }
        // The balance of -250 carries its own minus sign and ts 21, while a gain gets a plus sign
        // and ts 18. The amount before the bracket is the cell text of column 313.
        EXPECT_EQ(screen->economyMarkup(0),
                  "<codelist><code>" + cell(313) + "(</code><code ts = \"21\" >-250</code><code>)</code></codelist>");
        EXPECT_EQ(screen->economyMarkup(1),
                  "<codelist><code>" + cell(316) + "(</code><code ts = \"18\" >+0</code><code>)</code></codelist>")
            << "a balance of 0 is a gain";
        EXPECT_EQ(screen->economyMarkup(2), "<codelist><code ts = \"18\">+300</code></codelist>");
        EXPECT_EQ(screen->economyMarkup(4), "<codelist><code ts = \"21\">-550</code></codelist>");
        EXPECT_EQ(screen->economyText(4), "-550");
        // Spending of 0 is written without a sign yet keeps ts 21, unlike the food balance of 0
        // above, which reads +0 with ts 18.
        EXPECT_EQ(screen->economyMarkup(5), "<codelist><code ts = \"21\">0</code></codelist>")
            << "nothing spent is no loss";
    }
    // A camp that lost its capital is known no better than level 0.
    CCity* seat = camp(1)->getCapital();
    camp(1)->setCapital(nullptr);
    // The last case left the capital's intellige at 3000, so only the missing capital can explain
    // the hidden figure.
    EXPECT_EQ(cell(313), "***");
    screen->showCamp(camps(), camp(1));
    EXPECT_EQ(screen->economyMarkup(0), "<codelist><code >***</code><code >(***)</code></codelist>");
    EXPECT_EQ(screen->economyMarkup(5), "<codelist><code>***</code></codelist>");
    // The capital is put back before the fixture is torn down.
    camp(1)->setCapital(seat);
    screen->onClose();
}

TEST_F(CampDetails, TheBoxOfTheTabShownLeavesTheRelationListAsItIs)
{
    screen->showCamp(camps(), camp(0));
    ASSERT_FALSE(screen->getChildren().empty());
    // The first child is the root of the screen's nodes; the panel is looked up in it by tag 553,
    // and the relations box in the panel by tag 101.
    cocos2d::Node* panel = screen->getChildren().at(0)->getChildByTag(553);
    auto* relations = dynamic_cast<cocos2d::ui::CheckBox*>(panel ? panel->getChildByTag(101) : nullptr);
    ASSERT_NE(relations, nullptr);
    tap(relations);
    EXPECT_EQ(screen->currentTab(), CCampDetailUI::kFirstTab + 1);
    ASSERT_EQ(screen->relationsList()->getItemCount(), 2) << "tab 101 fills the list";
    // Emptying the list by hand makes a second filling visible: the count would return to 2 if
    // tapping the current tab filled it again.
    screen->relationsList()->clearItems();
    tap(relations);
    EXPECT_EQ(screen->relationsList()->getItemCount(), 0) << "the tab shown is not filled again";
    // On the second pass the relations tab is entered from the first tab rather than being current
    // already. Either way, leaving it must end with the list empty and hidden.
    for (int tab : {CCampDetailUI::kFirstTab, CCampDetailUI::kFirstTab + 2}) {
        screen->selectTab(CCampDetailUI::kFirstTab + 1);
        screen->selectTab(tab);
        EXPECT_EQ(screen->relationsList()->getItemCount(), 0) << tab;
        EXPECT_FALSE(screen->relationsList()->isVisible()) << tab;
    }
    screen->onClose();
}

} // namespace
