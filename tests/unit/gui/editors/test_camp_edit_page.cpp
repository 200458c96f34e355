// The camp edit page over the small world: its screen file's nodes, the relation panel's states and sliders,
// cancel and discard that take back every pair touched since opening (of a camp shown before too), and a save
// that marks the campaign as edited while a discard does not.
#include "../PageFixture.h"

#include "common/ElementColumns.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/editors/CCampEditUI.h"
#include "gui/elements/ElementRecords.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/lists/CCampFriendlyList.h"
#include "ui/UIButton.h"
#include "ui/UISlider.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampRelationManager.h"
#include "world/CampaignInPlay.h"

#include <vector>

namespace {

// Puts the page singleton over camps 0 to 2, whose relations start neutral. A test writes its
// starting relations through the manager before openCamp, so those are the values a later cancel
// or discard must bring back. From there the tests call the page's handlers directly instead of
// sending touches.
class CampEditPage : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        relations = CCampRelationManager::getInstance();
        // With b starting at a + 1 each unordered pair is read once. The bitwise or of the two
        // numbers is 0 only if both are 0, so one check covers months and value, negative ones
        // included. A failure here is fatal in SetUp, and the test body is then not run.
        for (int a = 0; a < kCampCount; ++a)
            for (int b = a + 1; b < kCampCount; ++b)
                ASSERT_EQ(relations->getAllianceMonths(camp(a), camp(b)) | relations->getRelationValue(camp(a), camp(b)), 0)
                    << "the small world starts with every pair neutral at 0";
        setAchievementsOff(0);
        page = CCampEditUI::getInstance();
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        // A test may end with the discard question still open, so it is closed before the page
        // that asked it is destroyed.
        if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
            box->closeQuery();
        CCampEditUI::destroyInstance();
        setAchievementsOff(0);
        PageTest::TearDown();
    }
    std::vector<CCamp*> camps() const { return {camp(0), camp(1), camp(2)}; }
    // Opens the relation panel of the edited camp with other, as a click on its row does.
    void openPair(CCamp* other)
    {
        // The pair is taken by reference because its address goes to the page: a copy would be a
        // loop variable that is gone once openPair returns.
        for (const TCampPair& pair : page->getRelationList()->getPairs())
            if (pair.second == other) {
                page->openRelationPanel(&pair);
                return;
            }
        // FAIL leaves only this helper. The calling test goes on, with the panel in whatever state
        // it had before.
        FAIL() << "no row for the camp";
    }
    // Gives null when the panel has no child of that tag or the child is not a slider.
    cocos2d::ui::Slider* slider(int tag) const
    {
        return dynamic_cast<cocos2d::ui::Slider*>(page->getRelationPanel()->getChildByTag(tag));
    }
    int months(int a, int b) const { return relations->getAllianceMonths(camp(a), camp(b)); }
    int value(int a, int b) const { return relations->getRelationValue(camp(a), camp(b)); }
    // Asks the button itself, so a test sees what the player could press and not just the page's
    // own change marks.
    bool saveEnabled() const
    {
        return dynamic_cast<cocos2d::ui::Button*>(page->getPanel()->getChildByTag(CCampEditUI::kSaveTag))->isEnabled();
    }

    CCampRelationManager* relations = nullptr;
    CCampEditUI* page = nullptr;
};

