#pragma once

// The tactical battle map: one object holding everything a fight on the tile grid consists of. It is the
// widget the battle screen shows and the task that runs the battle round by round; nearly every battle
// routine reaches it through GetCurrent. Later battle code (set-up, deployment, rounds, drawing, input) adds
// its fields and steps here; this holds the object, its lists and the queries units, skills and the AI ask.

#include "common/ITask.h"
#include "map/BattleCamera.h"
#include "map/BattleMapCore.h"
#include "map/BattleOnlineOps.h"
#include "map/BattleRoundWords.h"
#include "map/CAttackFollowUps.h"
#include "map/CPlacePreview.h"
#include "map/IBattleLayer.h"
#include "map/skills/CSpecialSkill.h"
#include "math/Mat4.h"
#include "renderer/CCCustomCommand.h"
#include "ui/UIWidget.h"
#include "weather/WeatherServices.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CBattleMap;
class CCity;
class CEffectShader;
class CEffectMaterial;
class CMapBackground;
class CScreenFollowAction;
class CCombatStatistics;
class CCorps;
class CEffectGeometry;
class CEffectTexture;
class CMapItemList;
class CWeapon;
class CWeaponMember;
struct battleArmy;
class CWeather;
class IBattleDeployment;
class CFloatingNumber;
class CSkillNameText;
struct CTalkBubble;

namespace cocos2d {
class EventListenerKeyboard;
class EventListenerMouse;
class EventListenerTouchAllAtOnce;
class Touch;
namespace ui {
class Button;
class ImageView;
class Layout;
class ScrollView;
class Text;
} // namespace ui
} // namespace cocos2d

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

class CMapLayer : public cocos2d::ui::Widget, public ITask, public IBattleLayer, public IWeatherLight {
public:
    static constexpr int kUnitIdPoolSize = 32;
    static constexpr int kActionKinds = 21;
    static constexpr int kSpeedButtonTag = 3;
    static constexpr const char* kSpeedPicture = "elements/a1/big_map_4.png";
    static constexpr const char* kSpeedPictureFast = "elements/a1/big_map_4_1.png";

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
    // The campaign date (month 1..12, day 1..30) the next set-up starts its weather plan and date text from.
    static void SetBattleDate(int month, int day);

    CMapLayer();
    ~CMapLayer() override;

    bool init() override;
    void onExit() override;
    void update(float dt) override;
    int Update(float dt) override;

    // ---- set-up (CMapLayerSetup.cpp)
    // Turns the empty layer into a battle ready to deploy. A map that does not load, or offers no deployment
    // tile of group edge0, leaves the set-up failed: the update then reports 3 once through the end callback.
    void Init(const std::string& mapName, CCorps* corps0, int edge0, CCorps* corps1, int edge1, int defence,
              int weatherRegion, int fieldBattle, int cityLevel, CCity* city, CCombatStatistics* statistics);
    bool SetupFailed() const { return m_setupFailed != 0; }
    // The file set-up loads: a numbered siege map "<base><level>.sgm", else the name itself.
    static std::string ComposeMapFileName(const std::string& mapName, int fieldBattle, int cityLevel, int cityId);
    // Extra cities have no siege furniture and count as field battles.
    static bool IsExtraCity(int cityId) { return cityId >= 108 && cityId <= 130; }
    // The 360-day plan of weather and wind from the region's monthly weights, from month and day (1-based).
    // Plan kind 0 draws both, 1 (activity map) plans fine and wind 6, 2 fine with drawn winds, 3 snow with
    // drawn winds. Every draw goes through the game generator.
    void PlanWeather(int region, int month, int day, int planKind);
    // The hook after the corps are set up and for the battle AI; it does nothing.
    static void NotifyUnit(CMapLayer* layer, CMapSprite* unit, int flag);
    // Puts a unit on tile (column, row), keyed by its id, commanders' units after all others.
    void AddUnitSprite(CMapSprite* unit, int column, int row) override;
    void ClearBattleCaches();
    std::function<void(int)> m_endCallback;

