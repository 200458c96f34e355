#pragma once

#include "2d/CCNode.h"
#include "gui/framework/CMouseProtocol.h"

#include <string>

class CGeneralHead;

namespace cocos2d {
class Label;
class Ref;
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
} // namespace ui
} // namespace cocos2d

// The talk box a tutorial script builds piece by piece over a dimmed window: pictures and looping animations
// in ten slots each, the speaker with his words, up to two answers. It shows the script's record
// (ai/AiGuideServices.h) and reports the player's clicks to the tutorial script manager.
class CNoviceGuidanceTalkUI final : public cocos2d::Node, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "noviceguidance.csb";
    static constexpr int kMaskTag = 0;
    static constexpr int kFirstPictureTag = 10;
    static constexpr int kFirstAnimationTag = 20;
    static constexpr int kPanelTag = 100;
    static constexpr int kGoOnTag = 1372;
    static constexpr int kHeadTag = 1;
    static constexpr int kTextTag = 2;
    static constexpr int kFirstAnswerTag = 3;
    static constexpr int kSecondAnswerTag = 4;
    static constexpr int kSlots = 10;
    static constexpr int kHeadKind = 5;

    static CNoviceGuidanceTalkUI* getInstance();
    static CNoviceGuidanceTalkUI* existing();
    static void destroyInstance();
    // Makes the box follow the script's record from now on.
    static void install();

    // Lays the record out on the box.
    void showRecord();
    void onMaskClicked(cocos2d::Ref* sender);
    void onFirstAnswer(cocos2d::Ref* sender);
    void onSecondAnswer(cocos2d::Ref* sender);

    // The box ignores the mouse outside its own buttons: only the script closes it.
    void onMouseDown() override {}
    void onMouseUp() override {}
    void onMouseEnter(cocos2d::Ref*, cocos2d::EventMouse*) override {}
    void onMouseLeave(cocos2d::Ref*, cocos2d::EventMouse*) override {}
    void onMouseScroll(cocos2d::Ref*, cocos2d::EventMouse*) override {}
    void onMouseRightUp(cocos2d::EventMouse*, int) override {}

    int answered() const { return m_answered; }
    cocos2d::ui::Layout* mask() const { return m_mask; }
    cocos2d::ui::Layout* panel() const { return m_panel; }
    cocos2d::ui::ImageView* picture(int slot) const;
    cocos2d::Node* animation(int slot) const;
    cocos2d::ui::Button* answer(int which) const { return which == 1 ? m_answers[0] : which == 2 ? m_answers[1] : nullptr; }
    cocos2d::Label* label() const { return m_label; }
    CGeneralHead* head() const { return m_head; }

    // A script's picture or studio file as a resource path: only a relative name inside the resource folder
    // that exists there; empty otherwise.
    static std::string resourcePathOf(const std::string& file);

private:
    CNoviceGuidanceTalkUI() = default;
    bool init() override;

    int m_answered = 0;
    bool m_wasShown = false;
    cocos2d::ui::Layout* m_mask = nullptr;
    cocos2d::ui::Layout* m_panel = nullptr;
    cocos2d::ui::ImageView* m_pictures[kSlots] = {};
    std::string m_pictureFiles[kSlots];
    cocos2d::Node* m_animations[kSlots] = {};
    int m_animationsBuilt[kSlots] = {};
    cocos2d::ui::Button* m_answers[2] = {};
    cocos2d::ui::Text* m_answerLabels[2] = {};
    cocos2d::Label* m_label = nullptr;
    CGeneralHead* m_head = nullptr;
};
