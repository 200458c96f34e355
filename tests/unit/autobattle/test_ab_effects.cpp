/*
 * Checks the pictures of the auto battle: the atlas table that turns a plist into numbered frames,
 * the effects that draw those frames on quads, and the list that owns the effects. The effects are
 * advanced by hand with a time step, and Update answers 0 while one runs and 1 once it is over.
 * The tests read the results from the first vertex of an effect's geometry, whose texture corner
 * tells which frame is shown and whose position tells where.
 */
#include "AutoBattleFixture.h"

#include "../common/CommonTestFiles.h"

#include "autobattle/CABAtlasTable.h"
#include "autobattle/CABEffects.h"
#include "common/LanguageId.h"
#include "render/CEffectGeometry.h"
#include "render/CEffectTexture.h"
#include "render/CGeometryRegistry.h"

#include <filesystem>

using namespace kiwa::mebattle;

class AutoBattleEffects : public AutoBattleFixture {
protected:
    void TearDown() override
    {
        // The language is a global setting that the skill name test changes. It is put back to the
        // value read when the fixture was constructed.
        setLanguageId(m_language);
        AutoBattleFixture::TearDown();
    }
    // Seconds of updates of dt until the effect reports done (at most ten seconds).
    static float lifetime(CABEffect& effect, float dt)
    {
        // The step that finishes the effect is counted too, so the result can exceed the true
        // duration by up to one step. The comparisons below allow for that.
        float t = 0;
        while (t < 10) {
            t += dt;
            if (effect.Update(dt))
                return t;
        }
        return t;
    }
    static const TEffectVertex& topLeft(const CABEffect& e) { return e.geometry()->vertices()[0]; }

private:
    int m_language = languageId();
};

TEST_F(AutoBattleEffects, EveryAtlasOfTheSampleRegistersOnceWithItsFrames)
{
    CABAtlasTable* atlas = CABAtlasTable::getInstance();
    struct Case {
        const char* name;
        std::vector<int> frames;
        int count;
    };
    // For each atlas the listed frames are spot checks, mostly at the ends of its number ranges,
    // and the last value is the total. Numbers may have gaps: the flag atlas holds 36 frames but
    // uses numbers up to 1001.
    const Case cases[] = {
        {kFlagAtlas, {0, 9, 20, 29, 100, 111, 200, 201, 1000, 1001}, 36},
        {kMeleeAtlas, {0, 11}, 12},
        {kMeleeHitAtlas, {0, 5, 10, 15, 20, 25, 30, 35}, 24},
        {kArrowAtlas, {0, 7}, 8},
        {kArrowHitAtlas, {0, 19}, 20},
        {kSkillNameAtlas, {0, 5, 100, 105, 200, 205, 300, 305, 400, 405}, 30},
        {kStoneAtlas, {0}, 1},
        {kBoltAtlas, {1, 5}, 2},
        {kThunderHitAtlas, {0, 39}, 40},
        {kBoltHitAtlas, {0, 21}, 22},
        {kStoneHitAtlas, {0, 40}, 41},
    };
    for (const Case& c : cases) {
        const unsigned key = atlas->Register(c.name);
        EXPECT_EQ(atlas->Register(c.name), key) << c.name;
        EXPECT_EQ(atlas->GetFrameCount(key), c.count) << c.name;
        for (int frame : c.frames) {
            const PlistFrame* f = atlas->GetFrame(key, frame);
            ASSERT_NE(f, nullptr) << c.name << " frame " << frame;
            EXPECT_GT(f->w, 0) << c.name << " frame " << frame;
            EXPECT_LT(f->texLeft, f->texRight) << c.name << " frame " << frame;
        }
        EXPECT_EQ(atlas->GetFrame(key, -1), nullptr);
        EXPECT_EQ(atlas->GetFrame(key, 5000), nullptr);
        ASSERT_NE(atlas->GetTexture(key), nullptr) << c.name;
        EXPECT_NE(atlas->GetTexture(key)->texture(), nullptr) << "the picture beside " << c.name;
    }
    EXPECT_EQ(atlas->GetTexture(atlas->Register(kArrowAtlas))->fileName(), "autobattle/abarrow/abarrow.png");
    // A key that was not registered gives zero frames and null pointers, so callers can test the
    // result.
    EXPECT_EQ(atlas->GetFrameCount(12345), 0);
    EXPECT_EQ(atlas->GetTexture(12345), nullptr);
    EXPECT_EQ(atlas->GetFrame(12345, 0), nullptr);

    char name[256];
    CABAtlasTable::TextureNameOf("autobattle/abbetoushi/abbetoushi.plist", name);
    EXPECT_STREQ(name, "autobattle/abbetoushi/abbetoushi.png");
    // 400 letters do not fit the 256-byte buffer: 255 are kept and the last byte is the
    // terminator. The extension is lost in the cut.
    const std::string tooLong(400, 'a');
    CABAtlasTable::TextureNameOf((tooLong + ".plist").c_str(), name);
    EXPECT_EQ(std::string(name), tooLong.substr(0, 255)) << "cut at the buffer, never past it";
}

