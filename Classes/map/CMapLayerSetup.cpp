/*
 * Takes a battle from a map name and two corps to the start of deployment. Init drives it: it
 * resets the per-battle fields, opens the panels, wires input and empty geometries, loads the tile
 * map, then reads weather, overlays, deployment tiles, buffs and siege pieces off the tiles and
 * hands them to the field layout. The order matters, because later steps read m_deployEdge,
 * m_corps, m_ignoreGate, m_deployTiles and m_gateTile as earlier ones left them. A map that does
 * not load, or has no deployment tile for the first side, ends Init early with m_setupFailed set.
 * The battle date and the deployment maker live outside the layer and carry over between battles.
 */
#include "map/CMapLayer.h"
#include "common/TextById.h"
#include "map/BattleSounds.h"
#include "map/CBattleFieldMessageManager.h"

#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventListenerKeyboard.h"
#include "base/CCEventListenerMouse.h"
#include "base/CCEventListenerTouch.h"
#include "base/CCEventMouse.h"
#include "base/CCTouch.h"
#include "common/DebugLog.h"
#include "common/EffectTextureCache.h"
#include "platform/FileIO.h"
#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "map/BattleTextures.h"
#include "map/CBattleBuffs.h"
#include "map/CBattleInputController.h"
#include "map/CBattleMap.h"
#include "map/CMapBackground.h"
#include "map/CScreenFollowAction.h"
#include "map/mapsprite/CBattleUnit.h"
#include "map/CImpactEffects.h"
#include "map/CBattleWeatherTable.h"
#include "map/CCorps.h"
#include "map/CMapEffectSprite.h"
#include "map/CMapItemList.h"
#include "map/CMapObjectPool.h"
#include "map/CSiegeMapConfig.h"
#include "map/CSiegeRangeFinder.h"
#include "map/CTileManager.h"
#include "map/IBattleDeployment.h"
#include "map/IBattleHud.h"
#include "map/IBattleUnitAi.h"
#include "map/mapsprite/CWeapon.h"
#include "map/formulacalc1/FormulaTables.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "render/CEffectGeometry.h"
#include "render/CGeometryRegistry.h"
#include "render/CSpecialEffectManager.h"
#include "system/SetInfo.h"
#include "world/CCamp.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "world/CCity.h"

#include <algorithm>
#include <utility>

using namespace cocos2d;

namespace {

// Returned by reference so that SetDeploymentMaker can exchange it in place. It may be empty, so
// StartDeployment tests it before the call.
DeploymentMaker& deploymentMaker()
{
    static DeploymentMaker maker;
    return maker;
}

// Both count from 1. SetBattleDate is their only writer, which keeps them in 1 to 12 and 1 to 30.
int g_battleMonth = 1;
int g_battleDay = 1;

constexpr int kTechCatapult = 38;
constexpr int kTechCrossbow = 40;
constexpr int kSkillRandomEvent = 49;
// Added to the unit id in the sort key: a commander with id 25 gets 10000025, apart from every
// other unit as long as ids stay below ten million.
constexpr int kCommanderSortBonus = 10000000;
constexpr int kMapMaterialKind = 15;

// Goes down two levels, group then tag. A missing parent, group or child, or a child that is no
// button, gives null, so callers test only the result.
ui::Button* buttonIn(Node* parent, int group, int tag)
{
    Node* holder = parent ? parent->getChildByTag(group) : nullptr;
    return holder ? dynamic_cast<ui::Button*>(holder->getChildByTag(tag)) : nullptr;
}

void hideChild(Node* parent, int tag)
{
    if (Node* child = parent ? parent->getChildByTag(tag) : nullptr)
        child->setVisible(false);
}

// Six vertices of a tile's quad from its four screen corners, with the picture's cell (u0, v0)-(u1, v1).
void appendTileQuad(std::vector<TEffectVertex>& out, const CMapTile& tile, float u0, float v0, float u1, float v1,
                    const std::array<float, 4>& colour)
{
    const float u[4] = {u0, u1, u1, u0};
    const float v[4] = {v0, v0, v1, v1};
    // Two triangles, 0-1-2 and 0-2-3, share the diagonal from corner 0 to corner 2. The u and v
    // tables follow the same corner order, so a change here must keep all three in step.
    for (int corner : {0, 1, 2, 0, 2, 3}) {
        TEffectVertex vertex;
        vertex.x = static_cast<float>(tile.corners[corner].x);
        vertex.y = static_cast<float>(tile.corners[corner].y);
        vertex.r = colour[0];
        vertex.g = colour[1];
        vertex.b = colour[2];
        vertex.a = colour[3];
        vertex.u = u[corner];
        vertex.v = v[corner];
        out.push_back(vertex);
    }
}

// Steps the fixed seed, then draws r in [0, sum of the weights): the first index whose running sum exceeds r,
// or -1 when none does (all weights 0).
int drawWeighted(const float* weights, int count)
{
    // The seed steps on each call, even when all weights are 0, so how far it has moved depends on
    // the number of calls and not on their results.
    advanceFixedRandomSeed();
    float sum = 0;
    for (int k = 0; k < count; ++k)
        sum += weights[k];
    const float r = randomFloatBelow(sum);
    float running = 0;
    for (int k = 0; k < count; ++k) {
        running += weights[k];
        // The strict comparison keeps an entry of weight 0 from being drawn. With weights 0, 3, 1
        // and r = 0, index 0 fails (0 < 0) and index 1 wins; r = 3.5 gives index 2.
        if (r < running)
            return k;
    }
    return -1;
}

// The grid picture of a tile: red where it cannot be entered.
void appendGridQuad(std::vector<TEffectVertex>& out, const CMapTile& tile)
{
    const std::array<float, 4> colour =
        tile.block != 0 ? std::array<float, 4>{0.91f, 0.04f, 0, 1} : std::array<float, 4>{0, 0, 0, 1};
    appendTileQuad(out, tile, 0.1259765625f, 0.1259765625f, 0.2509765625f, 0.2509765625f, colour);
}

// The lattice has one more column and one more row than the map. Those border records are real
// tiles in memory but not part of the field, and this test drops them.
bool isPlayable(const CTileManager& tiles, const CMapTile& tile)
{
    return tile.column < tiles.Width() && tile.row < tiles.Height();
}

} // namespace

