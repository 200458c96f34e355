/*
 * Runs the three tab frames through their open, switch, confirm and close paths and checks what
 * their pages are told, which tab looks chosen and which sounds play. SetUp registers a getter for
 * each page kind a test needs, and the frames reach those getters through the page descriptors.
 * The getters hand out recording pages from one static map, and the tests read each page's call
 * list from the same map. The map outlives a single test, so TearDown has to take down frames,
 * descriptors, getters and pages in that order.
 */
#include "SectionFixture.h"

#include "gui/pages/CBaseLayerMapUI.h"
#include "gui/pages/CBaseLayerUI.h"
#include "gui/pages/CBaseLayerUI2.h"
#include "gui/framework/StyleTables.h"
#include "gui/pages/CComboProtocol.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "world/CCampManager.h"

#include "2d/CCLayer.h"
#include "ui/UIButton.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// A page that writes down what the frames tell it.
class FakePage : public cocos2d::Layer, public CComboProtocol {
public:
    // Only the frame value is logged. It is the row the menu was opened with, so row 13 gives
    // "attach 13", while the number after "show" is a tab index.
    void attachPage(int frameValue, CCity*, int) override { calls.push_back("attach " + std::to_string(frameValue)); }
    void showPage(int tab) override { calls.push_back("show " + std::to_string(tab)); }
    void hidePage() override { calls.push_back("hide"); }
    void resetPage() override { calls.push_back("reset"); }
    void confirmPage(int tab) override { calls.push_back("confirm " + std::to_string(tab)); }
    // Logs and nothing more: the page does not detach itself, so a null parent after closing is
    // the frame's work.
    void closePage(cocos2d::Ref*, int) override { calls.push_back("close"); }
    std::vector<std::string> calls;
};

// Keyed by page class, not by kind. Each entry holds the reference that came from new, so a page
// stays readable after a frame has dropped it.
std::map<int, FakePage*>& fakePages()
{
    static std::map<int, FakePage*> pages;
    return pages;
}
int s_getterCalls = 0;

// One page object per page class: kinds sharing a class share the object.
int pageClassOf(int kind)
{
    if (kind == 23)
        return 22;
    if (kind == 49 || kind == 50 || kind == 51 || kind == 62)
        return 48;
    if (kind == 38)
        return 37;
    // Any other kind is its own class: 62 gives 48, but 54 stays 54.
    return kind;
}

// A registered getter is not told which kind it serves, so the kind is fixed at compile time, with
// one instance per kind.
template <int Kind> void fakeGetter(cocos2d::Node*& page, CComboProtocol*& pageInterface)
{
    ++s_getterCalls;
    // operator[] adds a null entry on the first request, and the reference lets the new page be
    // stored straight into it.
    FakePage*& fake = fakePages()[pageClassOf(Kind)];
    if (fake == nullptr) {
        fake = new FakePage();
        fake->init();
    }
    // Both results name one object through different bases. The two addresses can differ, so each
    // is converted from the FakePage pointer.
    page = fake;
    pageInterface = fake;
}

template <int... Kinds> void registerFakes()
{
    (registerTabPageGetter(Kinds, &fakeGetter<Kinds>), ...);
}

// Looks up without inserting, so null means that no getter has run for this class yet.
FakePage* fake(int kind)
{
    auto found = fakePages().find(pageClassOf(kind));
    return found == fakePages().end() ? nullptr : found->second;
}

} // namespace

class TabFrames : public SectionFixture {
protected:
    void SetUp() override
    {
        SectionFixture::SetUp();
        // A descriptor keeps the page it once got, so one left from an earlier test could point at
        // a page already released.
        resetTabPageDescriptors();
        s_getterCalls = 0;
        // A test that needs another kind registers it itself, as the one for rows 5 and 15 does
        // with 37 and 38.
        registerFakes<0, 1, 2, 3, 10, 15, 16, 17, 21, 22, 23, 43, 48, 49, 50, 53, 59, 62, 63>();
        setFrameTalkHook([this](int textId) { talks.push_back(textId); });
    }
    void TearDown() override
    {
        destroyTabFrames();
        resetTabPageDescriptors();
        // Must match the list in SetUp: a kind missing here would keep its fake getter into later
        // tests.
        for (int kind : {0, 1, 2, 3, 10, 15, 16, 17, 21, 22, 23, 43, 48, 49, 50, 53, 59, 62, 63})
            registerTabPageGetter(kind, nullptr);
        // Gives up the map's own references, after the frames are gone. Clearing the map then
        // makes the next test start with new pages and empty call lists.
        for (auto& [kind, page] : fakePages())
            if (page)
                page->release();
        fakePages().clear();
        SectionFixture::TearDown();
    }
    std::vector<int> talks;
};

