/*
 * Steps the battle round machine one UpdateBattleRound call at a time and compares the state
 * number it lands on, the value it returns and what it did to units and counters. The layer holds
 * the machine, with the state in m_roundWords.state and one slot per action kind. Actions come
 * from a scripted factory that logs what was created, the player's phase is scripted too, and the
 * reported outcome lands in results. In these tests 0 means the round goes on, 1 is returned at a
 * few hand-overs, and 3 comes with a return to state 0. Some tests jump straight into a state,
 * others let runRound walk a whole round.
 */
#include "RoundFixtures.h"

#include "common/IllustrationManager.h"
#include "map/CFloatingTexts.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/GeneralLinks.h"
#include "map/CMapEffectSprite.h"
#include "map/buff/CControlBuffs.h"
#include "map/IBattleHud.h"

#include "2d/CCNode.h"

#include <algorithm>

namespace {

// A battle screen display with only the forecast group and its round banner (tag 9).
class BannerHud : public IBattleHud {
public:
    BannerHud()
    {
        // A node from create() is autoreleased, so the display retains the group to keep it past
        // the current frame. The banner needs no retain of its own, because addChild makes the
        // group hold it.
        forecast = cocos2d::Node::create();
        forecast->retain();
        banner = cocos2d::Node::create();
        forecast->addChild(banner, 0, 9);
    }
    // Balances the constructor's retain; the banner goes with its parent unless something else
    // still holds it.
    ~BannerHud() override { forecast->release(); }
    cocos2d::Node* InfoGroup() const override { return nullptr; }
    cocos2d::Node* ButtonGroup() const override { return nullptr; }
    cocos2d::Node* TroopGroup() const override { return nullptr; }
    cocos2d::Node* EndGroup() const override { return nullptr; }
    cocos2d::Node* LogGroup() const override { return nullptr; }
    cocos2d::Node* ForecastGroup() const override { return forecast; }
    cocos2d::Node* BubbleGroup() const override { return nullptr; }
    float WindowCoverScale() const override { return 1.0f; }
    void SetResultMarkup(const char*) override {}
    void CloseQueryBox() override {}
    cocos2d::Node* forecast = nullptr;
    cocos2d::Node* banner = nullptr;
};

// One call of the machine: the state it starts in, a hook that arranges the battle after that
// state is set, and the state and return value expected afterwards.
struct Transition {
    const char* what;
    int state;
    std::function<void(RoundTest&)> prepare;
    int next;
    int result;
};

// An action in the slot of the kind that answers `answer` on its next step.
void slotAnswering(CMapLayer* layer, ERoundAction kind, int answer)
{
    // The slot owns its action, so this also destroys whatever it held before. The answer is
    // captured by value, since the action is run after this function has returned.
    layer->m_roundWords.slots[static_cast<std::size_t>(kind)] =
        std::make_unique<LambdaAction>([answer](CMapLayer*) { return answer; });
}

} // namespace

// A battle with one unit per side, far apart at (2, 2) and (20, 20). Generals 9010 and 9020 are
// the handles by which tests find the two units again.
class RoundMachineTest : public RoundTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the lines below configure the parts, phase and layer
        // it prepares.
        RoundTest::SetUp();
        // Every action the machine makes takes two steps, so each state is seen waiting once.
        for (int k = 0; k < static_cast<int>(ERoundAction::Count); ++k)
            parts.SetSteps(static_cast<ERoundAction>(k), 2);
        phase.SetSteps(2);
        leader = addUnit(kSideFirst, 1, 2, 2, 9010);
        leader->m_isCommander = 1;
        enemy = addUnit(kSideSecond, 1, 20, 20, 9020);
        // Setting the leader here lets tests start in mid-round without the opening, which would
        // otherwise have to look it up.
        layer->m_playerLeaderUnit = leader;
    }
    FakeUnit* leader = nullptr;
    FakeUnit* enemy = nullptr;
};