// Hands back the former maker, so a caller can put it in place again later.
DeploymentMaker SetDeploymentMaker(DeploymentMaker maker)
{
    return std::exchange(deploymentMaker(), std::move(maker));
}

// Out-of-range values are pulled to the nearest end: month 13 becomes 12, day 31 becomes 30.
// Months of 30 days are also what PlanWeather counts with.
void CMapLayer::SetBattleDate(int month, int day)
{
    g_battleMonth = std::clamp(month, 1, 12);
    g_battleDay = std::clamp(day, 1, 30);
}

void CMapLayer::NotifyUnit(CMapLayer*, CMapSprite*, int) {}

std::string CMapLayer::BattleDateText()
{
    // Month names are words; a language that writes without spaces writes the month as a number.
    const std::string code = languageCode() ? languageCode() : "";
    // A null language code was turned into an empty one above, so it takes the month-name path.
    // Both paths use text 71448, but its first argument is a number here and a string there, so
    // the text of each language must fit its own path. Month 1 reads text 141, month 12 text 152.
    const bool noSpaces = code == "cn" || code == "tc" || code == "jp" || code == "kr";
    char buffer[256];
    if (noSpaces)
        formatText(buffer, sizeof buffer, textById(71448), g_battleMonth, g_battleDay);
    else
        formatText(buffer, sizeof buffer, textById(71448), textById(140 + g_battleMonth), g_battleDay);
    return buffer;
}

// A siege adds the level and the extension: "shaoshuigongchen" at level 2 gives
// "shaoshuigongchen2.sgm". In the other cases the name comes back untouched, so it must already be
// a full file name.
std::string CMapLayer::ComposeMapFileName(const std::string& mapName, int fieldBattle, int cityLevel, int cityId)
{
    // Built as a string: a long base name with its level stays whole, and if no such map exists the load
    // fails and the set-up takes its failure path instead of reading a cut name.
    if (fieldBattle || cityLevel < 0 || IsExtraCity(cityId))
        return mapName;
    return mapName + std::to_string(cityLevel) + ".sgm";
}

void CMapLayer::AddUnitSprite(CMapSprite* unit, int column, int row)
{
    if (unit == nullptr)
        return;
    // The strength on entry is recorded here, so the soldiers must be set before the unit is
    // added.
    unit->m_startSoldiers = unit->Soldiers();
    // The unit moves onto the tile as any move does: it is drawn where it stands, not at the map's corner.
    if (unit->m_tileManager == nullptr)
        unit->m_tileManager = m_tileManager;
    // SetTile needs the tile manager, hence the fallback above. The unit may still have no tile
    // afterwards, so each later use of m_tile is tested.
    unit->SetTile(column, row);
    if (unit->m_tile)
        unit->m_tile->unit = unit;
    const bool commander = unit->m_member && unit->m_member->m_commander;
    // The key is set before the one-argument overload takes the unit, so the unit never arrives
    // there with an old key.
    unit->m_sortKey = unit->m_unitId + (commander ? kCommanderSortBonus : 0);
    AddUnitSprite(unit);
    if (unit->m_tile)
        unit->m_onWater = unit->m_tile->terrain == kTerrainWater ? 1 : 0;
    unit->m_redraw = 1;
}

