#include "bigmap/CBigMapDrawer.h"

#include "bigmap/BigMapScreen.h"
#include "bigmap/BigMapView.h"
#include "bigmap/CBigMapBackground.h"
#include "bigmap/CBigMapHotspots.h"
#include "bigmap/CBigMapMarkers.h"
#include "bigmap/CBigMapMiniMap.h"
#include "bigmap/CBigMapRouteOverlay.h"
#include "bigmap/CBigMapUI.h"
#include "bigmap/CMapCitySpriteList.h"
#include "bigmap/CWorkDrawerList.h"
#include "bigmap/CWorkDrawerPool.h"
#include "common/EffectTextureCache.h"
#include "common/ScrambledImage.h"
#include "common/SoundManager.h"
#include "common/TextureModes.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/WindowFit.h"
#include "render/CBigMapShader.h"
#include "render/CEffectGeometry.h"
#include "render/CEffectTexture.h"
#include "system/SetInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventListenerKeyboard.h"
#include "base/CCEventListenerTouch.h"
#include "base/CCTouch.h"
#include "platform/CCDevice.h"
#include "platform/CCGLView.h"
#include "platform/CCImage.h"
#include "renderer/CCCustomCommand.h"
#include "renderer/CCGLBackend.h"
#include "renderer/CCRenderer.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"
#include "gui/framework/ScreenSingleton.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace cocos2d;

constexpr const char* kMaskPicture = "res/generalicon/mask.png";

// The fixed second keys of the view's actions: arrows and the keypad's plus and minus.
constexpr int kKeyUpArrow = 28;
constexpr int kKeyDownArrow = 29;
constexpr int kKeyLeftArrow = 26;
constexpr int kKeyRightArrow = 27;
constexpr int kKeyZoomIn = 31;
constexpr int kKeyZoomOut = 32;

CBigMapDrawer* s_drawer = nullptr;
Texture2D* s_mask = nullptr;
int s_tapEnabled = 0;

// The map icons and the three sets of city icons.
std::array<CEffectTexture*, 4>& iconAtlases()
{
    static std::array<CEffectTexture*, 4> atlases{};
    return atlases;
}

Mat4 orthoScaled(float left, float right, float bottom, float top, float scale)
{
    Mat4 ortho;
    Mat4::createOrthographicOffCenter(left, right, bottom, top, -1, 1, &ortho);
    Mat4 scaling;
    Mat4::createScale(scale, scale, scale, &scaling);
    return ortho * scaling;
}

} // namespace

CBigMapDrawer::CBigMapDrawer()
{
    readWindowMetrics();
}

CBigMapDrawer::~CBigMapDrawer()
{
    delete m_shader;
}

CBigMapDrawer* CBigMapDrawer::getInstance()
{
    // The reference of new is the run's: the drawer is never destroyed.
    return screenSingleton(
        s_drawer, [] { return new (std::nothrow) CBigMapDrawer(); },
        [](CBigMapDrawer* drawer) { return drawer->init(); });
}

CBigMapDrawer* CBigMapDrawer::existingInstance()
{
    return s_drawer;
}

CEffectTexture* CBigMapDrawer::mapIconAtlas()
{
    return iconAtlases()[0];
}

CEffectTexture* CBigMapDrawer::cityAtlas(int index)
{
    if (index < 0 || index > 2)
        return nullptr;
    return iconAtlases()[static_cast<std::size_t>(index + 1)];
}

bool CBigMapDrawer::tapEnabled()
{
    return s_tapEnabled != 0;
}

void CBigMapDrawer::readWindowMetrics()
{
    const Size win = Director::getInstance()->getWinSize();
    setWindowMetrics(win.width, win.height);
}

void CBigMapDrawer::setWindowMetrics(float width, float height)
{
    m_windowWidth = width;
    m_windowHeight = height;
    if (width > 0 && height > 0) {
        m_scale = std::max(width / kDesignWidth, height / kDesignHeight);
        m_miniMapScale = std::min(width / kDesignWidth, height / kDesignHeight);
    }
}

