// The horse show: the court's question in the show's month, the show's ten entrants, "Join" with the rider
// the page offers whose skill and horse's values add up highest, the tournament's bracket and line-up, the heat
// on the race screen with the start gauge, the skill and the sprint held in the home stretch, the final when he
// qualifies for it, and the champion's panel, whose close ends tournament and show with the prize in the
// champion's camp's storehouse; when it is the player's, the desk's "Items" lists it. The months are ended from
// the desk until the month before the show's, which is saved into a slot and loaded from the title; its date
// box leads to the show's month, whose report log, once closed, puts the court's question.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "city/CMainUI.h"
#include "game/CTurnBased.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CIllustrationsUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CCommonCellList.h"
#include "gui/flow/CArchiveFileUI.h"
#include "gui/duel/CTournamentEntranceUI.h"
#include "gui/horserace/HorseRaceUI.h"
#include "gui/horserace/HorseRankListUI.h"
#include "gui/horserace/HorseSelectUI.h"
#include "gui/horserace/HorseShowUI.h"
#include "horserace/CHorseRacePlayer.h"
#include "horserace/CRaceGround.h"
#include "horserace/HRSkillSupport.h"
#include "launch/CSection.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CampaignInPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace horseracejourney {

// The show comes in the August of the campaign's even years once a year has passed: the third year's.
constexpr int kShowYear = 2;
constexpr int kShowMonth = 8;
constexpr int kSlot = 1;

// After a month ended from the desk: the new month's report log closed and its pages clicked away, the court's
// tournament of the third January left to the court; true when the court's question is on top.
bool answerTheMonthsStops(journey::Journey& j, const std::string& tag)
{
    for (int stop = 0; stop < 8; ++stop) {
        const std::string top = j.topScreenName();
        if (top == "CQueryMissionUI")
            return true;
        if (top == "CTournamentEntranceUI")
            EXPECT_TRUE(j.press(CTournamentEntranceUI::getInstance()->decideButton(), tag + " tournament decided"));
        else if (top == "CReportLogScreen")
            EXPECT_TRUE(j.pressText("X", tag + " report log"));
        else if (top == "CCommonTalkUI")
            j.clickAt({journey::Journey::kWindowWidth / 2, journey::Journey::kWindowHeight / 2});
        else if (top == "CIllustrationsUI" || CIllustrationsUI::getInstance()->isVisible())
            // A page over the desk that the open screens do not list (the news of a coalition) is clicked away too.
            journey::clickThroughIllustration(j);
        else
            return false;
        j.settle();
    }
    return false;
}

// A race from the gauge to the result panel: the gauge stopped with its pointer in the middle, the skill tapped
// and the sprint held in the home stretch; false when the result panel does not come.
bool rideRace(journey::Journey& j, const std::string& tag)
{
    if (!j.runUntil([] { return HorseRaceUI::peekInstance() && HorseRaceUI::peekInstance()->isVisible(); }, 5.f))
        return false;
    HorseRaceUI* race = HorseRaceUI::peekInstance();
    j.shot(tag + " gauge");
    // As a player does, the gauge is stopped when its pointer is seen in the middle of the gauge.
    j.runUntil(
        [race] {
            const float x = race->pointer()->getPositionX();
            return x >= HorseRaceUI::kPerfectLow + 20.f && x <= HorseRaceUI::kPerfectHigh - 20.f;
        },
        3.f, 1.f / 60.f);
    if (!j.press(race->startPanel(), tag + " gauge stop"))
        return false;
    j.runUntil([race] { return race->raceGround()->isRunning() != 0; }, 3.f);
    const CHorseRacePlayer* rider = race->raceGround()->GetPlayerRider();
    if (rider == nullptr)
        return false;
    const float course = rider->getRemainingDistance();
    // The skill is tapped once its button glows, when the rider's mana pays for it (a tap before does nothing),
    // and not later than the home stretch.
    j.runUntil(
        [rider, course] {
            return rider->getMana() / 10000 >= raceSkillCost(rider->getSkillKind()) ||
                   rider->getRemainingDistance() < course / 7.f;
        },
        200.f, 0.1f);
    j.press(race->skillButton(), tag + " skill");
    j.shot(tag + " mid-race");
    // The horse's stamina is kept for the home stretch, as a tired horse slows for good once its stamina falls
    // under half (by a fiftieth at every unit spent there): past the course's last seventh the sprint is held
    // while the stamina stays over half (a unit a second), and in the last strides for what is left.
    j.runUntil([rider, course] { return rider->getRemainingDistance() < course / 7.f; }, 200.f, 0.1f);
    const int fresh = (rider->getStamina() - rider->getMaxStamina() / 2) / HorseRaceUI::kStaminaUnit;
    j.hold(race->sprintButton(), static_cast<float>(std::max(fresh, 1)), tag + " sprint held");
    j.runUntil([rider, course] { return rider->getRemainingDistance() < course / 25.f; }, 200.f, 0.1f);
    if (rider->getStamina() >= HorseRaceUI::kStaminaUnit)
        j.hold(race->sprintButton(), static_cast<float>(rider->getStamina() / HorseRaceUI::kStaminaUnit),
               tag + " last sprint");
    return j.runUntil([race] { return race->resultPanel()->isVisible(); }, 400.f, 0.25f);
}

} // namespace horseracejourney