// Puts the per-battle fields back to their starting values. Init calls it after a former battle is
// released and before it writes any of them; called later it would wipe what Init has set, such as
// m_siegeWeaponAi. A new per-battle field belongs here too, or it keeps its value from the battle
// before.
void CMapLayer::ResetSetupWords()
{
    m_specialBattle = {};
    m_deploySide = kSideNone;
    m_siegeWeaponAi = 1;
    m_deployDone = 0;
    m_sideDeployed = {};
    m_skillCaster = nullptr;
    m_fallenSkill75Count = {};
    m_freeNextAction = 0;
    m_freeNextActionBySkill = 0;
    m_musicList = -1;
    m_musicVariant = -1;
    m_endRequested = 0;
    m_todayWeather = 0;
    m_todayWind = 0;
    m_menuModalOpen = 0;
    m_battleSpeed = 1;
    m_openingPending = 1;
    m_activityFallen.clear();
    m_activityStage = 0;
    m_round = 0;
    m_unit9597Soldiers = 0;
    m_lightColour = {1, 1, 1, 1};
    m_released = 0;
    m_keyFlags = {};
    m_playerLeaderUnit = nullptr;
    m_actionTile = nullptr;
    m_cursorTile = nullptr;
    m_commanderFallen = {};
    m_bannerFallen = 0;
    m_conditionValue = 0;
    m_forcedJoin = 0;
    m_unitFallen = 0;
    m_lastFallenSide = kSideNone;
    m_fallenCount = {};
    m_type55Removed = 0;
    m_titleText.clear();
    m_skill131Value = 0;
    m_strategyFlag = 0;
    m_resultSide = -1;
    m_bannerWinner = kSideNone;
    m_roundWords = TBattleRoundWords{};
    m_setupFailed = 0;
    m_failureReported = 0;
    m_mapName.clear();
    // Init reads this flag after the map load to choose between a background picture and tile
    // geometry, so a former battle's answer must not remain.
    SetHasBackground(false);
    // CollectDeployTiles only appends, so without this the lists would still hold tiles of the
    // former map.
    for (auto& list : m_deployTiles)
        list.clear();
    // PlaceFixedPieces takes a gate tile only while this is null; a leftover pointer would hide
    // the new map's gate.
    m_gateTile = nullptr;
    m_mapEffect = nullptr;
}

