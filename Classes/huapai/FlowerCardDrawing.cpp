/*
 * Draws a flower-card table as textured quads from two atlases, one with the cards in the running
 * language and one with the highlight animation. draw first calls refresh, which compares each
 * card's position and visible side with what its quad was built from and rewrites the quad only on
 * a difference; highlights also follow the animation frame. The areas are then painted in the
 * order of their numbers. The atlases are static and shared by all painters, while the quads
 * belong to the painter's resource group.
 */
#include "huapai/FlowerCardDrawing.h"

#include "common/LanguageManager.h"
#include "common/PlistFrameTable.h"
#include "common/ResourceRegistry.h"
#include "huapai/CGameTable.h"
#include "huapai/FlowerCardPictures.h"
#include "render/CEffectGeometry.h"
#include "render/CEffectShader.h"
#include "render/CEffectTexture.h"

#include <cmath>
#include <map>

namespace {

constexpr unsigned kLinear = 0x2601;
constexpr unsigned kClamp = 0x2900;
// The atlases belong to no screen: no group release reaches them.
constexpr int kNoGroup = -1;
// Takes a card's dim value; the deck and the highlights are drawn with 0.
constexpr int kDimUniform = 2;
constexpr float kDeckWidth = 260.f, kDeckHeight = 292.f;
// The margin shifts the highlight 20 px left of and above the card. The width is 168 + 2 * 20 =
// 208, so both sides stand out evenly; below the card it reaches 287 - 20 - 254 = 13 px.
constexpr float kHighlightWidth = 208.f, kHighlightHeight = 287.f, kHighlightMargin = 20.f;

TFlowerAtlas loadAtlas(const std::string& plist, const std::string& png)
{
    TFlowerAtlas atlas;
    atlas.frames = std::make_unique<CPlistFrameTable>(plist);
    atlas.texture = CResourceRegistry::getInstance()->getEffectTexture(png.c_str(), kNoGroup, kLinear, kClamp);
    return atlas;
}

// Fills the quad with the frame's picture over the rectangle; a frame the atlas lacks shows the whole texture
// rather than nothing, so a broken atlas is seen and not silently skipped.
CEffectGeometry* fillQuad(CEffectGeometry* quad, const PlistFrame* frame, float x, float y, float w, float h)
{
    TEffectQuad q{x, y, x + w, y + h, 0.f, 1.f, 1.f, 1.f, 1.f, 0.f, 0.f, 1.f, 1.f};
    if (frame != nullptr) {
        q.uLeft = frame->texLeft;
        q.vTop = frame->texTop;
        q.uRight = frame->texRight;
        q.vBottom = frame->texBottom;
    }
    TEffectVertex v[6];
    buildEffectQuad(q, v);
    // Null means a first build, and the new geometry is registered once. Otherwise the same object
    // gets new vertices, so pointers to it stay good.
    if (quad == nullptr) {
        quad = newEffectGeometry();
        CResourceRegistry::getInstance()->registerGeometry(quad, CFlowerTablePainter::kResourceGroup);
    }
    quad->setVertices(v, 6);
    return quad;
}

void drawQuad(CEffectShader* shader, const CEffectGeometry* quad)
{
    // The uniforms set beforehand are applied here, so a card's dim must be set before its quad is
    // drawn.
    shader->applyUniforms();
    if (quad->bindAttributes(shader) != 0)
        return;
    quad->draw(CEffectGeometry::kTriangles);
    quad->endDraw();
}

} // namespace

const PlistFrame* TFlowerAtlas::frame(const std::string& name) const
{
    // An atlas without a frame list gives null, which fillQuad turns into the whole texture.
    return frames ? frames->findFrameByName(name.c_str()) : nullptr;
}

const TFlowerAtlas& flowerCardAtlas()
{
    static std::map<std::string, TFlowerAtlas> atlases;
    // Keyed by picture language, not by language code, so all codes without cards of their own
    // share the "en" entry. References into a std::map survive later insertions, so an atlas
    // handed out earlier stays valid when another is added.
    const std::string language = flowerPictureLanguage(languageCode());
    auto it = atlases.find(language);
    if (it == atlases.end())
        it = atlases
                 .emplace(language, loadAtlas(flowerCardAtlasPath(language.c_str(), ".plist"),
                                              flowerCardAtlasPath(language.c_str(), ".png")))
                 .first;
    return it->second;
}

const TFlowerAtlas& flowerSelectAtlas()
{
    static const TFlowerAtlas atlas = loadAtlas(flowerSelectAtlasPath(".plist"), flowerSelectAtlasPath(".png"));
    return atlas;
}

