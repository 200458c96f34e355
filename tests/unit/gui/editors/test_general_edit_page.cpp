// The general edit page over the small world: its screen file's nodes, the values within the page's limits,
// the ability totals, all maximum and the skill boxes, the interest cycle, and a discard that restores every
// general shown since opening (his new portrait kept, his health exactly) while keep marks the campaign.
#include "../PageFixture.h"
#include "../ScreenFilePaths.h"

#include "2d/CCLabel.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "common/ElementColumns.h"
#include "gui/editors/CGeneralEditUI.h"
#include "gui/framework/StyleTables.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "world/CampaignInPlay.h"

#include <string>
#include <vector>

namespace {

// Holds the shared page and two generals with known starting values. A test that needs the page
// built under another language or with styles loaded destroys it and fetches it again, and must
// store the new pointer in page, since the old one is dead.
class GeneralEditPage : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        setAchievementsOff(0);
        page = CGeneralEditUI::getInstance();
        ASSERT_NE(page, nullptr);
        first = officer(1);
        second = officer(2);
        ASSERT_TRUE(first && second);
        // The discard and pad tests compare against these values: loyalty 70, health state 2, and
        // an ability 3 of base 60 plus trained 10.
        first->setLoyalty(70);
        first->setHealth(2);
        first->setIcon(5);
        first->ability[3] = 60;
        first->dynamicability[3] = 10;
        second->setExp(300);
    }
    void TearDown() override
    {
        if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
            box->closeQuery();
        // The page goes along with the language, so that a page built under language 6 is not left
        // for the next test.
        CGeneralEditUI::destroyInstance();
        setLanguageId(0);
        setAchievementsOff(0);
        PageTest::TearDown();
    }
    // Both generals are on the page's list whichever is shown first, so a test can move between
    // them.
    void open(CGeneral* general) { page->showPage({first, second}, general); }

    CGeneralEditUI* page = nullptr;
    CGeneral* first = nullptr;
    CGeneral* second = nullptr;
};

TEST_F(GeneralEditPage, TheScreenFileHoldsEveryNodeThePageNeeds)
{
    // A path is the chain of tags from the top of the screen file down to one node.
    std::vector<std::vector<int>> paths = {{1000}, {2000, 3}, {2000, 4}, {2000, 5}, {2000, 8, 0}, {2000, 8, 2},
                                           {2000, 8, 5}, {2000, 8, 7}, {2000, 201, 895}, {2000, 201, 2165, 0},
                                           {2000, 202, 959, 0}, {2000, 201, 2000, 0, 0, 2},
                                           {2000, 201, 2000, 0, 0, 3}, {2000, 202, 2000, 0, 0, 0, 0},
                                           {2000, 202, 2000, 0, 0, 1}};
    for (int tag : {100, 101, 102, 200, 201, 202})
        paths.push_back({2000, tag});
    // For n = 3 this adds the header value {2000, 8, 9, 3, 1} and, under {2000, 200, 1000, 1, 3},
    // the parts 0 and 1 and the node 0 inside part 2.
    for (int n = 0; n < 9; ++n) {
        paths.push_back({2000, 8, 9, n, 1});
        for (int part : {0, 1})
            paths.push_back({2000, 200, 1000, 1, n, part});
        paths.push_back({2000, 200, 1000, 1, n, 2, 0});
    }
    // These nodes come in pairs, the second at 100 more: tag 2 goes with child 0 of tag 102.
    for (int tag = 0; tag < 5; ++tag) {
        paths.push_back({2000, 200, 1000, 0, tag});
        paths.push_back({2000, 200, 1000, 0, 100 + tag, 0});
    }
    for (int tag = 2; tag <= 5; ++tag)
        paths.push_back({2000, 200, 1000, tag});
    for (int tag = 0; tag < 6; ++tag)
        paths.push_back({2000, 201, tag});
    for (int tag = 0; tag < 2; ++tag)
        paths.push_back({2000, 202, tag});
    // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
    // paths that are missing.
    EXPECT_EQ(pagetest::missingScreenPaths(CGeneralEditUI::kScreenFile, paths), std::vector<std::string>{});
}