// edge0 and edge1 are matched against p0 of the deployment tiles, and edge 3 marks the defender. A
// negative defence means no gate. The city may be null and then counts as id 0.
void CMapLayer::Init(const std::string& mapName, CCorps* corps0, int edge0, CCorps* corps1, int edge1, int defence,
                     int weatherRegion, int fieldBattle, int cityLevel, CCity* city, CCombatStatistics* statistics)
{
    // A layer is set up once per battle; one still holding a battle lets it go first.
    if (m_mouseListener || m_tileManager)
        ReleaseBattle();
    ResetSetupWords();
    installBattleSoundServices();
    stopAllBattleSounds();
    // Serials key a battle's units (undo finds them by it): every battle numbers its own from 0.
    ResetUnitConstruction();
    m_followUpSlots.Clear();
    m_actionInProgress = 0;
    onlineBattleState().ourTurn = 1;
    onlineBattleState().turnEndReceived = 0;
    m_onlineOwnTurn = 1;
    // Stands ahead of the random draws of the set-up, the event round just below and the weather
    // plan; moved further down, it would come after some of them.
    ApplyOnlineBattleSeed();
    log("CMapLayer::Init 0 ");
    m_statistics = statistics;
    m_city = city;
    // Parameter 6 is the low end and parameter 5 the high end, each less one: values 3 and 8 draw
    // from 2 to 7.
    const double lowRound = SkillParam(kSkillRandomEvent, 6) - 1;
    const double highRound = SkillParam(kSkillRandomEvent, 5) - 1;
    m_randomEventRound = randomRange(static_cast<int>(lowRound), static_cast<int>(highRound));

    const int cityId = city ? city->getId() : 0;
    // An extra city is fought like a field battle: its map name gets no level, and the siege-only
    // pieces and the city name are left out.
    const int effectiveField = (fieldBattle || IsExtraCity(cityId)) ? 1 : 0;
    m_mapFileName = ComposeMapFileName(mapName, effectiveField, cityLevel, cityId);
    // Compares the bare name, before level and extension. ResetSetupWords has just set the word to
    // 1, so these two maps are the exception.
    if (!effectiveField && cityLevel >= 0 && (mapName == "duoshuigongchen" || mapName == "shaoshuigongchen"))
        m_siegeWeaponAi = 0;
    // Edges and corps are stored by side, index for index. DefenderCorps and DefenderSide pair
    // them, so both must be set before any siege piece is placed.
    m_deployEdge = {edge0, edge1};
    m_ignoreGate = effectiveField;
    SetBattleOpen(true);
    platform::debugOutput("CMapLayer::Init0\n");
    m_corps = {corps0, corps1};
    OpenPanels();
    log("CMapLayer::Init 1 ");

    if (auto* date = dynamic_cast<ui::Text*>(m_dateText))
        date->setString(BattleDateText());
    // The HUD may still show these children from an earlier battle, so they are hidden before the
    // buttons are bound. Without a HUD the set-up goes on.
    if (IBattleHud* hud = CurrentBattleHud()) {
        Node* forecast = hud->ForecastGroup();
        for (int tag : {249, 914, 333, 9})
            hideChild(forecast, tag);
        BindPromptAndResultButtons(forecast);
    }
    log("CMapLayer::Init 2 ");
    // Kept from 0 here and raised by one again for PlanWeather, which counts from 1: month 3
    // becomes 2 and is passed as 3.
    const int startMonth = g_battleMonth - 1;
    const int startDay = g_battleDay - 1;
    log("CMapLayer::Init 3 ");
    platform::debugOutput("CMapLayer::Init1\n");

    // Input, geometries and the update are in place before the map load, so a set-up that fails
    // below still has the update that reports it.
    WireInput();
    CreateOverlayGeometries();
    scheduleUpdate();

    m_mapObjects = new CMapItemList;
    auto* tiles = new CTileManager(this);
    SetTileManager(tiles);
    if (IBattleUnitAi* ai = battleUnitAi())
        ai->BindLayer(this);
    // Leaving here skips everything that reads tiles: weather, overlays, pieces, deployment and
    // view.
    if (!tiles->LoadMap(m_mapFileName.c_str(), m_mapObjects)) {
        FailSetup("the battle map does not load");
        return;
    }
    tiles->DeriveTileGeometry();
    // Added before BuildQuads, so the city name gets its quad together with the map's own items.
    if (!effectiveField && !IsExtraCity(cityId) && city)
        m_mapObjects->AddItem("mapitem/cityname_" + std::to_string(cityId) + ".txt", 1000, 1, 166, 605);
    if (HasBackground()) {
        // Init fills m_mapName on this path alone, after the reset emptied it. The comparisons
        // below therefore pick special battles among maps with a background.
        m_mapName = m_mapFileName;
        BuildBackground();
    } else {
        BuildTerrainGeometries();
    }
    m_mapObjects->BuildQuads();

    // Kind 0 draws weather and wind. Kind 1 fixes weather 0 and wind 6, kind 2 fixes weather 0 and
    // draws the wind, kind 3 fixes weather 5 and draws the wind.
    int planKind = 0;
    if (m_mapName == "activitie1.sgm") {
        m_specialBattle[1] = 1;
        planKind = 1;
    } else if (m_mapName == "zhuquezhanchang.sgm") {
        m_specialBattle[2] = 1;
        m_strategyFlag = 1;
        planKind = 2;
    } else if (m_mapName == "baihuzhanchang.sgm") {
        m_specialBattle[3] = 1;
        m_strategyFlag = 1;
        planKind = 3;
    }
    PlanWeather(weatherRegion, startMonth + 1, startDay + 1, planKind);

    BuildGridOverlay();
    CollectDeployTiles(edge0, edge1);
    if (m_deployTiles[0].empty()) {
        FailSetup("the battle map has no deployment tile for the first side");
        return;
    }
    AddTerrainBuffs();
    // Lives only until Init returns. The layout gets its address through StartDeployment, so it
    // must copy during Start whatever it wants to keep.
    std::vector<CMapTile*> gateWay;
    PlaceFixedPieces(defence, gateWay);
    // Must follow PlaceFixedPieces, whose pass over the tiles finds m_gateTile.
    PlaceGate(defence);
    CSiegeRangeFinder::getInstance()->SetTileManager(m_tileManager);
    StartDeployment(edge0, edge1, cityLevel, gateWay);
    ShowBattleStateText(1);
    StartView();
    m_onlineCountdown = 60.0f;
    RefreshInfoPanel();
}

void CMapLayer::OpenPanels()
{
    // Every battle gets panels of its own (the troop panel starts collapsed) and a full bubble pool; the log
    // writes into the new information panel.
    IBattleHud* hud = CurrentBattleHud();
    if (hud == nullptr)
        return;
    hud->OpenBattlePanels();
    CBattleFieldMessageManager::getInstance()->Attach(hud->InfoPanel());
}

void CMapLayer::BuildBackground()
{
    // Deleting null is harmless, so the first battle needs no test. The new object is kept even
    // when its info cannot be read; it is just not built then.
    delete m_background;
    m_background = new CMapBackground(1024, 1024, 16);
    const std::string text = readResourceText(("battlemaps/" + m_mapFileName).c_str());
    if (m_background->ReadBackgroundInfo(text))
        m_background->BuildBackground();
}

void CMapLayer::StartView()
{
    // The view opens at zoom 1 over the player's deployment, where his first orders go; the controller waits
    // for the deployment.
    TBattleCamera& camera = battleCamera();
    camera.zoom = 1.0f;
    const CMapTile* first = m_deployTiles[0].empty() ? nullptr : m_deployTiles[0].front();
    // Tile centres are map points and the camera works in scaled ones: with scale 0.5 a centre at
    // (800, 600) puts the camera at (400, 300). ClampCamera then corrects a position too near the
    // border.
    camera.x = first ? camera.scale * first->centerX : 0;
    camera.y = first ? camera.scale * first->centerY : camera.scale * 1080.0f;
    ClampCamera();
    // The controller, and the battle map below, are destroyed before they are fetched again, so
    // neither brings state from the last battle.
    DestroyInputController();
    GetInputController()->InitController(this);
    GetInputController()->SetMode(CBattleInputController::kDeploy);
    CBattleMap::destroyBattleMap();
    CBattleMap::getInstance()->RefreshUnits();
    delete m_screenFollow;
    m_screenFollow = new CScreenFollowAction;
    // Only a full-screen game may hold the pointer; in a window it must be free to leave.
    if (theSetInfo().iswindowed != 1)
        m_screenFollow->StartOnLayer(this);
}

