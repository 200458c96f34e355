// The leaf-card game reached by play: the new game's settings pick the leaf cards for contests, and the first
// month's tavern scholar whom a talk wins over challenges the player's leader. The five rounds are played by
// clicks on the drawn hand and the play button, and the result decides whether the guest serves the capital.
#include "CampaignSteps.h"
#include "JourneyHarness.h"
#include "general/CGeneral.h"
#include "gui/buildings/CBuildingScenes.h"
#include "gui/cards/CLeafCardCanvas.h"
#include "gui/cards/CLeafCardUI.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/missions/CTavernCommunicationUI.h"
#include "gui/setsystemui/CSetSystemUI.h"
#include "leafcard/CLeafTable.h"
#include "system/SetInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "2d/CCNode.h"
#include "ui/UIButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The first hand strip's middle, in the table's 1920 x 1080 design space, on the journey's 1280 x 720 window
// (scale 2/3, no offset).
constexpr journey::WindowPoint kLeafFirstStrip{1535 * 2 / 3, 900 * 2 / 3};

// The game page's contests row lies below the page's fold: the list is dragged up until it shows.
bool leafContests(journey::Journey& j)
{
    CSetSystemUI* settings = CSetSystemUI::existingInstance();
    if (!j.press(settings->tabBox(2), "game settings"))
        return false;
    const std::string leaves = "CSetSystemUI/page2/options/rows/row380/box3";
    for (int drags = 0; drags < 6; ++drags) {
        const cocos2d::Node* box = j.find(leaves);
        if (box == nullptr)
            return false;
        const cocos2d::Rect at = j.windowRect(box);
        if (at.getMinY() >= 80.f && at.getMaxY() <= journey::Journey::kWindowHeight - 80.f)
            break;
        j.drag({640, 560}, {640, 260}, "game settings down");
        j.settle();
    }
    return j.pressPath(leaves, "contests by leaves");
}

// Talks to the guest on a seat without a drink first; true when the talk won him over to a contest.
bool talkTo(journey::Journey& j, CSceneTavern* scene, int seat, const std::string& tag)
{
    if (!j.press(scene->root()->getChildByTag(seat), tag + " seat"))
        return false;
    CTavernCommunicationUI* page = CTavernCommunicationUI::existingInstance();
    CCommonTalkUI* box = CCommonTalkUI::getInstance();
    if (page == nullptr || !page->isVisible() || !box->isVisible() || !j.press(box->backdrop(), tag + " greeting"))
        return false;
    if (!j.press(page->actionButton(CTavernCommunicationUI::kTalk), tag + " talk"))
        return false;
    if (CQueryMissionUI::getInstance()->isVisible() &&
        !j.pressPath("CQueryMissionUI/" + std::to_string(CQueryMissionUI::kCancelTag), tag + " no drink"))
        return false;
    if (!box->isVisible() || !j.press(box->backdrop(), tag + " answer"))
        return false;
    if (CLeafCardUI::existing() != nullptr && CLeafCardUI::existing()->isVisible())
        return true;
    j.press(page->actionButton(CTavernCommunicationUI::kLeave), tag + " leave");
    return false;
}

} // namespace

TEST(Journey, ATavernScholarsContestIsPlayedOnTheLeafCardTableAndItsResultDecidesHisService)
{
    journey::Journey j("leaf_cards");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(journey::startNewGameWithSettings(j, [&j] { return leafContests(j); }));
    EXPECT_NE(theSetInfo().SZMS, 1) << "the contests are leaf-card games";
    CCity* capital = CCampManager::getInstance()->getPlayerCamp()->getCapital();
    CLeafCardUI* screen = nullptr;
    CGeneral* guest = nullptr;
    // The capital's tavern seats two scholars (seats 0 and 2; the others are soldiers, who duel instead). A first
    // talk wins a guest over one time in ten: in the sample campaign the second scholar is won.
    ASSERT_TRUE(j.pressPath("plate2007", "tavern plate"));
    CSceneTavern* scene = CSceneTavern::getInstance();
    ASSERT_TRUE(scene && scene->isVisible()) << "top " << j.topScreenName();
    for (int seat : {0, 2}) {
        CGeneral* sitting = scene->guests()[static_cast<std::size_t>(seat)];
        ASSERT_EQ(sitting->getOfficeClass(), 0) << "a scholar plays cards";
        if (talkTo(j, scene, seat, "seat " + std::to_string(seat))) {
            guest = sitting;
            screen = CLeafCardUI::existing();
            break;
        }
    }
    ASSERT_NE(screen, nullptr) << "no scholar was won by a talk; top " << j.topScreenName();
    j.shot("the leaf-card table opens");

    const auto table = [screen] { return screen->canvas()->table(); };
    int rounds = 0;
    for (int round = 1; round <= kLeafRounds; ++round) {
        ASSERT_TRUE(j.runUntil([&] { return table() && table()->state() == TABLE_CHOOSING && !leafInputLocked; },
                               15.f))
            << "round " << round << " state " << (table() ? table()->state() : -1);
        j.clickAt(kLeafFirstStrip);
        int raised[kLeafCardCount];
        ASSERT_EQ(table()->cardsIn(PLACE_SELECTED, raised), 1) << "round " << round;
        ASSERT_TRUE(j.press(screen->playButton(), "round " + std::to_string(round) + " play"));
        if (round == 3)
            j.shot("the third showdown");
        rounds = round;
    }
    EXPECT_EQ(rounds, kLeafRounds);
    ASSERT_TRUE(j.runUntil([&] { return screen->resultPanel()->isVisible(); }, 20.f)) << "no result";
    const bool won = table()->playerWins() >= 3;
    j.shot(won ? "a won match" : "a lost match");
    ASSERT_TRUE(j.press(screen->resultCloseButton(), "close the result"));
    EXPECT_FALSE(screen->isVisible());
    CTavernCommunicationUI* page = CTavernCommunicationUI::existingInstance();
    EXPECT_TRUE(page && page->isVisible()) << "the talk comes back; top " << j.topScreenName();
    CCommonTalkUI* box = CCommonTalkUI::getInstance();
    ASSERT_TRUE(box->isVisible()) << "his answer to the result";
    ASSERT_TRUE(j.press(box->backdrop(), "his last word"));
    const auto& officers = capital->getOfficerList();
    EXPECT_EQ(std::find(officers.begin(), officers.end(), guest) != officers.end(), won);
    EXPECT_EQ(guest->getCamp() == CCampManager::getInstance()->getPlayerCamp(), won);
    EXPECT_EQ(j.missingTexts(), 0u);
}