// Each of the header's nine values reads after the caption of the column it shows, and ends inside its row however
// long it is (an office's title).
TEST_F(GeneralEditPage, EveryHeaderValueReadsAfterItsColumnsCaptionInsideItsRow)
{
    loadElementColumnTable(); // the column captions, which the start-up reads
    open(first);
    cocos2d::Node* info = page->getPanel()->getChildByTag(8)->getChildByTag(9);
    ASSERT_NE(info, nullptr);
    // Row n shows the column at place n, so row 3 takes its caption from column 41.
    const int columns[] = {6, 13, 18, 41, 125, 12, 14, 17, 42};
    for (int n = 0; n < 9; ++n) {
        cocos2d::Node* row = info->getChildByTag(n);
        ASSERT_NE(row, nullptr) << n;
        auto* caption = dynamic_cast<cocos2d::ui::Text*>(row->getChildByTag(0));
        auto* value = dynamic_cast<cocos2d::ui::Text*>(row->getChildByTag(1));
        ASSERT_TRUE(caption && value) << n;
        char expected[128] = "";
        EXPECT_EQ(caption->getString(), getColumnCaption(columns[n], expected, int(sizeof expected))) << n;
        // Two empty strings would pass the comparison above, for instance with the column table
        // not loaded.
        EXPECT_FALSE(caption->getString().empty()) << n;
        // A bounding box is given in the parent's coordinates. Caption and value share the row as
        // parent, so their boxes compare with each other and with the row's width; the half unit
        // below allows for rounding.
        const cocos2d::Rect captionBox = caption->getBoundingBox();
        const cocos2d::Rect valueBox = value->getBoundingBox();
        EXPECT_LT(captionBox.getMaxX(), valueBox.getMinX()) << n;
        EXPECT_LE(valueBox.getMaxX(), row->getContentSize().width + 0.5f) << n << " " << value->getString();
    }
}

TEST_F(GeneralEditPage, ValuesTakeOnlyWhatThePadAllowsAndOnlyAChangeCounts)
{
    open(first);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->getGeneral(), first);
    EXPECT_EQ(page->valueText(0)->getString(), "70");
    EXPECT_EQ(page->shownHealthClass(), 1) << "state 2 shows as the second box";
    page->onValueButton(0);
    CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->getValue(), 70) << "the pad starts at his loyalty";
    pad->hide();

    // From here the values go straight to the page without the pad, so the page's own limits are
    // tested. The unchanged value comes first because changed() is expected to be true once a real
    // edit has been made.
    page->onValueEntered(0, 70);
    EXPECT_FALSE(page->changed()) << "the same loyalty changes nothing";
    // A value out of range is refused, not cut to the limit: 101 leaves 70 and does not give 100.
    page->onValueEntered(0, 101);
    EXPECT_EQ(first->getLoyalty(), 70) << "loyalty stops at 100";
    page->onValueEntered(0, 90);
    EXPECT_EQ(first->getLoyalty(), 90);
    EXPECT_TRUE(page->changed());
    EXPECT_EQ(page->valueText(0)->getString(), "90");
    page->onValueEntered(1, 99999);
    EXPECT_EQ(first->getExp(), 99999);
    page->onValueEntered(1, 100000);
    EXPECT_EQ(first->getExp(), 99999) << "experience stops at 99,999";
}

TEST_F(GeneralEditPage, EachSkillRowsTitleIsInTheGameFontsTitleStyleOverItsPlainText)
{
    StyleTables::get().load();
    // SetUp built the page before the styles were loaded, so it is built again to pick them up.
    CGeneralEditUI::destroyInstance();
    page = CGeneralEditUI::getInstance();
    ASSERT_NE(page, nullptr);
    open(first);
    // The first and the last row, so that a shift in the numbering shows at either end.
    for (int s : {0, CGeneral::kSkillCount - 1}) {
        cocos2d::Node* row = page->skillRow(s);
        ASSERT_NE(row, nullptr) << "skill " << s;
        auto* title = dynamic_cast<cocos2d::Label*>(row->getChildByTag(99));
        ASSERT_NE(title, nullptr) << "skill " << s;
        // The titles are consecutive texts: skill 0 has 8309, skill 1 has 8310.
        EXPECT_EQ(title->getString(), std::string(CLanguageManager::getInstance()->getText(std::uint32_t(8309 + s)))) << "skill " << s;
        EXPECT_FALSE(title->getString().empty()) << "skill " << s;
        EXPECT_EQ(title->getTTFConfig().fontSize, 28) << "skill " << s;
        EXPECT_EQ(cocos2d::Color3B(title->getTextColor()), cocos2d::Color3B(243, 225, 182)) << "skill " << s;
        // The plain text under the title has to be empty, or the name would be drawn twice.
        EXPECT_EQ(dynamic_cast<cocos2d::ui::Text*>(row->getChildByTag(1))->getString(), "") << "skill " << s;
    }
    // The tables are shared, so they are emptied again for the tests that expect none.
    StyleTables::get().clear();
}

