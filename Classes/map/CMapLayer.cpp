/*
 * Makes and tears down the single battle layer, binds it to the battle screen's widgets and keeps
 * its lists of units, effects, buffs, skills and texts. The constructor registers the layer as the
 * current one, init sets the camera and finds the widgets, and the destructor runs ReleaseBattle
 * before it unregisters. The Add methods only append or insert; ReleaseBattle hands what the lists
 * hold back to the object pool, in an order that keeps tiles, units and textures alive while
 * something still points at them. The open flag and the next battle's online flag are process-wide
 * and outlive a layer.
 */
#include "map/CMapLayer.h"

#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventListenerKeyboard.h"
#include "base/CCEventListenerMouse.h"
#include "base/CCEventListenerTouch.h"
#include "common/EffectTextureCache.h"
#include "common/SoundManager.h"
#include "map/BattleSounds.h"
#include "map/CBattleFieldMessageManager.h"
#include "map/CTalkBubble.h"
#include "common/SpriteRes.h"
#include "map/BattleTextures.h"
#include "map/CBattleBuffs.h"
#include "map/CBattleInputController.h"
#include "map/CBattleMap.h"
#include "map/CMapBackground.h"
#include "map/CMapItemPicture.h"
#include "map/CScreenFollowAction.h"
#include "map/CBattleWeatherTable.h"
#include "map/CCorps.h"
#include "map/CMapEffectSprite.h"
#include "map/CMapItemList.h"
#include "map/CMapObjectPool.h"
#include "map/CSiegeRangeFinder.h"
#include "map/CTileManager.h"
#include "map/IBattleHud.h"
#include "map/IBattleUnitAi.h"
#include "map/IBattleDeployment.h"
#include "render/CEffectGeometry.h"
#include "render/CGeometryRegistry.h"
#include "render/CSpecialEffectManager.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIScrollView.h"
#include "weather/CWeather.h"

#include <algorithm>

using namespace cocos2d;

