#pragma once

#include "common/GameRandom.h"
#include "common/GlobalNode.h"
#include "common/NamedEventDispatcher.h"
#include "huapai/CGameTable.h"
#include "huapai/FlowerCardActions.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A flower-card table stepped on the game clock as the canvas steps it, with the screen's side played by the
// test: every posted event is recorded, the player's prompt ("107") and the settlement ("105") are answered.
class FlowerTableFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 0.05f; // frames of 50 ms keep the clock on whole multiples of 50 ms

    struct Posted {
        std::string name;
        int a;
        int b;
    };

    void SetUp() override;
    void TearDown() override;

    CGameTable* makeTable(int blueStarts, int level, unsigned seed);
    // Moves the game clock by one frame, then steps the table and its areas as the canvas does.
    int frame();
    // Frames until the table's Update returns 1; false when it did not within maxFrames.
    bool playToEnd(int maxFrames = 40000);
    // The player's move whenever a hand card is to be played: the first card that can be raised, clicked twice.
    void playFirstPlayable();
    void clickCard(const CGameCard* card);

    std::vector<Posted> postedNamed(const char* name) const;

    std::unique_ptr<CGameTable> table;
    std::vector<Posted> posted;
    // The answer to "107": 0 stops, 1 goes on.
    int redAnswer = 1;
    int prompts = 0;
    // Answer "105" by closing the settlement at once.
    bool closeSettlement = true;
    int settled = -2;
};

// A card for rule fixtures: the definition of its id, in no area.
std::vector<std::unique_ptr<CGameCard>> makeCards(std::initializer_list<int> ids);
CardList pointers(const std::vector<std::unique_ptr<CGameCard>>& cards);
