/*
 * Checks what follows when a stand-alone battle reports its result. setBattleTestSetup prepares a
 * battle and clears its ended latch, then onBattleTestResult either advances the round or ends the
 * battle with a reward, a reload or a section change. Those effects go through the installed
 * IBattleTestWorld, which the fixture replaces with a recorder so that tests can compare calls and
 * their order. The last test uses the default world and the real talk box instead.
 */
#include "common/GameRandom.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/widgets/RichLogLines.h"
#include "launch/BattleTestResult.h"
#include "launch/BattleTestSetup.h"
#include "launch/CSection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The campaign around a stand-alone battle, scripted: every step it is asked for is written down.
class ScriptedWorld : public IBattleTestWorld {
public:
    int resultGrade() override { return grade; }
    int targetResult() override { return target; }
    int writeAutoSave() override
    {
        steps.push_back("save");
        return saveFails;
    }
    void loadAutoSave() override { steps.push_back("load"); }
    void closeBattle() override { steps.push_back("close battle"); }
    // Both item calls write to the same list, so a test sees which number was asked for, whichever
    // way the item was sought.
    CGameItem* existingItem(int id) override
    {
        items.push_back(id);
        return nullptr;
    }
    CGameItem* newItem(int definition) override
    {
        items.push_back(definition);
        return nullptr;
    }
    bool rewardListEmpty() override { return true; }
    CGameItem* rewardListItem() override { return nullptr; }
    void giveToPlayer(CGameItem*) override { steps.push_back("give"); }
    void showTalk(const std::string&, std::function<void()> onClose) override
    {
        steps.push_back("talk");
        // The callback is kept and not run, so whatever waits for the box to close does not show
        // up in the steps.
        pendingClose = std::move(onClose);
    }
    void showError(const std::string& text) override { errors.push_back(text); }
    void changeSection(int kind) override { sections.push_back(kind); }
    void markCityMissions() override { steps.push_back("missions"); }

    int grade = 4;
    int target = 0;
    // Returned by writeAutoSave: 0 means the save was written, any other value is the step that
    // failed.
    int saveFails = 0;
    std::vector<std::string> steps;
    std::vector<int> items;
    std::vector<int> sections;
    std::vector<std::string> errors;
    std::function<void()> pendingClose;
};

} // namespace

class BattleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The world is a member of the fixture, so the previous one must be put back in TearDown
        // before this one is destroyed; otherwise the installed pointer would dangle.
        m_previous = setBattleTestWorld(&world);
        battleTestType() = 0;
        // A fixed seed makes the reward draws the same on every run.
        seedRandom(5);
        // What the military screen passes for a battle of the player's troops.
        setBattleTestSetup(0, 0, 0, 0, 1, 0, 0, 0, 1);
    }
    void TearDown() override
    {
        setBattleTestWorld(m_previous);
        battleTestType() = 0;
        battleTestSetup() = TBattleTestSetup{};
    }
    ScriptedWorld world;

private:
    IBattleTestWorld* m_previous = nullptr;
};

TEST_F(BattleTest, TheSetUpClearsTheLatchAndRestartsTheUnitSerials)
{
    // Stale values, as an earlier battle would leave them, so the checks below prove that the
    // set-up resets them.
    battleUnitSerial() = 12;
    battleTestSetup().ended = true;
    // Distinct numbers show where arguments land: the third (7) is ownKind, the sixth (3)
    // enemyPosition and the seventh (1234) the seed.
    setBattleTestSetup(1, 0, 7, 2, 9, 3, 1234, 1, 0);
    const TBattleTestSetup& setup = battleTestSetup();
    EXPECT_FALSE(setup.ended);
    EXPECT_EQ(battleUnitSerial(), 0);
    EXPECT_EQ(setup.online, 1);
    EXPECT_EQ(setup.ownKind, 7);
    EXPECT_EQ(setup.enemyPosition, 3);
    EXPECT_EQ(setup.seed, 1234u);
    EXPECT_EQ(setup.returnFlag, 0);
}

TEST_F(BattleTest, ResultZeroAdvancesTheRoundAndGivesNothing)
{
    int rounds = 0;
    // Zero leaves the latch open, so the round callback runs again on the second call.
    onBattleTestResult(0, [&] { ++rounds; });
    onBattleTestResult(0, [&] { ++rounds; });
    EXPECT_EQ(rounds, 2);
    EXPECT_TRUE(world.steps.empty());
    EXPECT_FALSE(battleTestSetup().ended);
}

