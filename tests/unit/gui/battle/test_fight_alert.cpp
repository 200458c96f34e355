// The attack alert in the window: its layout by query kind and city, its message by the march's days, the
// answers it reports, the troop dispatch it opens and what giving a city up costs.
#include "../../city/MilitaryFixture.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/TextById.h"
#include "general/CWork.h"
#include "game/FightCodes.h"
#include "game/TurnServices.h"
#include "launch/CampaignWindowScreens.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/battle/CFightAlertNotifyUI.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

#include <vector>

using militarytest::MilitaryTest;

namespace {

constexpr int kMarchWork = 6;

// Puts one march of 4200 soldiers before the alert and records each code its delegate reports. The
// tests move the march, change the city or query kind, and call setFight again to have the alert
// rebuilt from the new state.
class FightAlertTest : public MilitaryTest {
protected:
    void SetUp() override
    {
        MilitaryTest::SetUp();
        alert = CFightAlertNotifyUI::getInstance();
        ASSERT_NE(alert, nullptr);
        // A march of camp 1 led by its leader, standing on city 3's cell.
        march = leader(1)->getWork();
        march->setType(kMarchWork);
        // Empties the troops first, so the leader and the single unit added below are all the
        // march holds and the message can be checked against 4200.
        march->troops.reset();
        march->troops.leader = leader(1);
        CArmyUnit unit;
        unit.setGeneral(leader(1));
        unit.armyType = kInfantry;
        unit.soldiers = 4200;
        march->troops.addArmy(unit);
        standAt(city(3));
        alert->setQueryDelegate(new galehold::CFunctionDelegate<int>([this](int code) { codes.push_back(code); }));
    }
    void TearDown() override
    {
        march->reset();
        // The delegate's lambda captures this fixture, so the alert must not outlive the test; the
        // next SetUp asks for a new instance.
        CFightAlertNotifyUI::destroyInstance();
        MilitaryTest::TearDown();
    }
    void standAt(const CCity* place)
    {
        // Positions are cell numbers times 36: a city at cell 10 puts the march at 360. Standing
        // on exactly this point is what counts as having arrived.
        march->posx = place->PosX * 36;
        march->posy = place->PosY * 36;
    }
    std::string caption(int tag) const
    {
        // Reads the text child with tag 0 and gives an empty string if that child is missing or no
        // text. The button itself must exist for the tag.
        auto* text = dynamic_cast<cocos2d::ui::Text*>(alert->button(tag)->getChildByTag(0));
        return text ? text->getString() : "";
    }

    CFightAlertNotifyUI* alert = nullptr;
    CWork* march = nullptr;
    std::vector<int> codes;
};

TEST_F(FightAlertTest, TheButtonsStandByQueryKindAndWhetherTheCityIsItsOwnersCapital)
{
    struct Case {
        int queryKind;
        int cityId;
        bool threeButtons;
        int firstCaption;
        int secondCaption;
    };
    // City 1 is the player's capital, city 2 another of his cities.
    const Case cases[] = {{0, 2, true, 1641, 6016}, {0, 1, false, 1641, 6016}, {1, 2, false, 6016, 71346},
                          {1, 1, false, 6016, 71346}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.queryKind << " city " << c.cityId);
        // The same alert passes through all four cases, so the second one also proves that the
        // third button, shown by the first, is put away again.
        alert->setFight(city(c.cityId), march, c.queryKind);
        auto x = [&](int tag) { return alert->button(tag)->getPosition().x; };
        auto y = [&](int tag) { return alert->button(tag)->getPosition().y; };
        if (c.threeButtons) {
            // Three buttons stand 212.64 apart; the pair in the other branch stands 217.95 apart.
            EXPECT_FLOAT_EQ(x(0), 747.17f);
            EXPECT_FLOAT_EQ(x(1), 959.81f);
            EXPECT_FLOAT_EQ(x(3), 1172.45f);
            EXPECT_FLOAT_EQ(y(3), 284.03f);
            EXPECT_TRUE(alert->button(3)->isVisible());
        } else {
            EXPECT_FLOAT_EQ(x(0), 852.83f);
            EXPECT_FLOAT_EQ(x(1), 1070.78f);
            // The unused button is hidden and also moved to -1300 on both axes, away from the
            // other two.
            EXPECT_FLOAT_EQ(x(3), -1300.f);
            EXPECT_FLOAT_EQ(y(3), -1300.f);
            EXPECT_FALSE(alert->button(3)->isVisible());
        }
        EXPECT_FLOAT_EQ(y(0), 284.03f);
        EXPECT_FLOAT_EQ(y(1), 284.03f);
        EXPECT_EQ(caption(0), textById(c.firstCaption));
        EXPECT_EQ(caption(1), textById(c.secondCaption));
    }
}