TEST_F(TabFrames, OpeningRowZeroShowsTheFirstPageSilentlyAndAClickOnTabThreeSwitches)
{
    openBaseFrameMenu(0, nullptr, 0);
    CBaseLayerUI* frame = CBaseLayerUI::getInstance();
    ASSERT_NE(frame->tab(0), nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->tab(0)->isSelected());
    EXPECT_EQ(frame->currentIndex(), 0);
    EXPECT_EQ(fake(0)->calls, (std::vector<std::string>{"attach 0", "show 0"}));
    EXPECT_TRUE(fake(0)->isVisible());
    // Opening is silent, so the single 0 expected below comes from the tab switch alone.
    EXPECT_TRUE(sounds.empty());

    frame->selectTab(frame->tab(2), cocos2d::ui::CheckBox::EventType::SELECTED);
    EXPECT_EQ(sounds, std::vector<int>{0});
    EXPECT_EQ(fake(0)->calls.back(), "hide");
    EXPECT_FALSE(fake(0)->isVisible());
    EXPECT_EQ(fake(2)->calls, (std::vector<std::string>{"attach 0", "show 2"}));
    EXPECT_TRUE(frame->tab(2)->isSelected());
    EXPECT_FALSE(frame->tab(0)->isSelected());
    EXPECT_EQ(frame->currentIndex(), 2);
}

TEST_F(TabFrames, ClickingTheCurrentTabAgainKeepsItAndIsSilent)
{
    openBaseFrameMenu(0, nullptr, 0);
    CBaseLayerUI* frame = CBaseLayerUI::getInstance();
    ASSERT_NE(frame->tab(0), nullptr);
    // Stands for a checkbox that has switched its own look off on the click. The frame has to put
    // it back.
    frame->tab(0)->setSelected(false);
    frame->selectTab(frame->tab(0), cocos2d::ui::CheckBox::EventType::SELECTED);
    EXPECT_TRUE(frame->tab(0)->isSelected());
    EXPECT_TRUE(sounds.empty());
    // The two calls are the attach and show from opening; showing the page again would make three.
    EXPECT_EQ(fake(0)->calls.size(), 2u);
}

TEST_F(TabFrames, ClosingResetsEveryAttachedPageAndAnEmptyFrameIgnoresClose)
{
    openBaseFrameMenu(0, nullptr, 0);
    CBaseLayerUI* frame = CBaseLayerUI::getInstance();
    frame->selectTab(frame->tab(1), cocos2d::ui::CheckBox::EventType::SELECTED);
    frame->closeFrame(frame->getButton(2));
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(fake(1)->calls.back(), "reset");
    EXPECT_EQ(fake(0)->calls.back(), "reset");
    // Only the current page is told to close, while both attached pages are reset.
    EXPECT_EQ(std::count(fake(1)->calls.begin(), fake(1)->calls.end(), "close"), 1);
    EXPECT_EQ(fake(0)->getParent(), nullptr);
    EXPECT_EQ(sounds.back(), 1);
    EXPECT_EQ(frame->currentIndex(), -1);

    const size_t heard = sounds.size();
    frame->closeFrame(frame->getButton(2)); // no page current: nothing at all
    EXPECT_EQ(sounds.size(), heard);
}

TEST_F(TabFrames, TabsOfTheSamePageClassReattachTheOnePage)
{
    openBaseFrame2Menu(13, nullptr, 0, 2); // 54, 46, 48, 49, 50, 62: tab 2 is kind 48
    CBaseLayerUI2* frame = CBaseLayerUI2::getInstance();
    ASSERT_NE(fake(48), nullptr);
    EXPECT_EQ(fake(48)->calls, (std::vector<std::string>{"attach 13", "show 2"}));
    fake(48)->calls.clear();
    frame->onTabEvent(frame->tab(3), cocos2d::ui::CheckBox::EventType::SELECTED); // kind 49, same page
    // The order matters because one object serves both tabs: a hide arriving after "show 3" would
    // leave the new tab blank.
    EXPECT_EQ(fake(48)->calls, (std::vector<std::string>{"hide", "attach 13", "show 3"}));
}

