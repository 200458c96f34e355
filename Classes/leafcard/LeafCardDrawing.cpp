/*
 * Turns a table's cards and state into textured quads, painted back to front: background, emblem,
 * cards, captions, round banner and, while the generals speak, the deck back. For each picture
 * draw() works out a sheet region in pixels, place() fills the picture's quad and drawPicture()
 * hands texture and brightness to the shader. The quads are kept between frames and place()
 * refills one only when its position changes, so code that changes just the region must first
 * overwrite the remembered x.
 */
#include "leafcard/LeafCardDrawing.h"

#include "common/EffectTextureCache.h"
#include "common/LanguageId.h"
#include "leafcard/CLeafTable.h"
#include "platform/StoreLanguage.h"
#include "render/CEffectGeometry.h"
#include "render/CEffectShader.h"
#include "render/CGeometryRegistry.h"

namespace {

constexpr unsigned kNearest = 0x2600;
constexpr unsigned kClamp = 0x2900;
constexpr float kSheet = 1024.f;
constexpr int kColourUniform = 3;
constexpr float kCaptionWidth = 276.f, kCaptionHeight = 262.f;
constexpr float kBannerWidth = 191.f, kBannerHeight = 58.f;
constexpr float kEmblemWidth = 193.f, kEmblemHeight = 196.f;

// Where card k's face lies on its sheet, and which sheet.
void faceRegion(int k, const char*& sheet, float& u, float& v)
{
    // Cells are 256 x 342, four to a row: card 7 lies at (768, 342) on card0, card 14 at (512, 0)
    // on card1.
    if (k < 12) {
        sheet = "card0";
        u = 256.f * static_cast<float>(k % 4);
        v = 342.f * static_cast<float>(k / 4);
    } else {
        sheet = "card1";
        u = 256.f * static_cast<float>(k - 12);
        v = 0.f;
    }
}

// Nine captions fit a sheet, three to a row in cells of 342 pixels: card 13 becomes j = 4, at
// (342, 342) on card_name_1. Cards 9 to 14 take two rows there, which leaves the part from 684
// down to the emblem, the banners and the deck back.
void captionRegion(int k, const char*& sheet, float& u, float& v)
{
    const int j = k < 9 ? k : k - 9;
    sheet = k < 9 ? "card_name_0" : "card_name_1";
    u = 342.f * static_cast<float>(j % 3);
    v = 342.f * static_cast<float>(j / 3);
}

// The played card of a side at the showdown: the one in the battle slot of that side.
const CLeafCard* battleCard(const CTable* table, int slot)
{
    for (int k = 0; k < kLeafCardCount; ++k) {
        const CLeafCard* c = table->card(k);
        if (c != nullptr && c->place == PLACE_BATTLE && c->slot == slot)
            return c;
    }
    return nullptr;
}

} // namespace

std::string leafPicturePath(const char* name, const char* language)
{
    return std::string("leafcard/") + name + "_" + language + ".png";
}

CLeafTablePainter::CLeafTablePainter(const CTable* table)
    : m_table(table), m_language(shortLanguageCode(languageId()))
{
    // The emblem and the deck back come from the cn sheet whatever the language is; the banner
    // uses the sheet of the same name in m_language.
    m_background.texture = texture("leafcard/leafcard_test_bk.png");
    m_emblem.texture = texture(leafPicturePath("card_name_1", "cn"));
    m_deckBack.texture = m_emblem.texture;
}

CEffectTexture* CLeafTablePainter::texture(const std::string& path)
{
    // The reference points into the map, so the assignment below keeps the result for later calls.
    // A null result stays null, and the cache is asked again next time.
    CEffectTexture*& slot = m_textures[path];
    if (slot == nullptr)
        slot = CEffectTextureCache::getLeafCardCache()->acquire(path.c_str(), kNearest, kClamp);
    return slot;
}

void CLeafTablePainter::place(Picture& picture, float x, float y, float w, float h, float u, float v)
{
    // Size and region are not compared, so a picture that stays put keeps its old region unless
    // the caller changes x first.
    if (picture.quad != nullptr && picture.x == x && picture.y == y)
        return;
    if (picture.quad == nullptr)
        picture.quad = createRegisteredGeometry(getLeafCardGeometries());
    // Without a quad drawPicture() skips the picture, and the next place() tries to create one
    // again.
    if (picture.quad == nullptr)
        return;
    // The background is drawn whole; every other picture is a region of its 1024 x 1024 sheet.
    const bool whole = u < 0.f;
    // A negative u marks the whole picture. For the emblem u runs from 684 / 1024 = 0.668 to 877 /
    // 1024 = 0.856.
    const TEffectQuad q{x,   y,   x + w, y + h, 0.f, 1.f, 1.f, 1.f, 1.f, whole ? 0.f : u / kSheet,
                        whole ? 0.f : v / kSheet, whole ? 1.f : (u + w) / kSheet, whole ? 1.f : (v + h) / kSheet};
    TEffectVertex vertices[6];
    buildEffectQuad(q, vertices);
    picture.quad->setVertices(vertices, 6);
    picture.x = x;
    picture.y = y;
}