bool CBigMapDrawer::init()
{
    if (!s_mask) {
        // The shader reads the mask's alpha as it is stored.
        const bool premultiply = Image::isPNGPremultipliedAlphaEnabled();
        Image::setPNGPremultipliedAlphaEnabled(false);
        s_mask = TextureCache::getInstance()->addImage(kMaskPicture);
        Image::setPNGPremultipliedAlphaEnabled(premultiply);
        if (s_mask)
            s_mask->retain();
    }
    if (!Widget::init())
        return false;
    setPosition(Vec2::ZERO);
    setAnchorPoint(Vec2::ZERO);
    setContentSize(Director::getInstance()->getWinSize());
    // The drawer's own listeners follow the touches; the widget's touch handling stays off, or every touch
    // would reach the handlers twice.
    setTouchEnabled(false);
    listen();
    m_upHeld = m_downHeld = m_leftHeld = m_rightHeld = m_zoomInHeld = m_zoomOutHeld = 0;
    m_centreX = 7500;
    m_centreY = 3000;
    m_pending = kBrowsing;
    m_shader = new CBigMapShader();
    return true;
}

void CBigMapDrawer::listen()
{
    // Made again on every opening: the director's reset drops every listener, and the drawer lives on.
    // The drawer holds its own reference to each listener, so that one the dispatcher dropped is still there to
    // be removed safely.
    EventDispatcher* events = getEventDispatcher();
    for (EventListener* old : {static_cast<EventListener*>(m_keyboard), static_cast<EventListener*>(m_touches),
                               static_cast<EventListener*>(m_miniMapTouches)})
        if (old) {
            events->removeEventListener(old);
            old->release();
        }
    m_keyboard = EventListenerKeyboard::create();
    m_keyboard->retain();
    m_keyboard->onKeyPressed = [this](EventKeyboard::KeyCode key, Event*) { onKeyPressed(static_cast<int>(key)); };
    m_keyboard->onKeyReleased = [this](EventKeyboard::KeyCode key, Event*) { onKeyReleased(static_cast<int>(key)); };
    events->addEventListenerWithSceneGraphPriority(m_keyboard, this);
    m_touches = EventListenerTouchOneByOne::create();
    m_touches->retain();
    // A touch the open map claims is the map's alone: the desk stays drawn under the map (while a target is
    // picked, and through the days), and its buttons would take the same press.
    m_touches->setSwallowTouches(true);
    auto fromTop = [this](Touch* touch) { return m_windowHeight - touch->getLocation().y; };
    m_touches->onTouchBegan = [this, fromTop](Touch* t, Event*) {
        return touchBegan(t->getID(), t->getLocation().x, fromTop(t));
    };
    m_touches->onTouchMoved = [this, fromTop](Touch* t, Event*) {
        touchMoved(t->getID(), t->getLocation().x, fromTop(t));
    };
    m_touches->onTouchEnded = [this, fromTop](Touch* t, Event*) {
        touchEnded(t->getID(), t->getLocation().x, fromTop(t));
    };
    m_touches->onTouchCancelled = [this](Touch* t, Event*) { touchCancelled(t->getID()); };
    events->addEventListenerWithSceneGraphPriority(m_touches, this);
    listenForMiniMap();
}

void CBigMapDrawer::listenForMiniMap()
{
    // The minimap follows a touch that starts on it to its end; the engine gives points with y from the bottom.
    m_miniMapTouches = EventListenerTouchOneByOne::create();
    m_miniMapTouches->retain();
    m_miniMapTouches->setSwallowTouches(false);
    m_miniMapTouches->onTouchBegan = [](Touch* t, Event*) {
        CBigMapMiniMap* mini = CBigMapMiniMap::getInstance();
        float mx = 0, my = 0;
        if (!bigMapScreen()->isVisible() || !mini->takesInput() ||
            !mini->contains(t->getLocation().x, t->getLocation().y, mx, my))
            return false;
        mini->touchBegan(t->getLocation().x, t->getLocation().y);
        return true;
    };
    m_miniMapTouches->onTouchMoved = [](Touch* t, Event*) {
        CBigMapMiniMap::getInstance()->touchMoved(t->getLocation().x, t->getLocation().y);
    };
    m_miniMapTouches->onTouchEnded = [](Touch*, Event*) { CBigMapMiniMap::getInstance()->touchEnded(); };
    m_miniMapTouches->onTouchCancelled = [](Touch*, Event*) { CBigMapMiniMap::getInstance()->touchEnded(); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_miniMapTouches, this);
}

