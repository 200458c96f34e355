/*
 * Checks a flag that shows a camp's colour with one character on it, by its vertices, its
 * texture's pixels and what it asks of a recording shader. setup or setText picks colour and
 * character, setPosition places the flag, and draw uses the shader once for the flag and once more
 * for the glyph if there is one. Geometry is taken from a registry chosen by the constructor's
 * argument and goes back on release or destruction. Pictures are shared between flags, so the
 * fixture purges them around each test.
 */
#include "../../common/CommonTestFiles.h"
#include "../../common/LogLines.h"
#include "FlagPictures.h"

#include "common/CNameFlag.h"
#include "render/CEffectShader.h"
#include "render/CGeometryRegistry.h"
#include "world/CCamp.h"

#include "renderer/CCTexture2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Records what a draw asks of the shader.
class RecordingShader : public CEffectShader {
public:
    // Neither override calls its base, so a draw is only recorded. The order of the textures is
    // the order of drawing.
    void setTexture(cocos2d::Texture2D* texture) override { textures.push_back(texture); }
    void use() override { ++uses; }
    std::vector<cocos2d::Texture2D*> textures;
    int uses = 0;
};

// A palette index whose dark flag is (or is not) set.
int colourWithDarkFlag(bool dark)
{
    // The fourth byte of a palette entry is read as a flag here, not as alpha. The lowest matching
    // index wins, and -1 means no entry matches; setText would take that -1 as "no camp", so
    // callers check it where it matters.
    for (int index = 0; index < CCamp::kColourCount; ++index) {
        std::uint8_t entry[4];
        CCamp::getCampColor(index, entry);
        if ((entry[3] != 0) == dark)
            return index;
    }
    return -1;
}

// The pixel (x, y) of the flag texture, kept in memory by the headless renderer.
std::array<int, 4> pixel(const CNameFlag& flag, int x, int y)
{
    const auto& bytes = flag.flagTexture()->getPixelData();
    // Rows are stored one after another with four bytes a pixel: in a picture 50 wide, (10, 5)
    // starts at byte (5 * 50 + 10) * 4 = 1040. The flag must have a texture, which it loses on
    // release.
    const std::size_t at = (static_cast<std::size_t>(y) * CNameFlag::kPictureWidth + x) * 4;
    return {bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]};
}

class NameFlagTest : public ::testing::Test {
protected:
    TempFolder folder{"nameflag"};
    LogLines log;
    // Built from the folder's path, so it has to be declared after folder.
    TestFlagPictures pictures{folder.path()};
    // Flags made by earlier tests read their pictures from elsewhere: these tests read the fixture's own.
    void SetUp() override { CNameFlag::purgePictures(); }
    void TearDown() override { CNameFlag::purgePictures(); }
};

} // namespace

TEST_F(NameFlagTest, TheFlagQuadAndTheGlyphQuadSitAroundTheTruncatedPoint)
{
    CNameFlag flag(1);
    EXPECT_EQ(flag.x(), CNameFlag::kUnplaced);
    // Each argument is truncated before the third is taken from the second: x is 100 and y is 60 -
    // 10 = 50.
    flag.setup(100.9f, 60.7f, 10.5f, colourWithDarkFlag(true), "A");
    EXPECT_EQ(flag.x(), 100);
    EXPECT_EQ(flag.y(), 50);
    const auto& quad = flag.flagGeometry()->vertices();
    ASSERT_EQ(quad.size(), 6u);
    // Two triangles around (100, 50), reaching 27 to each side and 29 up and down. Two corners
    // appear twice, which makes six vertices for one rectangle.
    const float expected[6][4] = {{127, 21, 1, 0}, {127, 79, 1, 1}, {73, 79, 0, 1},
                                  {73, 79, 0, 1},  {73, 21, 0, 0},  {127, 21, 1, 0}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(quad[i].x, expected[i][0]) << i;
        EXPECT_FLOAT_EQ(quad[i].y, expected[i][1]) << i;
        EXPECT_FLOAT_EQ(quad[i].u, expected[i][2]) << i;
        EXPECT_FLOAT_EQ(quad[i].v, expected[i][3]) << i;
        EXPECT_FLOAT_EQ(quad[i].a, 1.f);
    }
    // A narrow character takes half the 20-pixel cell: left 95, top 50 - 10 - 2.
    const auto& text = flag.textGeometry()->vertices();
    // Four vertices are enough for the glyph: 0 and 3 are opposite corners, 1 lies across from 0
    // and 2 below it.
    ASSERT_EQ(text.size(), 4u);
    EXPECT_FLOAT_EQ(text[0].x, 95.f);
    EXPECT_FLOAT_EQ(text[0].y, 38.f);
    EXPECT_FLOAT_EQ(text[3].x, 105.f);
    EXPECT_FLOAT_EQ(text[3].y, 58.f);
    EXPECT_FLOAT_EQ(text[0].r, 255.f) << "the character's colour as byte values";
    EXPECT_LT(text[0].u, text[1].u);
    EXPECT_LT(text[0].v, text[2].v);

    flag.setText(colourWithDarkFlag(true), "\xe7\x8e\x8b"); // a wide character takes the whole cell
    EXPECT_FLOAT_EQ(flag.textGeometry()->vertices()[1].x - flag.textGeometry()->vertices()[0].x, 20.f);
    flag.setAlpha(0.25f);
    // The new alpha reaches vertices that were already built.
    EXPECT_FLOAT_EQ(flag.flagGeometry()->vertices()[0].a, 0.25f);
}