TEST_F(RoundMachineTest, EveryStateGoesWhereTheTableSays)
{
    using A = ERoundAction;
    // An action that answers 3 is finished and lets the machine move on within the same call; one
    // that answers 0 keeps the state where it is. With the opening in state 4, 3 leads on to 39
    // and 0 stays at 4.
    const auto done = [](A kind) { return [kind](RoundTest& t) { slotAnswering(t.layer, kind, 3); }; };
    const auto waiting = [](A kind) { return [kind](RoundTest& t) { slotAnswering(t.layer, kind, 0); }; };
    const auto nothing = [](RoundTest&) {};
    // One call may pass through several states: from 0 with nothing due it goes straight to 39, as
    // there is no banner to stop it at 31. The events after the appointment run in the order 46,
    // 49, 51, 56, 54, 61, 57, 58, 59, 60, which is not the order of their numbers. Each of those
    // rows finishes the current action and makes just the next event due, so a changed order shows
    // up as a wrong next state. With no event due, state 40 goes directly to the talks in 19.
    const Transition table[] = {
        {"a new round with the opening due runs the opening", 0, [](RoundTest& t) { t.layer->m_openingPending = 1; }, 4,
         0},
        {"without the opening the upkeep leads into the water phase", 0, nothing, 39, 0},
        {"the opening still running", 4, waiting(A::Opening), 4, 0},
        {"the opening done: upkeep, banner, water", 4, done(A::Opening), 39, 0},
        {"no banner to wait for", 31, nothing, 39, 0},
        {"the water action running", 39, waiting(A::Water), 39, 0},
        {"the water phase over", 39, done(A::Water), 32, 1},
        {"the information panel", 32, nothing, 1, 1},
        {"no deployment just done: the player side's appointment", 1, nothing, 40, 0},
        {"after deployment: the illustration, then the morale wave", 1, [](RoundTest& t) { t.layer->m_deployDone = 1; },
         41, 0},
        {"the illustration over", 2, [](RoundTest&) { CIllustrationManager::getInstance()->showIllustration(-1); }, 41,
         0},
        {"the morale wave over", 41, done(A::MoraleWave), 40, 0},
        {"the appointment over, no event due: the talks", 40, done(A::Appoint), 19, 0},
        {"the leader's side has thunder", 40,
         [](RoundTest& t) {
             // Two things are needed to reach 46: the appointment has to be over, and a skill has
             // to make the thunder due. With the first alone, the row above ends in 19.
             slotAnswering(t.layer, A::Appoint, 3);
             static_cast<FakeUnit*>(t.layer->m_playerLeaderUnit)->skills.insert(9);
         },
         46, 0},
        {"after side 0's thunder, side 1's", 46,
         [](RoundTest& t) {
             slotAnswering(t.layer, A::RedThunder, 3);
             // The hook receives the base fixture, which does not declare the enemy pointer, so
             // the unit is found through its general number.
             static_cast<FakeUnit*>(t.layer->FindUnitByGeneral(9020))->skills.insert(9);
         },
         49, 0},
        {"then the super thunder", 49,
         [](RoundTest& t) {
             slotAnswering(t.layer, A::BlueThunder, 3);
             t.layer->m_specialBattle[0] = 1;
         },
         51, 0},
        {"then the phoenix fire", 51,
         [](RoundTest& t) {
             slotAnswering(t.layer, A::SuperThunder, 3);
             t.layer->m_roundWords.phoenixFire = 1;
         },
         56, 0},
        {"then XuanWu", 56,
         [](RoundTest& t) {
             slotAnswering(t.layer, A::PhoenixFire, 3);
             t.layer->m_roundWords.xuanWu = 1;
         },
         54, 0},
        {"then XuanWu's pattern", 54,
         [](RoundTest& t) {
             slotAnswering(t.layer, A::XuanWu, 3);
             t.layer->m_roundWords.xuanWuPattern = 1;
         },
         61, 0},
        {"then fire on side 1", 61,
         [](RoundTest& t) {
             slotAnswering(t.layer, A::XuanWuPattern, 3);
             // The fire named after a side is the one that hits it: skill 106 on the first side's
             // leader brings state 57, fire on side 1, while 158 on the enemy brings 58, fire on
             // side 0.
             static_cast<FakeUnit*>(t.layer->m_playerLeaderUnit)->skills.insert(106);
         },
         57, 0},
        {"then fire on side 0", 57,
         [](RoundTest& t) {
             slotAnswering(t.layer, A::RedFire, 3);
             static_cast<FakeUnit*>(t.layer->FindUnitByGeneral(9020))->skills.insert(158);
         },
         58, 0},
        {"then side 0's accident deaths", 58,
         [](RoundTest& t) {
             slotAnswering(t.layer, A::BlueFire, 3);
             // With both sides marked, side 0 goes first, in 59. The next row leaves just side 1
             // marked and expects 60.
             t.layer->m_roundWords.accidentDeaths = {1, 1};
         },
         59, 0},
        {"then side 1's", 59,
         [](RoundTest& t) {
             slotAnswering(t.layer, A::RedAccident, 3);
             t.layer->m_roundWords.accidentDeaths = {0, 1};
         },
         60, 0},
        {"then the talks", 60, done(A::BlueAccident), 19, 0},
        {"the talks over: the player's phase", 19, done(A::Talk), 11, 0},
        {"the player's phase running", 11,
         [](RoundTest& t) {
             // The phase is marked as begun and really started, so the call steps a running phase.
             // It needs two steps and gets one, which keeps the state at 11.
             t.layer->m_roundWords.playerPhaseBegun = 1;
             t.phase.Begin(t.layer);
         },
         11, 0},
        {"a state of the player's phase goes to it too", 44, [](RoundTest& t) { t.layer->m_phaseEndRequested = 1; }, 17,
         1},
        {"the phase ended", 11, [](RoundTest& t) { t.layer->m_phaseEndRequested = 1; }, 17, 1},
        {"the enemy's caption", 17, nothing, 47, 0},
        {"half a second not yet over", 47, [](RoundTest& t) { t.layer->m_roundWords.deadline = 10; }, 47, 0},
        {"the wait over: the enemy's appointment", 47, nothing, 7, 0},
        {"the battle being left skips the appointment", 47, [](RoundTest& t) { t.layer->m_endRequested = 1; }, 48, 0},
        {"the enemy's appointment running", 7, waiting(A::Appoint), 7, 0},
        {"the enemy's appointment over", 7, done(A::Appoint), 48, 0},
        {"the second wait not yet over", 48, [](RoundTest& t) { t.layer->m_roundWords.deadline = 10; }, 48, 0},
        {"the wait over: the computer's turn", 48, nothing, 26, 0},
        {"left during the wait: round end and end check", 48, [](RoundTest& t) { t.layer->m_endRequested = 1; }, 0, 3},
        {"the computer's turn over: the round ends", 26, done(A::EnemyAi), 0, 3},
        {"a decided battle waits on its result picture", 26,
         [](RoundTest& t) {
             // The same finished turn that ends the round in the row above leads to 8 with answer
             // 0 once side 1's commander is down. The end is held back until the player leaves.
             slotAnswering(t.layer, A::EnemyAi, 3);
             t.layer->m_commanderFallen[1] = 1;
         },
         8, 0},
        {"the result picture until the battle is left", 8, nothing, 8, 0},
        {"the battle left from the result", 8, [](RoundTest& t) { t.layer->m_endRequested = 1; }, 0, 3},
    };
    for (const Transition& row : table) {
        SCOPED_TRACE(row.what);
        // Each row gets a new battle, so skills, flags and slots set by one row cannot make an
        // event due in the next. The pair also stays balanced: the framework's own SetUp is undone
        // by the first row, and its final TearDown undoes the last row's. The unqualified SetUp is
        // the override, which adds both units again.
        RoundTest::TearDown();
        SetUp();
        layer->m_roundWords.state = row.state;
        row.prepare(*this);
        EXPECT_EQ(layer->UpdateBattleRound(0.1f), row.result);
        EXPECT_EQ(layer->m_roundWords.state, row.next);
    }
    // Numbers without a state, both inside the used range and beyond it at either end, must not
    // leave the machine stuck: it answers 3 and goes back to 0.
    for (int dead : {3, 5, 10, 27, 28, 29, 30, 35, 37, 65, 1000, -1}) {
        SCOPED_TRACE(dead);
        layer->m_roundWords.state = dead;
        EXPECT_EQ(layer->UpdateBattleRound(0.1f), 3);
        EXPECT_EQ(layer->m_roundWords.state, 0);
    }
}

