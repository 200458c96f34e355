// A player sets a city's policy: the state button's frame has the policy tab, whose page stays cleared for the
// capital; its city button picks a city of the main sub-camp on the world map, the money tax slider is dragged
// and the frame's OK stores it. The big map's menu of that city then opens the page alone in the map's frame.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "bigmap/CBigMapUI.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/pages/PageOpener.h"
#include "gui/pages/CBaseLayerMapUI.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/state/CCityDetailInfoUI.h"
#include "gui/state/CPolicyUI.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CampaignInPlay.h"

#include "2d/CCNode.h"
#include "ui/UIButton.h"
#include "ui/UISlider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The breakdown's line of the revenue a city keeps.
constexpr int kCityRevenueText = 8725;
// The big map's city menu entry of the city's details.
constexpr int kDetailsText = 676;

} // namespace

TEST(Journey, TheCityPolicyIsSetFromTheStateButtonAndFromTheBigMapsCityMenu)
{
    journey::Journey j("policy");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CCity* capital = player->getCapital();
    ASSERT_NE(capital, nullptr);

    // The state frame's policy tab: the capital's page is cleared and offers no confirm.
    ASSERT_TRUE(j.pressPath("CMainUI/func_node/290/0", "state button"));
    ASSERT_TRUE(j.pressText("Advice", "policy tab"));
    CPolicyUI* page = CPolicyUI::existingInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(page->currentCity(), capital);
    EXPECT_FALSE(getFrameButton(0)->isEnabled()) << "the capital's policy cannot be confirmed";

    // The city button picks a city of the main sub-camp on the world map.
    std::vector<CCity*> onTheMap;
    for (CCity* c : page->cityCandidates())
        if (c->getMapNode())
            onTheMap.push_back(c);
    CCity* city = journey::nearestTo(capital, onTheMap);
    ASSERT_NE(city, nullptr) << "the sample camp holds no city but its capital";
    ASSERT_TRUE(j.press(page->cityButton(), "city button"));
    EXPECT_EQ(j.topScreenName(), "CWorldUI_0");
    journey::viewCities(j, {city});
    ASSERT_TRUE(j.press(city->getMapNode(), "policy city on the map"));
    ASSERT_EQ(page->currentCity(), city);
    ASSERT_TRUE(page->isVisible());
    EXPECT_EQ(j.findText(city->getName(), page) != nullptr, true) << "the city button names the city";
    EXPECT_FALSE(getFrameButton(0)->isEnabled() && !page->hasChanges());

    // The money tax slider dragged to the right: a multiple of 5 above the stored rate, and OK stores it.
    cocos2d::ui::Slider* slider = page->taxSlider(true);
    const int before = page->moneyTaxPercent();
    const cocos2d::Rect box = j.windowRect(slider);
    const int y = static_cast<int>(box.getMidY());
    j.drag({static_cast<int>(box.getMinX() + box.size.width * 0.2f), y},
           {static_cast<int>(box.getMinX() + box.size.width * 0.75f), y}, "money tax dragged");
    const int percent = page->moneyTaxPercent();
    EXPECT_GT(percent, before);
    EXPECT_EQ(percent % 5, 0);
    ASSERT_TRUE(getFrameButton(0)->isEnabled());
    ASSERT_TRUE(j.press(getFrameButton(0), "policy OK"));
    EXPECT_EQ(static_cast<int>(city->moneytax * 100.0f + 0.5f), percent);
    EXPECT_EQ(city->policy.depute, 0);
    j.settle();
    // The governor's answer, pressed away.
    if (CCommonTalkUI* talk = CCommonTalkUI::getInstance(); talk && talk->isVisible()) {
        ASSERT_TRUE(j.press(talk->backdrop(), "the governor's answer"));
    }
    journey::backToTheDesk(j, "back to the desk");

    // The big map's menu of the city: its orders' submenu gives the policy, alone in the map's frame.
    constexpr int kOrdersText = 2138;
    constexpr int kPolicyText = 35;
    ASSERT_TRUE(journey::openCityMenuOnTheBigMap(j, city, "policy city"));
    ASSERT_TRUE(journey::pressBigMapMenuEntry(j, kOrdersText, "the city's orders"));
    ASSERT_TRUE(journey::pressBigMapMenuEntry(j, kPolicyText, "the city's policy"));
    CBaseLayerMapUI* frame = CBaseLayerMapUI::getInstance();
    ASSERT_TRUE(frame->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(frame->currentDescriptor(), &tabPageDescriptor(CPolicyUI::kPageKind));
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->currentCity(), city);
    EXPECT_EQ(page->moneyTaxPercent(), percent) << "the stored tax shows again";
    EXPECT_FALSE(getFrameButton(0)->isEnabled()) << "nothing changed since the confirm";
    j.shot("policy in its frame");
    for (const pages::PageCall& call : pages::recordingOpener().calls())
        EXPECT_NE(call.page, "CPolicyUI::open") << "the policy page opened for real";
    ASSERT_TRUE(j.press(getFrameButton(2), "policy close"));
    EXPECT_FALSE(frame->isVisible());

    // The tax is levied with the quarter's revenue: at the end of the quarter's last month the city keeps its
    // revenue less the tax, and the tax waits for the capital's convoy. Their shares follow the stored rate.
    ASSERT_TRUE(journey::leaveTheBigMapForTheCity(j, "leave the big map"));
    const int royalBefore = city->royalmoney;
    int ended = 0;
    do {
        ASSERT_TRUE(journey::endMonthFromTheDesk(j, "tax month " + std::to_string(++ended)));
    } while (campaignInPlay().month % 3 != 1 && ended < 3);
    ASSERT_EQ(campaignInPlay().month % 3, 1) << "no quarter ended";
    const int tax = city->royalmoney - royalBefore;
    // The month's figures stand until the days of the next month begin: revenue kind 0 is what the city kept.
    const int kept = city->getMonthStats()[0];
    ASSERT_GT(tax + kept, 0) << city->getName() << " had no revenue";
    EXPECT_NEAR(100.0 * tax / (tax + kept), percent, 1.0) << "tax " << tax << ", kept " << kept;

    // The big map's menu of the city, its details: their breakdown of the revenue shows what the city kept.
    ASSERT_TRUE(journey::openCityMenuOnTheBigMap(j, city, "policy city after the quarter"));
    // The menu opens on its first entries, the details' among them.
    ASSERT_TRUE(j.press(j.findText(journey::languageTextOf(kDetailsText), CBigMapUI::existing()->chooserList()),
                        "the city's details"));
    CCityDetailInfoUI* details = CCityDetailInfoUI::getInstance();
    ASSERT_TRUE(details && details->isVisible()) << "top " << j.topScreenName();
    ASSERT_EQ(details->currentCity(), city);
    ASSERT_TRUE(j.press(details->page(0)->getChildByTag(CCityDetailInfoUI::kFirstBreakdownTag), "money revenue"));
    const std::string revenue = std::string(journey::languageTextOf(kCityRevenueText)) + ":   " + std::to_string(kept);
    EXPECT_NE(j.findText(revenue, details->popup()), nullptr) << "the breakdown does not read \"" << revenue << "\"";
    j.shot("the quarter's revenue of the policy city");
    ASSERT_TRUE(j.press(j.findText("Close", details), "details close"));
    ASSERT_TRUE(journey::leaveTheBigMapForTheCity(j, "details seen"));
    EXPECT_EQ(j.missingTexts(), 0u);
}
