// A player opens the desk's News and each of its tables of camps, persons, armies, technologies, offices,
// marching forces, army types, engines and skills, and goes through their tabs, then the desk's Pleas: each column
// carries its caption within its button, every cell's text stays inside its row, and a table wider than its frame
// brings its last column in by its arrows, a whole column a press, with no column drawn cut at its side.
#include "JourneyHarness.h"

#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"

#include "2d/CCLabel.h"
#include "2d/CCNode.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

bool shown(const cocos2d::Node* node)
{
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

bool holds(const cocos2d::Rect& outer, const cocos2d::Rect& inner)
{
    constexpr float kSlack = 1.f;
    return inner.getMinX() >= outer.getMinX() - kSlack && inner.getMaxX() <= outer.getMaxX() + kSlack &&
           inner.getMinY() >= outer.getMinY() - kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}

// Every shown column caption is a text of its own, drawn within its button.
void expectCaptions(journey::Journey& j, CGameElementList* table, const std::string& where)
{
    const ColumnGroup* group = table->currentColumnGroup();
    ASSERT_NE(group, nullptr) << where;
    for (int i = 0; i < group->count && i < CGameElementList::kHeaderCount; ++i) {
        cocos2d::ui::Button* button = table->getHeaderButton(i);
        ASSERT_NE(button, nullptr) << where;
        const cocos2d::Rect box = j.windowRect(button);
        // Captions scrolled out of the header's frame are not drawn.
        if (!shown(button) || box.getMinX() >= journey::Journey::kWindowWidth)
            continue;
        SCOPED_TRACE(where + ", column " + std::to_string(group->columns[i]));
        EXPECT_FALSE(journey::Journey::textOf(button).empty()) << "the column has no caption";
        if (cocos2d::Label* title = button->getTitleRenderer()) {
            EXPECT_LE(title->getContentSize().width * title->getScale(), button->getContentSize().width)
                << "\"" << journey::Journey::textOf(button) << "\" runs past its button";
        }
    }
}

// Every text of a shown row lies inside the row.
void expectCellsInsideRows(journey::Journey& j, CGameElementList* table, const std::string& where)
{
    cocos2d::Node* rows = table->getInnerList()->getRowsNode();
    ASSERT_NE(rows, nullptr) << where;
    int checked = 0;
    for (cocos2d::Node* row : rows->getChildren()) {
        if (!shown(row))
            continue;
        const cocos2d::Rect rowBox = j.windowRect(row);
        std::function<void(cocos2d::Node*)> walk = [&](cocos2d::Node* node) {
            for (cocos2d::Node* child : node->getChildren()) {
                if (!child->isVisible())
                    continue;
                if (auto* label = dynamic_cast<cocos2d::Label*>(child); label && !label->getString().empty()) {
                    ++checked;
                    // The columns past the row's right end are clipped until the player scrolls to them:
                    // a text keeps to its row's height and to its column's width.
                    const cocos2d::Rect box = j.windowRect(label);
                    EXPECT_TRUE(holds(cocos2d::Rect(box.getMinX(), rowBox.getMinY(), box.size.width, rowBox.size.height),
                                      box))
                        << where << ": \"" << label->getString() << "\" runs above or below its row";
                    EXPECT_LE(label->getContentSize().width * label->getScale(), label->getMaxLineWidth() + 1.f)
                        << where << ": \"" << label->getString() << "\" is wider than its column";
                }
                walk(child);
            }
        };
        walk(row);
    }
    EXPECT_GT(checked, 0) << where << ": no cell text was drawn";
}

// Every text a tab shows: its caption, wherever the tab keeps it.
void tabTexts(const cocos2d::Node* node, std::vector<std::string>& out)
{
    for (const cocos2d::Node* child : node->getChildren()) {
        if (const auto* text = dynamic_cast<const cocos2d::ui::Text*>(child))
            out.push_back(text->getString());
        tabTexts(child, out);
    }
}

// A table whose columns run past its right edge shows the right arrow; pressed until it goes, it brings the
// last column wholly into the header's frame, and the left arrow takes the columns back to the start.
void expectLastColumnReachable(journey::Journey& j, CGameElementList* table, const std::string& where)
{
    const ColumnGroup* group = table->currentColumnGroup();
    ASSERT_NE(group, nullptr) << where;
    cocos2d::ui::Button* last = table->getHeaderButton(group->count - 1);
    const cocos2d::Node* frame = table->getHeaderNode()->getParent();
    ASSERT_TRUE(last && frame) << where;
    cocos2d::ui::Button* right = table->getColumnArrow(true);
    cocos2d::ui::Button* left = table->getColumnArrow(false);
    const bool overflows = j.windowRect(last).getMaxX() > j.windowRect(frame).getMaxX() + 1.f;
    EXPECT_EQ(shown(right), overflows) << where << ": the right arrow";
    EXPECT_FALSE(shown(left)) << where << ": the left arrow before any scroll";
    if (!overflows)
        return;
    for (int k = 0; k < group->count && shown(right); ++k)
        ASSERT_TRUE(j.press(right, where + " columns right"));
    EXPECT_FALSE(shown(right)) << where << ": the columns never reach their end";
    EXPECT_LE(j.windowRect(last).getMaxX(), j.windowRect(frame).getMaxX() + 1.f)
        << where << ": the last column stays cut at the right edge";
    EXPECT_LE(j.windowRect(right).getMaxX(), float(journey::Journey::kWindowWidth)) << where;
    ASSERT_TRUE(shown(left)) << where;
    for (int k = 0; k < group->count && shown(left); ++k)
        ASSERT_TRUE(j.press(left, where + " columns left"));
    EXPECT_FLOAT_EQ(table->getHeaderNode()->getPositionX(), 0.f) << where;
}

struct NewsTable {
    int item;         // the News menu's entry
    const char* name; // for messages and shots
    bool rows;        // whether the sample campaign's first month fills it
    bool everyTab = true; // false: the first tab only (the long tables)
};

} // namespace

