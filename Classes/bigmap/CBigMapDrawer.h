#pragma once

#include "bigmap/BigMapView.h"
#include "common/IdleWatch.h"

#include "renderer/CCCustomCommand.h"
#include "ui/UIWidget.h"

#include <array>

namespace cocos2d {
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Texture2D;
} // namespace cocos2d
class CBigMapShader;
class CEffectTexture;

// The big map's camera and canvas: a full-window widget that owns the view (centre and zoom), turns keys,
// touches and the mouse into panning, zooming and taps, steps the map's layers every frame, acts on the
// request code the screens send it, and draws every layer in one render command with its own projection.
// The layers are plain objects updated and drawn only from here.
class CBigMapDrawer : public cocos2d::ui::Widget {
public:
    // What the pending request code means; see frameUpdate.
    enum Request {
        kBrowsing = 0,
        kMenuOpen = 1,
        kMenuButton = 2,
        kDragged = 3,
        kRouteChoice = 4,
        kRoutePicked = 5,
        kClosed = 6,
        kDetails = 7,
        kRouteDragged = 8,
        kCityCommand = 9,
    };
    static constexpr float kMinZoom = 0.75f;
    static constexpr float kMaxZoom = 1.5f;
    static constexpr float kKeyStep = 20.f;
    static constexpr float kZoomStep = 0.01f;
    static constexpr float kPinchRate = 0.00005f;
    // Inches a press may travel and still be a tap.
    static constexpr float kTapTravel = 0.04375f;

    static CBigMapDrawer* getInstance();
    // The drawer when one was made, without making it.
    static CBigMapDrawer* existingInstance();
    // The map icon atlas loaded by loadIcons (null before).
    static CEffectTexture* mapIconAtlas();
    // City atlas 0..2 loaded by loadIcons (null before or outside).
    static CEffectTexture* cityAtlas(int index);

    bool init() override;
    void onExit() override;
    void draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) override;
    void update(float dt) override;
    virtual void frameUpdate(float dt);

    // Opens and closes the map's input and its per-frame update with the screen that shows it.
    void startInput();
    void stopInput();
    void setPendingAction(int code) { m_pending = code; }
    int pendingAction() const { return m_pending; }
    void centreOnPlayerCapital();
    void clampView();
    void loadIcons();
    void releaseIcons();
    void onDraw();
    // The map's layers through the shader (the GL state around them is onDraw's).
    void drawLayers();

    // Window pixels, y from the top (callers truncate), to map pixels, and back with y from the bottom.
    void screenToMap(int sx, int sy, float& mx, float& my) const;
    void mapToScreen(float mx, float my, float& sx, float& sy) const;

    // Input, as the engine's listeners deliver it; key codes are the engine's numbers.
    void onKeyPressed(int key);
    void onKeyReleased(int key);
    // A touch that starts on the minimap is the minimap's, not the map's.
    // Whether the map's own screen is the top shown screen (or none is shown).
    bool onTopScreen() const;
    bool touchBegan(int id, float x, float yFromTop);
    void touchMoved(int id, float x, float yFromTop);
    void touchEnded(int id, float x, float yFromTop);
    void touchCancelled(int id);

    // The view: centre in scaled map pixels (map pixels x scale); zoom in scaled map pixels per window pixel.
    float centreX() const { return m_centreX; }
    float centreY() const { return m_centreY; }
    void setCentre(float x, float y)
    {
        m_centreX = x;
        m_centreY = y;
    }
    float zoom() const { return m_zoom; }
    void setZoom(float zoom) { m_zoom = zoom; }
    float windowWidth() const { return m_windowWidth; }
    float windowHeight() const { return m_windowHeight; }
    float scale() const { return m_scale; }
    float miniMapScale() const { return m_miniMapScale; }
    // Takes a window size of its own (a change of display mode; tests and benchmarks).
    void setWindowMetrics(float width, float height);
    // The map pixels the view may show, from the top-left: the full map until the resources are loaded, then
    // the world's land (BigMapView.h), so that the view does not wander over the empty sea beyond it.
    void setLandSize(float width, float height)
    {
        m_landWidth = width;
        m_landHeight = height;
    }
    float landWidth() const { return m_landWidth; }
    // The part of the map in view, for the layers' culling (BigMapView.h), from the centre and zoom as they are.
    void refreshViewRect();
    float landHeight() const { return m_landHeight; }
    int tapCandidate() const { return m_tapCandidate; }
    // Presses that ended as taps (each plays the interface sound).
    int taps() const { return m_taps; }
    int touchId(int slot) const { return slot == 0 ? m_touch1.id : m_touch2.id; }
    static bool tapEnabled();
    CBigMapShader* shader() const { return m_shader; }
    // Whether the map's own motion (the water, the marks, the figures' steps) stands still: nobody has been at
    // the game for a while.
    bool resting() const { return m_resting; }

private:
    struct TouchSlot {
        int id = -1;
        float x = 0, y = 0;
    };

    CBigMapDrawer();
    ~CBigMapDrawer() override;
    void readWindowMetrics();
    void listen();
    void listenForMiniMap();
    void actOnRequest();
    // The held flag of a movement or zoom key; null for any other key.
    int* heldFlagOf(int key);
    // Inches the pointer travelled from the slot's point to (x, y).
    float travelInches(const TouchSlot& from, float x, float y) const;

    cocos2d::EventListenerKeyboard* m_keyboard = nullptr;
    cocos2d::EventListenerTouchOneByOne* m_touches = nullptr;
    cocos2d::EventListenerTouchOneByOne* m_miniMapTouches = nullptr;
    int m_upHeld = 0, m_downHeld = 0, m_leftHeld = 0, m_rightHeld = 0;
    int m_zoomInHeld = 0, m_zoomOutHeld = 0;
    bool m_material = false;
    cocos2d::CustomCommand m_command;
    float m_centreX = 0, m_centreY = 0;
    float m_zoom = 1;
    float m_windowWidth = 0, m_windowHeight = 0;
    float m_scale = 1, m_miniMapScale = 1;
    float m_landWidth = kBigMapWidth, m_landHeight = kBigMapHeight;
    int m_pending = kBrowsing;
    TouchSlot m_touch1, m_touch2;
    float m_pinchStart = 0;
    int m_tapCandidate = 0;
    int m_taps = 0;
    CBigMapShader* m_shader = nullptr;
    IdleWatch m_idle;
    bool m_resting = false;
};