TEST_F(NameFlagTest, TheCampColourFillsTheMaskAndTheCharacterReadsOnIt)
{
    CNameFlag flag(1);
    const int dark = colourWithDarkFlag(true);
    const int light = colourWithDarkFlag(false);
    ASSERT_GE(dark, 0);
    std::uint8_t entry[4];
    CCamp::getCampColor(dark, entry);
    flag.setText(dark, "B");
    ASSERT_NE(flag.flagTexture(), nullptr);
    EXPECT_EQ(flag.flagTexture()->getPixelsWide(), 50);
    EXPECT_EQ(flag.flagTexture()->getPixelsHigh(), 55);
    EXPECT_EQ(pixel(flag, 10, 5), (std::array<int, 4>{entry[0], entry[1], entry[2], 255})) << "under the mask";
    EXPECT_EQ(pixel(flag, 10, 40), (std::array<int, 4>{80, 80, 80, 255})) << "the background elsewhere";
    EXPECT_EQ(flag.textColour(), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
    // A palette without light colours gives -1, which would test the case of no camp instead.
    if (light >= 0) {
        flag.setText(light, "B");
        EXPECT_EQ(flag.textColour(), (std::array<std::uint8_t, 4>{0, 0, 0, 255})) << "black on a light colour";
    }
    flag.setText(-1, "B");
    EXPECT_EQ(pixel(flag, 10, 5), (std::array<int, 4>{0, 0, 0, 255})) << "no camp: a black flag";
    EXPECT_EQ(flag.textColour(), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
}

TEST_F(NameFlagTest, MovesHidingAndAMissingTextDrawAsTheyShould)
{
    CNameFlag flag(1);
    RecordingShader shader;
    flag.setText(1, "");
    flag.setPosition(10, 10, 0);
    flag.draw(&shader);
    EXPECT_EQ(shader.uses, 1) << "never given a text: the flag alone";
    EXPECT_TRUE(flag.textGeometry()->vertices().empty());

    flag.setText(1, "C");
    const int builds = flag.vertexBuilds();
    // Shows that truncation comes before subtraction: 10 - 0 = 10 is the old y, whereas 10.8 - 0.9
    // = 9.9 would give 9 and force a rebuild.
    flag.setPosition(10.4f, 10.8f, 0.9f);
    EXPECT_EQ(flag.vertexBuilds(), builds) << "the same place builds nothing";
    flag.setPosition(11, 10, 0);
    EXPECT_EQ(flag.vertexBuilds(), builds + 1);

    flag.hide();
    shader.uses = 0;
    shader.textures.clear();
    flag.draw(&shader);
    EXPECT_EQ(shader.uses, 0);
    flag.show();
    flag.draw(&shader);
    // One use for the flag and one for the glyph, in that order, so that the character lies on top
    // of the cloth.
    EXPECT_EQ(shader.uses, 2);
    ASSERT_EQ(shader.textures.size(), 2u);
    EXPECT_EQ(shader.textures[0], flag.flagTexture());
    EXPECT_NE(shader.textures[1], nullptr) << "the glyph's texture";
    // The glyph followed the move to x = 11; a narrow character is 10 wide, so its left edge is 5
    // before that.
    EXPECT_EQ(flag.textGeometry()->vertices()[0].x, 11 - 5.f);
}

TEST_F(NameFlagTest, FlagsTakeTheirGeometryFromTheirMapAndGiveItBack)
{
    // The registries are shared by the whole program, so the test compares with the sizes found at
    // the start, not with zero.
    const std::size_t bigMap = getBigMapGeometries()->size();
    const std::size_t battleMap = getBattleMapGeometries()->size();
    {
        CNameFlag city(1);
        CNameFlag unit(0);
        // Each flag takes two geometries, one for the cloth and one for the glyph; 1 selects the
        // big map's registry and 0 the battle map's.
        EXPECT_EQ(getBigMapGeometries()->size(), bigMap + 2);
        EXPECT_EQ(getBattleMapGeometries()->size(), battleMap + 2);
        EXPECT_TRUE(getBattleMapGeometries()->holds(unit.flagGeometry()));
        unit.setText(2, "D");
        unit.release();
        EXPECT_EQ(getBattleMapGeometries()->size(), battleMap);
        EXPECT_EQ(unit.flagTexture(), nullptr);
        EXPECT_TRUE(unit.text().empty());
        RecordingShader shader;
        unit.draw(&shader);
        EXPECT_EQ(shader.uses, 0) << "a released flag draws nothing";
    }
    EXPECT_EQ(getBigMapGeometries()->size(), bigMap) << "a flag gives its geometry back when it goes";
    // Giving back a null geometry has to be accepted; the test passes here by returning.
    CGeometryRegistry::release(getBigMapGeometries(), nullptr);
}