namespace {

CMapLayer* g_currentLayer = nullptr;
bool g_battleOpen = false;
bool g_onlineNext = false;

template <typename T> void eraseFrom(std::vector<T*>& list, const T* item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Lists never hold null: every walk over them dereferences.
template <typename T> void appendTo(std::vector<T*>& list, T* item)
{
    if (item)
        list.push_back(item);
}

} // namespace

CMapLayer* CMapLayer::GetInstance()
{
    if (g_currentLayer != nullptr)
        return g_currentLayer;
    auto* layer = new CMapLayer; // the reference of new is the one kept
    // The constructor has already made this layer current, so a failed init must end in delete:
    // the destructor clears the pointer and the next call starts afresh.
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    return layer;
}

// Makes nothing, unlike GetInstance: null when no layer exists.
CMapLayer* CMapLayer::GetCurrent()
{
    return g_currentLayer;
}

void CMapLayer::DestroyInstance()
{
    CMapLayer* layer = g_currentLayer;
    if (layer == nullptr)
        return;
    // Deleted whatever its count, but never while a parent still lists it: that parent would draw a freed node.
    if (layer->getParent()) {
        // Removing the node drops the parent's reference. Without this extra one the count could
        // reach zero there and the delete below would free the layer a second time.
        layer->retain();
        layer->removeFromParent();
    }
    delete layer; // the destructor clears the current layer
}

CMapLayer* CMapLayer::create()
{
    auto* layer = new CMapLayer;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->retain();
    return layer;
}

bool CMapLayer::IsBattleOpen()
{
    return g_battleOpen;
}

void CMapLayer::SetBattleOpen(bool open)
{
    g_battleOpen = open;
}

// Takes effect at the next init and stays set until it is called again; a layer already
// initialised does not change.
void CMapLayer::SetOnlineBattle(bool online)
{
    g_onlineNext = online;
}

CMapLayer::CMapLayer()
{
    g_currentLayer = this;
    SetCurrentBattleLayer(this);
    SetCurrentMapLayer(this);
    setWeatherLight(this);
}

CMapLayer::~CMapLayer()
{
    // Runs while this layer is still registered, so teardown code that asks for the current layer
    // finds it. The steps after it find the tile manager already null.
    ReleaseBattle();
    ClearSkills();
    delete m_tileManager;
    m_tileManager = nullptr;
    // Each global is cleared only if it still names this layer, so that deleting an old layer does
    // not unregister a newer one.
    if (g_currentLayer == this) {
        g_currentLayer = nullptr;
        SetCurrentBattleLayer(nullptr);
    }
    if (CurrentMapLayer() == this)
        SetCurrentMapLayer(nullptr);
    if (weatherLight() == this)
        setWeatherLight(nullptr);
}

bool CMapLayer::init()
{
    IBattleHud* hud = CurrentBattleHud();
    const Size window = Director::getInstance()->getWinSize();
    TBattleCamera& camera = battleCamera();
    camera.visibleWidth = window.width;
    camera.visibleHeight = window.height;
    // The larger ratio makes a 1920 by 1080 picture cover the whole window: 2400 by 1080 gives
    // 1.25 and 1.0, so the scale is 1.25.
    camera.scale = hud ? hud->WindowCoverScale() : std::max(window.width / 1920.0f, window.height / 1080.0f);
    // Must come before BindHudNodes, which hides the speed button in an online battle.
    SetOnline(g_onlineNext);
    log("CMapLayer::init 0 ");
    if (!ui::Widget::init())
        return false;
    setPosition(Vec2::ZERO);
    setAnchorPoint(Vec2::ZERO);
    setTouchEnabled(false);
    // Otherwise the widget would take its renderer's size and ignore the window size set next.
    ignoreContentAdaptWithSize(false);
    setContentSize(window);
    addClickEventListener([](Ref*) {});
    // The per-frame step (the weather's particles among it) runs while the layer is on screen.
    scheduleUpdate();
    // The layer drives widgets of the battle screen: without them every later step would write through nulls.
    if (hud == nullptr) {
        log("CMapLayer::init: the battle screen is not built");
        return false;
    }
    BindHudNodes();
    // Only these widgets are required. The appointment indicator and the grid switch may be
    // absent: ShowAppointIndicator tests for null, and the switch is bound only if found.
    if (!m_menuPanel || !m_menuLayoutHolder || !m_menuLayout || !m_battleStateText || !m_dateText || !m_speedButton ||
        !m_speedPicture) {
        log("CMapLayer::init: a widget of the battle screen is missing");
        return false;
    }
    CBattleWeatherTable::Load();
    log("CMapLayer::init 1 ");
    return true;
}

// Finds each widget by its tag under one of the screen's groups. A missing group, a missing child
// or a child of another type leaves the member null, and init decides afterwards which of them it
// cannot do without. The screen itself must exist, since it is used here untested.
void CMapLayer::BindHudNodes()
{
    IBattleHud* hud = CurrentBattleHud();
    Node* info = hud->InfoGroup();
    Node* logs = hud->LogGroup();
    Node* bubbles = hud->BubbleGroup();
    Node* end = hud->EndGroup();
    m_menuPanel = info ? info->getChildByTag(600) : nullptr;
    m_menuLayoutHolder = logs ? dynamic_cast<ui::Layout*>(logs->getChildByTag(10)) : nullptr;
    if (m_menuPanel) {
        m_menuLayout = dynamic_cast<ui::ScrollView*>(m_menuPanel->getChildByTag(3));
        // The panel's Back steps as the right button does: a page back, or off the first page the pick it was for
        // ends too; dropping the menu alone would leave the unit waiting for a command no menu offers.
        if (auto* back = dynamic_cast<ui::Button*>(m_menuPanel->getChildByTag(5)))
            back->addClickEventListener([this](Ref*) { OnMenuBack(); });
        m_menuPanel->setVisible(false);
    }
    m_battleStateText = bubbles ? bubbles->getChildByTag(800) : nullptr;
    m_dateText = bubbles ? bubbles->getChildByTag(801) : nullptr;
    Node* holder = end ? end->getChildByTag(2) : nullptr;
    m_speedButton = holder ? dynamic_cast<ui::Button*>(holder->getChildByTag(kSpeedButtonTag)) : nullptr;
    if (m_speedButton) {
        m_speedButton->addClickEventListener([this](Ref*) { ToggleBattleSpeed(); });
        if (m_online)
            m_speedButton->setVisible(false);
        m_speedPicture = dynamic_cast<ui::ImageView*>(m_speedButton->getChildByTag(0));
    }
    if (auto* gridSwitch = holder ? dynamic_cast<ui::Button*>(holder->getChildByTag(2)) : nullptr)
        gridSwitch->addClickEventListener([this](Ref*) { ToggleHudSwitch(); });
    // The button goes back to the normal-speed picture, whatever it showed before, to match a new
    // layer's speed of 1.
    if (m_speedButton) {
        if (m_speedPicture)
            m_speedPicture->loadTexture(kSpeedPicture, ui::Widget::TextureResType::PLIST);
    }
    Node* buttons = hud->ButtonGroup();
    Node* appoint = buttons ? buttons->getChildByTag(12) : nullptr;
    m_appointIndicator = appoint ? appoint->getChildByTag(0) : nullptr;
    if (m_appointIndicator)
        m_appointIndicator->setVisible(false);
}

// Leaving the scene does not end the battle: the lists and the map stay until ReleaseBattle runs.
void CMapLayer::onExit()
{
    ui::Widget::onExit();
}

void CMapLayer::ReleaseGeometries()
{
    CGeometryRegistry* registry = getBattleMapGeometries();
    for (auto& [texture, geometry] : m_tileTextureGroups)
        CGeometryRegistry::release(registry, geometry);
    m_tileTextureGroups.clear();
    for (CEffectGeometry*& extra : m_geoExtra) {
        CGeometryRegistry::release(registry, extra);
        extra = nullptr;
    }
    // The loop goes over the members' addresses so that it can null the members themselves. An
    // overlay geometry added to the class belongs in this list too, or its pointer would outlive
    // the registry's clear.
    for (CEffectGeometry** geometry : {&m_geoHover, &m_geoReachable, &m_geoPath, &m_geoExtended, &m_geoMoveRange,
                                       &m_geoGrid, &m_geoGrid2, &m_geoGrid3, &m_geoSelf}) {
        CGeometryRegistry::release(registry, *geometry);
        *geometry = nullptr;
    }
    registry->clear();
}

// The order matters throughout: links and actions let go first, then units, effects and texts
// return to the pool, then the tiles go, and the shared caches are emptied last. Pointers are
// nulled and lists cleared as they are released, so a second call finds nothing left to give back.
void CMapLayer::ReleaseBattle()
{
    // The AI lets go of a unit's turn still under way before the units it runs on are freed.
    if (IBattleUnitAi* ai = battleUnitAi())
        ai->Reset();
    CSiegeRangeFinder::DestroyInstance();
    SetBattleOpen(false);
    m_selectedUnit.Link(nullptr);
    // An action torn down with the battle must find no follow-up slot of this battle naming its sub-action.
    m_followUpSlots.Clear();
    m_actionInProgress = 0;
    m_onlineOps.Clear();
    if (m_online)
        SetOnline(false);
    CMapObjectPool* pool = CMapObjectPool::getInstance();
    // The mouse listener stands for all three: they are set and dropped together, and each is
    // released without a test of its own. The release gives up the layer's own reference, apart
    // from the dispatcher's.
    if (m_mouseListener) {
        unscheduleUpdate();
        EventDispatcher* dispatcher = getEventDispatcher();
        for (EventListener* listener :
             std::initializer_list<EventListener*>{m_mouseListener, m_keyListener, m_touchListener}) {
            if (dispatcher)
                dispatcher->removeEventListener(listener);
            listener->release();
        }
        m_mouseListener = nullptr;
        m_keyListener = nullptr;
        m_touchListener = nullptr;
    }
    // A battle torn down in the middle of a round leaves no action running.
    m_roundWords = TBattleRoundWords{};
    // The skills take back what they hold while the units and their buffs are still there.
    ClearSkills();
    ReleaseTileBuffs();
    for (CMapEffectSprite* effect : m_effectSprites)
        pool->releaseEffectSprite(effect);
    m_effectSprites.clear();
    m_mapEffect = nullptr;
    for (CMapSprite* unit : m_unitSprites) {
        // The tile is freed only if it still names this unit, since another may stand there by
        // now. This reads the tile, so the loop has to come before the tile manager is deleted.
        if (unit->m_tile && unit->m_tile->unit == unit)
            unit->m_tile->unit = nullptr;
        pool->releaseUnitSprite(unit);
    }
    m_unitSprites.clear();
    ReleaseTalkBubbles();
    for (CFloatingNumber* number : m_floatingNumbers)
        pool->releaseFloatingNumber(number);
    m_floatingNumbers.clear();
    m_tileFireEffectIds.clear();
    m_burningTiles = 0;
    for (auto& list : m_actionTargets)
        list.clear();
    // These lists only borrow units that others own, so they are cleared without releasing
    // anything.
    m_neutralUnits.clear();
    m_activityFallen.clear();
    for (auto& list : m_deployTiles)
        list.clear();
    for (auto& list : m_sideUnits)
        list.clear();
    for (auto* list : {&m_skillTexts, &m_equipSkillTexts}) {
        for (CSkillNameText* name : *list)
            pool->releaseSkillName(name);
        list->clear();
    }
    if (m_fieldLayout) {
        m_fieldLayout->Stop();
        delete m_fieldLayout;
        m_fieldLayout = nullptr;
    }
    // The preview's picture goes back to the battle's texture cache before the cache is emptied.
    m_placePreview.ReleasePreview();
    // Goes before ReleaseView, which clears the picture cache that the items' picture pointers
    // lead into.
    delete m_mapObjects;
    m_mapObjects = nullptr;
    if (m_tileManager) {
        m_tileManager->Release();
        delete m_tileManager;
        m_tileManager = nullptr;
    }
    m_gateTile = nullptr;
    m_actionTile = nullptr;
    m_cursorTile = nullptr;
    m_released = 1;
    // The weather is ended before the pool takes it back, and both happen before the pool is
    // emptied below.
    if (m_weather) {
        m_weather->end();
        pool->releaseWeather(m_weather);
        m_weather = nullptr;
    }
    m_playerLeaderUnit = nullptr;
    m_focusUnit = nullptr;
    m_skillCaster = nullptr;
    // The pool deletes the units; the pieces' members behind them go after.
    CMapObjectPool::releaseAllMapObjects();
    m_pieceMembers.clear();
    m_reinforcements.clear();
    m_fieldedMembers.clear();
    ReleaseView();
    forgetBattleSpriteTextures();
    clearSpriteResCache(getBattleSpriteResCache());
    CEffectTextureCache::getBattleMapCache()->clear();
    // The tile groups are keyed by pointers to textures whose cache was just emptied. The walk
    // uses only the geometries and never looks behind a key.
    ReleaseGeometries();
    CBattleFieldMessageManager::getInstance()->Clear();
    clearTalkBubbles(getTalkBubblePool());
    stopAllBattleSounds();
    SoundManager::getInstance()->stopMusic();
}

void CMapLayer::ReleaseView()
{
    delete m_background;
    m_background = nullptr;
    CBattleMap::destroyBattleMap();
    DestroyInputController();
    delete m_screenFollow; // lets the pointer go
    m_screenFollow = nullptr;
    ClearMapItemPictureCache();
    if (m_mapMaterial)
        CSpecialEffectManager::getInstance()->releaseMaterial(m_mapMaterial);
    m_mapMaterial = nullptr;
    m_overlayTexture = nullptr;
    // Borrowed pointers to tiles and a unit: they are dropped, not freed, so that no later
    // highlight follows them.
    m_hoverTile = nullptr;
    m_targetTile = nullptr;
    m_targetUnit = nullptr;
    m_overlayShown = {};
}

void CMapLayer::AddUnitSprite(CMapSprite* unit)
{
    if (unit == nullptr)
        return;
    // Inserting at the upper bound keeps equal keys in order of arrival: with keys 10, 20, 20 a
    // new 20 goes last and a 15 goes second. The sort key must be set before the call and not
    // change while the unit is listed, or the search no longer works.
    auto at = std::upper_bound(m_unitSprites.begin(), m_unitSprites.end(), unit,
                               [](const CMapSprite* a, const CMapSprite* b) { return a->m_sortKey < b->m_sortKey; });
    m_unitSprites.insert(at, unit);
    // A neutral unit is in both lists, but ReleaseBattle returns it to the pool only through
    // m_unitSprites.
    if (unit->m_side == kSideNeutral)
        m_neutralUnits.push_back(unit);
}

void CMapLayer::AddEffectSprite(CMapEffectSprite* effect, CMapSprite* owner)
{
    if (effect == nullptr)
        return;
    // The owner link is always rebound: a pooled effect must not keep the unit of its last use.
    effect->m_owner.Link(owner);
    m_effectSprites.push_back(effect);
}

void CMapLayer::AddTileBuff(CBuffer* buff)
{
    // The flag keeps a buff from being listed twice. A reused buff must have it cleared, or it is
    // turned away here.
    if (buff == nullptr || buff->m_layerOwned)
        return;
    buff->m_layerOwned = true;
    appendTo(m_tileBuffs, buff);
}

// A null skill is dropped silently. Unlike AddTileBuff there is no test for duplicates, so a skill
// must be added only once.
void CMapLayer::AddSpecialSkill(CSpecialSkill* skill)
{
    appendTo(m_specialSkills, skill);
}

void CMapLayer::AddFloatingNumber(CFloatingNumber* text)
{
    appendTo(m_floatingNumbers, text);
}

void CMapLayer::AddSkillText(CSkillNameText* text)
{
    appendTo(m_skillTexts, text);
}

void CMapLayer::AddEquipSkillText(CSkillNameText* text)
{
    appendTo(m_equipSkillTexts, text);
}

void CMapLayer::SetTileManager(CTileManager* tiles)
{
    // Setting the same manager again must do nothing, or the delete below would free the one being
    // kept. Null is allowed and leaves the layer without a grid.
    if (tiles == m_tileManager)
        return;
    delete m_tileManager;
    m_tileManager = tiles;
}

// Emptying the list also restarts the numbering: the next entry added gets position 0.
void CMapLayer::ClearMenu()
{
    m_menuEntries.clear();
    if (m_menuPanel)
        m_menuPanel->setVisible(false);
}

int CMapLayer::AddMenuEntry(int commandId, int enabled, int variant, int page, int group, const char* text)
{
    CMenuEntry entry;
    // The size before the push is the new entry's index: with two entries present it is 2, and the
    // size of 3 after the push, less one, returns the same 2.
    entry.position = static_cast<int64_t>(m_menuEntries.size());
    // A std::string must not be assigned from a null pointer, so null text becomes an empty label.
    entry.text = text ? text : "";
    entry.commandId = commandId;
    entry.enabled = enabled;
    entry.variant = variant;
    entry.page = page;
    entry.group = group;
    m_menuEntries.push_back(std::move(entry));
    return static_cast<int>(m_menuEntries.size()) - 1;
}

bool CMapLayer::IsAppointEligible(int armyType)
{
    // Types 0, 36, 37, 41 to 45 and everything from 50 up are refused.
    return (armyType >= 1 && armyType <= 35) || (armyType >= 38 && armyType <= 40) ||
           (armyType >= 46 && armyType <= 49);
}

void CMapLayer::ToggleAppointBuffs()
{
    std::vector<CMapSprite*> eligible;
    for (CMapSprite* unit : m_unitSprites) {
        if (unit->m_side == kSideFirst && IsAppointEligible(unit->m_armyType))
            eligible.push_back(unit);
    }
    // One carrier decides for the whole group: if one of three eligible units has the buff, this
    // call clears all three and the next call gives it to all three.
    const bool anyOn =
        std::any_of(eligible.begin(), eligible.end(), [](const CMapSprite* u) { return u->CarriesBuff(kBuffAppoint); });
    for (CMapSprite* unit : eligible) {
        if (anyOn) {
            unit->RemoveBuff(kBuffAppoint);
            // The mark changes together with the buff, so the two must be kept in step wherever
            // either is altered.
            unit->m_appointMark = 0;
        } else if (!unit->CarriesBuff(kBuffAppoint)) {
            unit->AddBuff(new CAppointBuff(m_tileManager));
            unit->m_appointMark = 1;
        }
    }
    // With no eligible unit anyOn is false as well, so the second test keeps the indicator hidden.
    ShowAppointIndicator(!anyOn && !eligible.empty());
}

void CMapLayer::ShowAppointIndicator(bool shown)
{
    if (m_appointIndicator)
        m_appointIndicator->setVisible(shown);
}