TEST_F(RoundMachineTest, TheBannerHoldsTheWaterPhaseUntilItHides)
{
    BannerHud hud;
    SetCurrentBattleHud(&hud);
    // Without a display the same call would reach 39, as the table shows; the visible banner stops
    // it at 31.
    EXPECT_EQ(layer->UpdateBattleRound(0.1f), 0);
    EXPECT_EQ(layer->m_roundWords.state, 31);
    EXPECT_TRUE(hud.banner->isVisible());
    EXPECT_EQ(hud.banner->getNumberOfRunningActions(), 1) << "a two-second fade, then hidden";
    EXPECT_EQ(layer->UpdateBattleRound(0.1f), 0);
    EXPECT_EQ(layer->m_roundWords.state, 31);
    // The end of the fade is imitated by hand instead of playing two seconds. Both the action and
    // the visibility change here, so the test does not tell which of them the machine looks at.
    hud.banner->stopAllActions();
    hud.banner->setVisible(false);
    EXPECT_EQ(layer->UpdateBattleRound(0.1f), 0);
    EXPECT_EQ(layer->m_roundWords.state, 39);
    // The display is a local object, so it has to be unset before it goes out of scope, or later
    // tests would reach a dead pointer. The checks above are EXPECTs, which do not return early,
    // so this line runs even when one of them fails.
    SetCurrentBattleHud(nullptr);
}

