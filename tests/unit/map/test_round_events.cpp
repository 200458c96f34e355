/*
 * Drives the layer's round events over a small field with a leader on the first side and an enemy
 * on the second, and checks what arrives, what dies and which round parts are created. The tests
 * set flags, skills, weather or a scripted part on the shared layer, then either run the chain
 * from state 40 until state 17 or call SpawnReinforcements directly. Layer state carries over
 * between two runs within a test, so a second run shows whether the first one used up its request.
 * The list of created parts is emptied before each run and describes that run alone.
 */
#include <gtest/gtest.h>

#include "DeploymentFixtures.h"
#include "RoundFixtures.h"

#include "map/CTileManager.h"
#include "map/skills/CLayerFlagSkills.h"

#include <algorithm>

// The round events on a bare layer; the shipped army set-up files bring the reinforcements, their army types
// from a table whose classes the troop factory knows.
class RoundEventsTest : public RoundTest {
protected:
    void SetUp() override
    {
        RoundTest::SetUp();
        // A fatal failure here makes GoogleTest skip the test body, so no test runs with leader
        // and enemy still null; TearDown runs all the same.
        ASSERT_TRUE(CArmyTypeManager::getInstance()->loadFromText(deploymentArmyTypes()));
        leader = addUnit(kSideFirst, 1, 2, 2, 9010);
        leader->m_isCommander = 1;
        enemy = addUnit(kSideSecond, 1, 20, 20, 9020);
        layer->m_playerLeaderUnit = leader;
    }
    void TearDown() override
    {
        RoundTest::TearDown();
        // The army type manager is a singleton shared by the whole test program, so it is loaded
        // again here rather than left holding this fixture's table.
        CArmyTypeManager::getInstance()->load();
    }
    // The events after the player side's appointment, up to the player's phase.
    void runEvents()
    {
        parts.created.clear();
        layer->m_roundWords.state = 40;
        // The bound of 50 steps, 5 seconds of battle time, keeps a stuck chain from hanging the
        // test. Running out of steps is no failure here, so the expectations that follow have to
        // notice it.
        for (int i = 0; i < 50 && layer->m_roundWords.state != 17; ++i)
            layer->UpdateBattleRound(0.1f);
    }
    // Returns a copy, so a caller can remove units from the layer while walking the result.
    std::vector<CMapSprite*> unitsOfSide(int side) const
    {
        std::vector<CMapSprite*> out;
        for (CMapSprite* unit : layer->m_unitSprites)
            if (unit->m_side == side)
                out.push_back(unit);
        return out;
    }
    FakeUnit* leader = nullptr;
    FakeUnit* enemy = nullptr;
};

TEST_F(RoundEventsTest, TheShujingArriveAroundTheirTileAndNeverOnTheThreeKeptTiles)
{
    useSkills({{112, 0, 0, 8, 0}});
    // Placement is random, so the distance and kept-tile rules are checked on eight different
    // draws of two units each.
    for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(seed);
        seedRandom(seed);
        const std::size_t before = layer->m_unitSprites.size();
        layer->m_roundWords.reinforce[kReinforceShujing] = 1;
        runEvents();
        EXPECT_EQ(layer->m_roundWords.reinforce[kReinforceShujing], 0) << "the flag is consumed";
        ASSERT_EQ(layer->m_unitSprites.size(), before + 2);
        const CMapTile* anchor = grid->GetTile(12, 3);
        for (const CMapSprite* unit : layer->m_unitSprites) {
            // Leaves only the arrivals: the two fixture units, units without a tile or a member,
            // and members led by a general of id 9000 or more are passed over.
            if (unit == leader || unit == enemy || unit->m_tile == nullptr || unit->m_member == nullptr ||
                unit->m_member->MainGeneralId() >= 9000)
                continue;
            EXPECT_EQ(unit->m_side, kSideSecond);
            const int d = CTileManager::TileDistance(unit->m_tile, anchor);
            EXPECT_GE(d, 2);
            EXPECT_LE(d, 5) << "the skill's 8 is held to 5";
            const int c = unit->m_column, r = unit->m_row;
            // The kept tiles (13, 3), (13, 4) and (12, 4) form a block of two by two with the
            // anchor (12, 3).
            EXPECT_FALSE((c == 13 && (r == 3 || r == 4)) || (c == 12 && r == 4));
        }
        // The next seed starts from a clean field.
        for (CMapSprite* unit : unitsOfSide(kSideSecond))
            if (unit != enemy)
                layer->RemoveUnit(unit);
    }
}