void CBigMapDrawer::onExit()
{
    Widget::onExit();
}

void CBigMapDrawer::startInput()
{
    m_touch1 = TouchSlot{};
    m_touch2 = TouchSlot{};
    m_pinchStart = 0;
    m_tapCandidate = 0;
    s_tapEnabled = 1;
    listen();
    scheduleUpdate();
}

void CBigMapDrawer::stopInput()
{
    s_tapEnabled = 0;
    unscheduleUpdate();
}

void CBigMapDrawer::centreOnPlayerCapital()
{
    const CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    const CCity* capital = camp ? camp->getCapital() : nullptr;
    if (!capital)
        return;
    m_centreX = static_cast<float>(capital->PosX) * kBigMapCell * m_scale;
    m_centreY = static_cast<float>(capital->PosY) * kBigMapCell * m_scale;
}

void CBigMapDrawer::refreshViewRect()
{
    // The culling rectangle is measured on the design width, so on a window that is not 16:9 it differs a
    // little from what is seen.
    BigMapViewRect& view = bigMapViewRect();
    view.x0 = m_centreX / m_scale - m_zoom * kDesignWidth * 0.5f;
    view.x1 = m_centreX / m_scale + m_zoom * kDesignWidth * 0.5f;
    const float halfHeight = kDesignWidth / m_windowWidth * m_windowHeight * m_zoom * 0.5f;
    view.y0 = m_centreY / m_scale - halfHeight;
    view.y1 = m_centreY / m_scale + halfHeight;
}

void CBigMapDrawer::clampView()
{
    m_zoom = std::min(kMaxZoom, std::max(kMinZoom, m_zoom));
    // When the view is wider than the map the upper bound wins: the map's far edge meets the window's.
    const float halfWidth = m_zoom * m_windowWidth * 0.5f;
    m_centreX = std::min(m_scale * m_landWidth - halfWidth, std::max(halfWidth, m_centreX));
    const float halfHeight = m_zoom * m_windowHeight * 0.5f;
    m_centreY = std::min(m_scale * m_landHeight - halfHeight, std::max(halfHeight, m_centreY));
    // A view moved while the map's frame update waits (a page that borrows the map) culls against where it
    // is now: what a drag brings in is drawn, not left out at the edges.
    if (m_windowWidth > 0 && m_scale > 0) {
        refreshViewRect();
        CMapCitySpriteList::getInstance()->cull();
    }
}

void CBigMapDrawer::loadIcons()
{
    m_material = true;
    CEffectTextureCache* cache = CEffectTextureCache::getBigMapCache();
    auto& atlases = iconAtlases();
    if (!atlases[0])
        atlases[0] = cache->acquire("worldmap/mapicon.png", texturemode::kNearest, texturemode::kClampToEdge);
    const bool upgraded = CCampManager::getInstance()->isDlcEnabled(4) && theSetInfo().DLCBigMap == 1;
    const char* plain[3] = {"worldmap/cityicon.png", "worldmap/cityicon2.png", "worldmap/cityicon3.png"};
    const char* better[3] = {"worldmap/cityicon_1.qmx", "worldmap/cityicon2_1.qmx", "worldmap/cityicon3_1.qmx"};
    for (int k = 0; k < 3; ++k) {
        CEffectTexture*& atlas = atlases[static_cast<std::size_t>(k + 1)];
        if (atlas)
            continue;
        if (upgraded)
            setScrambledImagesEnabled(true);
        atlas = cache->acquire(upgraded ? better[k] : plain[k], texturemode::kNearest, texturemode::kClampToEdge);
    }
}

