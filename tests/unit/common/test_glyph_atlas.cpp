/*
 * Checks a cache that gives each new character a cell in a texture and returns a record with the
 * texture and its coordinates. Cells fill in order, and once a grid is full the atlas goes on in a
 * new texture while older records keep theirs.
 */
#include "HeadlessDirector.h"

#include "2d/CCFontFreeType.h"
#include "common/CCharTextureManager16.h"
#include "common/CCharTextureManager32.h"
#include "common/GlyphAtlas.h"

#include <memory>

namespace {

class GlyphAtlasTest : public HeadlessDirectorTest {
protected:
    static cocos2d::FontFreeType* font(float size)
    {
        // DYNAMIC names no fixed character set, so there is no custom glyph list to pass and the
        // last argument is null.
        return cocos2d::FontFreeType::create("res/font/font0.ttf", size, cocos2d::GlyphCollection::DYNAMIC, nullptr);
    }
};

TEST_F(GlyphAtlasTest, TheSameCodeGivesTheSameRecordWhateverTheWideFlag)
{
    GlyphAtlas atlas(32, font(32));
    const TCharGlyph* first = atlas.getGlyph('A', false);
    // Records are found by code alone: the other flag yields the same pointer, and the record
    // keeps the flag of the first call. The column stays at 1, so only one cell was used.
    EXPECT_EQ(atlas.getGlyph('A', true), first);
    EXPECT_EQ(first->wide, 0);
    EXPECT_EQ(atlas.column(), 1);
}

TEST_F(GlyphAtlasTest, NarrowGlyphsTakeTheLeftPartOfTheirCell)
{
    GlyphAtlas atlas(32, font(32));
    const TCharGlyph* a = atlas.getGlyph('A', false);
    EXPECT_FLOAT_EQ(a->uRight - a->uLeft, 1.f / 64);
    const TCharGlyph* w = atlas.getGlyph('W', false);
    // The second cell starts at 1/32 although 'A' took only half of the first: narrow glyphs do
    // not pull the next one closer.
    EXPECT_FLOAT_EQ(w->uLeft, 1.f / 32);
    EXPECT_FLOAT_EQ(w->uRight - w->uLeft, 0.02225f);
    const TCharGlyph* wide = atlas.getGlyph(0x57CE, true);
    EXPECT_FLOAT_EQ(wide->uRight - wide->uLeft, 1.f / 32);
    EXPECT_FLOAT_EQ(wide->vBottom - wide->vTop, 1.f / 32);
}

TEST_F(GlyphAtlasTest, The257thGlyphOfTheSixteenPixelAtlasStartsANewTexture)
{
    GlyphAtlas atlas(16, font(16));
    const TCharGlyph* last = nullptr;
    // These 256 codes fill 16 columns and 16 rows; the last lands in column 15, row 15, hence
    // 15/64 on both axes.
    for (unsigned code = 0x4E00; code < 0x4E00 + 256; ++code)
        last = atlas.getGlyph(code, true);
    EXPECT_EQ(atlas.textureCount(), 2) << "the grid is full: the next texture is ready";
    EXPECT_FLOAT_EQ(last->uLeft, 15.f / 64);
    EXPECT_FLOAT_EQ(last->vTop, 15.f / 64);
    const TCharGlyph* next = atlas.getGlyph(0x4E00 + 256, true);
    EXPECT_NE(next->texture, last->texture);
    EXPECT_FLOAT_EQ(next->uLeft, 0.f);
    EXPECT_FLOAT_EQ(next->vTop, 0.f);
    EXPECT_EQ(atlas.getGlyph(0x4E00, true)->texture, last->texture) << "earlier glyphs keep their texture";
}

TEST_F(GlyphAtlasTest, The1025thGlyphOfTheThirtyTwoPixelAtlasStartsANewTexture)
{
    GlyphAtlas atlas(32, nullptr); // no font: empty cells, the same bookkeeping
    const TCharGlyph* first = atlas.getGlyph(1, true);
    // Codes 1 to 1024 fill the grid of 32 by 32 cells, so 1025 has to open the second texture at
    // its left edge.
    for (unsigned code = 2; code <= 1024; ++code)
        atlas.getGlyph(code, true);
    const TCharGlyph* next = atlas.getGlyph(1025, true);
    EXPECT_NE(next->texture, first->texture);
    EXPECT_FLOAT_EQ(next->uLeft, 0.f);
    EXPECT_EQ(atlas.textureCount(), 2);
}

TEST_F(GlyphAtlasTest, TheSingletonsUseTheGameFont)
{
    const TCharGlyph* g16 = CCharTextureManager16::getInstance()->getGlyph('x', false);
    const TCharGlyph* g32 = CCharTextureManager32::getInstance()->getGlyph('x', false);
    ASSERT_NE(g16, nullptr);
    ASSERT_NE(g32, nullptr);
    // Each size draws into textures of its own.
    EXPECT_NE(g16->texture, g32->texture);
    EXPECT_EQ(CCharTextureManager16::getInstance()->getGlyph('x', true), g16);
}

} // namespace