TEST(Journey, TheHorseShowsQuestionLeadsThroughTheRacesToTheChampionsPrize)
{
    journey::Journey j("horse_race");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(journey::startSampleCampaign(j, "horse race"));
    const int startYear = campaignInPlay().campaignStartYear;
    auto before = [&] {
        return campaignInPlay().year < startYear + horseracejourney::kShowYear ||
               campaignInPlay().month < horseracejourney::kShowMonth - 1;
    };
    for (int month = 1; before(); ++month) {
        const std::string tag = "month " + std::to_string(month);
        ASSERT_TRUE(journey::endMonthFromTheDesk(j, tag, {}, 1.f));
        ASSERT_FALSE(horseracejourney::answerTheMonthsStops(j, tag)) << "a question before the show's month";
        ASSERT_EQ(j.topScreenName(), "CMainUI") << tag;
    }

    // The month before the show's, saved into a slot from the desk and loaded from the title.
    ASSERT_TRUE(j.pressPath("CMainUI/func295/0", "desk save button"));
    CArchiveFileUI* saves = CArchiveFileUI::getInstance();
    ASSERT_TRUE(j.press(j.findText(std::to_string(horseracejourney::kSlot), saves->list()), "save into the slot"));
    j.settle();
    ASSERT_FALSE(saves->row(horseracejourney::kSlot + 1).fileName.empty());
    ASSERT_TRUE(j.pressText("Close", "save list close"));
    ASSERT_TRUE(journey::leaveForTheTitle(j, "leave"));
    ASSERT_TRUE(j.pressText("Load game", "title load game"));
    ASSERT_TRUE(j.press(j.findText(std::to_string(horseracejourney::kSlot), saves->list()), "load the slot"));
    ASSERT_TRUE(j.press(saves->confirmPanel()->getChildByTag(CArchiveFileUI::kOkTag), "load question ok"));
    ASSERT_TRUE(j.runUntil(journey::onTheDesk, 30.f))
        << "the loaded campaign does not reach the desk; top " << j.topScreenName();
    j.settle();
    ASSERT_EQ(campaignInPlay().month, horseracejourney::kShowMonth - 1);

    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "the show's month", {}, 1.f));
    ASSERT_TRUE(horseracejourney::answerTheMonthsStops(j, "the show's month"))
        << "no horse show question; top " << j.topScreenName();
    ASSERT_TRUE(j.press(CQueryMissionUI::getInstance()->button(CQueryMissionUI::kOkTag), "question yes"));
    ASSERT_EQ(j.topScreenName(), "HorseShowUI");
    HorseShowUI* show = HorseShowUI::peekInstance();
    ASSERT_NE(show, nullptr);
    ASSERT_EQ(show->entrants().size(), 10u) << "the sample's camps give ten entrants";
    EXPECT_EQ(CCampManager::getInstance()->counters.isopenhorserace, 0);
    ASSERT_TRUE(j.pressText("Join", "join"));
    ASSERT_EQ(j.topScreenName(), "HorseSelectUI");
    // Of the riders the page offers (the show's entrants of the player's camp, whoever the world's draws made
    // them), the one whose skill and horse's values add up highest rides: the show rates its entrants so.
    HorseSelectUI* select = HorseSelectUI::peekInstance();
    ASSERT_NE(select, nullptr);
    int bestPanel = -1;
    int bestRating = -1;
    for (int i = 0; i < HorseSelectUI::kPanels; ++i) {
        const cocos2d::Node* panel = select->panel(i);
        if (panel == nullptr || !panel->isVisible())
            continue;
        int rating = 0;
        for (const std::string& text : j.shownTexts(panel))
            if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
                rating += std::stoi(text);
        if (rating > bestRating) {
            bestRating = rating;
            bestPanel = i;
        }
    }
    ASSERT_GE(bestPanel, 0) << "no rider offered";
    ASSERT_LT(bestPanel, static_cast<int>(select->playerEntrants().size()));
    CGeneral* ourRider = select->playerEntrants()[bestPanel];
    ASSERT_TRUE(j.press(j.findText("Ride", select->panel(bestPanel)), "the best rider offered rides"));
    ASSERT_EQ(j.topScreenName(), "HorseRankListUI");
    HorseRankListUI* tournament = HorseRankListUI::peekInstance();
    CGeneral* rider = tournament->player();
    ASSERT_EQ(rider, ourRider);

    for (int race = 1; race <= 2 && !tournament->championPanel()->isVisible(); ++race) {
        const std::string tag = "race " + std::to_string(race);
        ASSERT_TRUE(j.pressText("Next race", tag + " line-up"));
        ASSERT_TRUE(j.runUntil([tournament] { return tournament->lineupPanel()->isVisible(); }, 3.f));
        ASSERT_TRUE(j.pressText("Start", tag + " start"));
        ASSERT_TRUE(horseracejourney::rideRace(j, tag)) << "top " << j.topScreenName();
        ASSERT_TRUE(j.press(HorseRaceUI::peekInstance()->resultPanel()->getChildByTag(7), tag + " result close"));
        EXPECT_EQ(HorseRaceUI::peekInstance(), nullptr);
    }
    ASSERT_TRUE(tournament->championPanel()->isVisible());
    CGeneral* champion = tournament->champion();
    ASSERT_NE(champion, nullptr);
    CGameItem* prize = tournament->championReward();
    // The bracket as it stands, before the close deletes the tournament.
    const std::vector<CGeneral*> finalists = tournament->finalists();
    const bool ranFinal = finalists.size() == 4u;
    const std::vector<CGeneral*> ownHeat = tournament->playerInHeatA() ? tournament->heatA() : tournament->heatB();
    const std::vector<CGeneral*> otherHeat = tournament->playerInHeatA() ? tournament->heatB() : tournament->heatA();
    char name[256];
    const std::string championName = champion->getFullName(name, sizeof name);
    const auto shown = j.shownTexts(tournament->championPanel());
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const std::string& t) {
        return t.find(championName) != std::string::npos;
    })) << "the champion is named on his panel";
    if (prize != nullptr) {
        char prizeName[256] = "";
        const std::string named = prize->getName(prizeName, sizeof prizeName);
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const std::string& t) {
            return t.find(named) != std::string::npos;
        })) << "the champion's panel names his prize " << named;
    }
    j.shot("champion");
    ASSERT_TRUE(j.pressText("Close", "champion close"));
    j.settle();
    EXPECT_EQ(HorseRankListUI::peekInstance(), nullptr);
    EXPECT_EQ(HorseShowUI::peekInstance(), nullptr);
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    EXPECT_EQ(CCampManager::getInstance()->counters.isopenhorserace, 0);
    // The player's rider, on his best horse and keeping its stamina for the home stretch, races the final when
    // he comes first or second in his heat; else the champion is drawn from the other heat and the heat's first
    // two. Whoever wins, the prize the panel names is in the champion's camp's storehouse (a fill-in entrant of
    // no camp wins none); when that is the player's camp, the desk's "Items" lists it.
    if (ranFinal) {
        EXPECT_NE(std::find(finalists.begin(), finalists.end(), ourRider), finalists.end()) << "he raced the final";
        EXPECT_NE(std::find(finalists.begin(), finalists.end(), champion), finalists.end());
    } else {
        EXPECT_TRUE(finalists.empty());
        EXPECT_TRUE(std::find(otherHeat.begin(), otherHeat.end(), champion) != otherHeat.end() ||
                    (champion != ourRider && std::find(ownHeat.begin(), ownHeat.end(), champion) != ownHeat.end()))
            << "the champion is drawn from the other heat and the first two of his";
    }
    if (champion->isSystemUnit()) {
        EXPECT_EQ(prize, nullptr) << "a fill-in entrant wins no prize";
        EXPECT_EQ(j.missingTexts(), 0u);
        return;
    }
    ASSERT_NE(prize, nullptr);
    CCamp* playerCamp = CCampManager::getInstance()->getPlayerCamp();
    CCamp* prizeCamp = champion->getCamp() ? champion->getCamp() : playerCamp;
    if (prizeCamp != playerCamp) {
        EXPECT_GE(prizeCamp->getItemCountOf(prize), 1) << "the prize is in the champion's camp's storehouse";
        EXPECT_EQ(j.missingTexts(), 0u);
        return;
    }
    EXPECT_EQ(playerCamp->getItemCountOf(prize), 1) << "the prize is in the player's storehouse";
    ASSERT_TRUE(j.pressText("Items", "camp items"));
    CGameElementList* items = CGameElementList::getEquipList();
    ASSERT_TRUE(items && items->isOpen()) << "top " << j.topScreenName();
    EXPECT_TRUE(journey::storehouseRowInView(j, items, prize))
        << "the items list shows no " << journey::itemNameOf(prize->id);
    j.shot("the prize among the items");
    EXPECT_EQ(j.missingTexts(), 0u);
}