TEST_F(FightAlertTest, TheMessageNamesTheDaysOnlyForAMarchStillOnItsWay)
{
    char name[128];
    leader(1)->getFullName(name, sizeof name);
    char expected[1024];
    // On city 3's cell the march is days away from city 2; on city 2's own cell it is there.
    alert->setFight(city(2), march, 0);
    // Kept as a copy, because the later setFight calls replace the message and the last check
    // compares the two.
    const std::string onTheWay = alert->messageText();
    EXPECT_NE(onTheWay.find(city(2)->getName()), std::string::npos);
    EXPECT_NE(onTheWay.find("4200"), std::string::npos);
    standAt(city(2));
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        alert->setFight(city(2), march, kind);
        // This is the text without days, expected for both query kinds once the march is there.
        // The buffer keeps it after the loop for the siege query from afar.
        formatText(expected, sizeof expected, CLanguageManager::getInstance()->getText(2222), name, 4200,
                   city(2)->getName());
        EXPECT_EQ(alert->messageText(), expected);
    }
    // A siege query never names days, even from afar.
    standAt(city(3));
    alert->setFight(city(2), march, 1);
    EXPECT_EQ(alert->messageText(), expected);
    EXPECT_NE(onTheWay, expected);
}

TEST_F(FightAlertTest, ModesAboveOneKeepTheModeAndTheButtonsReportTheirCodes)
{
    alert->setMode(1);
    alert->setMode(2);
    // Mode 2 is ignored, so the 1 set before it stays.
    EXPECT_EQ(alert->getMode(), 1);
    alert->setMode(0);
    EXPECT_EQ(alert->getMode(), 0);
    alert->setFight(city(1), march, 1);
    alert->answer(CFightAlertNotifyUI::kLetCome);
    // 7 is no answer the alert knows; it adds no code, which leaves just the one from the line
    // before.
    alert->answer(7);
    EXPECT_EQ(codes, std::vector<int>{FWQ_NO_RESISTANCE});
    // Without a delegate nothing is reported.
    alert->setQueryDelegate(nullptr);
    alert->answer(CFightAlertNotifyUI::kLetCome);
    EXPECT_EQ(codes.size(), 1u);
}

