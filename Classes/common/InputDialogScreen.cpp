/*
 * Shows a text input dialog as a layer over the running scene and runs game frames in a loop
 * inside run until the dialog has an outcome. Buttons, keys and typed text change only the
 * CInputDialogState; the loop copies its text and counter into the labels before each frame. The
 * callbacks hold a reference to that state, so it must outlive the layer, which run takes out of
 * the scene before it returns.
 */
#include "common/InputDialogScreen.h"

#include "2d/CCLayerColor.h"
#include "2d/CCScene.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventListenerKeyboard.h"
#include "base/CCEventListenerTouch.h"
#include "base/CCIMEDelegate.h"
#include "platform/CCGLView.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

namespace {

constexpr float kPanelWidth = 620.f;
constexpr float kSingleLineHeight = 240.f;
constexpr float kMultiLineHeight = 420.f;
constexpr float kFontSize = 24.f;

// Typed text and Backspace for the open dialog.
class DialogTextInput : public cocos2d::IMEDelegate {
public:
    explicit DialogTextInput(CInputDialogState& dialog) : m_dialog(dialog) {}

protected:
    // The base class answers false here, and attachWithIME would then not connect the keyboard to
    // this object.
    bool canAttachWithIME() override { return true; }
    bool canDetachWithIME() override { return true; }
    void insertText(const char* text, size_t len) override
    {
        // Return in the single-line field is its OK; in the multi-line one a line break.
        const std::string typed(text, len);
        // Only a lone line break counts as Return; a pasted text with a break inside it goes to
        // type as a whole.
        if (typed == "\n" && m_dialog.kind() == InputDialogKind::kSingleLine)
            m_dialog.pressOk();
        else
            m_dialog.type(typed);
    }
    void deleteBackward() override { m_dialog.deleteBackward(); }
    const std::string& getContentText() override { return m_dialog.text(); }

private:
    CInputDialogState& m_dialog;
};

cocos2d::ui::Text* addText(cocos2d::Node* panel, const std::string& text, int tag, cocos2d::Vec2 at)
{
    auto* label = cocos2d::ui::Text::create(text, "", kFontSize);
    label->setTag(tag);
    label->setPosition(at);
    panel->addChild(label);
    return label;
}

cocos2d::ui::Button* addButton(cocos2d::Node* panel, const std::string& caption, int tag, cocos2d::Vec2 at,
                               std::function<void()> pressed)
{
    auto* button = cocos2d::ui::Button::create();
    // Must come before setContentSize: otherwise the button takes its size from its renderer and
    // ignores the 150 x 44.
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(cocos2d::Size(150, 44));
    button->setTitleText(caption);
    button->setTitleFontSize(kFontSize);
    button->setTag(tag);
    button->setTouchEnabled(true);
    button->setPosition(at);
    // The listener keeps its own copy of pressed, since the parameter is gone by the time of a
    // click.
    button->addClickEventListener([pressed](cocos2d::Ref*) { pressed(); });
    panel->addChild(button);
    return button;
}

bool pumpOneFrame()
{
    auto* director = cocos2d::Director::getInstance();
    cocos2d::GLView* view = director->getOpenGLView();
    // The window is checked before the frame, so none runs on a closing window, and again after
    // it, because the events just polled may have closed it.
    if (view == nullptr || view->windowShouldClose())
        return false;
    view->pollEvents();
    // Each frame advances the game by a fixed 1/60 second, whatever time really passed.
    director->mainLoop(1.f / 60.f);
    return !view->windowShouldClose();
}

} // namespace

CInputDialogScreen::CInputDialogScreen() : m_pump(pumpOneFrame) {}