// Only logs and sets the flag; it does not stop Init, so each caller must return right after it.
void CMapLayer::FailSetup(const char* why)
{
    // The owner sets its end callback only after Init returns, so the failure is reported by the update,
    // which runs no layout and no round on a failed set-up.
    logWarning("Battle set-up of %s stopped: %s", m_mapFileName.c_str(), why);
    m_setupFailed = 1;
}

void CMapLayer::WireInput()
{
    // The handlers capture this layer, so the listeners must be gone from the dispatcher before
    // the layer is.
    m_keyListener = EventListenerKeyboard::create();
    m_keyListener->onKeyPressed = [this](EventKeyboard::KeyCode code, Event*) { OnKeyPressed(static_cast<int>(code)); };
    m_keyListener->onKeyReleased = [this](EventKeyboard::KeyCode code, Event*) {
        OnKeyReleased(static_cast<int>(code));
    };
    // The pointer handlers act on a press and on the wheel; a release has nothing to do. The left button
    // reaches the map as a touch.
    m_mouseListener = EventListenerMouse::create();
    m_mouseListener->onMouseDown = [this](EventMouse* event) {
        if (event->getMouseButton() == EventMouse::MouseButton::BUTTON_RIGHT)
            OnRightMouseDown();
    };
    // The pointer's point is the engine's (y from the bottom), as a tap's: the hovered tile is the one a click
    // there picks.
    m_mouseListener->onMouseMove = [this](EventMouse* event) { OnMouseMove(event->getCursorX(), event->getCursorY()); };
    m_mouseListener->onMouseScroll = [this](EventMouse* event) {
        OnMouseScroll(event->getScrollY(), {event->getCursorX(), event->getCursorY()});
    };
    // Turns the engine's touches into plain map points. It captures nothing and is copied into
    // each handler, since the handlers outlive this method.
    auto points = [](const std::vector<Touch*>& touches) {
        std::vector<TMapPoint> out;
        for (const Touch* touch : touches)
            out.push_back({touch->getLocation().x, touch->getLocation().y});
        return out;
    };
    m_touchListener = EventListenerTouchAllAtOnce::create();
    m_touchListener->onTouchesBegan = [this, points](const std::vector<Touch*>& t, Event*) {
        OnTouchesBegan(points(t));
    };
    m_touchListener->onTouchesMoved = [this, points](const std::vector<Touch*>& t, Event*) {
        OnTouchesMoved(points(t));
    };
    m_touchListener->onTouchesEnded = [this, points](const std::vector<Touch*>& t, Event*) {
        OnTouchesEnded(points(t));
    };
    m_touchListener->onTouchesCancelled = [this](const std::vector<Touch*>&, Event*) { OnTouchesCancelled(); };
    // Held until the tear-down: leaving the scene drops the node's listeners from the dispatcher first.
    for (EventListener* listener :
         std::initializer_list<EventListener*>{m_keyListener, m_mouseListener, m_touchListener})
        listener->retain();
    // Scene graph priority ties each listener to this node: it is paused when the node leaves the
    // scene and ordered by the node's place in the drawing.
    if (EventDispatcher* dispatcher = getEventDispatcher()) {
        dispatcher->addEventListenerWithSceneGraphPriority(m_keyListener, this);
        dispatcher->addEventListenerWithSceneGraphPriority(m_mouseListener, this);
        dispatcher->addEventListenerWithSceneGraphPriority(m_touchListener, this);
    }
    setTouchEnabled(true);
    setSwallowTouches(false);
    if (IBattleHud* hud = CurrentBattleHud()) {
        hideChild(hud->InfoGroup(), 1001);
        hideChild(hud->InfoGroup(), 1000);
        if (Node* buttons = hud->ButtonGroup())
            if (Node* shown = buttons->getChildByTag(100001))
                shown->setVisible(true);
    }
}

void CMapLayer::CreateOverlayGeometries()
{
    // The material is acquired once and kept over further battles of this layer, while the
    // geometries below are made anew each time.
    if (m_mapMaterial == nullptr)
        m_mapMaterial = CSpecialEffectManager::getInstance()->acquireMaterial(kMapMaterialKind);
    m_overlayTexture = acquireBattleTexture(CBattleMap::kAtlasPicture);
    holdBattleSpriteTextures();
    m_overlayShown = {};
    CGeometryRegistry* registry = getBattleMapGeometries();
    // The geometries start without vertices and are filled later. CollectDeployTiles writes into
    // m_geoGrid2, so this method has to run before it.
    m_geoHover = createRegisteredGeometry(registry);
    for (CEffectGeometry*& extra : m_geoExtra)
        extra = createRegisteredGeometry(registry);
    for (CEffectGeometry** geometry :
         {&m_geoReachable, &m_geoPath, &m_geoExtended, &m_geoMoveRange, &m_geoGrid2, &m_geoGrid3, &m_geoSelf})
        *geometry = createRegisteredGeometry(registry);
    // Stays null until BuildGridOverlay finds something to draw, so a null grid means that no tile
    // has a grid picture.
    m_geoGrid = nullptr;
}

