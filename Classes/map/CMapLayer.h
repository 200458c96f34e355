#pragma once

// The tactical battle map: one object holding everything a fight on the tile grid consists of. It is the
// widget the battle screen shows and the task that runs the battle round by round; nearly every battle
// routine reaches it through GetCurrent. Later battle code (set-up, deployment, rounds, drawing, input) adds
// its fields and steps here; this holds the object, its lists and the queries units, skills and the AI ask.

#include "common/ITask.h"
#include "map/BattleMapCore.h"
#include "math/Mat4.h"
#include "renderer/CCCustomCommand.h"
#include "ui/UIWidget.h"
#include "weather/WeatherServices.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CWeather;
struct CNumberLabel;
struct CSkillNameLabel;

namespace cocos2d {
namespace ui {
class Button;
class ImageView;
class Layout;
class ScrollView;
class Text;
} // namespace ui
} // namespace cocos2d

// An active special skill as the layer sees it: its kind and the unit that casts it.
class CSpecialSkill {
public:
    explicit CSpecialSkill(int kind) : m_kind(kind) {}
    virtual ~CSpecialSkill() = default;
    int m_kind;
    CUnitLink m_owner;
};

// One entry of the action menu; its position is its index when added, also its button's tag.
struct CMenuEntry {
    int64_t position = 0;
    std::string text;
    int commandId = 0;
    int enabled = 0;
    int variant = 0; // 0 acts; 1 or more opens that page of the group
    int page = 0;
    int group = 0;
};

class CMapLayer : public cocos2d::ui::Widget, public ITask, public IMapLayerQueries, public IWeatherLight {
public:
    static constexpr int kWeatherPlanRounds = 360;
    static constexpr int kUnitIdPoolSize = 32;
    static constexpr int kActionKinds = 21;
    static constexpr int kSpeedButtonTag = 3;
    static constexpr const char* kSpeedPicture = "elements/a1/big_map_4.png";

    // The current layer; a new one is made and initialised when there is none. Null (and no current layer)
    // when its init fails.
    static CMapLayer* GetInstance();
    static CMapLayer* GetCurrent();
    // Deletes the current layer whatever its reference count.
    static void DestroyInstance();
    // The engine's form of making one. Nothing calls it: GetInstance makes and initialises the layer itself.
    static CMapLayer* create();

    // A process-wide flag the set-up sets and the tear-down clears.
    static bool IsBattleOpen();
    static void SetBattleOpen(bool open);
    // Whether the battle the battle-field manager opens next is online; read by init.
    static void SetOnlineBattle(bool online);

    CMapLayer();
    ~CMapLayer() override;

    bool init() override;
    void onExit() override;
    void update(float dt) override;
    int Update(float dt) override;

