#pragma once

class CBigMapShader;
class CCity;
class CEffectGeometry;
class CEffectTexture;
class CWork;

// One geometry drawn with the texture bound; nothing for a missing or empty geometry. Every big-map layer
// draws through it.
void drawBigMapGeometry(CBigMapShader* shader, CEffectTexture* texture, const CEffectGeometry* geometry, int primitive);

// The base of every object drawn on the big map (a city, a general at work): a plain object with its own
// geometries, drawn inside the drawer's render command, with a name plate and a plate icon, and the hot
// spots it registers each frame.
class CBigMapSprite {
public:
    enum Kind { kBase = -1, kCity = 0, kMarch = 1, kOutWork = 2, kNpcVisitor = 3, kRefugee = 4 };
    // The plate's half width when the caller gives no width.
    static constexpr float kDefaultPlateHalfWidth = 73.5f;

    explicit CBigMapSprite(int kind = kBase);
    virtual ~CBigMapSprite();
    CBigMapSprite(const CBigMapSprite&) = delete;
    CBigMapSprite& operator=(const CBigMapSprite&) = delete;

    virtual void update(float /*dt*/) {}
    virtual void bindWork(CWork* /*work*/) {}
    virtual void rebuild() {}
    // Gives the plate and plate-icon geometries back to the registry.
    virtual void releaseGeometry();
    virtual void draw(CBigMapShader* /*shader*/) {}
    virtual void getMapPosition(float& x, float& y) const
    {
        x = 0;
        y = 0;
    }
    virtual CWork* getWork() const { return nullptr; }
    virtual CCity* getCity() const { return nullptr; }
    // The plate quad centred at x, 19 + yOffset above y; width 0 takes the default.
    virtual void setNamePlate(float x, float y, float yOffset, float width);
    virtual void setPlateIcon(float /*x*/, float /*y*/, float /*xOffset*/, float /*yOffset*/) {}

    void setPlateHalfWidth(float halfWidth) { m_plateHalfOverride = halfWidth; }
    // Registers a hot spot of this sprite for the current frame.
    void addHotSpot(int kind, float x0, float y0, float x1, float y1, int skipHover);

    int kind() const { return m_kind; }
    float plateLeft() const { return m_plateLeft; }
    float plateHalfWidth() const { return m_plateHalf; }
    float plateTop() const { return m_plateTop; }
    const CEffectGeometry* plateGeometry() const { return m_plate; }
    const CEffectGeometry* plateIconGeometry() const { return m_plateIcon; }

protected:
    // One geometry with the texture bound; nothing for a missing or empty geometry.
    static void drawGeometry(CBigMapShader* shader, CEffectTexture* texture, const CEffectGeometry* geometry,
                             int primitive);

    int m_kind;
    int m_plateShown = 1;
    float m_plateLeft = 0;
    CEffectGeometry* m_plate = nullptr;
    float m_plateHalfOverride = 0;
    int m_plateIconShown = 1;
    CEffectGeometry* m_plateIcon = nullptr;
    float m_plateHalf = 0;
    float m_plateTop = 0;
    float m_plateNegHalf = 0;
};
