/*
 * Checks how the battle music follows the balance of soldiers between the sides. The balance picks
 * one of four buckets, the bucket is added to the start of a row of four tracks, and a recording
 * world keeps the paths that are played. The battlefield music word is static on CMapLayer, so the
 * fixture sets it to 0 before and after each test.
 */
#include <gtest/gtest.h>

#include "BattleLayerFixtures.h"
#include "common/BgMusicConfigManager.h"
#include "common/GameRandom.h"
#include "map/IBattleRoundParts.h"

#include <string>
#include <vector>

namespace {

class MusicWorld : public IBattleRoundWorld {
public:
    void PlayMusic(const std::string& path) override { played.push_back(path); }
    std::vector<std::string> played;
};

// The battle music over the shipped list of twelve battle tracks.
class BattleMusicTest : public BattleLayerTest {
protected:
    void SetUp() override
    {
        BattleLayerTest::SetUp();
        previousWorld = setBattleRoundWorld(&world);
        CMapLayer::SetBattlefieldMusicWord(0);
    }
    void TearDown() override
    {
        setBattleRoundWorld(previousWorld);
        CMapLayer::SetBattlefieldMusicWord(0);
        BattleLayerTest::TearDown();
    }
    void soldiers(int side, int n, int armyType = 1)
    {
        CBattleUnit* unit = addUnit(side, 1, 1, -1, -1, armyType);
        // addUnit appends the new unit's member, so back() is the one just made, and members[1] in
        // the tests is the second side added.
        members.back()->soldiers = n;
        (void)unit;
    }
    static std::string track(int n)
    {
        std::string path;
        // The path is looked up by number, so the tests need no file names.
        CBgMusicConfigManager::getInstance()->getFightWorkStateMusic(path, n);
        return path;
    }

    MusicWorld world;
    IBattleRoundWorld* previousWorld = nullptr;
};

} // namespace

TEST(BattleMusicBuckets, TheRatioOfTheSidesChoosesTheBucket)
{
    EXPECT_NEAR(4001.0 / 3001.0, 1.333, 0.001);
    // Side 0 over side 1 gives 0.75 here, then 1 and 2, for buckets 0, 1 and 2.
    EXPECT_EQ(CMapLayer::MusicBucket(3000, 4000), 0);
    EXPECT_EQ(CMapLayer::MusicBucket(3000, 3000), 1);
    EXPECT_EQ(CMapLayer::MusicBucket(3000, 1500), 2);
    EXPECT_EQ(CMapLayer::MusicBucket(3000, 0), 3) << "a side 1 with nothing left";
}

TEST_F(BattleMusicTest, ThePlainTracksPlayOnceForOneBalanceAndTheDayPanelRestartsThem)
{
    // With word 2 the row starts at 8: equal sides are bucket 1 and give track 9, and a side 1
    // without soldiers is bucket 3 and gives 11.
    CMapLayer::SetBattlefieldMusicWord(2);
    soldiers(0, 3000);
    soldiers(1, 3000);
    layer->UpdateBattleMusic();
    layer->UpdateBattleMusic();
    ASSERT_EQ(world.played.size(), 1u);
    EXPECT_EQ(layer->m_musicList, 9);
    EXPECT_EQ(world.played[0], track(9));
    EXPECT_EQ(layer->m_musicVariant, -1) << "no variant row is drawn for the plain tracks";
    layer->ShowDayPanel(1);
    // The balance has not changed since the last update, so the second path comes from the day
    // panel.
    EXPECT_EQ(world.played.size(), 2u);
    members[1]->soldiers = 0;
    layer->UpdateBattleMusic();
    EXPECT_EQ(layer->m_musicList, 11);
}

TEST_F(BattleMusicTest, TheVariantTracksDrawTheirRowOnce)
{
    soldiers(0, 3000);
    soldiers(1, 4000);
    layer->UpdateBattleMusic();
    ASSERT_NE(layer->m_musicVariant, -1);
    // The row is not known beforehand, so the test keeps the one it got. With row 1, bucket 0 is
    // track 4 and bucket 3 is track 7.
    const int row = layer->m_musicVariant;
    EXPECT_EQ(layer->m_musicList, row * 4);
    members[1]->soldiers = 0;
    layer->UpdateBattleMusic();
    EXPECT_EQ(layer->m_musicVariant, row);
    EXPECT_EQ(layer->m_musicList, row * 4 + 3);
}

TEST_F(BattleMusicTest, ACampBannerAlwaysHasAVariantRow)
{
    // This word gave the plain tracks above; with a banner on the field a row is drawn all the
    // same.
    CMapLayer::SetBattlefieldMusicWord(2);
    soldiers(0, 3000);
    soldiers(1, 3000, 45); // the banner: category 1 here, so its soldiers count like any
    layer->UpdateBattleMusic();
    EXPECT_EQ(layer->m_bannerSide, 1);
    ASSERT_NE(layer->m_musicVariant, -1);
    EXPECT_EQ(layer->m_musicList, layer->m_musicVariant * 4 + 1);
    EXPECT_EQ(world.played.back(), track(layer->m_musicList));
}