TEST_F(RoundMachineTest, OnHoldTheRoundStartAnswers3AndNothingStarts)
{
    layer->SetBattleDayState(1);
    EXPECT_TRUE(GetInputController()->IsMode(CBattleInputController::kHold));
    // With the opening due, a call that was not on hold would move to state 4 and create an
    // action. That gives the empty creation log below its meaning.
    layer->m_openingPending = 1;
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(layer->UpdateBattleRound(0.5f), 3);
        EXPECT_EQ(layer->m_roundWords.state, 0);
    }
    EXPECT_TRUE(parts.created.empty());
    EXPECT_EQ(layer->m_openingPending, 1);
    // An answer of 3 in state 0 is also what a finished round gives, so the empty report list is
    // what tells the hold from a round's end.
    EXPECT_TRUE(results.empty()) << "no round ended";
    layer->SetBattleDayState(0);
    runRound();
    EXPECT_EQ(results, std::vector<int>{0});
}

TEST_F(RoundMachineTest, ARoundRunsItsStepsInOrderAndHandsTheCountersOn)
{
    layer->m_round = 4;
    leader->m_countdown = 3;
    std::vector<int> states = runRound();
    // Actions take two steps, so the recorded list repeats a state while it waits. Only
    // neighbouring repeats are dropped, so a state entered again later in the round would still
    // show.
    states.erase(std::unique(states.begin(), states.end()), states.end());
    EXPECT_EQ(states, (std::vector<int>{0, 39, 32, 1, 40, 19, 11, 17, 47, 7, 48, 26}));
    // The appointment is created twice, once for each side, which is why the arguments at
    // positions 1 and 3 are the ones compared.
    EXPECT_EQ(parts.created, (std::vector<std::string>{"water", "appoint", "talk", "appoint", "enemy ai"}));
    EXPECT_EQ(parts.createdArgs[1].side, 0);
    EXPECT_EQ(parts.createdArgs[3].side, 1);
    EXPECT_EQ(world.programRounds, std::vector<int>{4});
    EXPECT_EQ(leader->m_countdown, 2);
    // Every round takes one off a unit's countdown: 3 becomes 2 for the leader, and the enemy,
    // given no countdown here, comes down from 99999.
    EXPECT_EQ(enemy->m_countdown, 99998);
    EXPECT_EQ(results, std::vector<int>{0});
    EXPECT_EQ(layer->m_roundWords.state, 0);
    for (const auto& slot : layer->m_roundWords.slots)
        EXPECT_EQ(slot, nullptr) << "no action left behind";
}