// Tiles are gathered by texture so that each texture needs one geometry: 400 tiles with 3 textures
// give 3 geometries with 2400 vertices between them.
void CMapLayer::BuildTerrainGeometries()
{
    std::map<const CEffectTexture*, std::vector<TEffectVertex>> byTexture;
    for (const CMapTile& tile : m_tileManager->LatticeRecords()) {
        if (isPlayable(*m_tileManager, tile))
            appendTileQuad(byTexture[tile.texture], tile, 0, 0, 1, 1, {1, 1, 1, 1});
    }
    for (auto& [texture, vertices] : byTexture) {
        CEffectGeometry* geometry = createRegisteredGeometry(getBattleMapGeometries());
        geometry->setVertices(vertices.data(), static_cast<int>(vertices.size()));
        m_tileTextureGroups[texture] = geometry;
    }
}

void CMapLayer::BuildGridOverlay()
{
    std::vector<TEffectVertex> vertices;
    // The bounds are inclusive to reach the border records as well. They need a combat height,
    // though the test below gives them no quad.
    for (int row = 0; row <= m_tileManager->Height(); ++row) {
        for (int column = 0; column <= m_tileManager->Width(); ++column) {
            CMapTile& tile = *m_tileManager->LatticeRecord(column, row);
            // The end of a passage counts as height -4 whatever its own height is; any other tile
            // keeps its own.
            tile.combatHeight = tile.kind == kTileKindPassageEnd ? -4 : tile.height;
            if (isPlayable(*m_tileManager, tile) && tile.kind != kTileKindPassage)
                appendGridQuad(vertices, tile);
        }
    }
    if (!vertices.empty()) {
        m_geoGrid = createRegisteredGeometry(getBattleMapGeometries());
        m_geoGrid->setVertices(vertices.data(), static_cast<int>(vertices.size()));
    }
}

// Sorts the deployment tiles by side, row by row. The first in each list is thus the one in the
// lowest row, then the lowest column, and StartView opens the view over it.
void CMapLayer::CollectDeployTiles(int edge0, int edge1)
{
    std::vector<TEffectVertex> vertices;
    for (int row = 0; row < m_tileManager->Height(); ++row) {
        for (int column = 0; column < m_tileManager->Width(); ++column) {
            CMapTile* tile = m_tileManager->GetTile(column, row);
            if (tile->role != kTileRoleDeploy)
                continue;
            // When both edges are equal, every matching tile goes to the first side. Only the
            // first side's tiles get a coloured quad.
            if (tile->p0 == edge0) {
                m_deployTiles[0].push_back(tile);
                // Blue, as the placing bubble names them.
                appendTileQuad(vertices, *tile, 0.2509765625f, 0.0009765625f, 0.3759765625f, 0.1259765625f,
                               {0.35f, 0.6f, 1, 1});
            } else if (tile->p0 == edge1) {
                m_deployTiles[1].push_back(tile);
            }
        }
    }
    if (!vertices.empty() && m_geoGrid2)
        m_geoGrid2->setVertices(vertices.data(), static_cast<int>(vertices.size()));
}

void CMapLayer::AddTerrainBuffs()
{
    for (int row = 0; row < m_tileManager->Height(); ++row) {
        for (int column = 0; column < m_tileManager->Width(); ++column) {
            CMapTile* tile = m_tileManager->GetTile(column, row);
            CBuffer* buff = nullptr;
            if (tile->terrain == 5)
                buff = new CMarshlandTileBuff(tile);
            else if (tile->terrain == 6)
                buff = new CMiasmalplaceTileBuff(tile);
            if (buff) {
                // Tile and layer refer to the same buff object, so code that removes the buff has
                // to clear the tile's pointer too.
                tile->buff = buff;
                AddTileBuff(buff);
            }
        }
    }
}

// Edge 3 is the defender's. If the first side does not hold it, the second side is taken as
// defender without a look at its edge. DefenderSide uses the same test, and the two must stay
// alike.
CCorps* CMapLayer::DefenderCorps() const
{
    return m_deployEdge[0] == 3 ? m_corps[0] : m_corps[1];
}

int CMapLayer::DefenderSide() const
{
    return m_deployEdge[0] == 3 ? kSideFirst : kSideSecond;
}