    // ---- removal and end (CMapLayerEnd.cpp)
    void RequestPhaseEnd();
    // The screen's battle-state line: 71478 while the battle runs (flag non-zero), else 71479.
    void ShowBattleStateText(int flag);
    // The campaign date the battle is fought on, as the screen shows it.
    static std::string BattleDateText();
    // Index 0..5 of the result table; the picture and text also go to the screen's result panel.
    void ShowBattleResult(int index);
    static const char* ResultCauseText(int resultSide);
    // The retreat query's answer: 1 retreats.
    void ConfirmRetreat(int answer);
    // 500 experience and 200 prestige to the main and vice general of every unit of the side; 3 nobody.
    void RewardSide(int side);
    void ReleaseTileBuffs();
    void RemoveNeutralUnits();
    bool IsDecisiveLoss() const;
    int FindBannerSide();
    // The first general's own unit (category 5) of the general leaves the map; nothing without one.
    void RemoveGeneralCompanion(int generalId) override;
    // Takes the skills of the id off that unit (its shown number and label go): each is deactivated, deleted
    // and left out of the list at once. Only that unit's: unit numbers repeat.
    void RemoveUnitSkill(int id, const CMapSprite* unit) override;
    CSpecialSkill* CastUnitSkill(CMapSprite& unit) override;
    // The unit's base values were rebuilt: every skill of the list applies its held change to it again.
    void ReapplySkillModifiers(CMapSprite* unit) override;
    // The battle's end: every skill is deactivated and deleted.
    void ClearSkills();
    // Non-zero holds the battle while the campaign plays its part of a battle day; zero hands the day back.
    void SetBattleDayState(int hold);
    CMapSprite* FindArmyType42Unit() const;
    // Each element in turn with chance 1 / (elements left), through the game generator; null when none is
    // taken. The list is emptied in every case.
    static CMapTile* PickRandomTileAndFree(std::vector<CMapTile*>& tiles);
    int m_endPromptArmed = 0;
    cocos2d::Node* m_endPromptNode = nullptr; // the end-of-phase prompt; m_promptAnswer holds its answer

