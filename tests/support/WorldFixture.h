#pragma once

// A small world for the tests of camps, cities and what builds on them: six cities in a ring
// (1-2-3-4-5-6-1), three camps in play (0 the player's with cities 1 and 2, 1 with 3 and 4, 2 with 5 and 6;
// the first city of each is its capital), one leader per camp and one more officer in every city.

#include <gtest/gtest.h>

#include "GameRuleLinks.h"
#include "base/CCConsole.h"
#include "story/MissionRewards.h"
#include "world/CampaignInPlay.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

class CCamp;
class CCity;
class CGeneral;

class WorldFixture : public ::testing::Test {
protected:
    static constexpr int kCityCount = 6;
    static constexpr int kCampCount = 3;

    void SetUp() override;
    void TearDown() override;

    CCamp* camp(int index) const;
    CCity* city(int id) const;
    // The leader of camp index (general id 1 + index).
    CGeneral* leader(int index) const;
    // The officer of city id besides its leader (general id 10 + city id).
    CGeneral* officer(int id) const;
    // A general record put in play with that id, with no camp or city.
    CGeneral* general(int id);

    // Real items from the item table's text (with no sets and no pictures), the item links installed and the
    // pool emptied first; false when the text does not load.
    static bool loadItems(const char* itemsJson);

    // Adds an empty extra city (id above 107) at the cell (x, y).
    CCity* addExtraCity(int id, int x, int y);
    // An intruder camp (a special camp, made active) whose seat is the occupied special city 108 at (22, 5).
    CCamp* addIntruderSeat(int campId, CCity*& seat);
    // A 25 x 9 road picture: one road row (y 5) from x 0 to x 24 under the six cities (x 5, 8, ..., 20) and a
    // bypass two rows down (y 7) from x 4 to x 16, joined to the main row at both ends.
    static bool loadTinyRoad();

    // Lines written to the engine log since SetUp.
    std::vector<std::string> logLines;

private:
    void addCity(int id, int x, int y, int area);
    void placeGenerals();

    // The work types' rules and the attack power answer, as the start-up installs them.
    GameRuleLinks m_ruleLinks;
    cocos2d::LogSink m_previousSink;
    bool m_previousToStderr = false;
    RewardListRule m_previousRewardRule = nullptr;
    CampMadeHook m_previousCampMade = nullptr;
    std::vector<int> m_generalIds;
    // The road grid's generation at SetUp: a test that loads a grid of its own gives the shipped one back.
    std::uint64_t m_roadGeneration = 0;
    // What tells the item tables a test loaded from those of SetUp: their number, the first definition's record
    // (loading replaces every record) and the search table.
    using ItemTables = std::tuple<std::size_t, const void*, const void*>;
    static ItemTables itemTablesNow();
    ItemTables m_itemsAtSetUp;
};

// The tiny road for a test whose fixture is not a world fixture.
struct TinyRoad : WorldFixture {
    using WorldFixture::loadTinyRoad;
};