void CInputDialogScreen::run(CInputDialogState& dialog)
{
    auto* director = cocos2d::Director::getInstance();
    cocos2d::Scene* scene = director->getRunningScene();
    if (scene == nullptr) {
        // Without a scene nothing could show the dialog or end it, so it is cancelled rather than
        // left open.
        dialog.pressCancel();
        return;
    }
    const cocos2d::Size window = director->getWinSize();
    const bool multiLine = dialog.kind() == InputDialogKind::kMultiLine;
    const float height = multiLine ? kMultiLineHeight : kSingleLineHeight;

    auto* screen = cocos2d::LayerColor::create(cocos2d::Color4B(0, 0, 0, 160));
    auto* panel = cocos2d::LayerColor::create(cocos2d::Color4B(60, 52, 44, 255), kPanelWidth, height);
    // Centres the panel: in a 1280 x 720 window the single-line one starts at ((1280 - 620) / 2,
    // (720 - 240) / 2) = (330, 240).
    panel->setPosition(cocos2d::Vec2((window.width - kPanelWidth) / 2, (window.height - height) / 2));
    screen->addChild(panel);
    const TInputDialogRequest& request = dialog.request();
    addText(panel, request.prompt, kPromptTag, cocos2d::Vec2(kPanelWidth / 2, height - 30));
    cocos2d::ui::Text* field =
        addText(panel, dialog.text(), kFieldTag, cocos2d::Vec2(kPanelWidth / 2, height / 2 + 20));
    // A fixed area makes long text wrap inside the panel: 620 - 40 = 580 wide and 420 - 150 = 270
    // high.
    if (multiLine)
        field->setTextAreaSize(cocos2d::Size(kPanelWidth - 40, height - 150));
    cocos2d::ui::Text* counter = addText(panel, dialog.counterText(), kCounterTag, cocos2d::Vec2(kPanelWidth - 70, 80));
    // The button centres lie at x = 186 and 434, so at 150 wide they span 111 to 261 and 359 to
    // 509 and do not overlap.
    addButton(panel, request.okCaption, kOkTag, cocos2d::Vec2(kPanelWidth * 0.3f, 40), [&dialog] { dialog.pressOk(); });
    addButton(panel, request.cancelCaption, kCancelTag, cocos2d::Vec2(kPanelWidth * 0.7f, 40),
              [&dialog] { dialog.pressCancel(); });

    auto* keys = cocos2d::EventListenerKeyboard::create();
    keys->onKeyPressed = [&dialog](cocos2d::EventKeyboard::KeyCode key, cocos2d::Event*) {
        if (key == cocos2d::EventKeyboard::KeyCode::KEY_ESCAPE)
            dialog.pressEscape();
    };
    // The listener is tied to the screen node and goes when that node does, so it does not keep
    // using the dialog reference after the call.
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, screen);
    // The dialog waits for its answer over the whole window: a press beside its buttons stops at its dimmed
    // backdrop and reaches nothing of the screens beneath.
    auto* presses = cocos2d::EventListenerTouchOneByOne::create();
    // The buttons are drawn above the backdrop and get their touches first; swallowing affects
    // only what lies below.
    presses->setSwallowTouches(true);
    presses->onTouchBegan = [](cocos2d::Touch*, cocos2d::Event*) { return true; };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(presses, screen);
    scene->addChild(screen, 100000);
    m_screen = screen;

    // The game's frames run inside this call: what they autorelease goes to a pool of their own, so the
    // frame that opened the dialog keeps its own objects until it ends.
    cocos2d::AutoreleasePool framesPool("input dialog");
    // The input object lives on this stack frame, so it has to be detached before run returns.
    DialogTextInput input(dialog);
    input.attachWithIME();
    // The callbacks run inside m_pump, so text typed in one frame reaches the labels at the start
    // of the next round.
    while (dialog.outcome() == CInputDialogState::Outcome::kOpen) {
        field->setString(dialog.text());
        counter->setString(dialog.counterText());
        if (!m_pump()) {
            // Has no effect if a button ended the dialog in the same frame: an OK pressed just
            // before the window closed still counts.
            dialog.pressCancel();
            break;
        }
    }
    input.detachWithIME();
    // Cleared before the removal, so openScreen does not hand out a node that has left the scene.
    m_screen = nullptr;
    screen->removeFromParent();
}