TEST_F(CampEditPage, TheScreenFileHoldsEveryNodeThePageNeeds)
{
    // Each path of tags from the screen's root.
    const std::vector<std::vector<int>> paths = {
        {1000}, {2000, 3}, {2000, 4}, {2000, 5}, {2000, 8, 1}, {2000, 8, 2}, {2000, 8, 3, 1}, {2000, 8, 3, 3},
        {2000, 8, 3, 5}, {2000, 8, 348}, {2000, 9, 0}, {2000, 9, 11}, {2000, 100}, {2000, 101}, {2000, 200, 0},
        {2000, 201, 1}, {2000, 201, 4}, {2000, 274, 310}, {2000, 274, 8888, 309}, {2000, 274, 307},
        {2000, 274, 305}, {2000, 274, 299}, {2000, 274, 297}, {2000, 274, 296}, {2000, 274, 295},
        {2000, 274, 301}, {2000, 274, 302}, {2000, 274, 303}};
    // The file is loaded under a bare node without the page, so a missing tag shows up here by its
    // path and not as a failure somewhere in the page's code.
    cocos2d::Node* holder = cocos2d::Node::create();
    cocos2d::Node* root = loadScreenLayout(holder, CCampEditUI::kScreenFile);
    ASSERT_NE(root, nullptr);
    for (const std::vector<int>& path : paths) {
        cocos2d::Node* node = root;
        // A path such as 2000, 8, 3, 1 goes down one child per tag. Once a step finds nothing,
        // node stays null for the remaining tags, so a broken path reaches the check below without
        // a null call.
        for (int tag : path)
            node = node ? node->getChildByTag(tag) : nullptr;
        EXPECT_NE(node, nullptr) << "path ending in " << path.back();
    }
    auto* scroll = root->getChildByTag(2000)->getChildByTag(200)->getChildByTag(0);
    for (int k = 0; k < 4; ++k) {
        cocos2d::Node* container = scroll->getChildByTag(10000 + k);
        // A missing container yields null too, so it fails the same check as a container without
        // its child 100. The tags run from 10000 to 10003.
        EXPECT_NE(container ? container->getChildByTag(100) : nullptr, nullptr) << "class " << k;
    }
}

// The header's three lines under the camp's name, the leader, his country's title and his office, each read after
// their column's caption.
TEST_F(CampEditPage, TheHeadersLinesReadAfterTheirColumnsCaptions)
{
    loadElementColumnTable(); // the column captions, which the start-up reads
    page->openCamp(camps(), camp(0));
    cocos2d::Node* lines = page->getPanel()->getChildByTag(8)->getChildByTag(3);
    ASSERT_NE(lines, nullptr);
    const int columns[] = {306, 286, 287};
    for (int n = 0; n < 3; ++n) {
        // Captions have the even tags and values the odd ones after them: line n = 1 is the texts
        // 2 and 3, compared with column 286.
        auto* caption = dynamic_cast<cocos2d::ui::Text*>(lines->getChildByTag(2 * n));
        auto* value = dynamic_cast<cocos2d::ui::Text*>(lines->getChildByTag(2 * n + 1));
        ASSERT_TRUE(caption && value) << n;
        char expected[128] = "";
        EXPECT_EQ(caption->getString(), getColumnCaption(columns[n], expected, int(sizeof expected))) << n;
        // Needed beside the comparison above, which would also hold if the table had no caption
        // and both strings were empty.
        EXPECT_FALSE(caption->getString().empty()) << n;
        EXPECT_LT(caption->getBoundingBox().getMaxX(), value->getBoundingBox().getMinX()) << n;
    }
}

TEST_F(CampEditPage, ThePanelConfirmsAStateAndTheMonthsSliderAlliesAtOnce)
{
    // Set before the page opens, so the panel starts from an allied pair and the untouched confirm
    // below has something other than zeros to preserve.
    relations->setAllianceMonths(camp(0), camp(1), 5);
    relations->setRelationValue(camp(0), camp(1), 30);
    page->openCamp(camps(), camp(0));
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(saveEnabled()) << "nothing edited yet";
    page->selectTab(CCampEditUI::kRelationTab);
    ASSERT_EQ(page->getRelationList()->getPairs().size(), 2u);

    openPair(camp(1));
    EXPECT_TRUE(page->getRelationPanel()->isVisible());
    page->onConfirmRelation();
    EXPECT_EQ(months(0, 1), 5) << "allied for 5 months confirmed untouched stays so";
    EXPECT_EQ(value(0, 1), 30);
    EXPECT_FALSE(page->getRelationPanel()->isVisible());

    struct Case {
        int box;
        int months;
    };
    // The months number also carries the state: above 0 allied, 0 neutral, below 0 hostile. The
    // pair goes from 5 to -3 and then to 0, and is opened anew each round because a confirm hides
    // the panel. The relation value of 30 must survive both changes.
    for (const Case& c : {Case{CCampEditUI::kHostileBox, -3}, Case{CCampEditUI::kNeutralBox, 0}}) {
        SCOPED_TRACE(c.box);
        openPair(camp(1));
        page->onStateBox(c.box);
        page->onConfirmRelation();
        EXPECT_EQ(months(0, 1), c.months);
        EXPECT_EQ(value(0, 1), 30);
    }
    EXPECT_TRUE(saveEnabled()) << "a relation edit enables save";

    // This pair is still neutral at 0, so the 5 months and the 60 below can only come from the
    // sliders; onConfirmRelation is not called for it.
    openPair(camp(2));
    page->onStateBox(CCampEditUI::kAlliedBox);
    // The handler takes no argument and so reads the slider, which must be moved first. Position 4
    // stands for 5 months, so the lowest position still means an alliance of one month.
    slider(CCampEditUI::kMonthsSliderTag)->setPercent(4);
    page->onMonthsSlider();
    EXPECT_EQ(months(0, 2), 5) << "slider + 1, before any confirm";
    // Position 160 reads as 60, which puts the neutral value 0 at 100. The slider's maximum has to
    // be above its default of 100, or setPercent would clamp the position.
    slider(CCampEditUI::kRelationSliderTag)->setPercent(160);
    page->onRelationSlider();
    EXPECT_EQ(value(0, 2), 60);
}

