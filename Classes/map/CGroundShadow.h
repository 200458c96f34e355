#pragma once

// The flat square under a battle unit, a picture of the battle UI atlas (battlesprite/BattleSprite_1.png):
// row 0 the small shadow, rows 1 and 2 the large one (the same picture). Every shadow of the map is drawn
// before any unit body, so each lies under every unit.

class CEffectGeometry;
class CEffectShader;
class CEffectTexture;
struct TEffectVertex;

class CGroundShadow {
public:
    static constexpr unsigned kRows = 3;
    // uMin, vMin, uMax, vMax of each row in the atlas.
    static const float kTextureRects[kRows][4];

    CGroundShadow() = default;
    ~CGroundShadow();
    CGroundShadow(const CGroundShadow&) = delete;
    CGroundShadow& operator=(const CGroundShadow&) = delete;

    // Takes a geometry of the battle map's registry; no vertices until the first rebuild. A row above 2 is
    // taken as 2.
    void init(unsigned shadowIndex, unsigned halfSize);
    void setCentre(float x, float y);
    void setShadowIndex(unsigned index);
    void setHalfSize(unsigned halfSize) { m_halfSize = halfSize; }
    // The six vertices of the square around the centre; they stay until the next rebuild.
    void rebuild();
    // While visible: the atlas picture, the shader's uniforms, the six vertices. Hidden: no call at all.
    void draw(CEffectShader* shader) const;
    // Gives the geometry back to its registry; a second call does nothing.
    void release();

    // The six vertices rebuild writes for a centre, half size and row (row clamped to 2).
    static void buildVertices(float x, float y, unsigned halfSize, unsigned row, TEffectVertex out[6]);
    // The atlas picture shadows draw with (the battle map's texture cache holds it).
    static const CEffectTexture* atlasTexture();

    const CEffectGeometry* geometry() const { return m_geometry; }
    unsigned shadowIndex() const { return m_shadowIndex; }
    unsigned halfSize() const { return m_halfSize; }
    float centreX() const { return m_centreX; }
    float centreY() const { return m_centreY; }

    int m_visible = 1;

private:
    CEffectGeometry* m_geometry = nullptr;
    float m_centreX = 0;
    float m_centreY = 0;
    unsigned m_shadowIndex = 0;
    unsigned m_halfSize = 0;
};

// The army type's Shadow and Radius as a shadow takes them: Shadow within 0..2, Radius 0 or more. Values
// outside are clamped and logged once per army type.
void clampShadowValues(int armyType, int shadow, int radius, unsigned& row, unsigned& halfSize);
