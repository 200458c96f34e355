#pragma once

// The marker over the unit an action aims at: a 30 x 30 icon of the battle UI atlas above the unit at its
// army type's flag height; icon 1 for tactics and skills, 0 for the rest.

class CEffectGeometry;
class CEffectShader;
class CMapSprite;

class CHeadMarker {
public:
    CHeadMarker(float flagHeight, const CMapSprite* owner);
    ~CHeadMarker();
    CHeadMarker(const CHeadMarker&) = delete;
    CHeadMarker& operator=(const CHeadMarker&) = delete;

    // The icon an action kind shows.
    static int MarkerKindOf(int actionKind);
    void Show(float x, float y, int actionKind);
    void Hide() { m_visible = 0; }
    // Moves with the unit; nothing when the position is unchanged.
    void Follow(float x, float y);
    void Draw(CEffectShader* shader) const;

    bool Visible() const { return m_visible != 0; }
    int MarkerKind() const { return m_markerKind; }
    const CEffectGeometry* Geometry() const { return m_geometry; }

private:
    void Rebuild();

    CEffectGeometry* m_geometry = nullptr;
    int m_visible = 0;
    float m_x = 0, m_y = 0;
    int m_markerKind = 0;
    float m_flagHeight = 0;
    [[maybe_unused]] const CMapSprite* m_owner = nullptr;
};