TEST_F(TabFrames, ALoadPageAttachedByOneRowIsAttachedAgainByTheNext)
{
    registerFakes<37, 38>();
    openBaseFrameMenu(5, nullptr, 0); // 37, 38: one page
    // Drops row 5's attach and show, so the list below begins with the close.
    fake(37)->calls.clear();
    CBaseLayerUI::getInstance()->closeFrame(nullptr);
    openBaseFrameMenu(15, nullptr, 0); // 38 alone
    // The same object was already attached with value 5. Row 15 must attach it again, or the page
    // would go on working with row 5's value.
    EXPECT_EQ(fake(38)->calls, (std::vector<std::string>{"close", "reset", "attach 15", "show 0"}));
    EXPECT_NE(std::find(fake(38)->calls.begin(), fake(38)->calls.end(), "attach 15"), fake(38)->calls.end());
    // TearDown's list does not cover these two kinds.
    registerTabPageGetter(37, nullptr);
    registerTabPageGetter(38, nullptr);
}

TEST_F(TabFrames, TheBuildingFrameClosesASubPageBackToTheHomePageFirst)
{
    openBaseFrame2Menu(8, nullptr, 0, 0); // 53 home, 10 and 43 sub pages
    CBaseLayerUI2* frame = CBaseLayerUI2::getInstance();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->currentIndex(), 0);
    EXPECT_FALSE(frame->showsSubPage());
    frame->onTabEvent(frame->tab(1), cocos2d::ui::CheckBox::EventType::SELECTED);
    EXPECT_EQ(frame->currentIndex(), 1);
    EXPECT_TRUE(frame->showsSubPage());

    // The first close only steps from index 1 to 0: the sub page is hidden but not yet reset. The
    // second close, from the home page, hides the frame and resets both pages.
    frame->closeFrame(frame->getButton(2));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->currentIndex(), 0);
    EXPECT_TRUE(fake(53)->isVisible());
    EXPECT_EQ(fake(10)->calls.back(), "hide");

    frame->closeFrame(frame->getButton(2));
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(fake(53)->calls.back(), "reset");
    EXPECT_EQ(fake(10)->calls.back(), "reset");
}

TEST_F(TabFrames, TheDispatchPageWithoutItsContentTalksAndLeavesThePageShown)
{
    // The manager is a singleton shared with other tests, so the bit is put back at the end.
    const bool contentWas = CCampManager::getInstance()->isDlcEnabled(5);
    CCampManager::getInstance()->setDlcBit(5, false);
    openBaseFrame2Menu(12, nullptr, 0, 0); // 59, 15, 16, 21, 17, 63
    CBaseLayerUI2* frame = CBaseLayerUI2::getInstance();
    frame->onTabEvent(frame->tab(1), cocos2d::ui::CheckBox::EventType::SELECTED);
    frame->tab(5)->setSelected(true); // as the click on it leaves it
    frame->onTabEvent(frame->tab(5), cocos2d::ui::CheckBox::EventType::SELECTED);
    EXPECT_EQ(talks, std::vector<int>{81104});
    EXPECT_EQ(frame->currentIndex(), 1);
    EXPECT_TRUE(fake(15)->isVisible());
    // Null shows that the refusal comes before the page is even asked for.
    EXPECT_EQ(fake(63), nullptr);
    // The chosen tab stays the shown page's; a page asked for by its number takes the chosen look to its tab.
    EXPECT_TRUE(frame->tab(1)->isSelected());
    EXPECT_FALSE(frame->tab(5)->isSelected());
    frame->selectPage(4);
    EXPECT_TRUE(frame->tab(4)->isSelected());
    EXPECT_FALSE(frame->tab(1)->isSelected());
    CCampManager::getInstance()->setDlcBit(5, contentWas);
}

