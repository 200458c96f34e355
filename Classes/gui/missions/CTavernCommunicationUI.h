#pragma once

#include "gui/pages/TabPageBase.h"

#include <functional>
#include <memory>
#include <vector>

class CCampFlagIcon;
class CGameElementList;
class CGeneral;
class CGeneralHead;
struct TItemHolderRecord;

// A talk with a general staying at the tavern: drinks and gifts from the storehouse raise the regard between
// him and the player's leader (drinks also the chance that a talk wins him over), and a talk that wins him
// leads to a duel or a card game with the leader; a win makes him an officer of the capital.
class CTavernCommunicationUI : public TabPageBase<CTavernCommunicationUI> {
public:
    static constexpr int kPageKind = 45;
    static constexpr const char* kScreenFile = "tavernui_communication.csb";
    static constexpr int kBackdropTag = 1000;
    static constexpr int kFrameTag = 4000;
    static constexpr int kPanelTag = 1000;
    static constexpr int kActionsTag = 3;
    enum Action { kDrink = 0, kTalk = 1, kGift = 2, kLeave = 3 };
    static constexpr float kFirstChance = 0.1f;
    static constexpr float kChancePerDrinkLevel = 0.05f;
    static constexpr int kDrinkClass = 10;
    static constexpr int kTasteColumns[9] = {27, 28, 34, 32, 29, 30, 33, 31, 35};

    // Opens the page for the guest: a fresh chance and no gift given yet, and his greeting.
    void openFor(CGeneral* general);
    // The button of that tag, as a click on it.
    void onAction(int action);
    void talk();
    void startContest();
    void onDuelResult(int result);
    void onCardResult(int won);
    void refresh();

    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    // Told when the player leaves the page (the tavern shows its guests again).
    std::function<void()> onLeft;

    CGeneral* talkGeneral() const { return m_general; }
    float winChance() const { return m_winChance; }
    bool giftGiven() const { return m_giftGiven != 0; }
    cocos2d::Node* panel() const { return m_panel; }
    cocos2d::Node* actionButton(int action) const;
    // The text at a tag path below the panel ("4/1/2"), "" when there is none.
    std::string panelText(const char* path) const;

protected:
    bool buildPage() override;
    void refreshPage() override { refresh(); }

private:
    friend class TabPageBase<CTavernCommunicationUI>;
    CTavernCommunicationUI() = default;

    void offerDrink();
    void askForDrink();
    void giveGift();
    void leave(bool withSound);
    void openStorePick(bool drinks);
    void onDrinkPicked(CGameElementList* table, int answer, int* keepOpen);
    void onGiftPicked(CGameElementList* table, int answer, int* keepOpen);
    void join();
    // The guest speaks in the talk box; a close callback, when given, runs when the box closes.
    void say(int textId, std::function<void()> onClose = {});

    CGeneral* m_general = nullptr;
    float m_winChance = kFirstChance;
    int m_giftGiven = 0;
    cocos2d::Node* m_panel = nullptr;
    CGeneralHead* m_head = nullptr;
    CCampFlagIcon* m_flag = nullptr;
    cocos2d::Node* m_chart = nullptr;
    std::vector<std::unique_ptr<TItemHolderRecord>> m_rows;
};