TEST_F(RoundMachineTest, ARoundCountsTheBuffsOff)
{
    auto* fear = new CFearBuff(grid);
    ASSERT_TRUE(fear->Attach(enemy));
    fear->SetRounds(1);
    // Stops the test if the buff did not take hold, since the final check would then pass without
    // any counting off.
    ASSERT_TRUE(enemy->CarriesBuff(kBuffFear));
    runRound();
    EXPECT_FALSE(enemy->CarriesBuff(kBuffFear)) << "a fear of one round ends with the round";
}

TEST_F(RoundMachineTest, AfterDeploymentTheMoraleWaveTakesTheDeploymentsStrength)
{
    layer->m_deployDone = 1;
    layer->m_deployedSoldiers = 1000;
    layer->m_listedSoldiers = 3000;
    // The wave's side comes from the focused unit: the enemy stands on side 1, so 1 is expected in
    // the arguments.
    layer->m_focusUnit = enemy;
    runRound();
    // Names and arguments are logged in parallel, so the position of the name also finds the
    // arguments. The ASSERT keeps an absent name from being used as an index.
    const auto wave = std::find(parts.created.begin(), parts.created.end(), "morale wave");
    ASSERT_NE(wave, parts.created.end());
    const TRoundActionArgs& args = parts.createdArgs[static_cast<std::size_t>(wave - parts.created.begin())];
    EXPECT_EQ(args.side, 1);
    // The strength is compared with the layer's own formula, so this checks which two counts are
    // handed over and not the formula itself. Both counts and the flag are then cleared, so the
    // next round does not send the wave again.
    EXPECT_EQ(args.strength, CMapLayer::MoraleWaveCount(1000, 3000));
    EXPECT_EQ(layer->m_deployedSoldiers, 0);
    EXPECT_EQ(layer->m_listedSoldiers, 0);
    EXPECT_EQ(layer->m_deployDone, 0);
}

TEST_F(RoundMachineTest, TheOpeningFindsTheLeaderTheSpecialGeneralsAndTheBanner)
{
    // Undoes what SetUp did, so that the leader found later must come from the opening's own
    // search.
    layer->m_playerLeaderUnit = nullptr;
    layer->m_openingPending = 1;
    FakeUnit* thunder = addUnit(kSideSecond, 1, 5, 5, 9591);
    // Army type 45 in the machine category is the banner; it needs no general, hence the 0.
    FakeUnit* banner = addUnit(kSideSecond, 45, 8, 8, 0, kCategoryMachine);
    // Changed before the round runs, because the opening records each unit's soldiers at that
    // moment as its starting strength.
    memberOf(thunder).soldiers = 777;
    runRound();
    EXPECT_EQ(parts.created.front(), "opening");
    EXPECT_EQ(layer->m_openingPending, 0);
    EXPECT_EQ(layer->m_playerLeaderUnit, leader);
    EXPECT_EQ(layer->m_specialBattle[0], 1);
    EXPECT_EQ(parts.Count("super thunder"), 1) << "the super thunder runs from the first round";
    EXPECT_EQ(layer->m_bannerSide, banner->m_side);
    EXPECT_EQ(thunder->m_startSoldiers, 777);
}

