#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <functional>

namespace cocos2d {
class Label;
namespace ui {
class Button;
class ImageView;
class Text;
} // namespace ui
} // namespace cocos2d

class CGeneral;
class CGeneralHead;
class CLeafCardCanvas;

// The leaf-card screen: the two generals with the abilities that split the deck, the round markers, their
// speech, the play button, a help panel that pauses the table, and the result panel whose close reports the
// match to the caller's one-shot callback. Made on first use and kept; the canvas inside draws the table.
class CLeafCardUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static CLeafCardUI* getInstance();
    static CLeafCardUI* existing();

    // Mode 0 against the computer; the first general is the player's.
    void startGame(int mode, CGeneral* first, CGeneral* second);
    std::function<void(int)> m_onResult;

    // The table's callbacks.
    void showResult(unsigned wins);
    void setPlayEnabled(unsigned flag);
    void showScore(int playerWins, int opponentWins);
    void playClickSound();
    void talk(int kind);
    void showCountdown(int seconds);

    void onPlayClicked();
    void onHelpClicked();
    void onHelpClosed();
    void onResultClosed();
    void onTableTouchEnded(const cocos2d::Vec2& window);
    // Closes the game without telling anybody.
    void closeWithoutResult();

    CLeafCardCanvas* canvas() const { return m_canvas; }
    cocos2d::ui::Button* playButton() const { return m_play; }
    cocos2d::ui::Button* resultCloseButton() const { return m_resultClose; }
    cocos2d::ui::Button* helpButton() const { return m_help; }
    cocos2d::Node* resultPanel() const { return m_resultPanel; }
    cocos2d::Node* helpPanel() const { return m_helpPanel; }
    cocos2d::ui::ImageView* playerMarker(int i) const { return m_playerMarkers[i]; }
    cocos2d::ui::ImageView* opponentMarker(int i) const { return m_opponentMarkers[i]; }
    cocos2d::Label* bubbleLabel(int side) const { return m_labels[side]; }
    int lastResult() const { return m_lastResult; }
    int headCount() const;

private:
    CLeafCardUI() = default;
    ~CLeafCardUI() override;
    bool initScreen();
    void prepareFirstStart();
    void say(int side, int namedText, int namedCount, int plainText, int plainCount);
    void fade(int side, bool in, float seconds);

    cocos2d::Node* m_root = nullptr;
    cocos2d::Node* m_main = nullptr;
    cocos2d::Node* m_helpPanel = nullptr;
    cocos2d::Node* m_resultPanel = nullptr;
    cocos2d::ui::Button* m_play = nullptr;
    cocos2d::ui::Button* m_resultClose = nullptr;
    cocos2d::ui::Button* m_help = nullptr;
    cocos2d::ui::Button* m_helpClose = nullptr;
    cocos2d::ui::ImageView* m_resultPicture = nullptr;
    cocos2d::ui::ImageView* m_resultBackdrop = nullptr;
    cocos2d::ui::ImageView* m_opponentMarkers[5] = {};
    cocos2d::ui::ImageView* m_playerMarkers[5] = {};
    cocos2d::ui::ImageView* m_resultMarkers[5] = {};
    cocos2d::Node* m_bubbles[2] = {};
    cocos2d::Label* m_labels[2] = {};
    cocos2d::ui::Text* m_countdown = nullptr;
    CGeneralHead* m_heads[2] = {};
    CGeneral* m_generals[2] = {};
    CLeafCardCanvas* m_canvas = nullptr;
    int m_lastResult = 0;
    bool m_started = false;
};
