#pragma once

#include "2d/CCNode.h"

#include <string>

class CGeneral;

namespace cocos2d {
class Sprite;
namespace ui {
class Button;
class Layout;
class Text;
class Widget;
} // namespace ui
} // namespace cocos2d

// The tutorial's overlay: it dims the window but for one hole over the control the player should use, can
// show the guide's words and points at the hole. A click in the hole reaches the control beneath it and moves
// the tutorial on; in click-anywhere steps a click on the dimmed part does too (the dimmed panels stop every
// other click; the backdrop's touch stays on, letting presses through, and answers only in those steps). One per tutorial, made by the
// step machine; it stands in the shared top layer above every screen.
class CGuideUI final : public cocos2d::Node {
public:
    static constexpr const char* kScreenFile = "guide_ui.csb";
    static constexpr int kBackdropTag = 1000;
    static constexpr int kAboveTag = 1;
    static constexpr int kBelowTag = 2;
    static constexpr int kLeftTag = 3;
    static constexpr int kRightTag = 4;
    static constexpr int kHoleTag = 5;
    static constexpr int kCornerTag = 2000;
    static constexpr int kQuitTag = 0;
    static constexpr int kTalkTag = 3000;
    static constexpr int kTalkTextTag = 10;
    static constexpr int kPortraitTag = 11;
    static constexpr int kPointerHolderTag = 5000;
    static constexpr int kPointerTag = 99;
    static constexpr float kHideDelay = 0.1f;
    static constexpr float kPointerFrameSeconds = 0.08f;

    // A screen file that cannot be loaded, or lacks one of the overlay's nodes, stops the program naming the
    // file and the node: the tutorial cannot run without it.
    static CGuideUI* create();
    ~CGuideUI() override;

    void setSpeaker(const CGeneral* general);
    void setTalkText(const std::string& text);
    void showTalkPanel(bool shown);
    // The hole over one node, or over both nodes and the room between them.
    void highlightNodes(cocos2d::Node* first, cocos2d::Node* second, bool clickAnywhere);
    // Window points.
    void highlightRect(float x, float y, float width, float height, bool clickAnywhere);
    void setQuitButtonVisible(bool shown);

    void onHoleClicked(cocos2d::ui::Widget* clicked);
    void onBackdropClicked();
    void onQuitClicked();
    void hideOverlay(float dt);

    cocos2d::ui::Layout* panel(int tag) const;
    cocos2d::ui::Layout* hole() const { return m_rects[kHoleTag]; }
    cocos2d::ui::Button* quitButton() const { return m_quit; }
    cocos2d::Node* talkPanel() const { return m_talk; }
    cocos2d::ui::Text* talkText() const { return m_talkText; }
    cocos2d::Node* pointerHolder() const { return m_pointerHolder; }
    cocos2d::Sprite* portrait() const { return m_portrait; }
    bool clickAnywhere() const { return m_clickAnywhere; }
    bool hidePending() const;

protected:
    CGuideUI() = default;
    bool init() override;

private:
    void layOut(float x, float y, float width, float height);
    void playPointer();

    cocos2d::ui::Layout* m_backdrop = nullptr;
    cocos2d::ui::Layout* m_rects[6] = {};
    cocos2d::Node* m_corner = nullptr;
    cocos2d::ui::Button* m_quit = nullptr;
    cocos2d::Node* m_talk = nullptr;
    cocos2d::ui::Text* m_talkText = nullptr;
    cocos2d::Sprite* m_portrait = nullptr;
    cocos2d::Node* m_pointerHolder = nullptr;
    bool m_clickAnywhere = false;
};