// Turns a newly made weapon into a unit of the defender on the given tile. The second tile may be
// null for a piece that covers one tile.
CMapSprite* CMapLayer::PlaceSiegePiece(CWeapon* unit, int soldiers, int armyType, CMapTile* tile, CMapTile* second)
{
    auto member = std::make_unique<CWeaponMember>();
    // The member comes first because InitFromCorps reads the unit's values from it. Side, type and
    // category are set around that call, type and category after it so that it cannot overwrite
    // them.
    member->initWeaponUnit(soldiers, armyType, DefenderCorps());
    unit->m_side = DefenderSide();
    unit->InitFromCorps(member.get(), 0, tile->column, tile->row);
    // The army type table decides the class; a piece keeps its own type even where the table lacks it.
    unit->m_armyType = armyType;
    unit->m_category = kCategoryMachine;
    // The layer owns the member while the unit uses it by plain pointer, so it must stay in this
    // list as long as the unit lives. Moving the owner does not change the member's address.
    m_pieceMembers.push_back(std::move(member));
    AddUnitSprite(unit, tile->column, tile->row);
    // An occupied second tile is left to its unit, and the piece then stands on one tile.
    if (second && second->unit == nullptr)
        unit->SetTiles(tile, second);
    return unit;
}

void CMapLayer::PlaceFixedPieces(int defence, std::vector<CMapTile*>& gateWay)
{
    const CCorps* defender = DefenderCorps();
    // Without a defender or a camp no technology can be checked, so the two tech weapons are left
    // out; banner and gate do not depend on it.
    const CCamp* camp = defender ? defender->m_camp : nullptr;
    const bool siege = !m_ignoreGate;
    CMapObjectPool* pool = CMapObjectPool::getInstance();
    for (int row = 0; row < m_tileManager->Height(); ++row) {
        for (int column = 0; column < m_tileManager->Width(); ++column) {
            CMapTile* tile = m_tileManager->GetTile(column, row);
            // Needs a defence of at least 3000 and the technology. A defence of 4000 gives 4000 *
            // 0.05 + 500 = 700 soldiers.
            if (tile->role == kTileRoleSiegeWeapon && tile->p0 == 0 && defence > 2999 && camp &&
                camp->hasTech(kTechCrossbow))
                PlaceSiegePiece(new CChuangNu(m_tileManager), static_cast<int>(defence * 0.05 + 500), 37, tile,
                                nullptr);
            // The other weapon tile starts at a defence of 2000 and adds 800: a defence of 4000
            // gives 1000 soldiers.
            if (tile->role == kTileRoleSiegeWeapon && tile->p0 == 1 && defence > 1999 && camp &&
                camp->hasTech(kTechCatapult))
                PlaceSiegePiece(new CPiLiChe(m_tileManager), static_cast<int>(defence * 0.05 + 800), 41, tile, nullptr);
            // Collected in field battles as well, always in the order column 11, column 12.
            if ((column == 11 || column == 12) && row == 8)
                gateWay.push_back(tile);
            // The banner covers (7, 4) and, if free, (8, 4).
            if (siege && column == 7 && row == 4)
                PlaceSiegePiece(new CCAmpBanner(m_tileManager), 2000, kArmyTypeUnpassable, tile,
                                m_tileManager->GetTile(8, 4));
            if (siege && (tile->kind == kTileKindPairSecond || tile->kind == kTileKindPairFirst)) {
                if (CPersistentEffect* marker = pool->acquirePersistentEffect()) {
                    // The second tile of a pair shows action 11; a first tile shows 12 when its p0
                    // is 1 and 13 otherwise.
                    const int action = tile->kind == kTileKindPairSecond ? 11 : (tile->p0 == 1 ? 12 : 13);
                    marker->ShowOnTileAs(tile, "effect_zhishibiao.txt", action, 0, -1);
                    marker->SetAlpha(0.7f);
                    marker->BuildQuad();
                    AddEffectSprite(marker, nullptr);
                }
            }
            // The first such tile in row order becomes the gate; later ones are ignored.
            if (tile->kind == kTileKindFiltered && m_gateTile == nullptr)
                m_gateTile = tile;
        }
    }
}

void CMapLayer::PlaceGate(int defence)
{
    if (m_gateTile == nullptr || defence < 0)
        return;
    // Defence 0 still gives a gate: it counts as 1, and 0.6 + 4000 is cut to 4000 soldiers.
    // Defence 5000 gives 7000. Only a negative defence leaves the gate out.
    const int soldiers = static_cast<int>(std::max(defence, 1) * 0.6 + 4000);
    PlaceSiegePiece(new CCityGate(m_tileManager), soldiers, kArmyTypeCityGate, m_gateTile,
                    m_tileManager->GetTile(m_gateTile->column + 1, m_gateTile->row));
    if (CCityGateSpriteEffect* effect = CMapObjectPool::getInstance()->acquireCityGateEffect()) {
        effect->Show(m_gateTile);
        m_mapEffect = effect;
        AddEffectSprite(effect, nullptr);
    }
}