TEST(Journey, TheNewsTablesCaptionEveryColumnAndKeepTheirCellsInTheirRows)
{
    journey::Journey j("news_tables");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    const NewsTable tables[] = {
        {1, "camps", true, false}, {2, "persons", true, false},
        {5, "garrisons", true}, {6, "technologies", true}, {7, "offices", true},
        {9, "marching forces", false}, {10, "army types", true}, {11, "engines", true},
        {14, "skills", true},
    };
    for (const NewsTable& t : tables) {
        SCOPED_TRACE(t.name);
        ASSERT_TRUE(j.pressText("News", std::string("news for ") + t.name));
        ASSERT_TRUE(j.pressPath("qingbao_ui/2000/2/" + std::to_string(t.item), t.name));
        auto* table = dynamic_cast<CGameElementList*>(j.topScreen());
        ASSERT_NE(table, nullptr) << "the top screen is " << j.topScreenName();
        const int tabs = t.everyTab ? static_cast<int>(table->getColumnGroups().size()) : 1;
        ASSERT_GT(tabs, 0);
        for (int tab = 0; tab < tabs; ++tab) {
            const std::string where = std::string(t.name) + " tab " + std::to_string(tab);
            if (tab > 0) {
                ASSERT_TRUE(j.press(table->getTab(tab), where));
            }
            EXPECT_EQ(table->getCurrentGroup(), tab) << where;
            // "---" marks an empty cell: a tab captioned so would read as a page of nothing.
            std::vector<std::string> captions;
            tabTexts(table->getTab(tab), captions);
            for (const std::string& caption : captions)
                EXPECT_NE(caption, "---") << where;
            expectCaptions(j, table, where);
            expectLastColumnReachable(j, table, where);
            if (t.item == 2 && tab == 0) {
                // The persons' overview has more columns than the window is wide, even at their texts' widths:
                // a sideways drag over the rows brings the last one in.
                const ColumnGroup* group = table->currentColumnGroup();
                ASSERT_NE(group, nullptr);
                cocos2d::ui::Button* last = table->getHeaderButton(group->count - 1);
                ASSERT_NE(last, nullptr);
                const cocos2d::Rect body = j.windowRect(table->getInnerList());
                const float before = j.windowRect(last).getMaxX();
                ASSERT_GT(before, body.getMaxX()) << "the sample table fits: the drag checks nothing";
                const int y = int(body.getMidY());
                j.drag({int(body.getMaxX()) - 60, y}, {int(body.getMinX()) + 60, y}, where + " dragged sideways");
                EXPECT_LE(j.windowRect(last).getMaxX(), body.getMaxX()) << "the last column comes into the view";
                EXPECT_EQ(j.topScreen(), table) << "the drag opened the row it began on: " << j.topScreenName();
                // A short drag back moves the columns by less than one: they stay where a column starts at
                // the view's left, none of them drawn cut (the screen check reads every column).
                j.drag({int(body.getMidX()), y}, {int(body.getMidX()) + 40, y}, where + " dragged a little back");
                const float offset = table->getHeaderNode()->getPositionX();
                EXPECT_FLOAT_EQ(table->nearestColumnStop(offset), offset) << "the columns stopped mid-column";
            }
            if (t.rows)
                expectCellsInsideRows(j, table, where);
        }
        if (t.item == 14) {
            // The skill table's first row: the first skill by its name, its value and what it does.
            EXPECT_NE(j.findText("Shock charge", table), nullptr) << "the first skill's name is not drawn";
            EXPECT_NE(j.findText("Drives the horse straight into the enemy's line.", table), nullptr);
        }
        ASSERT_TRUE(j.press(table->getCancelButton(), std::string("close ") + t.name));
        EXPECT_EQ(j.topScreenName(), "CMainUI");
    }
    // The desk's Pleas: the capital's officers in the persons' columns, which run past the frame as theirs do.
    ASSERT_TRUE(j.pressText("Pleas", "pleas"));
    auto* pleas = dynamic_cast<CGameElementList*>(j.topScreen());
    ASSERT_NE(pleas, nullptr) << "the top screen is " << j.topScreenName();
    expectCaptions(j, pleas, "pleas");
    expectLastColumnReachable(j, pleas, "pleas");
    expectCellsInsideRows(j, pleas, "pleas");
    ASSERT_TRUE(j.press(pleas->getCancelButton(), "close pleas"));
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    EXPECT_EQ(j.missingTexts(), 0u);
}
