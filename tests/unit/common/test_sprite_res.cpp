/*
 * Builds small sprite XML texts and checks what CSpriteRes makes of them: lookup by animation id
 * and direction, the quad of a frame, and the refusal of malformed input. The string helpers nest
 * from frame to sequence to action to sprite, so a test can spoil one part and leave the rest
 * valid. Most tests hand the text straight to readText; the cache test writes real files instead
 * and follows the resource from acquire to release, with its textures.
 */
#include "CommonTestFiles.h"
#include "common/EffectTextureCache.h"
#include "common/SpriteRes.h"
#include "render/CEffectGeometry.h"
#include "render/CEffectTexture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Only the picture, x and w vary. The fixed r and b of 0.5 are the texture edges that the quad
// test reads back.
std::string frame(const char* texture = "a.png", int x = 32, int w = 64)
{
    return "<frame x=\"" + std::to_string(x) + "\" y=\"60\" w=\"" + std::to_string(w) +
           "\" h=\"64\" l=\"0\" t=\"0\" r=\"0.5\" b=\"0.5\" texture=\"" + texture + "\"/>";
}

// Height and anchor are fixed, so a differing width is enough to tell which sequence a lookup
// returned.
std::string sequence(float width, const std::string& frames)
{
    return "<sequence width=\"" + std::to_string(width) + "\" height=\"64\" anchorx=\"32\" anchory=\"60\">" + frames +
           "</sequence>";
}

std::string sprite(int version, const std::string& actions)
{
    return "<sprite version=\"" + std::to_string(version) + "\" width=\"64\" height=\"64\">" + actions + "</sprite>";
}

std::string action(const char* name, const std::string& sequences, float speed = 8)
{
    return std::string("<action name=\"") + name + "\" speed=\"" + std::to_string(speed) + "\">" + sequences +
           "</action>";
}

} // namespace

TEST(SpriteRes, AFileWithOnlyStandAnswersEveryAnimationWithIt)
{
    CSpriteRes res;
    ASSERT_TRUE(res.readText(sprite(4, action("stand", sequence(64, frame()))), "stand only", false));
    ASSERT_NE(res.action(0), nullptr);
    // An id without an action of its own shares stand's pointer, so the comparison is by address.
    for (int id = 0; id < kSpriteAnimationCount; ++id)
        EXPECT_EQ(res.action(id), res.action(0)) << id;
    // The fallback holds only for ids from 0 up to the count; both neighbours of that range give
    // null.
    EXPECT_EQ(res.action(-1), nullptr);
    EXPECT_EQ(res.action(kSpriteAnimationCount), nullptr);
    // The helper wrote a speed of 8 into the text, and the rate is still expected to be 30.
    EXPECT_EQ(res.action(0)->rate, 30.0f);
}

TEST(SpriteRes, TheNamesGiveTheTwentyFourIds)
{
    // The position in this array is the expected id, so the order of the names is part of the
    // check.
    const char* names[] = {"stand",   "run",     "action", "victory", "encourage", "hurt",   "tumble", "dead",
                           "attack0", "attack1", "skill0", "skill1",  "skill2",    "skill3", "skill4", "skill5",
                           "skill6",  "skill7",  "skill8", "skill9",  "keep0",     "keep1",  "keep2",  "keep3"};
    for (int id = 0; id < kSpriteAnimationCount; ++id)
        EXPECT_EQ(spriteAnimationId(names[id]), id) << names[id];
    EXPECT_EQ(spriteAnimationId("Stand"), -1) << "names are case-sensitive";
    EXPECT_EQ(spriteAnimationId("keep4"), -1);
}

