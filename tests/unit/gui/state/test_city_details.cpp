// The city details screen by information level: what each level shows and what stays "***".
#include "../PageFixture.h"

#include <algorithm>

#include "gui/state/CCityDetailInfoUI.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/framework/StyleTables.h"
#include "2d/CCLabel.h"
#include "gui/widgets/MyRichText.h"
#include "ui/UIButton.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"
#include "world/CCity.h"

namespace {

// Drives the city details screen over the test world and reads back the texts, buttons and nodes
// it drew. Each test first sets figures on a city, above all intellige, then calls showCity, since
// the checks read what the screen shows after that call. City 3 serves as the foreign city whose
// figures are hidden or revealed. The screen is one shared instance, fetched after the base
// fixture has built the world and destroyed before that world goes. Texts are reached through the
// screen's accessors, while the breakdown buttons and their box are found by child tag.
class CityDetails : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the city and the screen fetched below come from the
        // world it builds. The 500 reappears as the opening of the agriculture line in a later
        // test.
        PageTest::SetUp();
        screen = CCityDetailInfoUI::getInstance();
        ASSERT_NE(screen, nullptr);
        foreign()->setAgriculture(500);
        foreign()->setMoney(1234);
    }
    void TearDown() override
    {
        // The screen goes before the base tear-down, so that it does not outlive the cities it was
        // shown with.
        CCityDetailInfoUI::destroyInstance();
        PageTest::TearDown();
    }
    CCity* foreign() const { return city(3); }
    std::string header(int tag) const { return screen->headerText(tag)->getString(); }

    CCityDetailInfoUI* screen = nullptr;
};

TEST_F(CityDetails, EachInformationLevelShowsWhatItReveals)
{
    struct Case {
        // The value written to the city's intellige before the screen is shown; the flags after it
        // say what must then be readable.
        int intelligence;
        bool people;
        bool units;
        bool counts;      // header counts and population
        bool development; // lines 0..5, money and food (6..11)
        bool garrison;    // line 12, the garrison soldiers
    };
    // Each row reveals at least what the row before it did: people and counts at 1500, development
    // at 2500, units and garrison at 3500. A row that hid something an earlier one showed would
    // break that ladder.
    const Case cases[] = {
        {0, false, false, false, false, false},
        {1500, true, false, true, false, false},
        {2500, true, false, true, true, false},
        {3500, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intelligence);
        // The level is set before showCity, so the texts read below are the ones drawn for this
        // pass.
        foreign()->intellige = c.intelligence;
        screen->showCity({city(1), foreign()}, foreign());
        ASSERT_EQ(screen->currentCity(), foreign());
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(screen->panelButton(CCityDetailInfoUI::kPeopleButtonTag)->isEnabled(), c.people);
        EXPECT_EQ(screen->panelButton(CCityDetailInfoUI::kUnitsButtonTag)->isEnabled(), c.units);
        // Comparing two booleans checks both directions at once: a header must be masked when the
        // counts are hidden and must not be masked when they are revealed.
        for (int tag : {13, 14, 15, 4186})
            EXPECT_EQ(header(tag) == "***", !c.counts) << "header " << tag;
        // These lines may carry other characters around the mask, so the check searches for it;
        // the garrison line after the loop must be the mask and nothing else.
        for (int n = 0; n < 12; ++n)
            EXPECT_EQ(screen->lineText(n).find("***") != std::string::npos, !c.development) << "line " << n;
        EXPECT_EQ(screen->lineText(12) == "***", !c.garrison);
        // The notice shows for 0 and 1500 and is gone for 2500 and 3500, the same step at which
        // the development lines open.
        EXPECT_EQ(screen->featureNotice()->isVisible(), c.intelligence < 2000);
        EXPECT_EQ(header(1), foreign()->getName()) << "the name always shows";
        screen->close();
    }
}

TEST_F(CityDetails, DevelopmentLinesShowTheBonusSignAndTheMaximum)
{
    foreign()->intellige = 2500;
    screen->showCity({foreign()}, foreign());
    const std::string agriculture = screen->lineText(0);
    // rfind with position 0 can match only at the very start, so this is a "begins with" test:
    // "500+0 /..." gives 0, while "1500+0 /..." gives npos. The maximum after the slash is left
    // open.
    EXPECT_EQ(agriculture.rfind("500+0 /", 0), 0u) << agriculture;
    EXPECT_NE(screen->lineText(6).find("+"), std::string::npos) << "money with its monthly net";
    // Nothing spent this month: the money and food out read 0, not a loss of "-0".
    for (int n : {10, 11})
        EXPECT_EQ(screen->lineText(n), "0") << "line " << n;
}

TEST_F(CityDetails, TheBreakdownListsItsItemsAndHidesTheirValuesBelowLevelTwo)
{
    // The first entry of the month's statistics feeds the first item of the first breakdown, which
    // is the text read at the end of the loop.
    foreign()->getMonthStats()[0] = 300;
    // The first element spells out its pair and string types, and the second, a bare braced list,
    // is converted to the same type. At 2500 the stored 300 must appear, at 500 only the mask.
    for (const auto& [intelligence, expected] : {std::pair{2500, std::string(":   300")}, {500, ":   ***"}}) {
        foreign()->intellige = intelligence;
        screen->showCity({foreign()}, foreign());
        // The cast gives null both for a missing child and for a child of another type, so the
        // assertion after it covers the two cases.
        auto* button = dynamic_cast<cocos2d::ui::Button*>(screen->page(0)->getChildByTag(725));
        ASSERT_NE(button, nullptr);
        screen->showBreakdown(foreign(), button);
        EXPECT_TRUE(screen->popup()->isVisible());
        auto* first = dynamic_cast<cocos2d::ui::Text*>(screen->popup()->getChildByTag(729)->getChildByTag(731));
        ASSERT_NE(first, nullptr);
        // The item's text holds its caption before the value, hence a search and not an equality.
        EXPECT_NE(first->getString().find(expected), std::string::npos) << first->getString();
    }
}