// The end check's cases, reached after the computer's turn.
TEST_F(RoundMachineTest, TheEndCheckDecidesByCommandersBannerAndDay)
{
    // The inputs of one end check. A banner winner of 3 stands for no side and is used in the rows
    // where no banner fell. The reports are 0 for going on, 1 for side 0's victory, 2 for its
    // defeat and 3 for leaving undecided. With both commanders down the report is 1, but if the
    // banner fell as well and side 1 is recorded as its winner, it is 2.
    struct Case {
        const char* what;
        int commander0, commander1, banner, bannerWinner, day, decide, left;
        int report; // what the end delegate hears
    } cases[] = {
        {"an undecided round goes on", 0, 0, 0, 3, 5, 0, 0, 0},
        {"the player's commander fell", 1, 0, 0, 3, 5, 0, 0, 2},
        {"the enemy's commander fell", 0, 1, 0, 3, 5, 0, 0, 1},
        {"both commanders in one round: a victory", 1, 1, 0, 3, 5, 0, 0, 1},
        {"the banner's recorded side decides over both", 1, 1, 1, 1, 5, 0, 0, 2},
        {"a banner won by side 0", 1, 0, 1, 0, 5, 0, 0, 1},
        {"on a month's first day a fall decides nothing", 0, 1, 0, 3, 1, 0, 0, 0},
        {"unless the battle test's flag is set", 0, 1, 0, 3, 1, 1, 0, 1},
        {"left without a decision", 0, 0, 0, 3, 5, 0, 1, 3},
        {"left on a first day with a fallen commander", 1, 0, 0, 3, 1, 0, 1, 3},
    };
    // All cases share one layer, so every input is written again. The request to leave matters
    // most, because a decided case sets it to 1 further down and the next case would otherwise
    // start as already left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        results.clear();
        layer->m_commanderFallen = {c.commander0, c.commander1};
        layer->m_bannerFallen = c.banner;
        layer->m_bannerWinner = c.bannerWinner;
        world.day = c.day;
        world.decide = c.decide != 0;
        layer->m_endRequested = c.left;
        // No action is placed in the slot: state 26 with an empty slot goes on to the end check in
        // the same call.
        layer->m_roundWords.state = 26;
        // A decided battle shows its result and waits there until the player leaves it.
        int answer = layer->UpdateBattleRound(0.1f);
        if (answer == 0 && layer->m_roundWords.state == 8) {
            EXPECT_TRUE(results.empty());
            layer->m_endRequested = 1;
            answer = layer->UpdateBattleRound(0.1f);
        }
        EXPECT_EQ(answer, 3);
        EXPECT_EQ(results, std::vector<int>{c.report});
        EXPECT_EQ(layer->m_roundWords.state, 0);
    }
}

TEST_F(RoundMachineTest, TheResultPictureFollowsTheBattleKindAndTheSiegeRole)
{
    // The index picks the expected file from the list below, where several positions name the same
    // picture. The siege role counts only with field 0: role 2 with a victory gives index 2 there,
    // but index 0 with field 2.
    struct Case {
        int field, role, result, index;
    } cases[] = {
        {1, 0, 1, 1}, {0, 2, 1, 2}, {0, 1, 1, 0}, {2, 2, 1, 0}, {1, 0, 2, 4},
        {0, 1, 2, 3}, {0, 2, 2, 5}, {0, 0, 2, 0}, {3, 1, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "field " << c.field << " role " << c.role << " result " << c.result);
        layer->m_ignoreGate = c.field;
        layer->m_siegeRole[0] = c.role;
        // The result is brought about through the commanders: result 1 needs side 1's to fall,
        // result 2 needs side 0's.
        layer->m_commanderFallen = {c.result == 2 ? 1 : 0, c.result == 1 ? 1 : 0};
        layer->m_roundWords.state = 26;
        layer->UpdateBattleRound(0);
        const char* pictures[] = {"gcsl.jpg", "yzsl.jpg", "gcsl.jpg", "zb.jpg", "zb.jpg", "zb.jpg"};
        EXPECT_EQ(layer->m_resultPicture, std::string("illustration/") + pictures[c.index]);
        layer->m_roundWords.state = 0;
    }
}

