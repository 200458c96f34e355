// The contact page: which rows and link buttons each language shows and where, a burst of link clicks that
// opens only its last address, and addresses that open nothing because they are no web or mail address.
#include "../PageFixture.h"

#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "cocostudio/CCComExtensionData.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "gui/flow/CGameContactUI.h"
#include "platform/AddressLauncher.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"

#include <string>
#include <vector>

namespace {

// Takes the place of the platform's launcher and keeps the addresses in the order they came, so a
// test can count the launches and read them without leaving the program.
class RecordingLauncher final : public IAddressLauncher {
public:
    void launch(const std::string& address) override { launched.push_back(address); }
    std::vector<std::string> launched;
};

class TitleContactPage : public pagetest::PageTest {
protected:
    // The language and the launcher are global. The language is saved before a test changes it,
    // and the launcher installed here is a member of the fixture, so it has to be taken out again
    // before the fixture goes.
    void SetUp() override
    {
        PageTest::SetUp();
        savedLanguage = languageId();
        setAddressLauncher(&launcher);
    }
    void TearDown() override
    {
        // The page goes first, while its language and launcher are still in place.
        CGameContactUI::destroyInstance();
        setLanguageId(savedLanguage);
        setAddressLauncher(nullptr);
        PageTest::TearDown();
    }
    // The page is a single shared instance, so the old one is destroyed before the language
    // changes; otherwise getInstance could hand back a page laid out for the previous language.
    CGameContactUI* pageFor(int language)
    {
        CGameContactUI::destroyInstance();
        setLanguageId(language);
        return CGameContactUI::getInstance();
    }
    // Advances the scheduler's timers alone, by the given time in one step, without running a
    // whole frame.
    static void wait(float seconds) { cocos2d::Director::getInstance()->getScheduler()->update(seconds); }
    // A link node carries the number of a text as its custom property, and that text is the
    // address in the current language. A node without the component gives an empty string; a
    // property that is not a number makes stoul throw.
    static std::string addressOf(cocos2d::Node* node)
    {
        auto* data = dynamic_cast<cocostudio::ComExtensionData*>(
            node->getComponent(cocostudio::ComExtensionData::COMPONENT_NAME));
        return data ? CLanguageManager::getInstance()->getText(std::stoul(data->getCustomProperty())) : "";
    }

