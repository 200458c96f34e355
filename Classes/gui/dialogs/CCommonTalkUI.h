#pragma once

#include "2d/CCNode.h"
#include "common/Delegate.h"
#include "gui/framework/CMouseProtocol.h"

namespace cocos2d::ui {
class Layout;
class Text;
} // namespace cocos2d::ui

class CCamp;
class CGeneral;
class CGeneralHead;
class MyRichScrollView2;

// The talk box (common_talk.csb): a general's portrait and name and a text over a dimmed screen. It closes on
// a click on the backdrop or by itself after a delay and then calls its on-close delegate; shown without one,
// closing lets the waiting turn loop go on.
class CCommonTalkUI : public cocos2d::Node, public CMouseProtocol {
public:
    static constexpr int kDefaultSpeaker = 9000;
    static constexpr int kPortraitTag = 1;
    static constexpr int kTextAreaTag = 3;
    static constexpr int kNameTag = 20;

    // Built on first use and kept; null when the screen file cannot be loaded (the next call tries again).
    static CCommonTalkUI* getInstance();

    void setSpeaker(const CGeneral* general);
    // Kind 0 the camp's im officer, 1 its gov officer, 3 its ds officer; general 9000 without a camp or with
    // the post empty. Any other kind changes nothing.
    void setSpeakerByOffice(const CCamp* camp, int kind);
    // The id as decimal text; a null text shows nobody (the placeholder portrait of mode 1).
    void setSpeakerById(const char* idText, int mode);
    void setSpeakerAndText(int generalId, const char* text);
    void setText(const char* text);
    void setMarkup(const char* markup);

    // Ownership of the delegate passes to the box; null: closing resumes the turn loop.
    void show(galehold::IDelegate0* onClose, bool autoClose);
    // As show, keeping the context value for the context delegate; the box stays off the open-screen stack.
    void showWithContext(void* context, galehold::IDelegate0* onClose, bool autoClose);
    // Hides without calling the on-close delegate, which stays until the next show replaces it.
    void hide();
    // The click on the backdrop: the cancel sound, and closing when the player may close.
    void onBackdropClicked(cocos2d::Ref* sender);
    // Closing by the timer or a click: hide, then the on-close delegate once.
    void closeBox();

    // Seconds before the box closes by itself at the settings' text speed.
    static float autoCloseDelay();
    // Replacing it deletes the old one.
    void setContextDelegate(galehold::IDelegate1<void*>* delegate);

    bool userCanClose = true;

    // For checks.
    bool hasOnCloseDelegate() const { return !m_onClose.empty(); }
    bool resumesTurnOnClose() const { return !m_onClose.empty() && m_onCloseIsResume; }
    bool isTimerArmed() const;
    CGeneralHead* portrait() const { return m_portrait; }
    cocos2d::ui::Text* nameText() const { return m_name; }
    MyRichScrollView2* textLog() const { return m_log; }
    cocos2d::Node* backdrop() const { return m_backdrop; }

private:
    CCommonTalkUI() = default;
    ~CCommonTalkUI() override;
    bool initBox();
    void setSpeakerHead(const CGeneral* general, int mode);
    void takeDelegate(galehold::IDelegate0* onClose);
    void armTimer();
    void cancelTimers();
    void attachToPublicLayer();

    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    CGeneralHead* m_portrait = nullptr;
    cocos2d::ui::Text* m_name = nullptr;
    MyRichScrollView2* m_log = nullptr;
    galehold::COwnedDelegate<> m_onClose;
    bool m_onCloseIsResume = false;
    galehold::COwnedDelegate<void*> m_contextDelegate;
    void* m_context = nullptr;
    bool m_timerArmed = false;
};