TEST(SpriteRes, TheSecondOfTwoSequencesIsOnlyDirectionOne)
{
    CSpriteRes res;
    const std::string two = action("stand", sequence(10, frame()) + sequence(20, frame()));
    ASSERT_TRUE(res.readText(sprite(3, two + action("unknown", sequence(5, frame()))), "two", false));
    EXPECT_EQ(res.sequence(0, 0)->width, 10);
    EXPECT_EQ(res.sequence(0, 1)->width, 20);
    // Direction 3 is not wrapped to 3 % 2 = 1, which would give width 20; it goes back to the
    // first sequence, as direction 2 does.
    EXPECT_EQ(res.sequence(0, 2)->width, 10);
    EXPECT_EQ(res.sequence(0, 3)->width, 10);
    EXPECT_EQ(res.sequence(0, 7)->width, 10) << "a direction outside 0..3 takes the first";
    EXPECT_EQ(res.actionList.size(), 2u) << "an unknown name is kept in the list but has no id";
}

TEST(SpriteRes, AVersionFourFramePlacesItselfAndOlderOnesUseTheAnchor)
{
    CSpriteRes four;
    ASSERT_TRUE(four.readText(sprite(4, action("stand", sequence(64, frame("a.png", 10, 40)))), "v4", false));
    const CSpriteSequenceRes& seq = *four.sequence(0, 0);
    TEffectVertex quad[6];
    buildSpriteFrameQuad(four, seq, seq.frames[0], 100, 200, 1, quad);
    // The frame's own x of 10 is taken off the position, 100 - 10 = 90, and its w of 40 gives the
    // right edge, 90 + 40 = 130.
    EXPECT_EQ(quad[0].x, 90);
    EXPECT_EQ(quad[1].x, 130);
    // The top is 200 - 60 = 140 and the bottom 140 + 64 = 204. The sequence's anchory and height
    // are also 60 and 64, so x alone tells the two versions apart.
    EXPECT_EQ(quad[0].y, 140);
    EXPECT_EQ(quad[2].y, 204);
    // The depth follows the y position: 200 / 80 = 2.5.
    EXPECT_FLOAT_EQ(quad[0].z, 200.0f / 80);
    CSpriteRes three;
    ASSERT_TRUE(three.readText(sprite(3, action("stand", sequence(50, frame("a.png", 10, 40)))), "v3", false));
    buildSpriteFrameQuad(three, *three.sequence(0, 0), three.sequence(0, 0)->frames[0], 100, 200, 0.5f, quad);
    EXPECT_EQ(quad[0].x, 68) << "100 - anchorx 32";
    EXPECT_EQ(quad[1].x, 118) << "+ the sequence's width 50";
    EXPECT_EQ(quad[4].a, 0.5f);
    // The two triangles run top-left, top-right, bottom-right, bottom-right, bottom-left, top-left.
    EXPECT_EQ(quad[2].u, quad[3].u);
    EXPECT_EQ(quad[5].x, quad[0].x);
    // Vertex 4 is the bottom-left corner, so its v is the frame's b.
    EXPECT_EQ(quad[4].v, 0.5f);
}

TEST(SpriteRes, MissingOrMalformedDataLeavesTheResourceEmpty)
{
    // One sequence more than the four directions 0..3 can use.
    const std::string five = sequence(1, frame()) + sequence(2, frame()) + sequence(3, frame()) + sequence(4, frame()) +
                             sequence(5, frame());
    // The description serves both as the name given to readText and as the message of a failed
    // check.
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"not XML", "<sprite"},
        {"no sprite element", "<other/>"},
        {"no stand among the animations", sprite(4, action("run", sequence(1, frame())))},
        {"an action without a sequence", sprite(4, action("stand", ""))},
        {"more than four sequences", sprite(4, action("stand", five))},
        {"a picture name shorter than four characters", sprite(4, action("stand", sequence(1, frame("a.p"))))},
        {"an empty picture name", sprite(4, action("stand", sequence(1, frame(""))))},
        {"a picture outside the folder", sprite(4, action("stand", sequence(1, frame("../../etc/passwd"))))},
        {"an absolute picture name", sprite(4, action("stand", sequence(1, frame("/etc/passwd.png"))))},
        {"a number out of range", sprite(4, action("stand", sequence(1e30f, frame())))},
    };
    for (const Case& c : cases) {
        CSpriteRes res;
        EXPECT_FALSE(res.readText(c.text, c.what, false)) << c.what;
        EXPECT_TRUE(res.empty()) << c.what;
        // After a refused read no id may answer, not even through the fallback to stand, so
        // nothing half-read can be drawn.
        for (int id = 0; id < kSpriteAnimationCount; ++id)
            EXPECT_EQ(res.action(id), nullptr) << c.what;
        EXPECT_EQ(res.sequence(0, 0), nullptr) << c.what;
    }
    // No animations at all is valid, while animations without stand are refused in the cases
    // above.
    CSpriteRes none;
    EXPECT_TRUE(none.readText(sprite(4, ""), "no animations", false)) << "a file without animations reads";
    EXPECT_EQ(none.action(5), nullptr) << "and answers no animation";
}