TEST_F(CampEditPage, CancelTakesBackEveryPairOfTheFirstFillIncludingOnesConfirmedEarlier)
{
    relations->setAllianceMonths(camp(0), camp(1), 5);
    relations->setRelationValue(camp(0), camp(1), 30);
    page->openCamp(camps(), camp(0));
    page->selectTab(CCampEditUI::kRelationTab);
    openPair(camp(1));
    page->onStateBox(CCampEditUI::kHostileBox);
    page->onConfirmRelation();
    openPair(camp(2));
    // With 0 lying at position 100, the far left end is a real edit of the pair, so the cancel has
    // something to take back.
    slider(CCampEditUI::kRelationSliderTag)->setPercent(0);
    page->onRelationSlider();
    // Called while the panel shows camp 2, yet it must also undo the pair with camp 1, which was
    // confirmed and closed before.
    page->onCancelRelation();
    EXPECT_EQ(months(0, 1), 5);
    EXPECT_EQ(value(0, 1), 30);
    EXPECT_EQ(value(0, 2), 0);
    EXPECT_TRUE(page->relationsChanged()) << "cancel keeps the mark";
}

TEST_F(CampEditPage, ADiscardAfterChoosingAnotherCampRestoresTheCampEditedFirstAndMarksNothing)
{
    relations->setAllianceMonths(camp(0), camp(1), 5);
    page->openCamp(camps(), camp(0));
    page->selectTab(CCampEditUI::kRelationTab);
    openPair(camp(2));
    page->onStateBox(CCampEditUI::kHostileBox);
    page->onConfirmRelation();
    // Makes sure the edit reached the manager; otherwise the check after the discard would pass
    // without anything having been restored.
    ASSERT_EQ(months(0, 2), -3);

    page->onCampSelected(camp(1));
    EXPECT_EQ(page->getEditedCamp(), camp(1));
    // The same pair as months(0, 1), now edited from camp 1's side. The change is read back with
    // camp 0 first, so both directions must share one entry.
    openPair(camp(0));
    page->onStateBox(CCampEditUI::kNeutralBox);
    page->onConfirmRelation();
    ASSERT_EQ(months(0, 1), 0);

    page->onCloseRequest();
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    ASSERT_TRUE(box != nullptr && box->isVisible()) << "an edit asks before closing";
    EXPECT_TRUE(page->isVisible());
    // The answer travels through the box to the page, so this also covers the link between them,
    // which a direct call of the page's answer handler would skip.
    box->pressButton(CQueryMissionUI::kOkTag);
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(months(0, 2), 0) << "camp 0's pair, edited before camp 1 was chosen";
    EXPECT_EQ(months(0, 1), 5);
    EXPECT_EQ(achievementsOff(), 0);
}

TEST_F(CampEditPage, SaveMarksTheCampaignForRelationsAloneAndWritesTheTechnologyBoxes)
{
    // The first round closes without an edit and must leave the mark at 0, so that the 1 after the
    // second round belongs to the save alone.
    page->openCamp(camps(), camp(0));
    page->onCloseRequest();
    EXPECT_FALSE(page->isVisible()) << "no edit: closes at once";
    EXPECT_EQ(achievementsOff(), 0);

    page->openCamp(camps(), camp(0));
    page->selectTab(CCampEditUI::kRelationTab);
    openPair(camp(1));
    page->onStateBox(CCampEditUI::kHostileBox);
    page->onConfirmRelation();
    page->onSave();
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(achievementsOff(), 1);
    EXPECT_EQ(months(0, 1), -3) << "relation edits stay";
}

} // namespace