TEST_F(BattleTest, TwoNonZeroResultsAfterOneSetUpGiveOneReward)
{
    // The first non-zero result sets the latch and the second then finds the battle over. A null
    // round callback is fine here because only result 0 uses it.
    onBattleTestResult(1, nullptr);
    onBattleTestResult(2, nullptr);
    EXPECT_EQ(world.items, std::vector<int>{686}); // grade 4 (none) gives 686
    EXPECT_EQ(std::count(world.steps.begin(), world.steps.end(), "missions"), 1);
}

TEST_F(BattleTest, TheRewardByGradeDrawsFromItsTable)
{
    const struct {
        int grade;
        std::vector<int> table;
    } cases[] = {{2, {529, 695}},
                 {1, {529, 91000, 91001, 91002}},
                 {0, {529, 680, 681, 682, 683, 684, 685, 687, 688, 689, 690, 691}},
                 {4, {686}},
                 {3, {686}}};
    for (const auto& c : cases)
        for (int draw = 0; draw < 20; ++draw) {
            // Checks only that each draw belongs to its grade's table; twenty draws need not reach
            // all twelve items of grade 0.
            const int item = rewardItemByGrade(c.grade);
            EXPECT_NE(std::find(c.table.begin(), c.table.end(), item), c.table.end())
                << "grade " << c.grade << " gave " << item;
        }
}

TEST_F(BattleTest, ResultThreeSavesAndReloadsWithoutAReward)
{
    onBattleTestResult(3, nullptr);
    EXPECT_TRUE(world.items.empty());
    EXPECT_EQ(std::count(world.steps.begin(), world.steps.end(), "talk"), 0);
    EXPECT_EQ(std::count(world.steps.begin(), world.steps.end(), "save"), 1);
    EXPECT_EQ(world.steps.back(), "load");
}

TEST_F(BattleTest, AnOnlineBattleEndsOnTheTitleMenu)
{
    // The leading 1 marks the battle as online, so its end goes to the title menu with no item and
    // no autosave.
    setBattleTestSetup(1, 0, 0, 1, 1, 3, 99, 0, 0);
    onBattleTestResult(1, nullptr);
    EXPECT_EQ(world.sections, std::vector<int>{CSection::kLaunch});
    EXPECT_TRUE(world.items.empty());
    EXPECT_EQ(std::count(world.steps.begin(), world.steps.end(), "save"), 0);
}

TEST_F(BattleTest, AFailedAutosaveShowsTheErrorAndReloadsNothing)
{
    // The 7 comes back from writeAutoSave and must appear in the error text. The change to the
    // world section happens all the same; only the load is left out.
    world.saveFails = 7;
    returnToCampaign();
    EXPECT_EQ(world.sections, std::vector<int>{CSection::kWorld});
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("step 7"), std::string::npos);
    EXPECT_EQ(std::count(world.steps.begin(), world.steps.end(), "load"), 0);
}

TEST_F(BattleTest, AWrittenAutosaveIsLoadedAgainFromTheWorld)
{
    returnToCampaign();
    EXPECT_EQ(world.sections, std::vector<int>{CSection::kWorld});
    EXPECT_TRUE(world.errors.empty());
    // The order matters: the battle is closed before the save is written, and the load comes last.
    EXPECT_EQ(world.steps, (std::vector<std::string>{"close battle", "save", "load"}));
}

// The reward's words stand in the game's talk box, whose closing (the player's click) returns to the campaign;
// until then the campaign waits.
TEST(BattleTestReward, TheCampaignsTalkBoxShowsTheRewardAndItsClosingReturns)
{
    // With null installed, battleTestWorld() still returns a usable world, the default one. This
    // test has no fixture, so it restores the previous world itself.
    IBattleTestWorld* previous = setBattleTestWorld(nullptr);
    CCommonTalkUI* box = CCommonTalkUI::getInstance();
    ASSERT_NE(box, nullptr);
    int closed = 0;
    battleTestWorld()->showTalk("The camp receives a fine sword.", [&closed] { ++closed; });
    EXPECT_TRUE(box->isVisible());
    std::string shown;
    // The log holds the text as lines of styled runs, so they are joined again before comparing.
    for (const auto& line : box->textLog()->lines().lines())
        for (const auto& run : line)
            shown += run.style.text;
    EXPECT_EQ(shown, "The camp receives a fine sword.");
    EXPECT_EQ(closed, 0) << "the campaign waits for the box";
    // Takes the place of the player's click and must run the callback exactly once.
    box->closeBox();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(closed, 1);
    setBattleTestWorld(previous);
}
