// The achievement page over hand-set records: the class bar by type (records 168..177 left out, at most eight
// buttons laid side by side), the rows of a class (169..177 left out), the collections' order, and a cell's
// texts and marks by what it shows.
#include "../gui/PageFixture.h"

#include "gui/elements/CCommonCellList.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/pages/TabPages.h"
#include "launch/CampaignWindowScreens.h"
#include "gui/flow/CAchievementUI.h"
#include "story/CAchievementManager.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"

#include <vector>

namespace {

class AchievementPage : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        saved = *records();
        for (TAchievementInfo& record : records()->achievements) {
            record.type = -1;
            record.achievementClass = -1;
            record.complete = 0;
        }
        page = CAchievementUI::getInstance();
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        CAchievementUI::destroyInstance();
        *records() = saved;
        PageTest::TearDown();
    }
    static CAchievementManager* records() { return CAchievementManager::getInstance(); }
    static TAchievementInfo& record(int index) { return records()->achievements[static_cast<std::size_t>(index)]; }
    void setRecord(int index, int type, int achievementClass)
    {
        record(index).type = type;
        record(index).achievementClass = achievementClass;
    }
    std::vector<int> listedIds() const
    {
        std::vector<int> ids;
        for (int i = 0; i < page->list()->getItemCount(); ++i) {
            void* element = page->list()->getItem(i);
            ids.push_back(page->viewMode() == CAchievementUI::kAchievements
                              ? static_cast<TAchievementInfo*>(element)->id
                              : static_cast<TGeneralCatalogueEntry*>(element)->id);
        }
        return ids;
    }

    CAchievementManager saved = *CAchievementManager::getInstance();
    CAchievementUI* page = nullptr;
};

TEST_F(AchievementPage, TheClassBarTakesTheTypesClassesInOrderLeavingOutTheSkippedRecords)
{
    // Ten classes of type 0, the first seen twice; records 168..177 would add classes of their own.
    for (int k = 0; k < 10; ++k)
        setRecord(k, 0, 9 - k);
    setRecord(10, 0, 9);
    setRecord(168, 0, 40);
    setRecord(170, 0, 41);
    setRecord(20, 5, 30);
    page->open();
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->currentTab(), 0);
    EXPECT_EQ(page->classIds(), (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    for (int j = 0; j < CAchievementUI::kClassButtons; ++j)
        EXPECT_TRUE(page->classButton(j)->isVisible()) << "button " << j;
    EXPECT_EQ(page->currentClass(), 9);
    EXPECT_EQ(listedIds(), (std::vector<int>{0, 10}));
    // Each button after the first starts where the one before ends.
    for (int j = 1; j < CAchievementUI::kClassButtons; ++j) {
        const auto* before = page->classButton(j - 1);
        EXPECT_FLOAT_EQ(page->classButton(j)->getPositionX(),
                        before->getPositionX() + before->getContentSize().width)
            << "button " << j;
    }
    // The fifth tab shows type 5.
    page->selectAchievementTab(5);
    EXPECT_TRUE(page->tabBox(4)->isSelected());
    EXPECT_FALSE(page->tabBox(0)->isSelected());
    EXPECT_EQ(page->classIds(), std::vector<int>{30});
    EXPECT_TRUE(page->classButton(0)->isVisible());
    EXPECT_FALSE(page->classButton(1)->isVisible());
    page->close();
    EXPECT_EQ(openScreenCount(), 0);
    // Every opening starts again on tab 0.
    page->open();
    EXPECT_EQ(page->currentTab(), 0);
    EXPECT_TRUE(page->tabBox(0)->isSelected());
    page->close();
}

TEST_F(AchievementPage, AClassListsItsRecordsOfAnyTypeButNotRecords169To177)
{
    setRecord(3, 1, 7);
    setRecord(4, 2, 7); // another type: listed all the same
    for (int index : {168, 169, 175, 177, 178})
        setRecord(index, 1, 7);
    page->selectAchievementTab(1);
    EXPECT_EQ(page->viewMode(), CAchievementUI::kAchievements);
    EXPECT_EQ(listedIds(), (std::vector<int>{3, 4, 168, 178}));
}

TEST_F(AchievementPage, TheGeneralCollectionListsTheCollectedNewestFirstThenTheOthers)
{
    setRecord(192, 5, CAchievementUI::kGeneralClass);
    for (auto& entry : records()->catalogue)
        entry.id = 0;
    records()->generalCollection.fill(0);
    for (int id : {3, 5, 8, 11, 12}) {
        records()->catalogue[static_cast<std::size_t>(id)].id = id;
        records()->catalogue[static_cast<std::size_t>(id)].icon = id;
    }
    records()->catalogue[20].id = 21; // an entry whose id is not its slot is not a defined general
    for (int id : {5, 11, 20})
        records()->generalCollection[static_cast<std::size_t>(id)] = 1;
    page->selectAchievementTab(5);
    EXPECT_EQ(page->viewMode(), CAchievementUI::kGenerals);
    EXPECT_EQ(listedIds(), (std::vector<int>{11, 5, 3, 8, 12}));
}

TEST_F(AchievementPage, ACellShowsItsRecordsProgressAndMarkWhileOpen)
{
    setRecord(52, 0, 2);
    setRecord(60, 0, 2);
    record(60).target = 10;
    record(60).value = 4;
    page->open();
    cocos2d::Node* cell = cocos2d::Node::create();
    page->createAchievementCell(cell);
    ASSERT_FALSE(cell->getChildren().empty());
    cocos2d::Node* panel = cell->getChildren().front()->getChildByTag(CAchievementUI::kAchievements);
    ASSERT_NE(panel, nullptr);
    struct Case {
        int index, complete;
        bool progress, mark;
    };
    for (const Case& c : {Case{60, 0, true, true}, Case{60, 1, false, false}, Case{52, 0, false, true}}) {
        SCOPED_TRACE(c.index);
        record(c.index).complete = c.complete;
        page->fillAchievementCell(&record(c.index), cell);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->getChildByTag(2)->isVisible(), c.progress);
        EXPECT_EQ(panel->getChildByTag(3)->isVisible(), c.mark);
        if (c.index == 60) {
            EXPECT_EQ(static_cast<cocos2d::ui::Text*>(panel->getChildByTag(2))->getString(), "4/10");
        }
    }
    page->close();
}

} // namespace

