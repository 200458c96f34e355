#pragma once

#include "huapai/FlowerCards.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CEffectGeometry;
class CEffectShader;
class CEffectTexture;
class CGameTable;
class CPlistFrameTable;
struct PlistFrame;

// The pictures of the flower cards: an atlas is a frame list and its texture, loaded on first use and kept for
// the run (every game shows the same cards).
struct TFlowerAtlas {
    std::unique_ptr<CPlistFrameTable> frames;
    CEffectTexture* texture = nullptr;
    const PlistFrame* frame(const std::string& name) const;
};
// The card atlas of the running language's pictures.
const TFlowerAtlas& flowerCardAtlas();
const TFlowerAtlas& flowerSelectAtlas();

// Draws one table: a quad per card, the deck picture and the highlights around the chosen table cards, each
// rebuilt only when what it shows has changed. Every quad is registered in the resource registry under the
// table's group, so releasing that group after the game frees them all; the painter never deletes one itself,
// except the highlights it drops while the game goes on.
class CFlowerTablePainter {
public:
    static constexpr int kResourceGroup = 10101;

    explicit CFlowerTablePainter(const CGameTable* table);
    ~CFlowerTablePainter();
    CFlowerTablePainter(const CFlowerTablePainter&) = delete;
    CFlowerTablePainter& operator=(const CFlowerTablePainter&) = delete;

    // Brings every quad up to date with the table (no GL); draw calls it first.
    void refresh();
    void draw(CEffectShader* shader);

    // What a card shows: its back in the deck and in the computer's hand (unless its face is shown).
    static bool showsBack(const CGameCard& card);
    int highlightCount() const { return static_cast<int>(m_highlights.size()); }
    int highlightFrame() const { return m_highlightFrame; }
    const CEffectGeometry* cardQuad(int id) const { return m_cards[id].quad; }

private:
    struct CardQuad {
        CEffectGeometry* quad = nullptr;
        float x = 0.f, y = 0.f;
        bool back = false;
    };
    struct Highlight {
        const CGameCard* card;
        CEffectGeometry* quad;
        float x, y;
    };
    void refreshHighlights();

    const CGameTable* m_table;
    CardQuad m_cards[kFlowerCardCount];
    CEffectGeometry* m_deck = nullptr;
    std::vector<Highlight> m_highlights;
    int m_highlightFrame = -1;
};
