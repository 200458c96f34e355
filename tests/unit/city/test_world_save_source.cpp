/*
 * Saves the fixture's real world objects through CWorldSaveSource and checks the result against
 * what those objects write on their own. SetUp gives camps, relations, a city name and the
 * calendar recognisable values; the tests then look for them in the save text or read them back
 * through the source. The world is reached through singletons, so each test starts from the state
 * SetUp puts there.
 */
#include "WorldFixture.h"

#include "common/SaveGame.h"
#include "game/WorldSaveSource.h"
#include "common/TextBuffer.h"
#include "world/CampaignInPlay.h"
#include "platform/Platform.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <string>

namespace {

std::string textOf(const CTextBuffer& buffer)
{
    return std::string(buffer.data(), buffer.size());
}

class WorldSaveSourceTest : public WorldFixture {
protected:
    void SetUp() override
    {
        // The base fixture has to run first, since the lines below change its camps and cities.
        WorldFixture::SetUp();
        CCampManager* camps = CCampManager::getInstance();
        // Clears earlier counters, so the saved token list is exactly 2,17.
        camps->counters.reset();
        camps->setCallTokenState(2, 1);
        camps->setCallTokenState(17, 1);
        camps->lmr = 1.5f;
        CCampRelationManager::getInstance()->setArmisticeMonths(camp(1), camp(2), 3);
        city(4)->strname = "Ford <East> & \"Mill\"";
        campaignInPlay().month = 7;
    }

    // Takes a plain function pointer, so a lambda passed here can't capture and has to reach its
    // object through a singleton.
    static std::string blockOf(void (*write)(CTextBuffer&))
    {
        CTextBuffer buffer;
        write(buffer);
        return textOf(buffer);
    }
};

TEST_F(WorldSaveSourceTest, ASaveHoldsTheWorldsBlocksInTheirOrder)
{
    CWorldSaveSource source(TSaveCampaignInfo{});
    CTextBuffer buffer;
    // A box would mean a failed step, so its text becomes a test failure.
    auto previous = platform::setMessageBoxHandler([](const char* text, const char*) { ADD_FAILURE() << text; });
    const int failed = buildSaveText(buffer, source, 1);
    // Restored before the assertion, which would leave the test early.
    platform::setMessageBoxHandler(previous);
    ASSERT_EQ(failed, 0);
    const std::string save = textOf(buffer);

    // The search position moves past each block found, so a block that is present but out of order
    // is missed and reported. An assertion inside the lambda leaves just the lambda, and later
    // blocks are still checked from the old position.
    std::size_t at = 0;
    auto expectNext = [&](const std::string& block, const char* what) {
        const std::size_t found = save.find(block, at);
        ASSERT_NE(found, std::string::npos) << what;
        at = found + block.size();
    };
    for (const auto& c : CCampManager::getInstance()->getCamps())
        expectNext(
            [&] {
                CTextBuffer b;
                c->save(b);
                return textOf(b);
            }(),
            "camp");
    for (int id = 1; id <= kCityCount; ++id) {
        CTextBuffer b;
        city(id)->save(b);
        expectNext(textOf(b), "city");
    }
    expectNext(blockOf([](CTextBuffer& b) { CCampManager::getInstance()->savePlayerConfig(b); }), "player");
    expectNext(blockOf([](CTextBuffer& b) { CCampRelationManager::getInstance()->save(b); }), "relations");

    EXPECT_NE(save.find("<calltokenstate>2,17</calltokenstate>"), std::string::npos);
    EXPECT_NE(save.find("lmr=\"1.50\""), std::string::npos);
    EXPECT_NE(save.find("Ford &lt;East&gt; &amp; &quot;Mill&quot;"), std::string::npos);
    EXPECT_EQ(save.find("Ford <East>"), std::string::npos);
}

TEST_F(WorldSaveSourceTest, TheHeaderReadsThePlayersCampAndTheClock)
{
    TSaveCampaignInfo info;
    info.storeName = "sample";
    CWorldSaveSource source(info);
    ASSERT_NE(source.playerCamp(), nullptr);
    EXPECT_EQ(source.playerCamp()->id(), 0);
    ASSERT_NE(source.playerCamp()->leader(), nullptr);
    ASSERT_NE(source.playerCamp()->leader()->city(), nullptr);
    EXPECT_EQ(source.playerCamp()->leader()->city()->name(), "City1");
    EXPECT_EQ(source.campCount(), 3u);
    // Three camps have indexes 0 to 2; the one past the end gives null.
    EXPECT_EQ(source.camp(3), nullptr);
    // Combines two sources: the store name comes from the info handed to the constructor, the
    // month from the campaign in play.
    const TSaveCampaignInfo read = source.campaign();
    EXPECT_EQ(read.month, 7);
    EXPECT_EQ(read.year, 200);
    EXPECT_EQ(read.storeName, "sample");
}

TEST_F(WorldSaveSourceTest, WithoutAPlayerCampTheSaveFailsInsteadOfWritingAHeaderless)
{
    // Index -1 leaves no player camp, so the save stops at its first step with code 1 and one box.
    CCampManager::getInstance()->setPlayerCamp(-1, false);
    CWorldSaveSource source(TSaveCampaignInfo{});
    EXPECT_EQ(source.playerCamp(), nullptr);
    int boxes = 0;
    auto previous = platform::setMessageBoxHandler([&](const char*, const char*) { ++boxes; });
    CTextBuffer buffer;
    EXPECT_EQ(buildSaveText(buffer, source, 1), 1);
    platform::setMessageBoxHandler(previous);
    EXPECT_EQ(boxes, 1);
}

} // namespace
