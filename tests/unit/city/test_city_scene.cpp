/*
 * Builds the city scene for various months, levels, surfaces and capitals and checks which files
 * are chosen, when the standing scene is kept and whether texture references balance. Tests use
 * buildIn to build over what is already there, which shows whether it is kept, and rebuildIn to
 * clear first and force a new build. The background drawer is a singleton, so its pictures are
 * read straight after the build that chose them.
 */
#include "CitySceneFixture.h"

#include "city/CBKLayoutDrawer.h"
#include "city/CitySceneDrawing.h"
#include "world/CCampManager.h"

#include "cocostudio/CCActionTimeline.h"
#include "2d/CCSprite.h"
#include "renderer/CCTexture2D.h"
#include "ui/UIButton.h"

#include <algorithm>
#include <map>

namespace {

using namespace cityscenetest;
using cocos2d::Node;

// The first three fields are the input of a build, the rest what it must choose; tint is compared
// with the first component of the season's tint.
struct SceneChoice {
    int level;
    int surface;
    int month;
    const char* sceneFile;
    const char* landscape;
    const char* cityPicture;
    const char* cityMask;
    float tint;
};

TEST_F(CitySceneTest, TheSceneIsChosenByLevelSurfaceAndSeason)
{
    // The last digit of the city picture is 3 in months 10 to 12 and 0 in the other rows, even in
    // month 5, where the tint of 1.2 shows the season instead. Surfaces 2 and 0 have a "_1"
    // landscape in the late months, while 1 and 6 keep their plain one.
    const SceneChoice cases[] = {
        {3, 2, 11, "res/cityscene/MainScene3.csb", "cityscence/areabk/2_1.jpg", "cityscence/city/city_3_3.jpg",
         "cityscence/city/city_3_3_a.jpg", 1.f},
        {1, 4, 5, "res/cityscene/MainScene1.csb", "cityscence/areabk/4.jpg", "cityscence/city/city_1_0.jpg",
         "cityscence/city/city_1_0_a.jpg", 1.2f},
        {2, 0, 0, "res/cityscene/MainScene2.csb", "cityscence/areabk/0.jpg", "cityscence/city/city_2_0.jpg",
         "cityscence/city/city_2_0_a.jpg", 1.f},
        {0, 0, 12, "res/cityscene/MainScene0.csb", "cityscence/areabk/0_1.jpg", "cityscence/city/city_0_3.jpg",
         "cityscence/city/city_0_3_a.jpg", 1.f},
        {0, 1, 12, "res/cityscene/MainScene0.csb", "cityscence/areabk/1.jpg", "cityscence/city/city_0_3.jpg",
         "cityscence/city/city_0_3_a.jpg", 1.f},
        {0, 6, 10, "res/cityscene/MainScene0.csb", "cityscence/areabk/6.jpg", "cityscence/city/city_0_3.jpg",
         "cityscence/city/city_0_3_a.jpg", 1.f},
        {0, 9, 1, "res/cityscene/MainScene0.csb", "cityscence/areabk/9.jpg", "cityscence/city/city_0_0.jpg",
         "cityscence/city/city_0_0_a.jpg", 1.f},
        // A surface beyond the landscape table reads as surface 0, never past the table.
        {0, 12, 2, "res/cityscene/MainScene0.csb", "cityscence/areabk/0.jpg", "cityscence/city/city_0_0.jpg",
         "cityscence/city/city_0_0_a.jpg", 1.f},
    };
    for (const SceneChoice& c : cases) {
        city(1)->dim = c.level;
        city(1)->AreaSurface = c.surface;
        // The clearing matters here: two rows in a row use month 12, and a second build in the
        // same month would otherwise be skipped.
        rebuildIn(c.month);
        ASSERT_NE(scene->sceneRoot(), nullptr) << c.sceneFile;
        EXPECT_EQ(scene->sceneFile(), c.sceneFile);
        const CBKLayoutDrawer* bk = CBKLayoutDrawer::getInstance();
        EXPECT_EQ(bk->landscapePicture(), c.landscape) << c.sceneFile << " month " << c.month;
        EXPECT_EQ(bk->cityPicture(), c.cityPicture) << c.month;
        EXPECT_EQ(bk->cityMask(), c.cityMask) << c.month;
        EXPECT_FLOAT_EQ(seasonTint(bk->season())[0], c.tint) << c.month;
        EXPECT_EQ(scene->sceneRoot()->getParent(), parent);
        // cocos2d draws children with a negative z-order before the parent itself, so the scene
        // lies beneath what else the parent holds at 0 or above.
        EXPECT_EQ(scene->sceneRoot()->getLocalZOrder(), -1);
    }
    EXPECT_EQ(scene->season(), 0) << "month 2";
}

TEST_F(CitySceneTest, MonthZeroIsSpringAndDecemberWinter)
{
    // The campaign month stays 0; it is the scene that reads it as 1.
    rebuildIn(0);
    EXPECT_EQ(scene->month(), 1);
    EXPECT_EQ(scene->season(), 0);
    rebuildIn(12);
    EXPECT_EQ(scene->season(), 3);
}

TEST_F(CitySceneTest, UpgradedPicturesNeedTheirContentSwitch)
{
    // The player's setting is on while the content bit is off. TearDown restores the setting from
    // savedSettings; the bit is switched off by the test's last line, which failed EXPECTs do not
    // skip.
    theSetInfo().DLCMainCity = 1;
    CCampManager::getInstance()->setDlcBit(4, false);
    rebuildIn(3);
    EXPECT_EQ(scene->sceneFile(), "res/cityscene/MainScene0.csb");
    // With the switch on, a world that ships no upgraded scene still shows its plain one.
    CCampManager::getInstance()->setDlcBit(4, true);
    rebuildIn(4);
    EXPECT_EQ(scene->sceneFile(), "res/cityscene/MainScene0.csb");
    EXPECT_EQ(CBKLayoutDrawer::getInstance()->cityPicture(), "cityscence/city/city_0_0.jpg");
    CCampManager::getInstance()->setDlcBit(4, false);
}

TEST_F(CitySceneTest, OneBuildAMonthWhateverChanged)
{
    buildIn(4);
    Node* first = scene->sceneRoot();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(scene->cityId(), 1);
    // The capital moves in the same month: nothing is rebuilt until the next month.
    camp(0)->setCapital(city(2));
    city(2)->dim = 2;
    // Called directly because buildIn passes city 1 every time.
    scene->buildScene(parent, city(2));
    EXPECT_EQ(scene->sceneRoot(), first);
    EXPECT_EQ(scene->cityId(), 1);
    // This passes city 1, yet city 2 is expected: the new month's build follows the capital set on
    // camp 0.
    buildIn(5);
    EXPECT_EQ(scene->cityId(), 2);
    EXPECT_EQ(scene->sceneFile(), "res/cityscene/MainScene2.csb");
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST_F(CitySceneTest, ANewMonthWithTheSameKeyKeepsTheScene)
{
    buildIn(1);
    Node* first = scene->sceneRoot();
    buildIn(2);
    EXPECT_EQ(scene->sceneRoot(), first);
    // Months 1 and 2 share a season, so the nodes stay, but the scene still has to note the new
    // month. Month 4 changes the season and with it the key.
    EXPECT_EQ(scene->month(), 2);
    buildIn(4);
    EXPECT_NE(scene->sceneRoot(), first);
}

TEST_F(CitySceneTest, WithoutACapitalLevelZeroIsShown)
{
    // Level 3 makes a wrong choice visible: taking the level from city 1 would load MainScene3.
    city(1)->dim = 3;
    campaignInPlay().month = 7;
    scene->buildScene(parent, nullptr);
    EXPECT_EQ(scene->cityId(), -1);
    EXPECT_EQ(scene->sceneFile(), "res/cityscene/MainScene0.csb");
    EXPECT_EQ(scene->season(), 0);
}

// Sprites of the tree that show the texture (each holds a reference of its own).
unsigned spritesShowing(Node* root, const cocos2d::Texture2D* t)
{
    // Lets the caller count after clearScene without checking the root first.
    if (!root)
        return 0;
    auto* sprite = dynamic_cast<cocos2d::Sprite*>(root);
    unsigned n = sprite && sprite->getTexture() == t ? 1u : 0u;
    for (Node* child : root->getChildren())
        n += spritesShowing(child, t);
    return n;
}

// What every build took is given back by the next drop, at the next build or at the reset: the references left
// once the sprites' own and the scene's pins are taken away stay the same throughout.
TEST_F(CitySceneTest, PinnedTexturesAreReleasedOncePerRetain)
{
    buildIn(1);
    director.frames(1);
    // A copy, because the next build and the reset change the scene's own list.
    const std::vector<cocos2d::Texture2D*> first = scene->pinnedTextures();
    ASSERT_FALSE(first.empty());
    std::map<cocos2d::Texture2D*, unsigned> others;
    const auto pinsOf = [this](cocos2d::Texture2D* t) {
        const auto& pins = scene->pinnedTextures();
        // A texture pinned twice is listed twice and counts as 2, one for each retain.
        return static_cast<unsigned>(std::count(pins.begin(), pins.end(), t));
    };
    const auto unexplained = [&](cocos2d::Texture2D* t) {
        // With 6 references, 2 sprites and 1 pin, 3 are left over for other holders, the test's
        // own retain among them.
        return t->getReferenceCount() - spritesShowing(scene->sceneRoot(), t) - pinsOf(t);
    };
    // The list may name a texture more than once; skipping repeats keeps it to one retain, matched
    // by the one release at the end.
    for (cocos2d::Texture2D* t : first)
        if (!others.count(t)) {
            t->retain(); // keeps the texture to read its count after the drops
            others[t] = unexplained(t);
            EXPECT_GT(pinsOf(t), 0u);
        }
    // The level has to change: month 2 alone has the same key as month 1 and would keep the scene,
    // so no pins would be dropped.
    city(1)->dim = 1;
    buildIn(2);
    director.frames(1);
    for (const auto& [t, count] : others)
        EXPECT_EQ(unexplained(t), count) << "after the next build";
    scene->clearScene();
    director.frames(1);
    EXPECT_TRUE(scene->pinnedTextures().empty());
    for (const auto& [t, count] : others) {
        EXPECT_EQ(unexplained(t), count) << "after the reset";
        // Must come after the last count, as this may be the reference that keeps the texture
        // alive.
        t->release();
    }
}

} // namespace