void CBigMapDrawer::releaseIcons()
{
    // The texture cache itself is cleared with the other map resources.
    iconAtlases().fill(nullptr);
    m_material = false;
}

void CBigMapDrawer::update(float dt)
{
    m_centreY -= m_upHeld * kKeyStep;
    m_centreY += m_downHeld * kKeyStep;
    m_centreX -= m_leftHeld * kKeyStep;
    m_centreX += m_rightHeld * kKeyStep;
    m_zoom -= m_zoomInHeld * kZoomStep;
    m_zoom += m_zoomOutHeld * kZoomStep;
    if (m_upHeld || m_downHeld || m_leftHeld || m_rightHeld || m_zoomInHeld || m_zoomOutHeld)
        clampView();
    const bool resting = m_idle.step(dt);
    if (resting != m_resting) {
        m_resting = resting;
        bigMapScreen()->restMarks(resting);
    }
    frameUpdate(dt);
}

void CBigMapDrawer::frameUpdate(float dt)
{
    // While nobody is at the game what moves on its own stands still, and the map is not drawn again until
    // something on it changes; the marches still go their way while the days run.
    const float shown = m_resting ? 0.f : dt;
    refreshViewRect();
    CWorkDrawerPool::getInstance()->nextFrame();
    CBigMapMiniMap::getInstance()->clearFightMarks();
    CBigMapHotspots::getInstance()->clearRegions();
    CMapCitySpriteList::getInstance()->update(dt);
    CBigMapRouteOverlay::getInstance()->animate(shown);
    CBigMapBackground::getInstance()->advance(shown);
    CWorkDrawerList::getInstance()->rebuild(dt, shown);
    CBigMapMiniMap::getInstance()->update(shown);
    actOnRequest();
}

void CBigMapDrawer::actOnRequest()
{
    IBigMapScreen* screen = bigMapScreen();
    switch (m_pending) {
    case kBrowsing:
        screen->hideTips();
        screen->hideChooser();
        screen->hideRoute();
        screen->closePopmenu();
        break;
    case kMenuOpen:
        screen->hideTips();
        screen->setTurnPaused(1);
        break;
    case kMenuButton:
    case kRoutePicked:
    case kClosed:
        m_pending = kBrowsing;
        break;
    case kDragged:
        screen->hideTips();
        screen->closePopmenu();
        m_pending = kBrowsing;
        break;
    case kRouteChoice:
        screen->hideTips();
        screen->closePopmenu();
        break;
    case kDetails:
        screen->closePopmenu();
        break;
    case kRouteDragged:
        screen->closePopmenu();
        screen->hideTips();
        m_pending = kRouteChoice;
        break;
    case kCityCommand:
        screen->hideTips();
        break;
    default:
        break;
    }
}

void CBigMapDrawer::draw(Renderer* renderer, const Mat4&, uint32_t)
{
    // The command makes its own projection; the node's transform is not used.
    m_command.init(getGlobalZOrder());
    if (!m_command.func)
        m_command.func = [this] { onDraw(); };
    if (isOpenGLBackend() && m_shader) {
        // What the layers would draw, asked without drawing: a map nobody moves is not drawn again.
        uint64_t key = kContentKeySeed;
        beginEffectSigning(key);
        drawLayers();
        endEffectSigning();
        key = foldContentKey(key, &m_windowWidth, sizeof m_windowWidth);
        key = foldContentKey(key, &m_windowHeight, sizeof m_windowHeight);
        m_command.setContentKey(key);
    }
    renderer->addCommand(&m_command);
}