TEST(SpriteRes, PicturesTakeTheirMaskBesideThemOrTheBlackOne)
{
    FrontDataFolder folder("sprite_res");
    folder.write("battlesprite/masked_test.txt",
                 sprite(4, action("stand", sequence(64, frame("x.png") + frame("y.png")))));
    // Only x gets a mask, named like the picture with _a.jpg in place of .png; y has none and must
    // end up with the black picture.
    folder.write("battlesprite/picture/x_a.jpg", "mask");
    CSpriteResCache cache;
    SpriteResTextureChoiceScope battle(0);
    CSpriteRes* res = cache.acquire("battlesprite/masked_test.txt");
    ASSERT_NE(res, nullptr);
    ASSERT_FALSE(res->empty());
    const auto& frames = res->sequence(0, 0)->frames;
    ASSERT_EQ(frames.size(), 2u);
    ASSERT_NE(frames[0].alphaTexture, nullptr);
    EXPECT_EQ(frames[0].texture->fileName(), "battlesprite/picture/x.png");
    EXPECT_EQ(frames[0].alphaTexture->fileName(), "battlesprite/picture/x_a.jpg");
    EXPECT_EQ(frames[1].alphaTexture->fileName(), "battlesprite/black.jpg");
    EXPECT_EQ(res->sequence(0, 0)->textureSet, 0);
    EXPECT_EQ(cache.acquire("battlesprite\\masked_test.txt"), res) << "a backslash names the same file";
    EXPECT_EQ(cache.acquire("battlesprite/masked_test.txt"), res);
    CSpriteRes* missing = cache.acquire("battlesprite/no_such_file.txt");
    ASSERT_NE(missing, nullptr) << "a file that cannot be read gives an empty resource";
    EXPECT_TRUE(missing->empty());
    EXPECT_EQ(cache.acquire("battlesprite/no_such_file.txt"), missing) << "which is kept";
    // Three acquires of the readable file under two spellings make one entry, and the unreadable
    // file makes the other.
    EXPECT_EQ(cache.size(), 2u);
    // The frames belong to res, so the count is copied out before the release that may end their
    // life.
    const int uses = frames[0].texture->useCount;
    // One release drops the entry although the file was acquired three times: the cache does not
    // count its users.
    cache.release(res);
    EXPECT_EQ(cache.size(), 1u);
    // With the key copied from a held resource, a release that looked at the key alone would drop
    // the wrong entry.
    CSpriteRes stranger;
    stranger.nameKey = missing->nameKey;
    cache.release(&stranger);
    EXPECT_EQ(cache.size(), 1u) << "a resource the cache does not hold is left alone, even under a held key";
    EXPECT_GE(uses, 1);
    cache.clear();
    // This texture cache is reached through a static accessor and outlives the local sprite cache,
    // so it is emptied as well.
    CEffectTextureCache::getBattleMapCache()->clear();
}

TEST(SpriteRes, TheCavalryFileOfTheSettingIsDrawnAQuarterLarger)
{
    CSpriteRes res;
    ASSERT_TRUE(
        res.readText(sprite(4, action("stand", sequence(64, frame("a.png", 40, 80)))), kScaledSpriteFile, false));
    // The name passed to readText, not the text, brings the factor of 1.25: x becomes 40 * 1.25 =
    // 50 and w 80 * 1.25 = 100.
    EXPECT_EQ(res.sequence(0, 0)->frames[0].x, 50);
    EXPECT_EQ(res.sequence(0, 0)->frames[0].w, 100);
}
