#pragma once

#include <array>

class CEffectGeometry;
class CEffectShader;
class CEffectTexture;

// A weather drawn over a scene: begun, updated and drawn every frame, paused and resumed with the application,
// ended, and its textures given back. The scene kind, fixed at construction, picks the geometry registry and
// texture cache (0 battle map, 1 big map, other the city scene); on the battle map a weather also sets the
// layer's light colour. Kinds: 0 fine, 1 cloudy, 2 fog, 3 rain, 4 rainstorm, 5 snow, 6 petals, 7 dead leaves.
class CWeather {
public:
    enum Kind { kFine = 0, kCloudy, kFog, kRain, kRainStorm, kSnow, kPetals, kDeadLeaves, kKinds };
    enum SceneKind { kBattleMap = 0, kBigMap = 1, kCityScene = 2 };

    CWeather(int kind, int sceneKind) : m_kind(kind), m_sceneKind(sceneKind) {}
    // Gives the main geometry back to the scene's registry (quietly nothing after the registry was cleared);
    // the textures stay with the cache until releaseTextures.
    virtual ~CWeather();
    CWeather(const CWeather&) = delete;
    CWeather& operator=(const CWeather&) = delete;

    // Live particles go back to their free lists (the battle's pool does this before handing a weather out).
    virtual void reset() {}
    virtual void begin() {}
    virtual void end() {}
    virtual void pause() {}
    virtual void resume() {}
    // Draws with the shader the scene has set up (transform, colours, blending).
    virtual void draw(CEffectShader* shader) { (void)shader; }
    virtual void update(float dt) { (void)dt; }
    // Gives the textures back to the scene's cache and forgets them.
    virtual void releaseTextures();

    int kind() const { return m_kind; }
    int sceneKind() const { return m_sceneKind; }
    const CEffectTexture* texture() const { return m_texture; }
    const CEffectGeometry* geometry() const { return m_geometry; }

    // Set while the battle's object pool holds it; a second release is refused.
    bool m_inPool = false;

protected:
    bool onBattleMap() const { return m_sceneKind == kBattleMap; }
    // The battle layer's light colour; only on the battle map.
    void setLight(float level) const;
    // A geometry from the scene's registry and a texture from its cache, each only when none is held.
    void holdGeometry(CEffectGeometry*& geometry) const;
    void holdTexture(CEffectTexture*& texture, const char* file, unsigned filter, unsigned wrap) const;
    void giveBack(CEffectGeometry*& geometry) const;
    void giveBack(CEffectTexture*& texture) const;
    // The common drawing step of one geometry with its texture, as triangles.
    static void drawGeometry(CEffectShader* shader, const CEffectTexture* texture, const CEffectGeometry* geometry);

    int m_kind;
    float m_spawnTimer = 0;
    CEffectTexture* m_texture = nullptr;
    CEffectGeometry* m_geometry = nullptr;
    int m_sceneKind;
};

// GL constants of the weathers' pictures (GL_NEAREST, GL_LINEAR, GL_CLAMP, GL_REPEAT).
namespace weathergl {
constexpr unsigned kNearest = 0x2600;
constexpr unsigned kLinear = 0x2601;
constexpr unsigned kClamp = 0x2900;
constexpr unsigned kRepeat = 0x2901;
} // namespace weathergl

// A new weather of the kind for the scene kind; null for a kind outside 0 to 7.
CWeather* createWeather(int kind, int sceneKind);