TEST_F(RoundEventsTest, TheSummonsSkill112AsksForAreServedOnce)
{
    useSkills({{112, 0, 0, 5, 0}});
    (new CLayerFlagSkill(112, enemy))->Activate(); // kept: the layer owns it
    // Activating the skill leaves a request in the round words, the same flag the previous test
    // sets by hand; the events then serve it with two units.
    ASSERT_EQ(layer->m_roundWords.reinforce[kReinforceShujing], 1);
    const std::size_t before = layer->m_unitSprites.size();
    runEvents();
    const std::size_t served = layer->m_unitSprites.size();
    EXPECT_EQ(served, before + 2);
    runEvents();
    EXPECT_EQ(layer->m_unitSprites.size(), served) << "the request was cleared when it was served";
}

TEST_F(RoundEventsTest, AQiangzuCallWithNoCountBringsOneUnitAndClearsItsInputs)
{
    useSkills({{128, 0, 7, 0, 0}});
    layer->m_roundWords.reinforce[kReinforceQiangzu] = 1;
    layer->m_roundWords.reinforceAnchor[kReinforceQiangzu] = grid->GetTile(8, 8);
    layer->m_roundWords.reinforceValue[kReinforceQiangzu] = 5;
    // A count of 0 does not mean an empty arrival: one unit still comes, on the first side.
    layer->m_roundWords.reinforceCount = 0;
    const std::size_t before = unitsOfSide(kSideFirst).size();
    runEvents();
    EXPECT_EQ(unitsOfSide(kSideFirst).size(), before + 1);
    // Anchor, value and flag are all reset once the call is served, so a later call cannot pick up
    // this one's tile or value.
    EXPECT_EQ(layer->m_roundWords.reinforceAnchor[kReinforceQiangzu], nullptr);
    EXPECT_EQ(layer->m_roundWords.reinforceValue[kReinforceQiangzu], 0);
    EXPECT_EQ(layer->m_roundWords.reinforce[kReinforceQiangzu], 0);
}

TEST_F(RoundEventsTest, ALingyuCallWithoutItsAnchorPlacesNothingAndAnotherKindDoesNothing)
{
    useSkills({{117, 10, 0, 0, 0}});
    const std::size_t before = layer->m_unitSprites.size();
    const int pooled = CMapObjectPool::getInstance()->unitCount();
    // No anchor was set for this kind. The three units are made all the same, but they go to the
    // pool and are counted as unplaced instead of entering the field.
    layer->SpawnReinforcements(kReinforceLingyu);
    EXPECT_EQ(layer->m_unitSprites.size(), before);
    EXPECT_EQ(layer->m_roundWords.unplacedReinforcements, 3);
    EXPECT_EQ(CMapObjectPool::getInstance()->unitCount(), pooled + 3);
    // 7 and -1 are kinds without an arrival, one above and one below the handled ones; the field
    // must stay as it was.
    layer->SpawnReinforcements(7);
    layer->SpawnReinforcements(-1);
    EXPECT_EQ(layer->m_unitSprites.size(), before);
}

// Units made for an arrival that finds no tile go to the pool, which frees them at the tear-down (the leak
// check of the sanitised build sees the rest).
TEST_F(RoundEventsTest, ReinforcementsWithoutATileAreParkedNotLeaked)
{
    useSkills({{112, 0, 0, 1, 0}}); // a limit of 1 leaves no tile at a distance above 1
    const int pooled = CMapObjectPool::getInstance()->unitCount();
    const std::size_t before = layer->m_unitSprites.size();
    layer->SpawnReinforcements(kReinforceShujing);
    EXPECT_EQ(layer->m_unitSprites.size(), before);
    EXPECT_EQ(layer->m_roundWords.unplacedReinforcements, 2);
    EXPECT_EQ(CMapObjectPool::getInstance()->unitCount(), pooled + 2);
    // A second arrival reads its file again; the first arrival's members stay with the layer.
    layer->SpawnReinforcements(kReinforceShujing);
    // Two arrivals of two members each make 4, although none of their units reached the field.
    EXPECT_EQ(layer->m_fieldedMembers.size(), 4u);
}