void CBigMapDrawer::onDraw()
{
    if (isOpenGLBackend()) {
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    drawLayers();
    if (isOpenGLBackend()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
}

void CBigMapDrawer::drawLayers()
{
    const float halfW = m_windowWidth * 0.5f * m_zoom;
    const float halfH = m_windowHeight * 0.5f * m_zoom;
    // Larger map y lies lower on the screen: the bottom of the projection is the larger y.
    const Mat4 p1 = orthoScaled(m_centreX - halfW, m_centreX + halfW, m_centreY + halfH, m_centreY - halfH, m_scale);
    m_shader->setTransform(p1);
    m_shader->resetUniforms();
    m_shader->setTexture1(s_mask);
    CBigMapBackground::getInstance()->draw(m_shader);
    CBigMapMarkers::getInstance()->draw(m_shader);
    CMapCitySpriteList::getInstance()->draw(m_shader);
    CWorkDrawerList::getInstance()->draw(m_shader);
    CBigMapRouteOverlay::getInstance()->draw(m_shader);
    // The minimap's panel: design pixels whose x = the minimap's width lies on the window's right edge.
    const float miniWidth = CBigMapMiniMap::getInstance()->width();
    const Mat4 p2 =
        orthoScaled(miniWidth * m_miniMapScale - m_windowWidth, miniWidth * m_miniMapScale, m_windowHeight, 0,
                    m_miniMapScale);
    m_shader->setTransform(p2);
    CBigMapMiniMap::getInstance()->draw(m_shader);
}

void CBigMapDrawer::screenToMap(int sx, int sy, float& mx, float& my) const
{
    mx = (m_centreX - m_zoom * m_windowWidth / 2 + static_cast<float>(sx) * m_zoom) / m_scale;
    my = (m_centreY - m_zoom * m_windowHeight / 2 + static_cast<float>(sy) * m_zoom) / m_scale;
}

void CBigMapDrawer::mapToScreen(float mx, float my, float& sx, float& sy) const
{
    sx = (mx * m_scale - (m_centreX - m_zoom * m_windowWidth / 2)) / m_zoom;
    sy = m_windowHeight - (my * m_scale - (m_centreY - m_zoom * m_windowHeight / 2)) / m_zoom;
}

int* CBigMapDrawer::heldFlagOf(int key)
{
    const SetInfo& keys = theSetInfo();
    if (key == keys.keyUp || key == kKeyUpArrow)
        return &m_upHeld;
    if (key == keys.keyDown || key == kKeyDownArrow)
        return &m_downHeld;
    if (key == keys.keyLeft || key == kKeyLeftArrow)
        return &m_leftHeld;
    if (key == keys.keyRight || key == kKeyRightArrow)
        return &m_rightHeld;
    if (key == kKeyZoomIn)
        return &m_zoomInHeld;
    if (key == kKeyZoomOut)
        return &m_zoomOutHeld;
    return nullptr;
}

void CBigMapDrawer::onKeyPressed(int key)
{
    IBigMapScreen* screen = bigMapScreen();
    if (!screen->isVisible())
        return;
    int* held = heldFlagOf(key);
    if (!held) {
        if (key == theSetInfo().keyPause)
            screen->setTurnPaused(screen->isTurnPaused() ? 0 : 1);
        return;
    }
    *held = 1;
    // Route choice survives moving the view; any other state goes back to browsing.
    if (m_pending != kRouteChoice)
        m_pending = kBrowsing;
}

void CBigMapDrawer::onKeyReleased(int key)
{
    if (int* held = heldFlagOf(key))
        *held = 0;
}

bool CBigMapDrawer::touchBegan(int id, float x, float y)
{
    if (!bigMapScreen()->isVisible() || !onTopScreen())
        return false;
    const CBigMapMiniMap* mini = CBigMapMiniMap::getInstance();
    float mx = 0, my = 0;
    if (mini->takesInput() && mini->contains(x, m_windowHeight - y, mx, my))
        return false;
    if (m_touch1.id == -1) {
        m_touch1 = {id, x, y};
        m_tapCandidate = 1;
    } else if (m_touch2.id == -1) {
        m_touch2 = {id, x, y};
        m_pinchStart = std::hypot(m_touch1.x - x, m_touch1.y - y);
    }
    // Claimed even when both slots are taken; such a touch is not followed.
    return true;
}

bool CBigMapDrawer::onTopScreen() const
{
    // The map claims its touches only while its own screen (or a panel of it, as the side list) is the top
    // one: a screen shown over it, as the battle screen through a battle-map fight, takes the press itself.
    const OpenScreenEntry* top = topOpenScreen();
    if (top == nullptr || top->screen == nullptr)
        return true;
    const Node* own = CBigMapUI::existing();
    for (const Node* node = top->screen; node; node = node->getParent())
        if (node == own || node == this)
            return true;
    for (const Node* node = this; node; node = node->getParent())
        if (node == top->screen)
            return true;
    return false;
}

float CBigMapDrawer::travelInches(const TouchSlot& from, float x, float y) const
{
    float viewScale = 1;
    if (const GLView* view = Director::getInstance()->getOpenGLView())
        viewScale = (view->getScaleX() + view->getScaleY()) / 2;
    const float dpi = static_cast<float>(Device::getDPI());
    return std::hypot(from.x - x, from.y - y) * viewScale / dpi;
}

void CBigMapDrawer::touchMoved(int id, float x, float y)
{
    const bool first = id == m_touch1.id && id != -1;
    const bool second = id == m_touch2.id && id != -1;
    if (!first && !second)
        return;
    if (m_touch1.id != -1 && m_touch2.id != -1) {
        TouchSlot& moving = first ? m_touch1 : m_touch2;
        moving.x = x;
        moving.y = y;
        // The start distance stays, so every move event applies the whole spread again.
        const float d = std::hypot(m_touch1.x - m_touch2.x, m_touch1.y - m_touch2.y);
        m_zoom += (m_pinchStart - d) * kPinchRate;
        clampView();
        m_tapCandidate = 0;
        return;
    }
    if (!first)
        return;
    if (m_pending == kMenuOpen || m_pending == kCityCommand) {
        m_touch1.x = x;
        m_touch1.y = y;
        if (m_pending == kMenuOpen)
            CBigMapHotspots::getInstance()->hoverTest(x, y);
        return;
    }
    // Small moves add up against the stored point until they pass the tap's reach.
    if (std::fabs(travelInches(m_touch1, x, y)) < kTapTravel)
        return;
    const float dx = m_touch1.x - x;
    const float dy = m_touch1.y - y;
    m_touch1.x = x;
    m_touch1.y = y;
    m_tapCandidate = 0;
    m_centreX += m_zoom * dx;
    m_centreY += m_zoom * dy;
    clampView();
    m_pending = m_pending == kRouteChoice || m_pending == kRouteDragged ? kRouteDragged : kDragged;
}

void CBigMapDrawer::touchEnded(int id, float x, float y)
{
    const bool first = id == m_touch1.id && id != -1;
    const bool second = id == m_touch2.id && id != -1;
    if (!first && !second)
        return;
    if (m_touch1.id != -1 && m_touch2.id != -1) {
        // Lifting the first finger of a pinch ends the gesture for both.
        if (first)
            m_touch1 = TouchSlot{};
        m_touch2 = TouchSlot{};
        return;
    }
    m_touch1 = TouchSlot{};
    m_touch2 = TouchSlot{};
    if (m_tapCandidate != 1)
        return;
    CBigMapHotspots::getInstance()->hoverTest(x, y);
    ++m_taps;
    SoundManager::getInstance()->playUISound(0);
    if (s_tapEnabled == 1 && m_pending == kBrowsing)
        CBigMapHotspots::getInstance()->collectHits(x, y);
    if (m_pending == kRouteChoice)
        bigMapScreen()->clickRouteChoice(x, y);
}

void CBigMapDrawer::touchCancelled(int id)
{
    // A cancelled touch gives its slot back as a release would, without a tap; a slot kept would block every
    // later tap until the map is opened again.
    const bool first = id == m_touch1.id && id != -1;
    const bool second = id == m_touch2.id && id != -1;
    if (!first && !second)
        return;
    if (m_touch1.id != -1 && m_touch2.id != -1) {
        if (first)
            m_touch1 = TouchSlot{};
        m_touch2 = TouchSlot{};
    } else {
        m_touch1 = TouchSlot{};
        m_touch2 = TouchSlot{};
    }
    m_tapCandidate = 0;
}