    RecordingLauncher launcher;
    int savedLanguage = 0;
};

TEST_F(TitleContactPage, RowsAndLinkButtonsFollowTheLanguage)
{
    struct Case {
        int language;
        // The label stands on the first line below the visible rows, so labelLine is 1 for row 0
        // plus one for each of rows 1, 2 and 4 shown: language 7 shows rows 1 and 2 and gets 3.
        bool row1, row2, row4;
        std::vector<int> buttons;
        int labelLine; // rows down from row 0
    } cases[] = {{7, true, true, false, {5, 7}, 3},
                 {6, false, true, false, {5, 6, 9}, 2},
                 {0, false, false, false, {5, 7}, 1},
                 {4, true, false, false, {7, 8}, 2},
                 {10, true, false, false, {5, 7, 8}, 2},
                 {2, false, false, false, {5, 7}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        CGameContactUI* page = pageFor(c.language);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->pageNode(0)->isVisible());
        EXPECT_EQ(page->pageNode(1)->isVisible(), c.row1);
        EXPECT_EQ(page->pageNode(2)->isVisible(), c.row2);
        EXPECT_EQ(page->pageNode(4)->isVisible(), c.row4);
        const float y0 = page->pageNode(0)->getPositionY();
        // The line height is the distance from row 0 down to 500, cut to a whole number, and row
        // 0's own height is cut too. With y0 at 560.5 the step is 60, and labelLine 3 puts the
        // label at 560 - 180 = 380.
        const float step = static_cast<float>(static_cast<int>(y0 - 500.f));
        EXPECT_FLOAT_EQ(page->pageNode(20)->getPositionY(), static_cast<float>(static_cast<int>(y0)) -
                                                                 static_cast<float>(c.labelLine) * step);
        // Nodes 2 and 3 share one line, so showing row 2 must not push node 3 to another height.
        if (c.row2) {
            EXPECT_FLOAT_EQ(page->pageNode(2)->getPositionY(), page->pageNode(3)->getPositionY());
        }
        // Collecting the visible tags in rising order catches a button too many as well as one
        // missing.
        std::vector<int> shown;
        for (int tag = 5; tag <= 9; ++tag)
            if (page->linkButton(tag)->isVisible())
                shown.push_back(tag);
        EXPECT_EQ(shown, c.buttons);
        for (int tag : c.buttons)
            EXPECT_FLOAT_EQ(page->linkButton(tag)->getPositionY(), page->pageNode(20)->getPositionY())
                << "button " << tag << " stands on the label's line";
    }
}

TEST_F(TitleContactPage, BothTabsShowTheOneCaptionAndTheSelectedTabOnlySounds)
{
    CGameContactUI* page = pageFor(0);
    page->show();
    EXPECT_EQ(page->captionText()->getString(), CLanguageManager::getInstance()->getText(9902));
    EXPECT_TRUE(page->page(0)->isVisible());
    EXPECT_FALSE(page->page(1)->isVisible());
    page->onTabClicked(page->tab(1));
    EXPECT_EQ(page->selectedTab(), 1);
    EXPECT_TRUE(page->page(1)->isVisible());
    EXPECT_EQ(page->captionText()->getString(), CLanguageManager::getInstance()->getText(9902));
    // Clicking the tab that is already selected must not move the selection.
    page->onTabClicked(page->tab(1));
    EXPECT_EQ(page->selectedTab(), 1);
    page->onCloseClicked(nullptr);
    EXPECT_FALSE(page->isVisible());
}

TEST_F(TitleContactPage, ABurstOfLinkClicksOpensOnlyTheLastAddressOnce)
{
    CGameContactUI* page = pageFor(6);
    page->show();
    ASSERT_TRUE(page->isRunning()) << "the page's wait runs on the scheduler of the running scene";
    page->onLinkClicked(page->pageNode(0));
    EXPECT_FALSE(page->linkButton(5)->isTouchEnabled()) << "buttons 5 to 8 wait";
    // Button 9 stays enabled during the wait, which is how a second click can arrive before the
    // first address opens.
    EXPECT_TRUE(page->linkButton(9)->isTouchEnabled());
    // The scheduler's first step after a schedule only starts the timer's count.
    wait(0.f);
    wait(0.05f);
    EXPECT_TRUE(launcher.launched.empty());
    page->onLinkClicked(page->linkButton(9));
    // The second click schedules the timer afresh, so it needs its own zero step before time
    // counts. By the next check 0.11 s have passed since the first click but only 0.06 s since the
    // second.
    wait(0.f);
    wait(0.06f);
    EXPECT_TRUE(launcher.launched.empty()) << "the second click started the wait again";
    wait(0.06f);
    ASSERT_EQ(launcher.launched.size(), 1u);
    EXPECT_EQ(launcher.launched[0], addressOf(page->linkButton(9)));
    EXPECT_TRUE(page->linkButton(5)->isTouchEnabled());
    EXPECT_TRUE(page->pendingLink().empty());
    // Half a second more would let a timer left from the first click, or a repeating one, show
    // itself as a second launch.
    wait(0.5f);
    EXPECT_EQ(launcher.launched.size(), 1u);
}

TEST_F(TitleContactPage, OnlyWebAndMailAddressesOpen)
{
    const std::pair<std::string, bool> cases[] = {{"https://varkelm.example/", true},
                                                  {"http://varkelm.example/a?b=1", true},
                                                  {"mailto:support@varkelm.example", true},
                                                  {"file:///etc/passwd", false},
                                                  {"'https://x.example'; rm -rf ~", false},
                                                  {"https://x.example/ $(reboot)", false},
                                                  {"https://x.example/\nsecond", false},
                                                  {"javascript:alert(1)", false},
                                                  {"https://", false},
                                                  {"", false}};
    for (const auto& [address, opens] : cases) {
        SCOPED_TRACE(address);
        launcher.launched.clear();
        EXPECT_EQ(openAddress(address), opens);
        // The return value and the launcher must agree, so a refused address may not reach the
        // launcher at all.
        EXPECT_EQ(launcher.launched.size(), opens ? 1u : 0u);
    }
    // A run that installed no launcher (the headless campaign) opens nothing, and says so.
    setAddressLauncher(nullptr);
    launcher.launched.clear();
    EXPECT_FALSE(openAddress("https://varkelm.example/"));
    EXPECT_TRUE(launcher.launched.empty());
}

} // namespace