    // The weather of the round's plan entry: kept when it is the current kind, otherwise the current one is
    // ended and given back to the pool and one of the new kind taken from it and begun.
    void ChangeRoundWeather(int round);
    void ChangeWeather(int kind);
    void StepWeather(float dt);
    // The application went to the background (true) or came back: the weather's looping sounds stop and
    // start again.
    void PauseWeather(bool paused);
    // Draws the weather last in map space, with the battle shader tinted by the light colour.
    void draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) override;
    void setLightColour(float red, float green, float blue, float alpha) override;
    // Map pixels (y downwards) to the layer's own: until the battle camera lands, the map's origin is the
    // middle of the layer's top edge at zoom 1.
    cocos2d::Mat4 MapTransform() const;

    // Tear-down: every unit, effect, buff, rising text and the weather go back to the object pool, which then
    // deletes them; the lists are empty afterwards.
    void ReleaseBattle();

    // Lists.
    void AddUnitSprite(CMapSprite* unit); // in ascending sort-key order, after equal keys
    void AddEffectSprite(CMapEffectSprite* effect, CMapSprite* owner) override;
    void AddTileBuff(CBuffer* buff) override;
    void AddSpecialSkill(CSpecialSkill* skill);
    void AddFloatingNumber(CNumberLabel* text);
    void AddSkillText(CSkillNameLabel* text);
    void AddEquipSkillText(CSkillNameLabel* text);
    // Takes the unit out of every list and parks it in the object pool.
    void RemoveUnit(CMapSprite* unit);
    // Links the node to the unit, detaching it from any unit it pointed at.
    static void LinkWeak(CUnitLink& link, CMapSprite* unit) { link.Link(unit); }

    // The action menu.
    void ClearMenu();
    int AddMenuEntry(int commandId, int enabled, int variant, int page, int group, const char* text);
    void ShowMenuLevel(int page, int group, bool backEnabled);
    const std::vector<CMenuEntry>& MenuEntries() const { return m_menuEntries; }

    // Commands of the battle screen.
    void ToggleBattleSpeed();
    // Takes the appoint buff off every eligible side-0 unit when one carries it, else gives it to all.
    void ToggleAppointBuffs();
    static bool IsAppointEligible(int armyType);

    // Queries (those of IMapLayerQueries are declared there).
    CTileManager* GetTileManager() const { return m_tileManager; }
    void SetTileManager(CTileManager* tiles); // owned from here on
    int GetBattleSpeed() const override { return m_battleSpeed; }
    void GetRoundWeather(int round, int& kind, int& wind) const override;
    void SetRoundWeather(int round, int kind, int wind);
    int TakeUnitId(int side) override;
    void ResetUnitIdPools(int firstId);
    void CollectAllTiles(std::vector<CMapTile*>& out) const;
    void CollectOpponents(int side, std::vector<CMapSprite*>& out) const override;
    CMapSprite* PickRandomUnit(int side) const override;
    CMapSprite* FindUnitById(int id) const override;
    CMapSprite* FindUnitByGeneral(int generalId) const override;
    CMapSprite* FindPlayerCommander() const;
    CMapSprite* FindReadyUnit(int side) const;
    CMapSprite* FindOpponentUnit(const CMapSprite* unit) const;
    CMapSprite* FindNearestUnit(const CMapSprite* unit, const std::vector<CMapSprite*>& list) const override;
    void SumSideSoldiers(int& side0, int& side1) const;
    bool IsOutnumbered(const CMapSprite* unit) const;
    bool CanUseTactics(const CMapSprite* unit) const override;
    bool IsGateClear() const;
    const std::vector<CMapSprite*>& GetNeutralUnits() const { return m_neutralUnits; }
    void RefreshFightingUnits();
    static int MoraleWaveCount(int onMap, int listed);

    // IMapLayerQueries for the grid and the formulas.
    int CurrentWeather() const override { return m_todayWeather; }
    int SiegeRole(int side) const override;
    const std::vector<CMapSprite*>& UnitSprites() const override { return m_unitSprites; }
    bool HasBackground() const override { return m_hasBackground; }
    void SetHasBackground(bool value) override { m_hasBackground = value; }
    CMapTile* GateTile() const override { return m_gateTile; }
    bool IsSurrounded() const override { return m_surrounded != 0; }
    CMapSprite* SelectedUnit() const override { return m_selectedUnit.Get(); }
    bool IsOnlineBattle() const override { return m_online; }
    float SettingFactor(int kind, int forPlayer) const override;
    bool SideHasArmyType45(int side) const override;
    int RemovedUnderSkill75(int side) const override;
    bool SideEdgeDeployed(int side) const override;
    bool HasNoAllyNear(const CMapSprite* unit) const override;
    int SpecialBattle(int entry) const override;
    CTileManager* Tiles() const override { return m_tileManager; }

    void SelectUnit(CMapSprite* unit) { m_selectedUnit.Link(unit); }

    // Widgets bound by init (null before).
    cocos2d::Node* MenuPanel() const { return m_menuPanel; }
    cocos2d::ui::Button* SpeedButton() const { return m_speedButton; }
    cocos2d::Node* AppointIndicator() const { return m_appointIndicator; }

    // Fields in the order the battle code knows them; the ones later code fills are kept with it.
    std::array<int, 6> m_specialBattle{};
    std::array<int, 3> m_cameraKeys{};
    int m_freeNextAction = 0;
    int m_freeNextActionBySkill = 0;
    int m_musicList = -1;
    int m_musicVariant = -1;
    cocos2d::Node* m_appointIndicator = nullptr;
    std::vector<CMenuEntry> m_menuEntries;
    int m_menuPage = 0;
    int m_menuGroup = 0;
    cocos2d::Node* m_menuPanel = nullptr;
    cocos2d::ui::Layout* m_menuLayoutHolder = nullptr;
    cocos2d::ui::ScrollView* m_menuLayout = nullptr;
    int m_battleResult = 0;
    cocos2d::ui::Button* m_endPhaseButton = nullptr;
    int m_linkMoveMode = 0;
    float m_onlineCountdown = 0.0f;
    std::array<int, 6> m_keyFlags{};
    std::vector<CMapSprite*> m_unitSprites;
    CMapSprite* m_playerLeaderUnit = nullptr;
    int m_deployedSoldiers = 0;
    int m_listedSoldiers = 0;
    CUnitLink m_selectedUnit;
    int m_phaseEndRequested = 0;
    CMapTile* m_actionTile = nullptr;
    CMapTile* m_cursorTile = nullptr;
    std::vector<CNumberLabel*> m_floatingNumbers;
    std::vector<CSkillNameLabel*> m_skillTexts;
    std::vector<CSkillNameLabel*> m_equipSkillTexts;
    std::vector<CMapEffectSprite*> m_effectSprites;
    std::vector<int> m_tileFireEffectIds;
    std::vector<CBuffer*> m_tileBuffs;
    std::array<std::vector<CMapTile*>, kActionKinds> m_actionTargets;
    std::array<std::vector<CMapSprite*>, 2> m_sideUnits;
    int m_deploySide = kSideNone;
    std::array<int, 2> m_fallenSkill75Count{};
    std::vector<CMapSprite*> m_neutralUnits;
    std::array<std::array<int, 2>, kWeatherPlanRounds> m_weatherPlan{};
    int m_todayWeather = 0;
    int m_todayWind = 1;
    CWeather* m_weather = nullptr;
    std::array<float, 4> m_lightColour{1, 1, 1, 1};
    std::array<int, 8> m_hudValues{1206, 75, 1283, 1, 1243, 161, 1270, 127};
    int m_hudToggle = 1;
    int m_promptAnswer = 0;
    std::array<int, 3> m_endFlags{};
    std::array<int, 2> m_roleSides{kSideNone, kSideNone};
    int m_battleSpeed = 1;
    int m_openingPending = 1;
    int m_attackInProgress = 0;
    std::array<int, 3> m_siegeFlags{};
    int m_ignoreGate = 0;
    std::array<int, 2> m_siegeRole{};
    int m_menuModalOpen = 0;
    int m_endRequested = 0;
    CMapTile* m_gateTile = nullptr;
    std::array<int, 2> m_deployEdge{};
    int m_deployDone = 0;
    CMapSprite* m_focusUnit = nullptr;
    int m_bannerSide = kSideNone;
    CMapSprite* m_skillCaster = nullptr;
    int m_resultSide = -1;
    std::array<std::array<int, 2>, 3> m_siegeWeaponCount{};
    int m_surrounded = 0;
    std::vector<CSpecialSkill*> m_specialSkills;
    int m_skillTargetsFound = 0;
    int m_delayActive = 0;
    int64_t m_delayStart = 0;

private:
    void DrawWeather(const cocos2d::Mat4& transform);
    void BindHudNodes();
    void ShowAppointIndicator(bool shown);

    CTileManager* m_tileManager = nullptr;
    bool m_hasBackground = false;
    bool m_online = false;
    cocos2d::Node* m_battleStateText = nullptr;
    cocos2d::Node* m_dateText = nullptr;
    cocos2d::ui::Button* m_speedButton = nullptr;
    cocos2d::ui::ImageView* m_speedPicture = nullptr;
    std::array<std::array<int, kUnitIdPoolSize>, 2> m_unitIdPools{};
    cocos2d::CustomCommand m_weatherCommand;
};
