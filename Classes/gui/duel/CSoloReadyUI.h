#pragma once

#include "2d/CCLayer.h"
#include "gui/duel/DuelReadyRequest.h"
#include "gui/framework/CMouseProtocol.h"

#include <functional>

namespace cocos2d {
class Sprite;
namespace ui {
class Button;
class CheckBox;
class ImageView;
class Text;
} // namespace ui
} // namespace cocos2d

class CGeneral;

// The duel preparation screen: both generals' duel data, the seven moves and the five rounds the player fills
// with them. On confirmation the computer's rounds are drawn and the duel is watched on the duel screen or
// listed by the quick duel; whoever opened the screen gets the result code through the result callback, once.
// It has no cancel: every opening ends in a duel.
class CSoloReadyUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kRounds = 5;
    static constexpr int kMoves = 7;
    static constexpr int kEmptyRound = -1;
    static constexpr int kFleeMove = 7;
    static constexpr int kWatchQuestionText = 8261;

    static CSoloReadyUI* getInstance();
    // The screen when it was ever built, else null: for closing it without building it.
    static CSoloReadyUI* existing();

    void showDuelReady(const DuelReadyRequest& request);
    // Set by the caller after showDuelReady; called once with the result code and cleared.
    void setResultCallback(std::function<void(int)> callback);
    bool hasResultCallback() const { return static_cast<bool>(m_onResult); }
    // Calls the result callback with the code and clears it (before the call, so a caller may open the next
    // duel from it). False when none is held.
    bool deliverResult(int result);

    // After a duel: the screens closed and the screen hidden.
    void resetAfterDuel();
    // An online duel from the match server's reply.
    void startNetDuel(const int playerMoves[kRounds], const int opponentMoves[kRounds], int seed, int reverse);

    // The controls.
    void onRoundSlotChosen(int slot);
    void onMoveChosen(int move);
    void fillRandomRounds();
    void confirmDuelRounds();
    // The query answer: 1 watch on the duel screen, 0 the quick duel.
    void startDuel(int watch);

    // Whether a caller waits for this opening's result.
    bool awaitsResult() const { return static_cast<bool>(m_onResult); }

    CGeneral* playerGeneral() const { return m_player; }
    CGeneral* opponentGeneral() const { return m_opponent; }
    int playerRound(int slot) const { return m_playerRounds[slot]; }
    int opponentRound(int slot) const { return m_opponentRounds[slot]; }
    int currentSlot() const { return m_currentSlot; }
    const DuelReadyRequest& request() const { return m_request; }
    cocos2d::ui::Button* confirmButton() const { return m_confirm; }
    cocos2d::ui::Button* randomButton() const { return m_random; }
    cocos2d::ui::CheckBox* moveBox(int move) const { return m_moveBoxes[move - 1]; }
    cocos2d::ui::CheckBox* roundSlot(int slot) const { return m_slots[slot]; }
    cocos2d::ui::Text* roundText(int slot) const { return m_slotTexts[slot]; }
    cocos2d::Node* mainPanel() const { return m_panel; }

    void onMouseRightUp(cocos2d::EventMouse*, int) override {}

private:
    struct GeneralPanel {
        cocos2d::Node* root = nullptr;
        cocos2d::ui::ImageView* frame = nullptr;
        cocos2d::Sprite* portrait = nullptr;
        cocos2d::ui::Text* name = nullptr;
        cocos2d::ui::Text* abilities[6] = {};
        cocos2d::ui::Text* camp = nullptr;
        cocos2d::ui::Text* rank = nullptr;
        cocos2d::ui::ImageView* equipment[4] = {};
        cocos2d::ui::ImageView* soloType = nullptr;
        cocos2d::ui::Text* health = nullptr;
    };

    CSoloReadyUI() = default;
    bool initScreen();
    bool bindPanel(GeneralPanel& panel, cocos2d::Node* root, int healthTag);
    void refresh();
    void showGeneral(GeneralPanel& panel, CGeneral* general);
    void showMoveTexts(const int texts[3]);
    void refreshMoveBoxes();
    void onCountdownTick(float dt);

    DuelReadyRequest m_request;
    CGeneral* m_player = nullptr;
    CGeneral* m_opponent = nullptr;
    int m_playerRounds[kRounds] = {kEmptyRound, kEmptyRound, kEmptyRound, kEmptyRound, kEmptyRound};
    int m_opponentRounds[kRounds] = {};
    int m_currentSlot = 0;
    int m_pickedMove = -1;
    int m_countdown = 60;
    std::function<void(int)> m_onResult;

    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_waiting = nullptr;
    cocos2d::ui::CheckBox* m_moveBoxes[kMoves] = {};
    cocos2d::ui::CheckBox* m_slots[kRounds] = {};
    cocos2d::ui::Text* m_slotTexts[kRounds] = {};
    cocos2d::ui::Text* m_descriptions[3] = {};
    GeneralPanel m_playerPanel;
    GeneralPanel m_opponentPanel;
    cocos2d::ui::Button* m_confirm = nullptr;
    cocos2d::ui::Button* m_random = nullptr;
    cocos2d::ui::Text* m_countdownText = nullptr;
};