    // ---- weather
    // The weather of the round's plan entry: kept when it is the current kind, otherwise the current one is
    // ended and given back to the pool and one of the new kind taken from it and begun.
    void ChangeRoundWeather(int round);
    void ChangeWeather(int kind);
    void StepWeather(float dt);
    // The application went to the background (true) or came back: the weather's looping sounds stop and
    // start again.
    void PauseWeather(bool paused);
    // Queues the one command that draws the whole map (DrawBattleMap).
    void draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) override;
    void setLightColour(float red, float green, float blue, float alpha) override;
    // The map's projection from the camera: map pixels, y downwards on the screen.
    static cocos2d::Mat4 MapProjection();

    // ---- the frame's step and the player's input (CMapLayerFrame.cpp, CMapLayerInput.cpp)
    static constexpr float kMaxFrameStep = 0.1f;
    static constexpr float kCameraKeyStep = 20.0f;
    static constexpr float kTapInches = 0.04375f;
    // Key flags, in the order of m_keyFlags.
    enum { kKeyLeft, kKeyRight, kKeyUp, kKeyDown, kKeyZoomIn, kKeyZoomOut };
    void OnKeyPressed(int keyCode);
    void OnKeyReleased(int keyCode);
    // Touch points in the engine's coordinates (y from the bottom).
    void OnTouchesBegan(const std::vector<TMapPoint>& touches);
    void OnTouchesMoved(const std::vector<TMapPoint>& touches);
    void OnTouchesEnded(const std::vector<TMapPoint>& touches);
    void OnTouchesCancelled();
    // One touch: phase 0 began, 1 moved, 2 ended; start is where the touch began.
    void OnTouch(TMapPoint at, TMapPoint start, int phase);
    void OnRightMouseDown();
    // The pointer rests at a screen point (y downwards): the tile under it is highlighted and described.
    void OnMouseMove(float screenX, float screenY);
    // The wheel's vertical amount at a pointer in the engine's coordinates.
    void OnMouseScroll(float amount, TMapPoint pointer);
    // Centres the view on the player's commander (the first side-0 unit without one on the map).
    void CenterOnCommander();
    static float PixelsToInches(float pixels);
    // Whether the local player may act now: always offline, online only on his turn.
    bool MayAct() const { return !m_online || m_onlineOwnTurn != 0; }
    // The camera moved: the minimap follows.
    void CameraMoved();

    // ---- the command menu (CMapLayerMenu.cpp)
    static constexpr float kMenuButtonWidth = 310.0f;
    static constexpr float kMenuButtonHeight = 103.0f;
    static constexpr float kMenuButtonGap = 20.0f;
    static float MenuInnerHeight(int entries);
    void OnMenuEntryClicked(int position);
    void OnMenuBack();
    int SetMenuListOpen(int value);
    // Tomorrow's weather becomes the kind, once a day.
    void ApplyWeatherStrategy(int kind);
    void ToggleHudSwitch();

    // ---- drawing (CMapLayerDraw.cpp)
    // The whole map in its fixed order, then the screen pass; run by the renderer.
    void DrawBattleMap(const cocos2d::Mat4& transform, uint32_t flags);
    // Shown flags of the overlay geometries.
    struct TOverlayFlags {
        bool path = false;
        bool moveRange = false;
        bool extended = false; // the second colour of action kind 11
        bool water = false;
        bool waterBuff = false;
    };
    TOverlayFlags m_overlayShown;
    CMapTile* m_hoverTile = nullptr;
    CMapTile* m_targetTile = nullptr;
    CMapSprite* m_targetUnit = nullptr;
    CMapBackground* m_background = nullptr;
    CEffectMaterial* m_mapMaterial = nullptr;
    CEffectTexture* m_overlayTexture = nullptr;
    CScreenFollowAction* m_screenFollow = nullptr;
    // Called with each step's name as the map is drawn (tests follow the order through it).
    std::function<void(const char*)> m_drawTrace;
    TMapPoint m_lastMouse;
    TMapPoint m_pressPosition;
    TMapPoint m_pressStart;
    int m_dragging = 0;
    int m_pinching = 0;
    float m_pinchBase = 0.0f;
    float m_pinchLast = 0.0f;
    int m_onlineOwnTurn = 0;

    // ---- deployment and field units (CMapLayerDeploy.cpp, CMapLayerFieldUnits.cpp)
    // Puts a corps along its side's edge (the player's camp's corps is side 0). A unit that finds no free
    // candidate is parked in the object pool and reported; the number of such units.
    int DeployCorps(CCorps* corps);
    void DeploySide(CCorps* corps, int edge, int side);
    void ClearDeployment(int side);
    // Whether the tile is a deployment candidate: there, no unit, no buff, not blocked, not kind 7.
    static bool IsDeployCandidate(const CMapTile* tile);
    void CallWeapon(CMapSprite* unit, CMapTile* tile);
    CMapTile* FindWeaponTile(CMapSprite* unit, const std::vector<CMapTile*>& list, CMapTile*& out);
    CMapTile* FindFreeTileAround(const CMapSprite* unit);
    CMapTile* FindCatapultAnchor(const CMapSprite* unit, const std::vector<CMapTile*>& list, CMapTile*& out);
    CMapSprite* CreateFieldUnit(CMapTile* tile, int soldiers, int armyType);
    // The passive texts of the defender's troop type when it is attacked (CMapLayerSkillTexts.cpp); mode -1
    // asks the attacker's current action, 0 shows the guard text whatever it is.
    void ShowDefenceSkillText(const CMapSprite* defender, const CMapSprite* attacker);
    void ShowGuardSkillText(const CMapSprite* attacker, const CMapSprite* defender, int mode);
    // Floats a skill text over the unit.
    void ShowUnitSkillText(const CMapSprite* unit, int textId) override;
    // Replaces the unit by its army's foot unit on the same tile and points the reference at it.
    void DismountUnit(CMapSprite*& unit);
    CBuffer* CreateTileBuff(CMapTile* tile, int value, int kind) override;
    CBuffer* CreateTrap(int value, CMapTile* tile, CMapSprite* owner);
    // A trap of the kind owned by the unit's side on the tile (the deployment's traps).
    CBuffer* LayTrapForUnit(CMapSprite* unit, CMapTile* tile, int kind);
    // Takes the tile buff off its tile and the layer's list and parks it in the object pool.
    void ReleaseTileBuff(CBuffer* buff);
    // Frees the tile of every placed unit that is not a machine and takes those units off the list.
    void LiftUnitsOffTiles();
    CMapTile* ChooseSiegeTarget(const CMapTile* tile, int side, const std::vector<CMapTile*>& list) const;
    CMapTile* FindLinkedTileState(const CMapTile* tile, int& state) const;
    CMapTile* FindNearestSiegeLink(const CMapTile* tile) const;
    void CollectLinkPairs(std::vector<CMapTile*>& kind6, std::vector<CMapTile*>& kind4) const;
    static void RemoveIsolatedTiles(std::vector<CMapTile*>& list, const CTileManager* tiles);
    // A corps member made from an army set-up record, kept for the round events to field.
    void AddReinforcement(const battleArmy& record);
    // A member the layer made and keeps until the tear-down (barricades, carts, called weapons).
    CWeaponMember* MakeWeaponMember(int soldiers, int armyType, const CCorps* corps) override;
    std::vector<std::unique_ptr<CCorpsMember>> m_reinforcements;
    std::array<int, 2> m_sideDeployed{};
    CPlacePreview m_placePreview;

    // ---- the rounds (CMapLayerRounds.cpp, CMapLayerRoundEnd.cpp, CMapLayerDayStart.cpp, CMapLayerRoundEvents.cpp)
    // One step of the round machine: 0 while it waits, 1 at a phase boundary, 3 when the round is over (or the
    // next one is held).
    int UpdateBattleRound(float dt);
    // The upkeep of a new battle day; nothing but stopping the campaign's auto-continue while deploying.
    void BeginBattleDay(int day);
    // The assault's damage factor from the unit's item sets: set 6's first value from two pieces of set 6, 47
    // or 48.
    static double AssaultSetDamage(const CMapSprite& unit);
    // Removes the first defeated unit until none is left.
    void RemoveDefeatedUnits() override;
    bool IsBattleRunning() const { return m_endRequested == 0; }
    // Shows the appointment indicator while an orderable side-0 unit carries the appoint buff.
    void RefreshAppointIndicator();
    // One arrival of reinforcements of a kind 0..4 (EReinforcementKind); other kinds do nothing.
    void SpawnReinforcements(int kind);
    // The day's strike of a unit with an area-attack skill.
    void UnitAreaAttack(CMapSprite* unit);
    // Every unit's morale at most 100.
    void CapMorale();
    // The layer's caption writer for the battle's illustrations (72 after deployment, 54 for a fall, 47 for an
    // escape); the illustration's end removes it.
    void InstallIllustrationWriter();
    // The date text of the battle screen.
    cocos2d::Node* DateText() const { return m_dateText; }
    TBattleRoundWords m_roundWords;
    // The members behind the reinforcements on the field: the next arrival's read must not free them.
    std::vector<std::unique_ptr<CCorpsMember>> m_fieldedMembers;
    int m_bannerWinner = kSideNone; // the side that takes the victory when the camp banner falls

    // ---- music (CMapLayerMusic.cpp)
    // Chooses the battle track by the balance of soldiers and plays it when the choice changed.
    void UpdateBattleMusic();
    // Shows (non-zero) or hides the day panel and restarts the battle track.
    void ShowDayPanel(int show);
    // The battlefield's music word the campaign sets before each battle: 0 the variant tracks 0..7, any other
    // the plain tracks 8..11 (unless a camp banner stands on the map).
    static void SetBattlefieldMusicWord(int word);
    static int BattlefieldMusicWord();
    // The track's bucket 0..3 of the soldiers of the two sides.
    static int MusicBucket(int soldiers0, int soldiers1);

    // ---- panels, log and bubbles (CMapLayerPanels.cpp)
    // The information panel's figures, the tile description and the troop panels of the tile; nothing
    // before the battle screen has opened its panels.
    void RefreshInfoPanel();
    void ShowTilePanels(const CMapTile* tile);
    // The talk bubbles the layer shows: moved every frame, given back when they expire.
    void StepTalkBubbles(float dt);
    void ReleaseTalkBubbles();
    std::vector<CTalkBubble*> m_floatingLabels;

    // ---- tear-down
    // Empties the layer: every list, the overlays, the tile manager, the caches and the pool; callable again.
    void ReleaseBattle();

    // Lists.
    void AddUnitSprite(CMapSprite* unit); // in ascending sort-key order, after equal keys
    void AddEffectSprite(CMapEffectSprite* effect, CMapSprite* owner) override;
    void AddTileBuff(CBuffer* buff) override;
    void AddSpecialSkill(CSpecialSkill* skill) override;
    void AddFloatingNumber(CFloatingNumber* text) override;
    void AddSkillText(CSkillNameText* text) override;
    void AddEquipSkillText(CSkillNameText* text) override;
    // Takes a fallen unit, the units of its group when it leads one, and its general's own unit off the map,
    // recording what decides the end of the battle.
    void RemoveUnit(CMapSprite* unit) override;
    // The unit leaves the battle at once, not as a fallen one: nothing is recorded of it (summoned troops
    // called away before a new call).
    void WithdrawUnit(CMapSprite* unit) override;
    // A unit an event or a skill wiped out: the tally the computer side's morale wave takes grows by one (a
    // unit carrying the mark of skill 131 sets it to that skill's value), then the unit leaves the map.
    void RemoveWipedOutUnit(CMapSprite* unit) override;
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
    CTileManager* GetTileManager() const override { return m_tileManager; }
    void SetTileManager(CTileManager* tiles); // owned from here on
    int GetBattleSpeed() const override { return m_battleSpeed; }
    void GetRoundWeather(int round, int& kind, int& wind) const override;
    void SetRoundWeather(int round, int kind, int wind);
    int TakeUnitId(int side) override;
    // Mode 0 or 1: side 0 numbers from 1000, side 1 from 2000; other modes the other way round. A side that
    // fields more units than a pool holds goes on with the same numbering.
    void ResetUnitIdPools(int mode);
    void CollectAllTiles(std::vector<CMapTile*>& out) const override;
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
    bool SideReinforced(int side) const override;
    bool HasNoAllyNear(const CMapSprite* unit) const override;
    int SpecialBattle(int entry) const override;
    CTileManager* Tiles() const override { return m_tileManager; }
    int CurrentRound() const override { return m_round; }
    bool IsDeploymentOpen() const override { return m_fieldLayout != nullptr; }
    void ReleaseCalledMachine(int armyType, int side) override;

    // IBattleLayer for the units, their skills and buffs and the effects.
    const std::vector<CSpecialSkill*>& SpecialSkills() const override { return m_specialSkills; }
    const std::vector<CMapTile*>& ActionTargets(int kind) const override
    {
        return m_actionTargets[static_cast<std::size_t>(kind)];
    }
    CMapEffectSprite* MapEffect() const override { return m_mapEffect; }
    CMapTile*& ActionTile() override { return m_actionTile; }
    int& BurningTiles() override { return m_burningTiles; }
    std::vector<int>& TileFireEffectIds() override { return m_tileFireEffectIds; }
    void MapScreenOrigin(float& x, float& y) const override
    {
        const cocos2d::Vec2 origin = convertToWorldSpace(cocos2d::Vec2::ZERO);
        x = origin.x;
        y = origin.y;
    }
    CMapTile* MachineTile() const override { return m_machineTile; }
    CMapTile* ChosenDestination() const override { return m_chosenDestination; }
    CCombatStatistics* Statistics() const override { return m_statistics; }
    std::unique_ptr<IRoundAction> MakeMoveAction(CMapSprite* unit, CMapTile* tile, int mode) override;
    int StepRoundAction(IRoundAction& action, float dt) override { return action.Step(this, dt); }
    int IgnoreGate() const override { return m_ignoreGate; }
    int SecondPhase() const override { return m_secondPhase; }
    int TodayWind() const override { return m_todayWind; }
    void MarkTacticLanded() override
    {
        if (m_tacticCounter <= 0)
            m_tacticCounter = 1;
    }
    void SetConditionValue(int value) override { m_conditionValue = value; }
    int& FreeNextAction() override { return m_freeNextAction; }
    int& FreeNextActionBySkill() override { return m_freeNextActionBySkill; }
    std::array<int, 2>& FallenSkill75Count() override { return m_fallenSkill75Count; }
    TBattleRoundWords& RoundWords() override { return m_roundWords; }
    void PlanWeatherKind(int entry, int kind) override { m_weatherPlan[static_cast<std::size_t>(entry)][0] = kind; }

    // ---- the buffs' round calls (CMapLayerBuffs.cpp), made by the round machine through the rounds' buff hooks
    // (by default the buffs' own): the begin of every listed buff still active, in list order.
    void BuffsRoundBegin();
    // The end of every buff listed when it starts, in list order.
    void BuffsRoundEnd();

    void SetSelectedUnit(CMapSprite* unit) { m_selectedUnit.Link(unit); }

    // ---- selection, ranges and the action menu (CMapLayerSelect.cpp, CMapLayerActionMenu.cpp)
    // The tiles the unit can reach into m_reachTiles, m_surrounded and the selection's highlights.
    void SelectUnit(CMapSprite* unit) override;
    // The tiles within the unit's range of the start tile, after the range rules.
    void CollectMoveRange(CMapTile* start, const CMapSprite* unit, std::vector<CMapTile*>& out, bool save) override;
    // The range of a four-tile catapult into m_moveRange (clears m_linkMoveMode), and of four given tiles with
    // a range of 7.
    void CollectCatapultRange(const CMapSprite* unit);
    void CollectBlockRange(const std::vector<CMapTile*>& tiles, std::vector<CMapTile*>& out);
    // Appends (tile, target, kind) for every valid target of the action from the tile.
    struct TAttackOption {
        CMapTile* tile = nullptr;
        CMapTile* target = nullptr;
        int kind = 0;
    };
    void CollectAttackOptions(CMapSprite* unit, int kind, CMapTile* tile, std::vector<TAttackOption>& out);
    // The same for each kind in turn, from one range of the tile; m_skillTargetsFound tells of the last kind.
    // The range is saved (CTileManager::SaveRange) only when asked: a caller asking from many tiles in turn
    // saves the last.
    void CollectAttackOptions(CMapSprite* unit, std::span<const int> kinds, CMapTile* tile,
                              std::vector<TAttackOption>& out, bool saveRange);
    void ShowAllActionTargets();
    void ShowPath(const CMapSprite* unit, const CMapTile* tile);
    // The tile under a screen point, with the hover highlight; null off the map.
    CMapTile* PickTile(float x, float y);
    // The tile a move to the tile really uses (a wall top is climbed from its foot), or null when it cannot be
    // reached; sets m_linkMoveMode.
    CMapTile* ResolveMoveTarget(const CMapSprite* unit, CMapTile* tile);
    void BuildActionMenu();
    // After a move only moving is offered.
    void ResetActionMenu();
    void ShowActionTargets(int kind);
    // Draws m_moveRange with the range cell; m_rangeShown tells whether anything was drawn.
    void DrawMoveRange();
    // The unit's attack class on the tile: 4 on water, else its category.
    static int AttackClassOn(const CMapSprite& unit, const CMapTile* tile);
    // The two attack kinds of the unit's attack class (both -1 for classes 0 and 5).
    static void AttackKinds(const CMapSprite& unit, const CMapTile* tile, int& first, int& second);
    // The tactic kinds 7..17 the unit's generals make available, in order.
    static std::vector<int> TacticKinds(const CMapSprite& unit);
    // Called weapons of types 38, 40 and 39, per side, at most 4 each.
    void CountCalledWeapon(const CMapSprite& unit) override;
    void UncountCalledWeapon(int side, int weaponType);
    bool CanCallWeapon(const CMapSprite& unit) const;
    std::vector<CMapTile*> m_reachTiles;
    std::vector<CMapTile*> m_moveRange;
    int m_rangeShown = 0;
    int m_kind6Shown = 0;
    int m_pathShown = 0;
    int m_burningShown = 0;
    int m_currentKind = 0; // the action kind the acting unit performs (40: kind 11 aimed from water)

    // ---- online operations (CMapLayerOnline.cpp)
    // Sends the operation with the game clock's milliseconds as its seed, which the local machine plays too.
    void SendBattleOperation(int unitId, int startColumn, int startRow, int moveColumn, int moveRow, int targetColumn,
                             int targetRow, int command);
    void SendLeaveRoom();
    // The end-of-phase prompt's two buttons (end the phase; go on) and the result panel's button (leave the
    // battle), bound to the HUD's buttons at set-up.
    void OnChoiceButtonA();
    void OnChoiceButtonB();
    void OnResultButton();
    void BindPromptAndResultButtons(cocos2d::Node* forecast);
    // A push of the match server; a malformed one is dropped with a log line.
    void OnBattleServerMessage(int code, const std::string& json);
    // Makes the head record's seed the current one and drops it.
    void PopOnlineOp();
    // Applies a queued turn or end-of-round record at the head: the turn flag, the selection, the button.
    bool ApplyOnlineTurnRecord();
    bool IsOnline() const { return m_online; }
    void SetOnline(bool online);
    COnlineOpQueue m_onlineOps;
    int m_onlinePeerSide = kSideSecond; // the side the other machine's player commands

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
    // How the pending move enters a linked tile (ResolveMoveTarget): 1 toward a wall top by its ladder foot, 2 up
    // the ladder the unit stands at, 3 onto a gate tile; 0 an ordinary move. The move action reads it.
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
    std::vector<CFloatingNumber*> m_floatingNumbers;
    std::vector<CSkillNameText*> m_skillTexts;
    std::vector<CSkillNameText*> m_equipSkillTexts;
    std::vector<CMapEffectSprite*> m_effectSprites;
    std::vector<int> m_tileFireEffectIds;
    int m_burningTiles = 0; // tiles a fire burns on; sound 33 plays while any does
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
    int m_hudToggle = 1; // the HUD's grid switch: 1 shows the tile grid in every mode but deployment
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
    void eraseFirstSkill(const CSpecialSkill* skill);
    int m_skillTargetsFound = 0;
    int m_delayActive = 0;
    int64_t m_delayStart = 0;

    // Set-up and end words.
    std::string m_mapName;     // written only for a map with a background
    std::string m_mapFileName; // the file set-up loads
    int m_siegeWeaponAi = 1;
    std::array<CCorps*, 2> m_corps{};
    CCombatStatistics* m_statistics = nullptr;
    CCity* m_city = nullptr;
    int m_randomEventRound = 0;
    int m_strategyFlag = 0;
    int m_setupFailed = 0;
    int m_failureReported = 0;
    int m_released = 0;
    std::array<int, 2> m_commanderFallen{};
    int m_bannerFallen = 0;
    int m_unitFallen = 0;
    int m_lastFallenSide = kSideNone;
    std::array<int, 2> m_fallenCount{};
    int m_type55Removed = 0;
    std::string m_titleText;
    int m_skill131Value = 0;
    std::vector<CMapSprite*> m_activityFallen;
    int m_activityStage = 0;
    int m_round = 0;
    int m_unit9597Soldiers = 0;
    CMapEffectSprite* m_mapEffect = nullptr;
    std::string m_resultPicture;
    std::string m_resultText;
    cocos2d::EventListenerKeyboard* m_keyListener = nullptr;
    cocos2d::EventListenerMouse* m_mouseListener = nullptr;
    cocos2d::EventListenerTouchAllAtOnce* m_touchListener = nullptr;
    CEffectGeometry* m_geoHover = nullptr;
    std::array<CEffectGeometry*, 5> m_geoExtra{};
    CEffectGeometry* m_geoReachable = nullptr;
    CEffectGeometry* m_geoPath = nullptr;
    CEffectGeometry* m_geoExtended = nullptr;
    CEffectGeometry* m_geoMoveRange = nullptr;
    CEffectGeometry* m_geoGrid = nullptr;
    CEffectGeometry* m_geoGrid2 = nullptr;
    CEffectGeometry* m_geoGrid3 = nullptr;
    CEffectGeometry* m_geoSelf = nullptr;
    std::map<const CEffectTexture*, CEffectGeometry*> m_tileTextureGroups;
    std::array<std::vector<CMapTile*>, 2> m_deployTiles;
    IBattleDeployment* m_fieldLayout = nullptr;
    CMapItemList* m_mapObjects = nullptr;
    std::vector<std::unique_ptr<CWeaponMember>> m_pieceMembers;

    // What the units' moves and actions read and set on the layer.
    int m_secondPhase = 0;           // the second phase of a scripted battle
    int m_moveBusy = 0;              // a move or a raid is under way
    int m_tacticCounter = 0;         // raised by a weather tactic that landed
    int m_scriptedFlags[2] = {0, 0}; // the scripted battles' flags that keep ambushes off
    CMapTile* m_chosenDestination = nullptr; // where the acting unit was sent (a kind-9 action there aims at it)
    CMapTile* m_machineTile = nullptr;       // where a called machine is put
    // What the follow-ups of an attack read: the condition value special skills set (0, 1, 4, 6, 11), and the
    // flag that lets units with the forced-join bonus join the next joint attack.
    int m_conditionValue = 0;
    int m_forcedJoin = 0;
    int m_actionInProgress = 0;     // set by every step of an attack or a spell action
    int m_followUpAttack = 0;       // set while a chained free attack runs: no illustration, no duel
    CFollowUpSlots m_followUpSlots; // the battle's follow-ups of the attack under way

