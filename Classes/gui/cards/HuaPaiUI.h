#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"
#include "huapai/FlowerCombos.h"

#include <functional>
#include <string>
#include <vector>

namespace cocos2d::ui {
class Widget;
}

class CGeneral;
class CGeneralHead;
class HuaPaiCanvas;

// The flower-card screen: one game against a general, or a money match of 1 to 12 games, around the canvas
// that runs the table. It hears the table only through the table's events and answers through one of its
// two result callbacks, once, at its end; then it deletes itself (the getter makes a fresh one next time).
class HuaPaiUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kCardVisitor = 9037;
    static constexpr int kMatchMoney = 60;
    static constexpr int kMoneyPerPoint = 5;
    static constexpr int kMaxMatchGames = 12;

    static HuaPaiUI* getInstance();
    // The screen that exists, or null; makes none.
    static HuaPaiUI* existing();

    // A single game: 3 when the player stopped on a new combination and won, 0 otherwise.
    void startGame(int blueStarts, CGeneral* red, CGeneral* blue);
    // A money match; the number of games drawn at random unless games is 1..12 (tests).
    void startMatch(CGeneral* red, CGeneral* blue, int games = 0);

    std::function<void(int)> m_onResult;
    std::function<void(int, int)> m_onMatchResult;

    // Handlers, as the screen's controls call them.
    void onCanvasTouchEnded(const cocos2d::Vec2& window);
    void onRulesButton();
    void onRedPanelClicked();
    void onBluePanelClicked();
    void onDetailsClosed();
    void onDecisionButton(int tag);
    void onResultConfirmed();
    void onLeave();


    HuaPaiCanvas* canvas() const { return m_canvas; }
    cocos2d::Node* root() const { return m_root; }
    cocos2d::Node* settlementPanel() const { return m_settlement; }
    cocos2d::Node* rulesPanel() const { return m_rules; }
    cocos2d::Node* detailsPanel() const { return m_details; }
    // The settlement's list and its entries' heights as last shown.
    cocos2d::Node* settlementList() const { return m_settleList; }
    cocos2d::Node* settlementTitle(int tag) const;
    cocos2d::ui::Widget* settlementButton(int tag) const;
    int redMoney() const { return m_redMoney; }
    int blueMoney() const { return m_blueMoney; }
    int stake() const { return m_stake; }
    int gamesPlayed() const { return m_gamesPlayed; }
    int gamesInMatch() const { return m_gamesInMatch; }
    bool match() const { return m_match != 0; }
    // The match opening's layer: the card (child 1), the number flying to the games counter (child 2).
    cocos2d::Node* openingNode() const { return m_opening; }
    std::string pointsText(int side) const;

private:
    HuaPaiUI() = default;
    ~HuaPaiUI() override;
    bool initScreen();
    void showOnTop();
    void showGenerals(CGeneral* red, CGeneral* blue);
    void resetPanels();
    void listen();
    void startNextGame();
    void beginMatchGames();
    void playMatchOpening(int n);
    void playMusic();
    void endScreen();
    void showSettlement(int mode, const TComboList& combos);
    void showDetails(int side);
    void showCollection(int side, const TCollectionInfo* info);
    void setMoneyTexts();

    void onRedCollection(int, int, void* p);
    void onBlueCollection(int, int, void* p);
    void onSettlement(int result, int, void*);
    void onRedCombination(int, int, void* p);
    void onIgnored(int, int, void*) {}

    std::vector<std::string> m_sheets;
    HuaPaiCanvas* m_canvas = nullptr;
    cocos2d::Node* m_root = nullptr;
    cocos2d::Node* m_main = nullptr;
    cocos2d::Node* m_panels[2] = {};
    cocos2d::Node* m_header = nullptr;
    cocos2d::Node* m_gamesCounter = nullptr;
    cocos2d::Node* m_opening = nullptr;
    cocos2d::Node* m_rules = nullptr;
    cocos2d::Node* m_details = nullptr;
    cocos2d::Node* m_settlement = nullptr;
    cocos2d::Node* m_settleList = nullptr;
    CGeneralHead* m_heads[2] = {};
    CGeneral* m_red = nullptr;
    CGeneral* m_blue = nullptr;
    int m_redMoney = 0;
    int m_blueMoney = 0;
    int m_stake = 0;
    int m_gamesPlayed = 0;
    int m_gamesInMatch = 0;
    int m_match = 0;
    int m_singleResult = 1;
    bool m_ending = false;
};