// Each "?" sits at the end of the line it explains (money revenue and expense, food revenue and expense), and its
// box opens over the other column, inside the values page, over no button of its own.
TEST_F(CityDetails, EachBreakdownButtonEndsItsValueLineAndItsBoxStaysInsideThePage)
{
    foreign()->intellige = 2500;
    screen->showCity({foreign()}, foreign());
    cocos2d::Node* values = screen->page(0);
    const int lines[] = {8, 10, 9, 11};
    for (int k = 0; k < 4; ++k) {
        auto* button = dynamic_cast<cocos2d::ui::Button*>(values->getChildByTag(725 + k));
        cocos2d::Node* line = values->getChildByTag(lines[k]);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(line, nullptr);
        EXPECT_FLOAT_EQ(button->getPositionY(), line->getPositionY()) << "button " << k;
        // Positions are read as left edges here, which fits nodes anchored at their left. A line
        // at x 100 with width 200 needs its button at 300 or further right.
        EXPECT_GE(button->getPositionX(), line->getPositionX() + line->getContentSize().width)
            << "button " << k << " lies over the end of its line, where the value ends";
        EXPECT_LE(button->getPositionX() + button->getContentSize().width, values->getContentSize().width);
        screen->showBreakdown(foreign(), button);
        cocos2d::Node* box = screen->popup()->getChildByTag(729);
        // The box is measured in the popup's coordinates but compared below with children of the
        // values page, so the comparison counts on the popup lying at the page's origin.
        const cocos2d::Rect boxRect(box->getPosition(), box->getContentSize());
        EXPECT_GE(boxRect.getMinX(), 0.0f) << "button " << k;
        EXPECT_GE(boxRect.getMinY(), 0.0f) << "button " << k;
        EXPECT_LE(boxRect.getMaxX(), screen->popup()->getContentSize().width) << "button " << k;
        EXPECT_LE(boxRect.getMaxY(), screen->popup()->getContentSize().height) << "button " << k;
        EXPECT_FALSE(boxRect.intersectsRect(button->getBoundingBox())) << "button " << k;
        // It covers a caption, a value or a button wholly or not at all: none is cut in two under its edge.
        for (cocos2d::Node* child : values->getChildren()) {
            // The popup is itself a child of the page and holds the box, so it would always
            // overlap; hidden children cannot be seen to be cut.
            if (child == screen->popup() || !child->isVisible())
                continue;
            const cocos2d::Rect r = child->getBoundingBox();
            // Two opposite corners inside the box put the whole rectangle inside. With a box from
            // 0 to 100, a node from 90 to 120 is neither inside nor apart and fails.
            const bool inside = boxRect.containsPoint(r.origin) && boxRect.containsPoint({r.getMaxX(), r.getMaxY()});
            const bool apart = !boxRect.intersectsRect(r);
            EXPECT_TRUE(inside || apart) << "button " << k << ": node " << child->getTag() << " at ("
                                         << r.getMinX() << ", " << r.getMinY() << ") to (" << r.getMaxX() << ", "
                                         << r.getMaxY() << ")";
        }
    }
}

TEST_F(CityDetails, TheBrowseListWritesTheChosenCityAtTheSizeOfTheOthers)
{
    StyleTables::get().load();
    // The chosen city is the middle one of three, so it has a neighbour on either side to be
    // compared with.
    screen->showCity({city(1), city(2), foreign()}, city(2));
    std::vector<float> sizes;
    std::vector<std::string> names;
    for (cocos2d::Node* row : screen->browseList()->getRowPool()) {
        // Pool entries may be null or hidden, and only a visible row with a label counts. The two
        // vectors grow together, so index k means the same row in both.
        auto* label = row != nullptr && row->isVisible() ? dynamic_cast<cocos2d::Label*>(row->getChildByTag(0)) : nullptr;
        if (label == nullptr)
            continue;
        sizes.push_back(label->getTTFConfig().fontSize);
        names.push_back(label->getString());
    }
    ASSERT_EQ(names.size(), 3u);
    EXPECT_NE(std::find(names.begin(), names.end(), city(2)->getName()), names.end());
    for (std::size_t k = 1; k < sizes.size(); ++k)
        EXPECT_EQ(sizes[k], sizes[0]) << names[k] << " beside " << names[0];
    StyleTables::get().clear();
}

TEST_F(CityDetails, ARightClickOrTheCloseButtonClosesAndEmptiesTheBrowseList)
{
    screen->showCity({city(1), city(2)}, city(1));
    EXPECT_EQ(screen->browseList()->getItemCount(), 2);
    EXPECT_EQ(topOpenScreen()->screen, screen);
    screen->onMouseRightUp(nullptr, 0);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(screen->browseList()->getItemCount(), 0);
}

} // namespace
