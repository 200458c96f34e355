#pragma once

#include "2d/CCLayer.h"
#include "common/Delegate.h"
#include "general/CTroops.h"
#include "gui/framework/CMouseProtocol.h"
#include "ui/UIWidget.h"

#include <array>
#include <functional>
#include <utility>

namespace cocos2d::ui {
class Button;
class ImageView;
class Text;
} // namespace cocos2d::ui

class CArmyUnit;
class CWork;

// The formation screen before a field battle or a siege in which the player's camp fights: the player sets
// his units on his half of a 9 x 5 grid (a format from the chooser, then tokens dragged onto each other's
// places), may scout the enemy, and answers how the battle is fought: 11 automatic, 12 on the battle map, 16
// at once. The answer goes to the result delegate, whose owner closes the screen; the slots, formats and
// cells stay for the automatic fight that starts then.
class CFormationUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "formation_ui.csb";
    static constexpr int kSlots = 6;
    static constexpr int kFormats = 10;
    static constexpr int kScoutCost = 1000;
    // Answer buttons by tag.
    static constexpr int kAutoBattleTag = 1008;
    static constexpr int kBattleMapTag = 1006;
    static constexpr int kQuickBattleTag = 1013;
    static constexpr int kTokenTagBase = 10000;
    static constexpr float kGapX = 1.43f;
    static constexpr float kGapY = 1.72f;
    // The note under the player's side panel until the scouts tell what they learned.
    static constexpr int kOwnSideNote = 71066;

    // One unit of a side, in army order; units without a general or without soldiers have none.
    struct FormationSlot {
        cocos2d::ui::Widget* token = nullptr;
        cocos2d::Vec2 position;
        int slotIndex = 0;
        // Column 0..3 and row 0..4 of the format grid, as the format gives them.
        int column = 0;
        int row = 0;
        int leader = 0;
        int soldiers = 0;
        int attack = 0;
        int defence = 0;
        int armyClass = 0;
        CArmyUnit* unit = nullptr;
    };

    static CFormationUI* getInstance();
    // The screen when it was built, without building it.
    static CFormationUI* existing();
    // Set while the screen stands: the chooser hands the format shown back through it.
    static std::function<void(int)>& formatChosen();
    // Shown now: the big map's wheel leaves its zoom alone meanwhile.
    static bool isShown();
    static void destroyInstance();
    ~CFormationUI() override;

    // The six cells of a format, the leader's first: (column 0..3, row 0..4).
    static std::array<std::pair<int, int>, kSlots> formatCells(int format);
    // The grid cell a format cell stands on for the attacker (columns 0..3) or the defender (columns 5..8).
    static std::pair<int, int> screenCell(std::pair<int, int> cell, bool attacker);

    void open(CWork* attacker, CWork* defender, int kind);
    void close();
    void applyFormat(int format);

    // ---- the controls
    void onAutoBattle(cocos2d::Ref* sender);
    void onBattleMap(cocos2d::Ref* sender);
    void onQuickBattle(cocos2d::Ref* sender);
    void onFormationButton(cocos2d::Ref* sender);
    void onScoutButton(cocos2d::Ref* sender);
    void onScoutAnswer(int answer);
    void onPlayerTroops(cocos2d::Ref* sender);
    void onEnemyTroops(cocos2d::Ref* sender);
    void onUnitPanel(cocos2d::Ref* sender);
    void onTokenTouch(cocos2d::Ref* sender, cocos2d::ui::Widget::TouchEventType type);
    // What a dragged token does when it is let go where it stands now.
    void dropToken(int slot);
    void selectSlot(int slot);

    // Owned; replaced by whoever opens the screen, the old one freed (after its call, when replaced from the answer).
    void setResultDelegate(galehold::IDelegate1<int>* delegate);
    bool hasResultDelegate() const { return !m_result.empty(); }

    // ---- what the screen holds
    CWork* playerWork() const { return m_playerWork; }
    CWork* enemyWork() const { return m_enemyWork; }
    int battleKind() const { return m_kind; }
    bool playerIsAttacker() const { return m_playerIsAttacker; }
    int playerFormat() const { return m_playerFormat; }
    int enemyFormat() const { return m_enemyFormat; }
    int playerCount() const { return m_playerCount; }
    int enemyCount() const { return m_enemyCount; }
    int selectedSlot() const { return m_selectedSlot; }
    const FormationSlot& playerSlot(int i) const { return m_playerSlots[std::size_t(i)]; }
    const FormationSlot& enemySlot(int i) const { return m_enemySlots[std::size_t(i)]; }
    cocos2d::ui::Button* answerButton(int tag) const;
    cocos2d::ui::Button* formationButton() const;
    cocos2d::ui::Button* scoutButton() const;
    cocos2d::Node* unitPanel(int i) const { return m_panels[std::size_t(i)]; }
    cocos2d::Node* sideNode(bool attacker) const { return attacker ? m_attackerSide : m_defenderSide; }
    cocos2d::Node* titleNode() const { return m_title; }
    // The shown text of a Text child.
    static std::string textOf(const cocos2d::Node* parent, int tag);
    int cityWallLevel() const { return m_wallLevel; }
    int cityTowerLevel() const { return m_towerLevel; }