void CMapLayer::StartDeployment(int edge0, int edge1, int cityLevel, std::vector<CMapTile*>& gateWay)
{
    if (m_ignoreGate) {
        m_siegeRole = {0, 0};
        m_siegeFlags = {0, 0, 0};
        CSiegeMapConfig::getInstance()->SetSiegeType(CSiegeMapConfig::kNoSiegeMap);
    } else {
        // d is 1 when the first side defends. Roles are then {2, 1} and flags {0, 1, 1}; otherwise
        // roles are {1, 2} and flags {1, 0, 1}. So role 2 is the defender, 1 the attacker, and 0
        // stands for no siege.
        const int d = edge0 == 3 ? 1 : 0;
        m_siegeRole = {d + 1, (1 - d) + 1};
        m_siegeFlags = {1 - d, d, 1};
        // Levels 0 and 1 share siege type 0; from level 2 on it is type 1.
        CSiegeMapConfig::getInstance()->SetSiegeType(cityLevel > 1 ? 1 : 0);
    }
    if (deploymentMaker())
        m_fieldLayout = deploymentMaker()();
    // Without a layout the battle is set up but nobody is deployed from here.
    if (m_fieldLayout == nullptr)
        return;
    // The start record points at the layer's own tile lists instead of copying them, so those
    // lists must not be rebuilt while the layout uses them.
    TDeploymentStart start;
    start.corps[0] = m_corps[0];
    start.corps[1] = m_corps[1];
    start.edge[0] = edge0;
    start.edge[1] = edge1;
    start.siegeRole[0] = m_siegeRole[0];
    start.siegeRole[1] = m_siegeRole[1];
    start.tiles[0] = &m_deployTiles[0];
    start.tiles[1] = &m_deployTiles[1];
    start.gateWay = &gateWay;
    start.fieldBattle = m_ignoreGate;
    for (int side = 0; side < 2; ++side)
        start.specialForce[side] = m_corps[side] && m_corps[side]->m_forceKind == CCorps::kForceKindSpecial;
    m_fieldLayout->Start(this, start);
}

// Fills one plan entry per day from the battle date on. The day matters only for when the month,
// and with it the weight record, changes.
void CMapLayer::PlanWeather(int region, int month, int day, int planKind)
{
    int m = std::clamp(month, 1, 12) - 1;
    int d = std::clamp(day, 1, 30) - 1;
    for (auto& entry : m_weatherPlan) {
        const TBattleWeatherRecord* record = CBattleWeatherTable::Record(region, m + 1);
        // Stands in when the table has no record for the region and month. It must live as long as
        // w, which refers into it.
        const TBattleWeatherRecord blank;
        const auto& w = (record ? *record : blank).weight;
        int weather = 0;
        // A draw that finds no weight returns -1 and becomes weather 0. Kind 0 draws twice per
        // entry, kinds 2 and 3 once, kind 1 not at all, so an added or dropped draw shifts every
        // later result from the fixed seed.
        if (planKind == 0)
            weather = std::max(drawWeighted(w.data(), TBattleWeatherRecord::kWeatherKinds), 0);
        else if (planKind == 3)
            weather = 5;
        int wind = 0;
        if (planKind == 1)
            wind = 6;
        else
            wind = drawWeighted(w.data() + TBattleWeatherRecord::kWeatherKinds, TBattleWeatherRecord::kWinds) + 1;
        entry = {weather, wind};
        // d counts from 0, so the last day is 29. From day 30 of month 12 the next entry is day 1
        // of month 1.
        if (d + 1 < 30) {
            ++d;
        } else {
            d = 0;
            m = m == 11 ? 0 : m + 1;
        }
    }
}

// This is the registry the overlay and terrain geometries were created in, so the layer's geometry
// pointers must be set anew, as Init does, before they are used again.
void CMapLayer::ClearBattleCaches()
{
    CEffectTextureCache::getBattleMapCache()->clear();
    getBattleMapGeometries()->clear();
    m_released = 0;
}

void CMapLayer::BindPromptAndResultButtons(Node* forecast)
{
    // The HUD outlives the layer: a press finds the battle running then, if any.
    using Handler = void (CMapLayer::*)();
    // Keeps only the method pointer, never this layer, and looks the layer up at the press; with
    // no battle running the press does nothing.
    auto onCurrent = [](Handler handler) {
        return [handler](Ref*) {
            if (CMapLayer* layer = CMapLayer::GetCurrent())
                (layer->*handler)();
        };
    };
    m_endPromptNode = forecast ? forecast->getChildByTag(249) : nullptr;
    Node* choices = m_endPromptNode ? m_endPromptNode->getChildByTag(0) : nullptr;
    // The engine keeps one click callback per widget, so binding again for each battle replaces
    // the old one instead of stacking up.
    if (ui::Button* yes = choices ? dynamic_cast<ui::Button*>(choices->getChildByTag(1)) : nullptr)
        yes->addClickEventListener(onCurrent(&CMapLayer::OnChoiceButtonA));
    if (ui::Button* no = choices ? dynamic_cast<ui::Button*>(choices->getChildByTag(2)) : nullptr)
        no->addClickEventListener(onCurrent(&CMapLayer::OnChoiceButtonB));
    if (ui::Button* leave = buttonIn(forecast, 914, 903))
        leave->addClickEventListener(onCurrent(&CMapLayer::OnResultButton));
}
