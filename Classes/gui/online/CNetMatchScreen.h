#pragma once

#include "gui/framework/CMouseProtocol.h"
#include "gui/online/NetMatchMessages.h"

#include "2d/CCLayer.h"

#include <rapidjson/document.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace cocos2d {
namespace ui {
class Button;
class ImageView;
class Text;
} // namespace ui
} // namespace cocos2d

class CGameElementList;
class CGeneral;
class CGeneralHead;

// What the match screens reach above their floor: the leaf-card game in versus mode, the duel preparation
// online and the duel's moves, the lobby configuration's two sides (read afresh) and the stand-alone battle
// of a battlefield match. The start-up installs the game's own (launch/NetMatchLinks); an empty member does
// nothing (no sides: both empty).
struct TNetMatchStarts {
    std::function<void(CGeneral* self, CGeneral* enemy)> leafCards;
    std::function<void(CGeneral* self, CGeneral* enemy)> duel;
    std::function<void(const TDuelMoves& moves)> duelMoves;
    std::function<void(std::vector<battleArmy>& sideA, std::vector<battleArmy>& sideB)> lobbySides;
    std::function<void(const TBattleMatch& match)> battle;
};
// Replaces the starts; returns the ones before, to be put back.
TNetMatchStarts setNetMatchStarts(TNetMatchStarts starts);
const TNetMatchStarts& netMatchStarts();

// The match screens' shared part: the player's name and portrait, the match button, the leave buttons, the
// waiting panel with its timer and the three handlers on the connection. A screen asks the server for an
// opponent once its preparation is complete and waits, showing how long, until the server pairs it, cancels
// the wait or lets the player leave the hall. Nothing opens these screens in play: no connection is installed.
class CNetMatchScreen : public cocos2d::Layer, public CMouseProtocol {
public:
    // The codes a game kind's hall answers with, and its commands.
    struct THall {
        const char* layout;
        const char* leaveCommand;
        int leftCode;
        int waitCode;
        int cancelCode;
        int matchButtonTag;
        int playerPortraitTag;
        int playerNameTag;
        bool keepsHandlersOnClose;
    };

    static constexpr int kBackdropTag = 0;
    static constexpr int kPanelTag = 1;
    static constexpr int kLeaveTag = 10;
    static constexpr int kInnerTag = 0;
    static constexpr int kWaitingTag = 99;
    static constexpr int kWaitingButtonTag = 1;
    static constexpr int kTimerTag = 2;
    static constexpr float kTickSeconds = 1.0f;

    void show();
    void close();
    void resetTimer();
    void onTimerTick(float dt);
    void onServerMessage(int code, const rapidjson::Value& reply);
    void onConnected();
    void onDisconnected() {}
    void onLeaveClicked();
    virtual void onMatchClicked() = 0;

    bool isWaiting() const;
    cocos2d::ui::Button* matchButton() const { return m_match; }
    cocos2d::ui::Text* timerText() const { return m_timerText; }
    cocos2d::ui::Text* playerNameText() const { return m_playerName; }
    cocos2d::Node* waitingPanel() const { return m_waiting; }

protected:
    explicit CNetMatchScreen(const THall& hall) : m_hall(hall) {}
    bool initMatchScreen();
    // The kind's own controls under the inner panel; false when one is missing.
    virtual bool bindContents(cocos2d::Node* inner) = 0;
    // The kind's own contents, before the shared refresh.
    virtual void refreshContents() = 0;
    // The kind's own codes beyond leaving, waiting and cancelling (the matched code among them).
    virtual void onKindMessage(int code, const rapidjson::Value& reply) = 0;

    // Closes, hiding the screen; the handlers go too unless the kind keeps them.
    void leaveScreen();
    // Queues a command with the player id first; a refused one is lost, as the server would answer nothing.
    void queueCommand(const char* name, std::initializer_list<std::pair<const char*, std::string>> fields);
    // A portrait of the size kind centred on and added to its holder; clicks go to the callback.
    static CGeneralHead* addHead(cocos2d::Node* holder, int sizeKind, std::function<void()> onClick);
    static std::string fullName(const CGeneral* general);
    static bool isGeneral(int id);
    static void setText(cocos2d::ui::Text* text, const std::string& value);

private:
    void registerHandlers();
    void removeHandlers();
    void startWaiting();
    void stopWaiting();

    const THall m_hall;
    cocos2d::ui::ImageView* m_playerPortrait = nullptr;
    cocos2d::ui::Text* m_playerName = nullptr;
    cocos2d::ui::Button* m_match = nullptr;
    cocos2d::ui::Button* m_waitingButton = nullptr;
    cocos2d::Node* m_waiting = nullptr;
    cocos2d::ui::Text* m_timerText = nullptr;
    TMatchTimer m_timer;
};

// The card and duel match screens: the player picks one of his generals from the pick table and sees the
// abilities the game weighs (and, for the duel, his equipment) before asking for a match.
class CNetGeneralMatchScreen : public CNetMatchScreen {
public:
    // A shown ability: its caption text and the ability index.
    struct TAbilityLine {
        int captionText;
        int ability;
    };
    struct TPick {
        std::vector<TAbilityLine> abilities;
        int itemSlots;
        int tableKind;
        int sortColumn;
    };

    static constexpr int kGeneralHolderTag = 0;
    static constexpr int kGeneralNameTag = 7;
    static constexpr int kAbilityPanelTag = 8;
    static constexpr int kFirstItemTag = 10;
    static constexpr int kHeadSizeKind = 2;
    static constexpr int kFirstCandidate = 1;
    static constexpr int kLastCandidate = 1999;

    void onPickGeneral();
    // The pick table closed (its code is not looked at): its first selected general is taken, none changes
    // nothing.
    void onGeneralPicked(CGameElementList* table);
    void chooseGeneral(CGeneral* general);

    int chosenGeneral() const { return m_general; }
    cocos2d::ui::Text* generalNameText() const { return m_generalName; }
    cocos2d::ui::Text* abilityText(std::size_t i) const { return m_abilities[i]; }
    cocos2d::ui::ImageView* itemImage(std::size_t i) const { return m_items[i]; }

protected:
    CNetGeneralMatchScreen(const THall& hall, TPick pick) : CNetMatchScreen(hall), m_pick(std::move(pick)) {}
    bool bindContents(cocos2d::Node* inner) override;
    void refreshContents() override;
    // 3006 and 4006: both generals, checked; false (and nothing started) when the reply names no general.
    bool readMatch(int code, const rapidjson::Value& reply, CGeneral*& self, CGeneral*& enemy) const;

private:
    const TPick m_pick;
    cocos2d::ui::Text* m_generalName = nullptr;
    int m_general = 0;
    CGeneralHead* m_head = nullptr;
    std::vector<cocos2d::ui::Text*> m_abilities;
    std::vector<cocos2d::ui::ImageView*> m_items;
};
