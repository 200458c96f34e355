// A due tournament as a new game meets it: the second year's December announces it and the next January's
// court brings its entrance over the desk, which lists the sixteen entrants with the player's own first; "take
// part" with one of the player's generals opens the bracket, whose matches play on the game clock, the
// player's own through the duel preparation screen (not watched); the champion's award ends it with the
// automatic save.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "general/CGeneral.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/duel/CSoloReadyUI.h"
#include "gui/duel/CTournamentEntranceUI.h"
#include "gui/duel/CTournamentUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "world/CCampManager.h"

#include "ui/UIButton.h"

#include <gtest/gtest.h>

#include <string>

namespace tourneyjourney {

// A new game's months until the court's tournament, and the days' frames of a game second.
constexpr int kMonthsBeforeTheTournament = 24;
constexpr float kDayFrameSeconds = 1.f;

std::string fullName(const CGeneral* general)
{
    char name[256];
    general->getFullName(name, sizeof name);
    return name;
}

} // namespace tourneyjourney

using tourneyjourney::fullName;
using tourneyjourney::kDayFrameSeconds;
using tourneyjourney::kMonthsBeforeTheTournament;

TEST(Journey, ADueTournamentsEntranceTakesPartOnTheBracketAndEndsOnTheAward)
{
    journey::Journey j("tournament");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(journey::startSampleCampaign(j, "tournament"));
    // Two years of months ended from the desk, in frames of a game second.
    for (int month = 1; month <= kMonthsBeforeTheTournament; ++month)
        ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month " + std::to_string(month), {}, kDayFrameSeconds));
    // The new month's report log closed and its first pages clicked away until the court's entrance shows.
    for (int stop = 0; stop < 8 && j.topScreenName() != "CTournamentEntranceUI"; ++stop) {
        if (j.topScreenName() == "CReportLogScreen")
            ASSERT_TRUE(j.pressText("X", "report log " + std::to_string(stop)));
        else
            j.clickAt({journey::Journey::kWindowWidth / 2, journey::Journey::kWindowHeight / 2});
        j.settle();
    }
    ASSERT_EQ(j.topScreenName(), "CTournamentEntranceUI") << "no tournament after " << kMonthsBeforeTheTournament
                                                          << " months";
    CTournamentEntranceUI* entrance = CTournamentEntranceUI::getInstance();
    ASSERT_EQ(entrance->entrants().size(), 16u);
    ASSERT_TRUE(entrance->entrants().front()->isInPlayerCamp()) << "the player's own come first";
    EXPECT_EQ(CCampManager::getInstance()->counters.isopentournament, 0);
    j.shot("entrance");

    ASSERT_TRUE(j.press(entrance->takePartButton(), "take part"));
    CGeneral* picked = entrance->entrants().front();
    CGameElementList* table = CGameElementList::getMain();
    if (table != nullptr && table->isOpen()) {
        picked = static_cast<CGeneral*>(table->getInnerList()->getItem(0));
        ASSERT_NE(picked, nullptr);
        j.shot("pick table");
        ASSERT_TRUE(j.press(j.findText(fullName(picked), table), "entrant " + fullName(picked)));
        ASSERT_TRUE(j.press(table->getConfirmButton(), "pick table OK"));
    }
    CTournamentUI* bracket = CTournamentUI::getInstance();
    ASSERT_TRUE(bracket->isVisible()) << "top " << j.topScreenName();
    j.shot("bracket");

    // The matches run on the game clock; the player's own stop on the preparation screen.
    int ownMatches = 0;
    bool awarded = false;
    for (float spent = 0; spent < 200.f && !awarded; spent += 0.5f) {
        const std::string top = j.topScreenName();
        if (top == "CSoloReadyUI") {
            CSoloReadyUI* ready = CSoloReadyUI::getInstance();
            EXPECT_EQ(ready->playerGeneral(), picked);
            if (ownMatches == 0)
                j.shot("own match");
            ++ownMatches;
            ASSERT_TRUE(j.pressText("Random", "random rounds " + std::to_string(ownMatches)));
            ASSERT_TRUE(j.pressText("Fight", "fight " + std::to_string(ownMatches)));
            // Asked whether to watch it: not.
            if (j.topScreenName() == "CQueryMissionUI") {
                ASSERT_TRUE(j.pressPath("CQueryMissionUI/" + std::to_string(CQueryMissionUI::kCancelTag),
                                        "not watched " + std::to_string(ownMatches)));
            }
            // Not watched: the quick duel plays the match back, and its end box hands the result to the bracket.
            ASSERT_TRUE(journey::quickDuelShown()) << "top " << j.topScreenName();
            if (ownMatches == 1)
                j.shot("quick duel");
            ASSERT_TRUE(journey::finishQuickDuel(j, "match " + std::to_string(ownMatches)));
            continue;
        }
        if (top == "CCommonTalkUI" && bracket->slot(CTournamentUI::kChampionSlot).general != nullptr) {
            awarded = true;
            break;
        }
        j.runUntil([&] { return j.topScreenName() != top; }, 0.5f, 0.1f);
    }
    ASSERT_TRUE(awarded) << "top " << j.topScreenName();
    EXPECT_GE(ownMatches, 1) << "the picked general fought at least his first match";
    j.shot("award");
    ASSERT_TRUE(j.press(CCommonTalkUI::getInstance()->backdrop(), "award talk"));
    j.settle();
    EXPECT_FALSE(bracket->isVisible()) << "the award's close ends the tournament";
    EXPECT_EQ(j.missingTexts(), 0u);
}