TEST_F(AutoBattleEffects, ASecondRegistrationReadsNothing)
{
    TempFolder folder("abatlas");
    const std::string text = TempFolder::read(std::string(VARKELM_DATA_DIR) + "/res/" + kArrowAtlas);
    ASSERT_FALSE(text.empty());
    const std::string plist = folder.write("once.plist", text);
    CABAtlasTable* atlas = CABAtlasTable::getInstance();
    const unsigned key = atlas->Register(plist.c_str());
    EXPECT_EQ(atlas->GetFrameCount(key), 8);
    // With the file gone, a second reading could not succeed, so the same key and the same eight
    // frames must come from the table.
    std::filesystem::remove(plist);
    EXPECT_EQ(atlas->Register(plist.c_str()), key);
    EXPECT_EQ(atlas->GetFrameCount(key), 8) << "the frames of the first reading stay";
}

TEST_F(AutoBattleEffects, BoomsAndFrameControlsPlayTheirFramesAndEnd)
{
    CABAtlasTable* atlas = CABAtlasTable::getInstance();
    const unsigned melee = atlas->Register(kMeleeAtlas);
    CABEffectBoom boom(300, 200, kMeleeAtlas);
    const PlistFrame* first = atlas->GetFrame(melee, 0);
    // Twice the frame's size around the point, frame 0 shown.
    EXPECT_FLOAT_EQ(topLeft(boom).x, 300 - first->w);
    EXPECT_FLOAT_EQ(topLeft(boom).y, 200 - first->h);
    EXPECT_FLOAT_EQ(topLeft(boom).u, first->texLeft);
    // 0.1 s at 30 frames a second is 3 frames, hence frame 3 below.
    EXPECT_EQ(boom.Update(0.1f), 0);
    EXPECT_EQ(boom.currentFrame(), 3);
    EXPECT_FLOAT_EQ(topLeft(boom).u, atlas->GetFrame(melee, 3)->texLeft);
    EXPECT_FLOAT_EQ(topLeft(boom).x, 300 - first->w) << "the quad keeps its place";
    // Twelve frames at 30 a second: 0.4 s in all.
    CABEffectBoom timed(0, 0, kMeleeAtlas);
    EXPECT_NEAR(lifetime(timed, 0.01f), 0.4f, 0.011f);

    // The hit from the right: frames 20 to 25 at 30 a second, 0.2 s.
    const unsigned hit = atlas->Register(kMeleeHitAtlas);
    // The end frame is exclusive: 20 to 26 plays six frames. After 0.1 s the effect is at 20 + 3 =
    // 23.
    CABEffectFrameControl right(50, 60, kMeleeHitAtlas, 20, 26, 30);
    EXPECT_FLOAT_EQ(topLeft(right).u, atlas->GetFrame(hit, 20)->texLeft);
    EXPECT_EQ(right.Update(0.1f), 0);
    EXPECT_EQ(right.currentFrame(), 23);
    EXPECT_FLOAT_EQ(topLeft(right).u, atlas->GetFrame(hit, 23)->texLeft);
    // Frames 6..9 are not in the atlas: the last picture stays.
    CABEffectFrameControl gap(0, 0, kMeleeHitAtlas, 5, 10, 10);
    const float shown = topLeft(gap).u;
    // 0.25 s at 10 frames a second is 2.5, cut to 2, so the counter stands at 5 + 2 = 7 while the
    // quad still shows frame 5.
    EXPECT_EQ(gap.Update(0.25f), 0);
    EXPECT_EQ(gap.currentFrame(), 7);
    EXPECT_FLOAT_EQ(topLeft(gap).u, shown);
    // A first frame at or past the end is drawn once and goes at its first update.
    CABEffectFrameControl spent(0, 0, kMeleeHitAtlas, 30, 30, 30);
    EXPECT_EQ(spent.geometry()->vertexCount(), 6);
    EXPECT_EQ(spent.Update(0.0f), 1);
}