TEST_F(RoundMachineTest, ADecidedBattleRewardsTheWinnersTakesTheEventUnitsOffAndCapsMorale)
{
    // The two commanders are in play for the test only.
    auto& slots = CGeneralManager::getInstance()->getSlots();
    // The manager outlives this test, so the former slot contents are kept and put back at the
    // end.
    const std::array<CGeneral*, 2> held = {slots[9010], slots[9020]};
    slots[9010] = CGeneralManager::getInstance()->getPooledGeneral(9010);
    slots[9020] = CGeneralManager::getInstance()->getPooledGeneral(9020);
    // Taken before the battle ends, so the checks measure the gain and do not depend on what the
    // pooled generals start with.
    const int exp[2] = {slots[9010]->getExp(), slots[9020]->getExp()};
    const int prestige[2] = {slots[9010]->getPrestige(), slots[9020]->getPrestige()};
    // General 9803 marks an event unit, which leaves both the unit list and its tile when the
    // battle is decided. After that the pointer is only compared, not followed.
    FakeUnit* eventUnit = addUnit(kSideFirst, 1, 6, 6, 9803);
    memberOf(leader).morale = 120;
    memberOf(enemy).morale = 110;
    layer->m_commanderFallen[1] = 1;
    layer->m_roundWords.state = 26;
    EXPECT_EQ(layer->UpdateBattleRound(0), 0);
    const auto& units = layer->m_unitSprites;
    EXPECT_EQ(std::find(units.begin(), units.end(), eventUnit), units.end());
    EXPECT_EQ(grid->GetTile(6, 6)->unit, nullptr);
    for (const CMapSprite* unit : units)
        EXPECT_LE(memberOf(unit).morale, 100);
    EXPECT_EQ(layer->m_battleResult, 1);
    // The factor is applied before the fraction is cut: a factor of 1.5 would add 750 to the
    // experience. The 200 prestige is added unscaled.
    EXPECT_EQ(slots[9010]->getExp(), exp[0] + static_cast<int>(500.0f * generalLinks().expFactor()));
    EXPECT_EQ(slots[9010]->getPrestige(), prestige[0] + 200);
    EXPECT_EQ(slots[9020]->getExp(), exp[1]) << "the losers gain nothing";
    EXPECT_EQ(slots[9020]->getPrestige(), prestige[1]);
    slots[9010] = held[0];
    slots[9020] = held[1];
}

// The upkeep of a round's start, unit by unit.
TEST_F(RoundMachineTest, TheRoundStartUpkeepsMoraleAndTheActedMarks)
{
    // At morale 0 the unit loses its appointment and starts to escape, both within the one call
    // below.
    FakeUnit* routed = addUnit(kSideFirst, 1, 3, 3, 9030);
    memberOf(routed).morale = 0;
    routed->AddBuff(new CBuffer(kBuffAppoint));
    // Types 50 and 6 are the two guards whose morale is looked after. The one at 80 ends at 100
    // and shows a text; the one already at 100 stays there silently.
    FakeUnit* guard80 = addUnit(kSideSecond, 50, 4, 4, 9031);
    memberOf(guard80).morale = 80;
    FakeUnit* guard100 = addUnit(kSideSecond, 6, 5, 4, 9032);
    memberOf(guard100).morale = 100;
    // Types 44 and 42 begin the round marked as having acted, while the leader's mark is cleared,
    // so both directions of the reset are covered.
    FakeUnit* gate = addUnit(kSideSecond, 44, 7, 7, 0, kCategoryMachine);
    FakeUnit* type42 = addUnit(kSideSecond, 42, 9, 9, 0, kCategoryMachine);
    leader->m_acted = 1;
    guard100->m_canSupport = 0; // it helped a volley last round
    layer->UpdateBattleRound(0);
    EXPECT_EQ(guard100->m_canSupport, 1) << "and may help again";
    EXPECT_FALSE(routed->CarriesBuff(kBuffAppoint));
    EXPECT_TRUE(routed->CarriesBuff(kBuffEscape));
    EXPECT_EQ(memberOf(guard80).morale, 100);
    EXPECT_EQ(memberOf(guard100).morale, 100);
    ASSERT_EQ(layer->m_skillTexts.size(), 1u) << "only the raised unit shows text 51";
    EXPECT_EQ(layer->m_skillTexts[0]->m_index, 51);
    EXPECT_EQ(layer->m_skillTexts[0]->m_x, guard80->m_x) << "over the raised unit";
    EXPECT_EQ(leader->m_acted, 0);
    EXPECT_EQ(gate->m_acted, 1);
    EXPECT_EQ(type42->m_acted, 1);
    EXPECT_EQ(layer->m_phaseEndRequested, 0);
    EXPECT_EQ(layer->m_roundWords.firstAttackOfRound, 1);
}