TEST_F(FightAlertTest, AbandoningCostsPrestigeOnceAndSendsTheIdleOfficersToTheCapital)
{
    struct Case {
        const char* name;
        CGeneral* satrap;
        int satrapBefore;
        int satrapAfter;
        int leaderAfter;
    };
    CGeneral* campLeader = leader(0);
    CGeneral* other = officer(2);
    // A satrap pays 200 and the camp leader 100: 500 becomes 300 and 400. The cost stops at zero,
    // so 150 becomes 0 and not -50. A leader who is the satrap himself pays only the 200 and ends
    // at 300, not 200. Without a satrap nobody pays.
    const Case cases[] = {{"no satrap", nullptr, 0, 0, 500},
                          {"an officer", other, 500, 300, 400},
                          {"a poor officer", other, 150, 0, 400},
                          {"the leader himself", campLeader, 500, 300, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        codes.clear();
        // The cases share both generals, so prestige is set back each round; otherwise the costs
        // would add up from case to case.
        campLeader->prestige = 500;
        other->prestige = 500;
        if (c.satrap)
            c.satrap->prestige = c.satrapBefore;
        city(2)->setSatrap(c.satrap);
        // Clears what the previous round assigned, so the idle checks below speak of this answer
        // alone.
        for (CGeneral* g : {campLeader, other})
            g->getWork()->reset();
        // The camp leader stands in the city he gives up.
        std::vector<CGeneral*>& officers = city(2)->getOfficerList();
        if (c.satrap == campLeader)
            officers.push_back(campLeader);
        city(2)->setSatrap(c.satrap);
        alert->setFight(city(2), march, 0);
        alert->answer(CFightAlertNotifyUI::kAbandon);
        EXPECT_EQ(codes, std::vector<int>{FWQ_ABANDON});
        // When the satrap is the leader, the leader check below covers him, with 300 in both
        // columns.
        if (c.satrap && c.satrap != campLeader) {
            EXPECT_EQ(c.satrap->getPrestige(), c.satrapAfter);
        }
        EXPECT_EQ(campLeader->getPrestige(), c.leaderAfter);
        if (!c.satrap) {
            EXPECT_EQ(other->getPrestige(), 500);
        }
        EXPECT_FALSE(other->isIdle()) << "the officer walks to the capital";
        EXPECT_TRUE(campLeader->isIdle()) << "the leader is never sent";
        // Takes back the entry pushed for this case, which relies on the leader still being last
        // in the list.
        if (c.satrap == campLeader)
            officers.pop_back();
        other->getWork()->reset();
    }
}

TEST_F(FightAlertTest, TheForceButtonOpensTheDispatchWhoseCancelShowsTheAlertAgain)
{
    alert->setFight(city(1), march, 1);
    alert->showAlert();
    alert->answer(CFightAlertNotifyUI::kSendForce);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->mode(), CMilitaryUI::kJoinFight) << "the siege query's kind";
    EXPECT_TRUE(screen->hasResultDelegate());
    EXPECT_TRUE(alert->isVisible()) << "the alert stays underneath";
    // Hidden by hand, so that finding it visible after the cancel proves the cancel showed it.
    alert->hideAlert();
    screen->onClose(nullptr);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(alert->isVisible());
    // Closing the dispatch screen reports no code, unlike an empty dispatch result, which does.
    EXPECT_TRUE(codes.empty());

    // A force reports 5; none shows the alert and reports 6.
    alert->answer(CFightAlertNotifyUI::kSendForce);
    alert->hideAlert();
    CTroops none;
    none.reset();
    alert->onDispatchResult(none, nullptr, nullptr);
    EXPECT_TRUE(alert->isVisible());
    alert->onDispatchResult(march->troops, nullptr, nullptr);
    EXPECT_EQ(codes, (std::vector<int>{FWQ_NO_FORCE_SENT, FWQ_RESIST}));
    screen->close();
}

TEST_F(FightAlertTest, TheWindowsAlertInstallsItsDelegateAndHidesOnTheAnswer)
{
    installCampaignWindowScreens();
    // Drops the fixture's delegate, so the one found after attackAlert must have been installed by
    // that call.
    alert->setQueryDelegate(nullptr);
    struct Case {
        int mode;
        int queryKind;
    };
    // The query kind is the reverse of the mode here: mode 0 asks with kind 1, mode 1 with kind 0.
    for (const Case& c : {Case{0, 1}, Case{1, 0}}) {
        SCOPED_TRACE(c.mode);
        std::vector<int> answers;
        // The callback writes to a vector local to this round, so the answer has to arrive before
        // the round ends, as the tap below makes sure.
        turnservices::screens()->attackAlert(city(2), march, c.mode, 1, [&](int code) { answers.push_back(code); });
        EXPECT_TRUE(alert->isVisible());
        EXPECT_TRUE(alert->hasQueryDelegate());
        EXPECT_EQ(alert->getQueryKind(), c.queryKind);
        EXPECT_EQ(alert->getMode(), c.mode);
        EXPECT_EQ(alert->getCity(), city(2));
        EXPECT_TRUE(answers.empty()) << "no quiet answer in the window";
        // The answer constant also serves as the button's tag.
        tap(alert->button(CFightAlertNotifyUI::kLetCome));
        EXPECT_EQ(answers, std::vector<int>{FWQ_NO_RESISTANCE});
        EXPECT_FALSE(alert->isVisible());
    }
    removeCampaignWindowScreens();
}

} // namespace
