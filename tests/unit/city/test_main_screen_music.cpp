/*
 * Checks which track the city plays as the months pass. The mapping from month to track index is
 * tested alone, then turn starts are run on the desk, and its music id and the path of the sound
 * manager's current music are compared. A new id means the music was started again; -1 means none
 * was.
 */
#include "MainScreenFixture.h"

#include "common/BgMusicConfigManager.h"
#include "common/SoundManager.h"

#include <string>

namespace {

using mainscreentest::MainScreenTest;

std::string cityTrack(int index)
{
    std::string path;
    CBgMusicConfigManager::getInstance()->getCityMusic(path, index);
    return path;
}

TEST(SeasonMusic, IndexByMonth)
{
    // The index does not follow the order of the seasons: months 4 to 6 give 2 and 7 to 9 give 1.
    // Months 0 and 13, outside the year, give 3.
    const int expected[][2] = {{1, 0}, {3, 0}, {4, 2}, {6, 2}, {7, 1}, {9, 1}, {10, 3}, {12, 3}, {0, 3}, {13, 3}};
    for (const auto& c : expected)
        EXPECT_EQ(CMainUI::seasonMusicIndex(c[0]), c[1]) << "month " << c[0];
}

TEST_F(MainScreenTest, TurnStartsChangeTheCityTrackOnlyWithTheSeason)
{
    ASSERT_FALSE(cityTrack(0).empty());
    ASSERT_NE(cityTrack(0), cityTrack(2)) << "the sample's spring and summer tracks are the same";
    SoundManager* sound = SoundManager::getInstance();
    // Sounds an earlier test left playing may hold every voice the audio engine has.
    sound->stopAllSounds();
    CTurnBased::getInstance()->newGame = 0;
    desk->onPlayerTurnStart(210, 3, 1);
    const int march = desk->cityMusicId();
    ASSERT_GE(march, 0);
    EXPECT_EQ(sound->currentMusic().path, cityTrack(0));
    desk->onPlayerTurnStart(210, 4, 1);
    const int april = desk->cityMusicId();
    EXPECT_NE(april, march);
    EXPECT_EQ(sound->currentMusic().path, cityTrack(2));
    desk->onPlayerTurnStart(210, 5, 1);
    EXPECT_EQ(desk->cityMusicId(), april) << "the same season's track goes on";
}

TEST_F(MainScreenTest, TheCampaignsFirstMonthPlaysNoSeasonMusic)
{
    CTurnBased::getInstance()->newGame = 1;
    desk->onPlayerTurnStart(210, 4, 1);
    EXPECT_EQ(desk->cityMusicId(), -1);
}

} // namespace