CFlowerTablePainter::CFlowerTablePainter(const CGameTable* table) : m_table(table)
{
    const char* language = flowerPictureLanguage(languageCode());
    // Built once, at a fixed place; refresh does not touch it.
    m_deck = fillQuad(nullptr, flowerCardAtlas().frame(flowerDeckFrame(language)), CFaPaiArae::kX, CFaPaiArae::kY,
                      kDeckWidth, kDeckHeight);
    // The felt sheet of the table is held for the game, like its quads.
    CResourceRegistry::getInstance()->getSpriteTexture("flowercard/card/card.spr", "flowercard/card", kResourceGroup);
}

CFlowerTablePainter::~CFlowerTablePainter() = default;

bool CFlowerTablePainter::showsBack(const CGameCard& card)
{
    return card.area == AREA_DECK || (card.area == AREA_BLUE_HAND && card.showFace == 0);
}

void CFlowerTablePainter::refresh()
{
    const char* language = flowerPictureLanguage(languageCode());
    const TFlowerAtlas& atlas = flowerCardAtlas();
    for (int id = 0; id < kFlowerCardCount; ++id) {
        const CGameCard* card = m_table->card(id);
        if (card == nullptr)
            continue;
        CardQuad& q = m_cards[id];
        const bool back = showsBack(*card);
        // The stored position is a plain copy of the card's, so a card at rest compares exactly
        // equal. The side is compared too, since a card can turn over before it has moved.
        if (q.quad != nullptr && q.x == card->x && q.y == card->y && q.back == back)
            continue;
        const PlistFrame* frame =
            atlas.frame(back ? flowerCardBackFrame(language) : flowerCardFaceFrame(card->id, language));
        q.quad = fillQuad(q.quad, frame, card->x, card->y, kCardWidth, kCardHeight);
        q.x = card->x;
        q.y = card->y;
        q.back = back;
    }
    refreshHighlights();
}

void CFlowerTablePainter::refreshHighlights()
{
    const CMinPaiArea* tableArea = m_table->tableArea();
    const CardList& wanted = tableArea ? tableArea->highlighted() : CardList{};
    bool same = wanted.size() == m_highlights.size();
    // Order counts as well: the same cards in another order rebuild the list.
    for (std::size_t i = 0; same && i < wanted.size(); ++i)
        same = wanted[i] == m_highlights[i].card;
    if (!same) {
        // Released one by one here, or they would stay registered until the whole group goes.
        for (Highlight& h : m_highlights)
            CResourceRegistry::getInstance()->releaseObject(h.quad);
        m_highlights.clear();
        // Matches no real frame, since negative numbers become 0 below; the next comparison
        // therefore sees a new frame.
        m_highlightFrame = -1;
        for (const CGameCard* card : wanted)
            m_highlights.push_back({card, nullptr, 0.f, 0.f});
    }
    // This also covers a missing table area: its wanted list is empty, so the code below can use
    // tableArea without a check.
    if (m_highlights.empty())
        return;
    const int frameNumber = tableArea->highlightFrame() < 0 ? 0 : tableArea->highlightFrame();
    const PlistFrame* frame = flowerSelectAtlas().frame(flowerSelectFrame(frameNumber));
    const bool newFrame = frameNumber != m_highlightFrame;
    m_highlightFrame = frameNumber;
    for (Highlight& h : m_highlights) {
        if (h.quad != nullptr && !newFrame && h.x == h.card->x && h.y == h.card->y)
            continue;
        h.quad = fillQuad(h.quad, frame, h.card->x - kHighlightMargin, h.card->y - kHighlightMargin, kHighlightWidth,
                          kHighlightHeight);
        h.x = h.card->x;
        h.y = h.card->y;
    }
}

void CFlowerTablePainter::draw(CEffectShader* shader)
{
    // Comes before the shader check, so the quads follow the table even when there is nothing to
    // draw with.
    refresh();
    if (shader == nullptr)
        return;
    const TFlowerAtlas& atlas = flowerCardAtlas();
    for (int kind = 0; kind < kFlowerAreaCount; ++kind) {
        const CCardArea* area = m_table->area(kind);
        if (area == nullptr)
            continue;
        // Set again for each area: the highlights leave the select texture in place, and the match
        // slot that comes next needs the card atlas.
        shader->setUniformFloat(kDimUniform, 0.f);
        shader->setMainEffectTexture(atlas.texture);
        // One picture stands for the whole deck, and an empty deck shows none.
        if (kind == AREA_DECK) {
            if (area->count() > 0)
                drawQuad(shader, m_deck);
            continue;
        }
        for (const CGameCard* card : area->cards()) {
            shader->setUniformFloat(kDimUniform, card->dim);
            drawQuad(shader, m_cards[card->id].quad);
        }
        if (kind == AREA_TABLE && !m_highlights.empty()) {
            shader->setUniformFloat(kDimUniform, 0.f);
            shader->setMainEffectTexture(flowerSelectAtlas().texture);
            for (const Highlight& h : m_highlights)
                drawQuad(shader, h.quad);
        }
    }
}