void CLeafTablePainter::drawPicture(CEffectShader* shader, const Picture& picture, float brightness)
{
    if (picture.quad == nullptr || picture.texture == nullptr)
        return;
    shader->setMainEffectTexture(picture.texture);
    shader->setUniformVec4(kColourUniform, brightness, brightness, brightness, 1.f);
    shader->applyUniforms();
    if (picture.quad->bindAttributes(shader) != 0)
        return;
    picture.quad->draw(CEffectGeometry::kTriangles);
    picture.quad->endDraw();
}

void CLeafTablePainter::draw(CEffectShader* shader)
{
    if (shader == nullptr)
        return;
    const bool wide = m_table->wide();
    place(m_background, 0.f, 0.f, wide ? 2436.f : 1920.f, wide ? 1125.f : 1080.f, -1.f, -1.f);
    drawPicture(shader, m_background, 1.f);
    const int state = m_table->state();
    if (state != TABLE_GAME_OVER) {
        place(m_emblem, wide ? 1121.5f : 855.f, wide ? 437.f : 450.f, kEmblemWidth, kEmblemHeight, 684.f, 684.f);
        drawPicture(shader, m_emblem, 1.f);
    }
    // Hands, deck, battle and the player's won pile low numbers first; the player's hand, the raised card and
    // the opponent's won pile high numbers first, so that the lower number lies on top among overlapping cards.
    auto drawCard = [&](int k) {
        const CLeafCard* c = m_table->card(k);
        if (c == nullptr)
            return;
        Picture& p = m_cards[k];
        const char* sheet = nullptr;
        float u = 0.f, v = 0.f;
        faceRegion(k, sheet, u, v);
        // A card number keeps its sheet and the language is fixed at construction, so a texture
        // once found is kept.
        if (p.texture == nullptr)
            p.texture = texture(leafPicturePath(sheet, m_language.c_str()));
        place(p, c->x, c->y, CLeafCard::kWidth, CLeafCard::kHeight, u, v);
        // dimmed wins over highlight: a dimmed card is drawn at 0.5 even with highlight 1, which
        // alone gives 1.1.
        const float brightness = c->dimmed ? 0.5f : c->highlight == 0 ? 0.5f : c->highlight == 1 ? 1.1f : 1.f;
        drawPicture(shader, p, brightness);
    };
    for (int k = 0; k < kLeafCardCount; ++k) {
        // An empty entry gets -1 and falls through both loops. The two conditions together cover
        // the seven places without overlap, so a card is drawn once.
        const int place = m_table->card(k) ? m_table->card(k)->place : -1;
        if (place == PLACE_OPPONENT_HAND || place == PLACE_DECK || place == PLACE_BATTLE || place == PLACE_PLAYER_WON)
            drawCard(k);
    }
    for (int k = kLeafCardCount - 1; k >= 0; --k) {
        const int place = m_table->card(k) ? m_table->card(k)->place : -1;
        if (place == PLACE_PLAYER_HAND || place == PLACE_SELECTED || place == PLACE_OPPONENT_WON)
            drawCard(k);
    }
    if (leafRoundsPlayed != 0 && m_table->showdown() != 0) {
        const CLeafCard* played[2] = {battleCard(m_table, 0), battleCard(m_table, 1)};
        // The captions stand outside the battle cards: in the wide layout the left one ends at 562
        // + 276 = 838, before the card at 863.
        const float xs[2] = {wide ? 562.f : 270.f, wide ? 1598.f : 1358.f};
        for (int side = 0; side < 2; ++side) {
            if (played[side] == nullptr)
                continue;
            const char* sheet = nullptr;
            float u = 0.f, v = 0.f;
            captionRegion(played[side]->number, sheet, u, v);
            Picture& p = m_captions[side];
            // A side's card can move to the other caption sheet from one round to the next, so the
            // texture is set anew here.
            p.texture = texture(leafPicturePath(sheet, m_language.c_str()));
            // The region changes with the card: the quad is placed again each time.
            p.x = -1.f;
            place(p, xs[side], wide ? 407.f : 430.f, kCaptionWidth, kCaptionHeight, u, v);
            drawPicture(shader, p, 1.f);
        }
    }
    const int round = m_table->roundNumber();
    // The round limits keep the banner's row on the sheet: round 5 starts at 684 + 272 = 956 and
    // ends at 1014 of 1024.
    if ((state == TABLE_CHOOSING || state == TABLE_SHOWDOWN || state == TABLE_ROUND_END) && round >= 1 &&
        round <= kLeafRounds) {
        m_banner.texture = texture(leafPicturePath("card_name_1", m_language.c_str()));
        // The banner stands still while its row changes with the round, so without this place()
        // would keep the earlier round's region.
        m_banner.x = -1.f;
        place(m_banner, wide ? 1120.5f : 858.f, 350.f, kBannerWidth, kBannerHeight, 0.f,
              684.f + 68.f * static_cast<float>(round - 1));
        drawPicture(shader, m_banner, 1.f);
    }
    if (state == TABLE_OPENING || state == TABLE_REPLY) {
        place(m_deckBack, wide ? 1113.f : 855.f, wide ? 400.f : 380.f, CLeafCard::kWidth, CLeafCard::kHeight, 408.f,
              684.f);
        drawPicture(shader, m_deckBack, 1.f);
    }
}
