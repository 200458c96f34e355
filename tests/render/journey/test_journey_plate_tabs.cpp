// Every building plate of a new game's capital, tried as a new player tries it: the plate opens its frame and
// every tab the frame offers, pressed where it is drawn, shows a page with something drawn on it. Tabs the
// frame greys (a visitor's page while nobody visits) are named in the log, not pressed.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/pages/CBaseLayerUI2.h"
#include "gui/pages/TabPages.h"

#include "2d/CCNode.h"
#include "ui/UICheckBox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct PlateUnderTest {
    const char* path;
    const char* caption;
};

// The plates that open a building frame (the square, canal, temple and, without its content, the hall give a
// mission, a sound or a line instead).
constexpr PlateUnderTest kFramedPlates[] = {
    {"plate2000", "BARRACKS"}, {"plate2001", "PALACE"},  {"plate2003", "WATCH"},  {"plate2004", "WORKSHOP"},
    {"plate2005", "ACADEMY"},  {"plate2007", "TAVERN"},  {"plate2008", "MARKET"}, {"plate2009", "OFFICE"},
    {"plate2010", "GATE"},     {"plate2012", "STABLES"},
};

cocos2d::Node* shownFramePage()
{
    CBaseLayerUI2* frame = CBaseLayerUI2::getInstance();
    const int index = frame->currentIndex();
    if (index < 0 || index >= static_cast<int>(frame->pageList().size()))
        return nullptr;
    return frame->pageList()[static_cast<std::size_t>(index)]->page;
}

void leaveTheFrame(journey::Journey& j, const std::string& plate)
{
    for (int clicks = 0; clicks < 4 && j.topScreenName() != "CMainUI"; ++clicks)
        j.pressRight({journey::Journey::kWindowWidth / 2, journey::Journey::kWindowHeight / 2}, "leave " + plate);
}

} // namespace

TEST(Journey, EveryPlatesEveryTabOpensAPageWithContent)
{
    journey::Journey j("plate_tabs");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "first month"));
    for (const PlateUnderTest& plate : kFramedPlates) {
        SCOPED_TRACE(plate.caption);
        ASSERT_TRUE(j.pressPath(plate.path, std::string(plate.caption) + " plate"));
        CBaseLayerUI2* frame = CBaseLayerUI2::getInstance();
        ASSERT_TRUE(frame && frame->isVisible()) << "top " << j.topScreenName();
        const int pages = static_cast<int>(frame->pageList().size());
        ASSERT_GT(pages, 0);
        for (int tab = 1; tab <= pages && tab <= CTabFrameBase::kTabs; ++tab) {
            cocos2d::ui::CheckBox* box = frame->tab(tab - 1);
            ASSERT_NE(box, nullptr) << "tab " << tab;
            if (!box->isVisible())
                continue;
            const int kind = frame->pageList()[static_cast<std::size_t>(tab - 1)]->kind;
            const std::string step = std::string(plate.caption) + " tab " + std::to_string(tab);
            EXPECT_TRUE(box->isEnabled()) << step << ": page " << kind << " greyed";
            if (!box->isEnabled())
                continue;
            ASSERT_TRUE(j.press(box, step));
            if (j.topScreenName() == "CCommonTalkUI") {
                // A tab whose task the campaign has not opened answers in the talk box and stays where it was.
                std::printf("%s: tab %d (page %d) answers in the talk box\n", plate.caption, tab, kind);
                ASSERT_TRUE(j.press(CCommonTalkUI::getInstance()->backdrop(), step + " talk box"));
                continue;
            }
            EXPECT_TRUE(hasTabPage(kind)) << step << ": page " << kind << " has no page";
            cocos2d::Node* page = shownFramePage();
            ASSERT_NE(page, nullptr) << step << ": the frame shows no page; top " << j.topScreenName();
            EXPECT_EQ(frame->currentIndex(), tab - 1) << step;
            EXPECT_TRUE(page->isVisible()) << step;
            EXPECT_FALSE(j.shownTexts(page).empty()) << step << ": page " << kind << " draws nothing";
            if (j.topScreenName() != "CBaseLayerUI2")
                break; // the page took the window (the intelligence map): its frame's other tabs come first
        }
        leaveTheFrame(j, plate.caption);
        ASSERT_EQ(j.topScreenName(), "CMainUI") << "the " << plate.caption << " frame stays open";
    }
    EXPECT_EQ(j.missingTexts(), 0u);
}
