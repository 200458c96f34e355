#pragma once

#include "leafcard/LeafCardRules.h"

#include <map>
#include <string>

class CEffectGeometry;
class CEffectShader;
class CEffectTexture;
class CTable;

// "leafcard/<name>_<language>.png".
std::string leafPicturePath(const char* name, const char* language);

// Draws one leaf-card table: the background, the emblem, the fifteen cards with their brightness, the played
// cards' captions at the showdown, the round's banner and the deck back while the generals speak. Its quads
// live in the leaf-card geometry registry and its pictures in the leaf-card texture cache, which the canvas
// clears around every match; the painter frees neither.
class CLeafTablePainter {
public:
    explicit CLeafTablePainter(const CTable* table);
    CLeafTablePainter(const CLeafTablePainter&) = delete;
    CLeafTablePainter& operator=(const CLeafTablePainter&) = delete;

    void draw(CEffectShader* shader);

private:
    struct Picture {
        CEffectTexture* texture = nullptr;
        CEffectGeometry* quad = nullptr;
        float x = -1.f, y = -1.f;
    };
    CEffectTexture* texture(const std::string& path);
    void place(Picture& picture, float x, float y, float w, float h, float u, float v);
    void drawPicture(CEffectShader* shader, const Picture& picture, float brightness);

    const CTable* m_table;
    std::string m_language;
    // Each picture is asked of the cache once a match: its use count stays one.
    std::map<std::string, CEffectTexture*> m_textures;
    Picture m_background;
    Picture m_emblem;
    Picture m_deckBack;
    Picture m_banner;
    Picture m_captions[2];
    Picture m_cards[kLeafCardCount];
};