TEST_F(AutoBattleEffects, ProjectilesFlyToTheirTargetAndSkillNamesRise)
{
    CABAtlasTable* atlas = CABAtlasTable::getInstance();
    CABEffectTarget arrow(100, 100, 400, 100, kArrowAtlas, 2, 600);
    EXPECT_FLOAT_EQ(arrow.frameWidth(), atlas->GetFrame(atlas->Register(kArrowAtlas), 2)->w);
    // 600 pixels a second for 0.25 s is 150, which takes the arrow from x 100 to 250.
    EXPECT_EQ(arrow.Update(0.25f), 0);
    EXPECT_FLOAT_EQ(arrow.x(), 250);
    EXPECT_FLOAT_EQ(topLeft(arrow).x, 250 - arrow.frameWidth()) << "the quad moves with it";
    CABEffectTarget timed(100, 100, 400, 100, kArrowAtlas, 2, 600);
    // 300 pixels at 600 a second take 0.5 s. The diagonal shot below covers 500 pixels, by the
    // 3-4-5 triangle, and at 1250 a second takes 0.4 s.
    EXPECT_NEAR(lifetime(timed, 1.0f / 60), 0.5f, 0.02f);
    CABEffectTarget diagonal(0, 0, 300, 400, kArrowAtlas, 3, 1250);
    EXPECT_NEAR(lifetime(diagonal, 1.0f / 60), 0.4f, 0.02f);
    // A shot at its own point has nowhere to go: gone at once, no division by zero.
    CABEffectTarget still(10, 10, 10, 10, kArrowAtlas, 0, 600);
    EXPECT_EQ(still.Update(1.0f / 60), 1);

    const unsigned names = atlas->Register(kSkillNameAtlas);
    struct Case {
        int kind, language, frame;
    };
    // The frame is a base for the language plus an offset for the kind. Language 0 has base 200
    // and kind 5 has offset 2, which gives the 202 used below. Kinds 0 and 9 have no picture and
    // get offset 255: 200 + 255 = 455 and 0 + 255 = 255.
    for (const Case c : {Case{2, 0, 200}, Case{6, 0, 201}, Case{5, 6, 2}, Case{1, 7, 103}, Case{3, 10, 304},
                         Case{4, 4, 405}, Case{0, 0, 455}, Case{9, 6, 255}, Case{4, 27, 205}})
        EXPECT_EQ(CABEffectSkillName::FrameOf(c.kind, c.language), c.frame) << c.kind << "/" << c.language;
    setLanguageId(0);
    CABEffectSkillName volley(500, 300, 5, kSkillNameAtlas);
    ASSERT_EQ(volley.geometry()->vertexCount(), 6);
    const PlistFrame* picture = atlas->GetFrame(names, 202);
    EXPECT_FLOAT_EQ(topLeft(volley).u, picture->texLeft);
    EXPECT_FLOAT_EQ(topLeft(volley).y, 300 - picture->h);
    EXPECT_EQ(volley.Update(0.5f), 0);
    EXPECT_FLOAT_EQ(topLeft(volley).y, 300 - picture->h - 25) << "50 pixels a second upwards";
    // A plain blow has no name: nothing shows, and it goes after a second all the same.
    CABEffectSkillName none(500, 300, 0, kSkillNameAtlas);
    EXPECT_EQ(none.geometry()->vertexCount(), 0);
    EXPECT_EQ(none.Update(0.5f), 0);
    // Exactly one second is not yet over; the effect ends once its time has passed the second.
    EXPECT_EQ(none.Update(0.5f), 0);
    EXPECT_EQ(none.Update(0.01f), 1);
}

TEST_F(AutoBattleEffects, TheListDropsWhatIsOverAndGivesBackItsGeometries)
{
    // The registry is shared, so the test compares against its size at the start instead of
    // expecting it to be empty.
    const std::size_t before = getAutoBattleGeometries()->size();
    CABEffectList list;
    list.Add(new CABEffectBoom(0, 0, kMeleeAtlas));                      // 0.4 s
    list.Add(new CABEffectSkillName(0, 0, 2, kSkillNameAtlas));          // 1 s
    list.Add(new CABEffectFrameControl(0, 0, kMeleeHitAtlas, 0, 0, 30)); // its first update
    // A null effect is ignored, which is why the list holds three entries and not four.
    list.Add(nullptr);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(getAutoBattleGeometries()->size(), before + 3);
    list.Draw(nullptr);
    list.Update(0.1f);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_NE(dynamic_cast<const CABEffectBoom*>(list.at(0)), nullptr);
    // Four more steps make 0.5 s in total: past the 0.4 s of the boom, short of the second the
    // name lasts.
    for (int i = 0; i < 4; ++i)
        list.Update(0.1f);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_NE(dynamic_cast<const CABEffectSkillName*>(list.at(0)), nullptr);
    list.Add(new CABEffectTarget(0, 0, 100, 0, kArrowAtlas, 2, 600));
    // Clear has to delete effects that are still running as well, which shows in the registry
    // returning to its first size.
    list.Clear();
    EXPECT_EQ(list.size(), 0u);
    EXPECT_EQ(getAutoBattleGeometries()->size(), before);
}