private:
    CFormationUI() = default;
    bool initScreen();
    void clearSlots();
    void fillFigures(std::array<FormationSlot, kSlots>& slots, const CTroops* troops, int& count) const;
    void applyFormatBonus();
    void refreshUnitPanels();
    void refreshSidePanels();
    void refreshTokens();
    void prepareCityDefence();
    void answer(int code, bool autoBattle);
    void highlightPanel(int slot, bool on);
    void placeEnemy(bool withUnits);
    int scoutMoney() const;
    // A side's force as the screen shows it: a siege's defenders live off their city's stores, so their money
    // and food are the city's. Null without a force.
    CTroops* shownTroops(bool attackerSide);
    void openTroopsDetails(bool attackerSide);
    void publishPlacement() const;

    galehold::COwnedDelegate<int> m_result;
    CWork* m_playerWork = nullptr;
    CWork* m_enemyWork = nullptr;
    CWork* m_attacker = nullptr;
    CWork* m_defender = nullptr;
    int m_kind = 0;
    bool m_playerIsAttacker = true;
    int m_playerFormat = 0;
    int m_enemyFormat = 0;
    int m_playerCount = 0;
    int m_enemyCount = 0;
    int m_selectedSlot = -1;
    int m_wallLevel = 0;
    int m_towerLevel = 0;
    int m_ownNote = kOwnSideNote;
    std::array<FormationSlot, kSlots> m_playerSlots{};
    std::array<FormationSlot, kSlots> m_enemySlots{};
    // The siege's defenders with their city's stores, for the side panel and the troop details alike.
    CTroops m_siegeDefenders{};

    cocos2d::Node* m_root = nullptr;
    cocos2d::Node* m_title = nullptr;
    cocos2d::Node* m_attackerSide = nullptr;
    cocos2d::Node* m_defenderSide = nullptr;
    cocos2d::Node* m_sideButtons = nullptr;
    cocos2d::Node* m_defenceMarks = nullptr;
    cocos2d::ui::Widget* m_playerTemplate = nullptr;
    cocos2d::ui::Widget* m_enemyTemplate = nullptr;
    std::array<cocos2d::Node*, kSlots> m_panels{};
    // The player's draggable tokens, the plain markers of his empty places, the enemy's full tokens and its
    // place markers.
    std::array<cocos2d::ui::Widget*, kSlots> m_dragTokens{};
    std::array<cocos2d::ui::Widget*, kSlots> m_plainMarkers{};
    std::array<cocos2d::ui::Widget*, kSlots> m_enemyTokens{};
    std::array<cocos2d::ui::Widget*, kSlots> m_enemyMarkers{};
    std::vector<cocos2d::Node*> m_towerMarks;
    std::vector<cocos2d::Node*> m_wallMarks;
};