TEST_F(RoundEventsTest, AUnitWhoseCountdownRanOutDiesAtTheNextEventsAndItsSidesAccidentRuns)
{
    FakeUnit* doomed = addUnit(kSideFirst, 1, 5, 5, 9030);
    doomed->m_countdown = 1;
    layer->m_round = 3;
    layer->m_roundWords.state = 26; // the computer's turn is over: the round ends
    // One step with no elapsed time is enough to end the round, which takes the countdown from 1
    // to 0 but leaves the unit on the field.
    layer->UpdateBattleRound(0);
    EXPECT_EQ(doomed->m_countdown, 0);
    EXPECT_EQ(std::count(layer->m_unitSprites.begin(), layer->m_unitSprites.end(), doomed), 1)
        << "alive until the next round's events";
    runEvents();
    // Only the pointer's value is compared, so the check does not read the unit after its removal.
    EXPECT_EQ(std::count(layer->m_unitSprites.begin(), layer->m_unitSprites.end(), doomed), 0);
    // The doomed unit belongs to the first side, which is the red one here, so the blue accident
    // must not run.
    EXPECT_EQ(parts.Count("red accident"), 1);
    EXPECT_EQ(parts.Count("blue accident"), 0);
    EXPECT_EQ(layer->m_roundWords.accidentDeaths, (std::array<int, 2>{0, 0})) << "shown and counted off";
}

TEST_F(RoundEventsTest, FireEventsNeedWeatherThatBurns)
{
    leader->skills.insert(106);
    enemy->skills.insert(158);
    struct Case {
        int weather;
        int fires;
    } cases[] = {{0, 2}, {3, 2}, {4, 0}, {5, 0}, {2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weather);
        layer->m_todayWeather = c.weather;
        runEvents();
        EXPECT_EQ(parts.Count("red fire") + parts.Count("blue fire"), c.fires);
    }
}

TEST_F(RoundEventsTest, BothThundersRunWhenBothSidesHaveSkill9AndTheChainKeepsItsOrder)
{
    leader->skills.insert(9);
    enemy->skills.insert(9);
    layer->m_roundWords.xuanWu = 1;
    runEvents();
    // Comparing the whole list checks the order and also that no other part was created.
    EXPECT_EQ(parts.created, (std::vector<std::string>{"red thunder", "blue thunder", "xuanwu", "talk"}));
    // The enemy still holds skill 9, yet its thunder stays away too: the player's leader is needed
    // for both.
    layer->m_playerLeaderUnit = nullptr;
    runEvents();
    EXPECT_EQ(parts.Count("red thunder") + parts.Count("blue thunder"), 0) << "no leader, no thunder";
}

TEST_F(RoundEventsTest, AnEventThatDecidesTheBattleGoesStraightToTheEndCheck)
{
    leader->skills.insert(9);
    // The scripted part replaces the red thunder and removes the enemy unit in the middle of the
    // chain.
    parts.Give(ERoundAction::RedThunder, [this](CMapLayer* l) {
        l->RemoveUnit(enemy);
        return 3;
    });
    // With the corps emptied and the fallen mark at 0, the removed enemy does not count as a
    // commander, so the chain still reaches the talk.
    layer->m_corps = {};
    layer->m_commanderFallen[1] = 0;
    runEvents();
    EXPECT_EQ(parts.Count("talk"), 1) << "no commander is known: the battle goes on";
    parts.Give(ERoundAction::RedThunder, [](CMapLayer* l) {
        l->m_commanderFallen[1] = 1;
        return 3;
    });
    // Stepped by hand rather than with runEvents, which would go on past state 8 while looking for
    // state 17. The leader still has skill 9, so the thunder runs again, now with the second
    // script.
    layer->m_roundWords.state = 40;
    parts.created.clear();
    layer->UpdateBattleRound(0);
    EXPECT_EQ(layer->m_roundWords.state, 8);
    EXPECT_EQ(parts.Count("talk"), 0);
}