private:
    void StepDeployment(float dt);
    void StepBattle(float dt);
    // pooled: during the battle ended buffs and effects go back to the pool; while deploying they are deleted.
    void StepUnitsAndEffects(float dt, bool pooled);
    // Rises the floating numbers and names; those that answer false go back to the pool.
    void StepFloatingTexts(float dt);
    void DrawFloatingTexts(CEffectShader* shader);
    // Drawing steps (CMapLayerDraw.cpp).
    void DrawGround(CEffectShader* shader);
    void DrawOverlays(CEffectShader* shader, int mode);
    void DrawUnits(CEffectShader* shader);
    void DrawScreenPass(CEffectShader* shader);
    void DrawOverlay(CEffectShader* shader, const CEffectGeometry* geometry, const char* name);
    void TraceDraw(const char* step) const;
    void BindHudNodes();
    // Set-up steps.
    void ResetSetupWords();
    void WireInput();
    void CreateOverlayGeometries();
    void BuildTerrainGeometries();
    void BuildGridOverlay();
    void CollectDeployTiles(int edge0, int edge1);
    void AddTerrainBuffs();
    void PlaceFixedPieces(int defence, std::vector<CMapTile*>& gateWay);
    void PlaceGate(int defence);
    CMapSprite* PlaceSiegePiece(CWeapon* piece, int soldiers, int armyType, CMapTile* tile, CMapTile* second);
    CCorps* DefenderCorps() const;
    int DefenderSide() const;
    void StartDeployment(int edge0, int edge1, int cityLevel, std::vector<CMapTile*>& gateWay);
    void FailSetup(const char* why);
    void BuildBackground();
    void StartView();
    void OpenPanels();
    // Menu steps.
    void RunUnitCommand(int command);
    void OpenMenuList(int command);
    void RunOptionCommand(int command);
    void ReleaseGeometries();
    // The drawing's and the input's own parts: background, minimap, controller, pointer hold, material.
    void ReleaseView();
    // Removal steps.
    void TakeOffMap(CMapSprite* unit, int quiet = 1);
    void RecordFallen(CMapSprite* unit);
    void RemoveCompanionOf(int generalId);
    void ShowAppointIndicator(bool shown);
    // The walk that keeps only the reachable tiles a unit may really end on, and the highlight of the rest.
    void FilterReach(const CMapSprite& unit, std::vector<CMapTile*>& inner);
    void HighlightReach(const CMapSprite& unit, std::vector<CMapTile*>& inner);
    void CollectFourTileRange(const std::vector<CMapTile*>& tiles, int range, const CMapTile* anchor,
                              std::vector<CMapTile*>& out);
    // Round steps (CMapLayerRounds.cpp and the files beside it).
    int RoundStart();
    void RoundUpkeep();
    void ShowRoundBanner();
    int WaterPhaseDone();
    int EnterPlayerSide();
    int PlayerSideAppointed();
    int StartEvents(int from);
    int ContinueEvents(int state, float dt);
    void AccidentDeaths();
    int BeginPlayerPhase();
    int StepPlayerPhase(float dt);
    int RoundEnd();
    int EndCheck();
    int ReportRound(int result);
    int ResultIndex(int result) const;
    void RunOpening();
    void GatherFood();
    void DayUnitUpkeep(CMapSprite* unit);
    void DayTexts();

    CTileManager* m_tileManager = nullptr;
    bool m_hasBackground = false;
    bool m_online = false;
    cocos2d::Node* m_battleStateText = nullptr;
    cocos2d::Node* m_dateText = nullptr;
    cocos2d::ui::Button* m_speedButton = nullptr;
    cocos2d::ui::ImageView* m_speedPicture = nullptr;
    // The next id of each side's pool; 0 before set-up fills them.
    std::array<int, 2> m_nextUnitId{};
    cocos2d::CustomCommand m_mapCommand;
};