TEST_F(GeneralEditPage, AbilitiesSkillsAndInterestsFollowTheirButtons)
{
    open(first);
    struct Case {
        int total;
        int base;
        int trained;
    };
    // Base 60 and trained 10 make 70: a lower total becomes the base, a higher keeps the base.
    for (const Case& c : {Case{50, 50, 0}, Case{80, 50, 30}, Case{0, 50, 30}, Case{101, 50, 30}}) {
        // The cases build on each other. 50 is below base 60, so the base becomes 50 and nothing
        // is trained; 80 keeps base 50 and leaves 30 as trained. 0 and 101 are refused, so the
        // values of the case before remain.
        page->onAbilityEntered(3, c.total);
        EXPECT_EQ(first->ability[3], c.base) << "total " << c.total;
        EXPECT_EQ(first->dynamicability[3], c.trained) << "total " << c.total;
    }
    EXPECT_EQ(dynamic_cast<cocos2d::ui::Text*>(page->abilityButton(3)->getChildByTag(0))->getString(), "80");

    page->onAllMaximum();
    for (int a = 0; a < CGeneral::kAbilityCount; ++a)
        EXPECT_EQ(first->getRawAbility(a), 100) << "ability " << a;
    for (int s = 0; s < CGeneral::kSkillCount; ++s) {
        EXPECT_EQ(first->getRawSkillLevel(s), 50) << "skill " << s;
        EXPECT_TRUE(page->skillBox(s)->isSelected()) << "skill " << s;
    }
    // Off sets the level to 0. On again gives 51, not the 50 that all maximum set, so the two ways
    // of raising a skill have different results.
    page->onSkillBox(4, false);
    EXPECT_EQ(first->getRawSkillLevel(4), 0);
    EXPECT_FALSE(page->skillBox(4)->isSelected());
    page->onSkillBox(4, true);
    EXPECT_EQ(first->getRawSkillLevel(4), 51);

    // Starts the cycle at a known place. An interest runs through 0 to 3 and wraps at both ends:
    // the second argument 1 steps up, with 3 going to 0, and 0 steps down, with 0 going to 3.
    first->interest[2] = 0;
    std::vector<int> up;
    std::vector<int> down;
    for (int n = 0; n < 4; ++n) {
        page->onInterestButton(2, 1);
        up.push_back(first->interest[2]);
    }
    for (int n = 0; n < 4; ++n) {
        page->onInterestButton(2, 0);
        down.push_back(first->interest[2]);
    }
    EXPECT_EQ(up, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(down, (std::vector<int>{3, 2, 1, 0}));
}

TEST_F(GeneralEditPage, DiscardRestoresEveryGeneralShownSinceOpeningAndKeepMarksTheCampaign)
{
    open(first);
    page->onCloseRequest();
    EXPECT_FALSE(page->isVisible()) << "closing without an edit closes at once";

    // Set before the page is built again, so that the new page is made under language 6.
    setLanguageId(6);
    CGeneralEditUI::destroyInstance();
    page = CGeneralEditUI::getInstance();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->interestRow(7)->isVisible()) << "language 6 hides interest row 7";
    // Set before opening, so that the record taken of him holds 1. The later click takes the
    // hidden interest to 2, which gives the discard something to restore.
    first->interest[7] = 1;
    open(first);
    page->onValueEntered(0, 20);
    // Boxes stand for classes of health and not for states: box 5 stores state 7, while the
    // opening state 2 shows as box 1.
    page->onHealthBox(5);
    EXPECT_EQ(first->getHealthState(), 7);
    page->onPortraitPicked(9);
    page->onAbilityEntered(3, 95);
    page->onInterestButton(7, 1);
    // Going to the second general and back must not record the first one again. By then his
    // loyalty is 20, and a second record would make the discard restore 20 instead of 70.
    page->showGeneral(second);
    page->onValueEntered(1, 50);
    page->showGeneral(first);
    page->onValueEntered(0, 30);
    page->onCloseRequest();
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    ASSERT_TRUE(box && box->isVisible()) << "an edit asks first";
    // Calls the answer handler directly in place of pressing the box's button; 1 discards, and 0
    // leaves the page open with its edits.
    page->onDiscardAnswer(0);
    EXPECT_TRUE(page->isVisible()) << "another answer keeps the page";
    page->onDiscardAnswer(1);
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(first->getLoyalty(), 70) << "the first record of him is the one restored";
    EXPECT_EQ(first->getHealthState(), 2) << "the health state exactly, not its class's";
    EXPECT_EQ(first->ability[3], 60);
    EXPECT_EQ(first->dynamicability[3], 10);
    EXPECT_EQ(first->interest[7], 1) << "the hidden interest is restored too";
    // The portrait is the exception to the restoring: it went from 5 to 9 and stays there.
    EXPECT_EQ(first->getPortraitId(false), 9) << "a new portrait stays";
    EXPECT_EQ(second->getExp(), 300) << "the general shown before the current one too";
    EXPECT_EQ(achievementsOff(), 0) << "a discard marks nothing";

    open(second);
    page->onKeep();
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(achievementsOff(), 1) << "keep marks the campaign even without an edit";
}

} // namespace