TEST_F(RoundMachineTest, OnAMonthsLastDayEveryUnitIsGreyedAndThePhaseEndsAtOnce)
{
    // On its own this phase would last 100 steps, so a count of 1 shows that the calendar ended
    // it. The count is taken before the base step, so the ending step is included.
    struct CountingPhase : CScriptedPlayerPhase {
        CountingPhase() : CScriptedPlayerPhase(100) {}
        int Step(CMapLayer* l, float dt) override
        {
            ++steps;
            return CScriptedPlayerPhase::Step(l, dt);
        }
        int steps = 0;
    } counting;
    setBattlePlayerPhase(&counting);
    world.day = 30;
    runRound();
    for (const CMapSprite* unit : layer->m_unitSprites)
        EXPECT_EQ(unit->m_acted, 1);
    EXPECT_EQ(counting.steps, 1) << "the player's phase ends on its first step";
    // The counting phase is local to this test, so the fixture's phase must be put back before it
    // is destroyed.
    setBattlePlayerPhase(&phase);
}

TEST_F(RoundMachineTest, ABannerMapWearsDownTheOtherSideEveryThirtyRounds)
{
    addUnit(kSideFirst, 45, 12, 12, 0, kCategoryMachine);
    FakeUnit* own = addUnit(kSideFirst, 1, 13, 13, 9040);
    FakeUnit* horse = addUnit(kSideSecond, 1, 14, 14, 9041, 2);
    FakeUnit* bow = addUnit(kSideSecond, 1, 15, 15, 9042, 3);
    FakeUnit* fourth = addUnit(kSideSecond, 1, 16, 16, 9043, 4);
    FakeUnit* neutral = addUnit(kSideNeutral, 1, 17, 17, 9044);
    // Rounds count from 0, so round 29 is the thirtieth. The loss is 20 for each full thirty
    // rounds: (29 + 1) / 30 = 1 gives 20, and (59 + 1) / 30 = 2 gives 40. Rounds 28 and 30 lie on
    // either side and cost nothing.
    struct Case {
        int round, loss;
    } cases[] = {{29, 20}, {59, 40}, {30, 0}, {28, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        // Morale goes back to 100 for each case, otherwise the losses would add up from one case
        // to the next.
        for (FakeUnit* u : {own, horse, bow, fourth, neutral, enemy})
            memberOf(u).morale = 100;
        layer->m_round = c.round;
        layer->m_roundWords.state = 0;
        layer->UpdateBattleRound(0);
        EXPECT_EQ(memberOf(enemy).morale, 100 - c.loss);
        EXPECT_EQ(memberOf(horse).morale, 100 - c.loss);
        EXPECT_EQ(memberOf(bow).morale, 100 - c.loss);
        EXPECT_EQ(memberOf(fourth).morale, 100) << "category 4 is spared";
        EXPECT_EQ(memberOf(own).morale, 100) << "the banner's side is spared";
        EXPECT_EQ(memberOf(neutral).morale, 100);
    }
}

TEST_F(RoundMachineTest, DefeatedUnitsAreAllRemovedIncludingThoseThatLeftByAnExit)
{
    // The first two units are both to go and were added one after the other, so a removal loop
    // that skipped the entry after an erased one would be caught.
    FakeUnit* empty = addUnit(kSideSecond, 1, 3, 3, 9050);
    memberOf(empty).soldiers = 0;
    FakeUnit* fled = addUnit(kSideSecond, 1, 4, 3, 9051);
    grid->GetTile(4, 3)->role = kTileRoleExit;
    // Leaving takes both conditions, an exit tile and the escape buff. The third unit stands on an
    // exit without the buff and stays.
    fled->buffs.insert(kBuffEscape);
    FakeUnit* onExit = addUnit(kSideSecond, 1, 5, 3, 9052);
    grid->GetTile(5, 3)->role = kTileRoleExit;
    layer->RemoveDefeatedUnits();
    const auto& units = layer->m_unitSprites;
    EXPECT_EQ(std::find(units.begin(), units.end(), empty), units.end());
    EXPECT_EQ(std::find(units.begin(), units.end(), fled), units.end());
    EXPECT_NE(std::find(units.begin(), units.end(), onExit), units.end()) << "no escape buff: it stays";
}