namespace {

// The page factory hands out for the achievement kind the one page the title and command 802 open, once the
// window's screens are in place, and nothing after they are gone; every tab-page operation leaves it as it was.
TEST_F(AchievementPage, ThePageFactoryHandsOutTheSamePageForItsKind)
{
    installCampaignWindowScreens();
    cocos2d::Node* made = nullptr;
    CComboProtocol* madeInterface = nullptr;
    createTabPage(CAchievementUI::kPageKind, made, madeInterface);
    EXPECT_EQ(made, page);
    EXPECT_EQ(madeInterface, static_cast<CComboProtocol*>(page));
    page->open();
    page->selectAchievementTab(3);
    madeInterface->attachPage(5, nullptr, 0);
    madeInterface->showPage(1);
    madeInterface->confirmPage(1);
    madeInterface->resetPage();
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->currentTab(), 3);
    page->close();
    removeCampaignWindowScreens();
    made = nullptr;
    madeInterface = nullptr;
    createTabPage(CAchievementUI::kPageKind, made, madeInterface);
    EXPECT_EQ(made, nullptr);
}

} // namespace

namespace {

cocos2d::Node* panelOf(cocos2d::Node* page)
{
    for (cocos2d::Node* root : page->getChildren())
        if (cocos2d::Node* panel = root->getChildByTag(4000))
            return panel;
    return nullptr;
}

} // namespace

// The line under the page's title keeps its picture's size: the small plate it named was a stray bar a fifth of
// the title's width; the frames' title line reads as the title's underline.
TEST_F(AchievementPage, TheTitlesLineUnderlinesTheTitle)
{
    cocos2d::Node* panel = panelOf(page);
    ASSERT_NE(panel, nullptr);
    const cocos2d::Node* title = panel->getChildByTag(1);
    const cocos2d::Node* line = panel->getChildByTag(3392);
    ASSERT_TRUE(title && line);
    const cocos2d::Rect word = title->getBoundingBox();
    const cocos2d::Rect under = line->getBoundingBox();
    EXPECT_GE(under.size.width, word.size.width * 0.75f) << "a bar, not the title's underline";
    EXPECT_NEAR(under.getMidX(), word.getMidX(), 2.f);
    EXPECT_LE(under.getMaxY(), word.getMinY() + 4.f) << "the line runs through the title";
}