TEST_F(TabFrames, TheSinglePageFrameConfirmCloses)
{
    openMapFrameMenu(16, nullptr, 7); // kind 0
    CBaseLayerMapUI* frame = CBaseLayerMapUI::getInstance();
    EXPECT_TRUE(frame->isVisible());
    ASSERT_NE(frame->content(), nullptr);
    EXPECT_FLOAT_EQ(frame->content()->getPositionX(), -1034.f);
    frame->confirmFrame(nullptr);
    // Confirming resets the page without a "close" entry, unlike closeFrame on the tab frames.
    EXPECT_EQ(fake(0)->calls, (std::vector<std::string>{"attach 16", "show 0", "confirm 0", "reset"}));
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(sounds, (std::vector<int>{0, 1}));
    frame->confirmFrame(nullptr); // no page: nothing
    EXPECT_EQ(sounds.size(), 2u);

    openMapFrameMenu(21, nullptr, 0); // flag 1
    EXPECT_FLOAT_EQ(frame->content()->getPositionX(), -960.f);
}

TEST_F(TabFrames, TheTopFrameIsTheTabFrameWhileTheOthersAreHidden)
{
    openBaseFrameMenu(0, nullptr, 0);
    CBaseLayerUI::getInstance()->closeFrame(nullptr);
    // No frame is visible here, and the answer is still 0.
    EXPECT_EQ(topFrameKind(), 0);
    openMapFrameMenu(16, nullptr, 0);
    EXPECT_EQ(topFrameKind(), 2);
    CBaseLayerMapUI::getInstance()->closeFrame(nullptr);
    openBaseFrame2Menu(8, nullptr, 0, 0);
    EXPECT_EQ(topFrameKind(), 1);
}

TEST_F(TabFrames, ThePageFactoryByKind)
{
    cocos2d::Node* page22 = nullptr;
    CComboProtocol* interface22 = nullptr;
    cocos2d::Node* page23 = nullptr;
    CComboProtocol* interface23 = nullptr;
    createTabPage(22, page22, interface22);
    createTabPage(23, page23, interface23);
    ASSERT_NE(page22, nullptr);
    EXPECT_EQ(page22, page23);
    EXPECT_EQ(interface22, interface23);

    // Addresses that are never dereferenced. Starting from null could not tell an untouched result
    // from one set to null.
    auto* sentinel = reinterpret_cast<cocos2d::Node*>(0x10);
    auto* sentinelInterface = reinterpret_cast<CComboProtocol*>(0x20);
    for (int kind : {18, 25, 35, 36, 67, -1}) {
        cocos2d::Node* page = sentinel;
        CComboProtocol* pageInterface = sentinelInterface;
        createTabPage(kind, page, pageInterface);
        EXPECT_EQ(page, sentinel) << "kind " << kind;
        EXPECT_EQ(pageInterface, sentinelInterface) << "kind " << kind;
    }

    // The createTabPage calls above have already raised the counter.
    s_getterCalls = 0;
    TabPageDescriptor& descriptor = tabPageDescriptor(3);
    descriptor.ensurePage();
    descriptor.ensurePage();
    EXPECT_EQ(s_getterCalls, 1);
    EXPECT_EQ(descriptor.captionId, 25033);
}

// Every frame draws the title line over its top edge: the frames' other title pictures were row 0's small plate
// (a marker's and a list row's picture), a stray orange bar over the save page and the desk's frames.
TEST_F(TabFrames, EveryFrameMenuTitlesItsFrameWithTheTitleLine)
{
    StyleTables::get().load();
    const std::vector<PictureStyleRow>& styles = StyleTables::get().pictureStyles;
    ASSERT_GT(styles.size(), 2u);
    // The loop below reads only the table's rows, so this variant is added by hand.
    std::vector<int> titles{196}; // row 21 in the sixth language
    for (int row = 0; row < kFrameMenuRows; ++row)
        titles.push_back(frameMenuRow(row).titlePicture);
    for (int title : titles) {
        // The cast turns a negative title into a huge number, so this bound rejects it too.
        ASSERT_LT(static_cast<std::size_t>(title), styles.size());
        // Compares the pictures the style rows name, so a title may be a row other than 2 as long
        // as it draws the same picture.
        EXPECT_EQ(styles[static_cast<std::size_t>(title)].picture, styles[2].picture) << "title picture " << title;
    }
}
