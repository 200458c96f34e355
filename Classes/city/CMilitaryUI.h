#pragma once

#include "2d/CCLayer.h"
#include "city/DispatchComposition.h"
#include "common/Delegate.h"
#include "gui/widgets/CCommonTypeSelect.h"
#include "gui/framework/CMouseProtocol.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace cocos2d::ui {
class Button;
class CheckBox;
class ImageView;
class Layout;
class ScrollView;
class Text;
} // namespace cocos2d::ui

class CCampFlagIcon;
class CCity;
class CGameElementList;
class CGeneral;
class CGeneralHead;
class CNumberInputdlgUI;
class CTroops;
class CWork;
class MyRichText;
struct TForceOutcome;
struct TIllustrationInfo;

// The troop dispatch screen ("military_battle.csb"): a force of up to six armies is composed out of a city's
// officers and a working copy of its garrison and sent against a city (mode 2), against an attack alert's
// force or to join its fight (modes 0 and 1), or into a mission's battle (modes 3 to 5). A singleton kept
// hidden when closed; every opener runs an entry operation, installs its result delegate and shows it.
class CMilitaryUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "military_battle.csb";
    static constexpr int kTabCount = 4;
    static constexpr int kRowCount = 6;
    static constexpr int kRowWidth = 462;
    static constexpr int kLeaderNodeTag = 5;
    // The panel's foot under the city slots, in the panel's own units.
    static constexpr float kLeaderFootY = 4.f;
    // The force handed over and the first two joint cities; valid only during the call.
    using ResultDelegate = galehold::IDelegate3<const CTroops&, CCity*, CCity*>;

    enum Mode {
        kAnswerAttack = 0,
        kJoinFight = 1,
        kAttackCity = 2,
        kCustomBattle = 3,
        kAnniversaryBattle = 4,
        kSetupBattle = 5
    };

    // Built on first use; null (nothing kept, the next call tries again) when the screen file or a node of it
    // is missing.
    static CMilitaryUI* getInstance();
    static CMilitaryUI* existing();
    static void destroyInstance();
    // A mission's battle from the capital: mode 3 or 4, or mode 5 with an entry of the set-up list. The
    // previous result delegate stays; nothing opens for an entry the list lacks.
    static bool openForMission(CCity* capital, int mode, int setupIndex);

    // ---- entry operations: each sets the state for the next show, none shows the screen
    void prepareAttack(CCity* source, CCity* target);
    void prepareCounterAttack(CCity* city, CWork* alertWork, int kind);
    void prepareMissionBattle(CCity* source, int mode);
    // False (a warning logged, nothing to show) for an index the set-up list does not hold.
    bool prepareMissionSetup(CCity* source, int mode, int setupIndex);
    // Takes the delegate (the old one is deleted); null removes it.
    void setResultDelegate(ResultDelegate* delegate);
    // Deletes the result delegate when it is that one (an opener going away); another stays.
    void dropResultDelegate(const void* delegate);
    // What the player's close brings back: the alert screen in the alert modes, or an operation flow that waits
    // for the dispatch (it hears that no troops left). Installing a result delegate clears it.
    void setCloseReturn(std::function<void()> back) { m_closeReturn = std::move(back); }
    void show();
    void close();
    // The campaign is torn down: the screen is hidden and lets go of its cities, generals and opener.
    void forgetCampaign();
    bool hasResultDelegate() const { return !m_result.empty(); }

    // ---- controls of the screen
    void onClose(cocos2d::Ref* sender);
    void selectTab(int index);
    void onTabEvent(cocos2d::Ref* box);
    void onLeaderButton(cocos2d::Ref* sender);
    void onMouseEnter(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;
    void onMouseLeave(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    // ---- composition
    void loadGarrison();
    void onChooseGenerals(cocos2d::Ref* head);
    void onGeneralsChosen(CGameElementList* table, int row);
    // The same answer as the pick table gives it.
    void chooseGenerals(int row, CGeneral* first, CGeneral* second);
    void onChooseUnit(cocos2d::Ref* button);
    void onUnitSelectionChanged(CGameElementList* table);
    void onUnitChosen(CGameElementList* table, int answer, int* handled);
    void onUnitSoldiersEntered(CNumberInputdlgUI* pad, int n);
    void onChangeSoldiers(cocos2d::Ref* button);
    void onSoldiersEntered(CNumberInputdlgUI* pad, int n);
    void onRemoveArmy(cocos2d::Ref* button);
    void onChooseEquipment(cocos2d::Ref* picture);
    void onEquipmentChosen(int weaponIndex, int boatIndex);
    void onAutoCompose(cocos2d::Ref* sender);
    void onSetMoney(cocos2d::Ref* sender);
    void onMoneyEntered(CNumberInputdlgUI* pad, int n);
    void onSetFood(cocos2d::Ref* sender);
    void onFoodEntered(CNumberInputdlgUI* pad, int n);
    // The row's army takes n soldiers of a garrison entry, as the soldier input after the army pick.
    void chooseUnit(int row, int armyType, int n);
    void changeSoldiers(int row, int n);
    void removeArmy(int row);
    // The two option lists the weapon and boat selector offers for the row; false without such an army.
    bool buildEquipmentOptions(int row, std::vector<TTypeSelectEntry>& weapons, std::vector<TTypeSelectEntry>& boats);
    float getDailyFood() const { return m_composition.dailyFood(); }
    int getEquipmentCost() const;
    // Effective money - money carried - equipment.
    int equipmentMoneyLeft() const;
    bool confirmAllowed() const;

    // ---- rows, totals and summary
    void refreshRows();
    void refreshTotals();
    void refreshFood();
    void refreshSummary();
    void showSourceCity();
    void showJointCities(CCity* first, CCity* second, CCity* third);
    void onToggleRowView(cocos2d::Ref* sender);

    // ---- stored troop sets (kept by the camp manager, saved with the campaign)
    // The set's first entry holds something, or it keeps food, money or a city.
    static bool hasStoredSet(int index);
    // Empties all ten sets (a campaign torn down).
    static void clearAllStoredSets();
    void onShowStoredSets(cocos2d::Ref* sender);
    void onHideStoredSets(cocos2d::Ref* sender);
    void onStoredSetButton(cocos2d::Ref* button);
    // What the set's button does: store the chosen armies, load the set, or ask which.
    void pressStoredSet(int index);
    void onOverwriteAnswer(int answer);
    void onClearStoredSet(cocos2d::Ref* button);
    void applyStoredSet(int index);
    void refreshStoredSets();

    // ---- the cities of a dispatch, picked on the world map or from a table
    enum Pick { kPickSource = 0, kPickTarget = 1, kPickJoint = 2 };
    // The cities the source may attack for the player's camp; returns the player's capital.
    static CCity* collectAttackTargets(CCity* source, std::vector<CCity*>& list);
    // The report line of a joint city's part in an attack.
    static void reportJointAttack(CCity* city, const CGeneral* leader, int soldiers);
    // The player's directly governed cities.
    static std::vector<CCity*> sourceCandidates();
    std::vector<CCity*> jointCandidates() const;
    void onChooseSourceCity(cocos2d::Ref* sender);
    void onChooseTargetCity(cocos2d::Ref* sender);
    void onChooseJointCity(cocos2d::Ref* button);
    void onClearJointCity(cocos2d::Ref* button);
    // A city picked on the map or confirmed in the table, for the pick under way.
    void onCityPicked(CCity* city);
    void onSourceCityPicked(CCity* city);
    void onTargetCityPicked(CCity* city);
    void onJointCityPicked(CCity* city);
    void onWorldPickCancelled();
    // The world screen's list action: the candidates in the city table.
    void onCityList();

    // ---- the dispatch
    void onConfirm(cocos2d::Ref* sender);
    void onBusyGeneralsAnswer(int answer);
    // The names of the busy generals as the question gives them, empty when none is busy.
    std::string busyGeneralsText() const;
    void formatDepartureText(const TIllustrationInfo* info, char* buffer, int size);

    // ---- what the state holds, for the openers and checks
    int mode() const { return m_mode; }
    CCity* sourceCity() const { return m_source; }
    CCity* targetCity() const { return m_target; }
    CWork* alertWork() const { return m_alertWork; }
    CGeneral* leader() const { return m_leader; }
    int moneyCarried() const { return m_moneyCarried; }
    int foodChosen() const { return m_foodChosen; }
    int defaultFood() const { return m_defaultFood; }
    // The food the force takes along (0 while the food button is disabled).
    int foodCarried() const;
    CDispatchComposition& composition() { return m_composition; }
    const CDispatchComposition& composition() const { return m_composition; }
    CCity* jointCity(int slot) const { return slot >= 0 && slot < 3 ? m_joint[std::size_t(slot)] : nullptr; }
    cocos2d::Node* root() const { return m_root; }
    // A node of the screen file by its path of child tags from the root ("2000/101/6").
    cocos2d::Node* nodeAt(const char* path) const;
    // The plain text of a Text node at a path ("" when there is none).
    std::string textAt(const char* path) const;
    cocos2d::ui::Button* confirmButton() const { return m_confirm; }
    cocos2d::ui::Button* foodButton() const { return m_foodButton; }
    cocos2d::ui::Button* moneyButton() const { return m_moneyButton; }
    cocos2d::ui::Button* jointChooseButton(int k) const { return m_jointChoose[std::size_t(k)]; }
    cocos2d::Node* rowNode(int row) const;
    MyRichText* rowRich(int row, int index) const;
    // The plain words of a row's rich text (index 0 soldiers, 1..4 abilities, 5..9 combat values).
    std::string rowRichText(int row, int index) const;
    // The words of a row's Text node by its path of child tags in the row ("4/0" the army type).
    std::string rowText(int row, const char* path) const;
    int summaryTableCount() const;
    int currentTab() const { return m_tab; }

private:
    struct ArmyRow {
        cocos2d::ui::Layout* row = nullptr;
        cocos2d::ui::Text* banner = nullptr;
        CGeneralHead* mainHead = nullptr;
        CGeneralHead* viceHead = nullptr;
        cocos2d::ui::Text* mainName = nullptr;
        cocos2d::ui::Text* viceName = nullptr;
        cocos2d::Node* relationBox = nullptr;
        std::array<cocos2d::ui::ImageView*, 3> relationMarks{};
        cocos2d::ui::Button* armyButton = nullptr;
        cocos2d::ui::Text* armyName = nullptr;
        MyRichText* soldiers = nullptr;
        cocos2d::ui::Button* soldiersButton = nullptr;
        cocos2d::Node* abilityView = nullptr;
        cocos2d::Node* combatView = nullptr;
        // 0, 1: the class abilities; 2, 3: abilities 15 and 14.
        std::array<MyRichText*, 4> abilities{};
        std::array<cocos2d::ui::Text*, 2> skills{};
        // Attack, defence, siege power, morale, experience.
        std::array<MyRichText*, 5> combat{};
        cocos2d::ui::ImageView* weaponPicture = nullptr;
        cocos2d::ui::ImageView* boatPicture = nullptr;
        cocos2d::ui::Text* weaponName = nullptr;
        cocos2d::ui::Text* boatName = nullptr;
    };

    CMilitaryUI() = default;
    ~CMilitaryUI() override;
    bool initScreen();
    bool bindNodes();
    bool bindTabs();
    void placeLeaderButton();
    bool createRows();
    bool bindRow(int index, cocos2d::ui::Layout* row);
    void clearRow(int row);
    void resetRows();
    void refreshRow(int row);
    void refreshRowValues(ArmyRow& row, const struct CChosenArmy& army);
    void fillSummaryTable();
    void showCityPanelText(const char* path, const char* words, bool fitted = false);
    void showTargetCity();
    void showForcePanel();
    void showMissionPanel(bool unknown);
    void preparePanels(bool target, bool force, bool mission);
    void openNumberInput(int minimum, int maximum, int initial, int iconKind,
                         void (CMilitaryUI::*onEntered)(CNumberInputdlgUI*, int));
    void dispatch(bool specialCapitalStep, bool battleSound);
    void showAttackConsequences(const TForceOutcome& cost);
    void showDepartureIllustration();
    void startMissionBattle();
    void storeSet(int index);
    std::vector<CCity*> candidatesOf(int pick) const;
    void startWorldPick(int pick);
    void endWorldPick();
    void reopenForCities();
    // The row a control belongs to: the tag of its ancestor `up` levels up.
    static int rowOf(cocos2d::Ref* control, int up);

    cocos2d::Node* m_root = nullptr;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    std::array<cocos2d::ui::CheckBox*, kTabCount> m_tabBoxes{};
    std::array<cocos2d::ui::Layout*, kTabCount> m_tabPages{};
    int m_tab = 0;
    cocos2d::ui::Button* m_sourceButton = nullptr;
    cocos2d::ui::Button* m_targetButton = nullptr;
    CCampFlagIcon* m_sourceFlag = nullptr;
    CCampFlagIcon* m_targetFlag = nullptr;
    CCampFlagIcon* m_forceFlag = nullptr;
    cocos2d::ui::Button* m_confirm = nullptr;
    cocos2d::ui::Button* m_foodButton = nullptr;
    cocos2d::ui::Button* m_moneyButton = nullptr;
    cocos2d::ui::Button* m_autoButton = nullptr;
    cocos2d::ui::Button* m_viewButton = nullptr;
    cocos2d::ui::Button* m_storedSetButton = nullptr;
    cocos2d::ui::Button* m_leaderButton = nullptr;
    cocos2d::ui::Text* m_leaderLabel = nullptr;
    cocos2d::Node* m_targetPanel = nullptr;
    cocos2d::Node* m_forcePanel = nullptr;
    cocos2d::Node* m_missionPanel = nullptr;
    cocos2d::Node* m_jointBox = nullptr;
    cocos2d::Node* m_storedSetPanel = nullptr;
    std::array<cocos2d::ui::ImageView*, 3> m_jointSlots{};
    std::array<cocos2d::ui::Button*, 2> m_jointChoose{};
    std::array<cocos2d::ui::Text*, 2> m_jointLabels{};
    cocos2d::ui::ScrollView* m_rowList = nullptr;
    cocos2d::Node* m_summaryTable = nullptr;
    cocos2d::Node* m_tipPicture = nullptr;
    std::array<ArmyRow, kRowCount> m_rows{};

    int m_soldierTotal = 0;
    int m_foodChosen = 0;
    int m_foodDays = 180;
    int m_defaultFood = 0;
    int m_shownFood = 0;
    int m_moneyCarried = 0;
    CCity* m_source = nullptr;
    CCity* m_target = nullptr;
    CWork* m_alertWork = nullptr;
    galehold::COwnedDelegate<const CTroops&, CCity*, CCity*> m_result;
    int m_mode = kAttackCity;
    CGeneral* m_leader = nullptr;
    CDispatchComposition m_composition;
    int m_currentRow = 0;
    // The row the open pick table or number input answers for.
    int m_pickRow = -1;
    // The set the replace question asks about.
    int m_overwriteSet = -1;
    int m_pick = kPickSource;
    // A pick holds the map's handlers.
    bool m_picking = false;
    int m_jointSlot = 0;
    std::array<CCity*, 3> m_joint{};
    cocos2d::Vec2 m_savedScroll;
    // The selector's option lists; it empties them when it closes.
    std::vector<TTypeSelectEntry> m_weaponOptions;
    std::vector<TTypeSelectEntry> m_boatOptions;
    std::function<void()> m_closeReturn;
};
