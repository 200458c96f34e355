/*
 * Shows a dialog with one text field and hands the typed text to resultCallback. initDialog builds
 * it from the layout and leaves it hidden; showInputBox then resets the callback, the key
 * listener, the field and the OK button, so a caller has to set resultCallback after that call.
 * The OK button and Enter lead to confirmInput, which runs the callback and then closes, while
 * cancel and a right click close without an answer. The byte limit in m_maxLength cuts both the
 * initial text and a pasted one.
 */
#include "gui/CInputTextUI.h"

#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventListenerKeyboard.h"
#include "bigmap/CPublicLayer.h"
#include "common/BannedWordFilter.h"
#include "common/CMyInputText.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "gui/CCommonTalkUI.h"
#include "gui/LayoutHelpers.h"
#include "gui/ScreenPattern.h"
#include "gui/ScreenSingleton.h"
#include "gui/WindowFit.h"
#include "launch/LanguageId.h"
#include "platform/CCGLViewImpl.h"
#include "platform/InputBoxInfo.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

CInputTextUI* s_instance = nullptr;

// The reader is a function-local static, so it exists on first use whatever the order of static
// initialisation. It stays empty until setClipboardReader fills it.
CInputTextUI::ClipboardReader& clipboardReader()
{
    static CInputTextUI::ClipboardReader reader;
    return reader;
}

// An installed reader wins over the window's clipboard. When the view is no GLViewImpl the result
// is empty text, and a paste then just empties the field.
std::string readClipboard()
{
    if (clipboardReader())
        return clipboardReader()();
    auto* view = dynamic_cast<GLViewImpl*>(Director::getInstance()->getOpenGLView());
    return view != nullptr ? view->getClipboardString() : std::string();
}

// The longest start of the UTF-8 text that fits the bytes and ends on a character's edge.
std::string cutToBytes(const std::string& text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    std::size_t end = maxBytes;
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back to a lead byte. With
    // a three-byte character in bytes 0..2 and maxBytes 2, end goes from 2 to 0 and the result is
    // empty rather than a broken character. text[end] is in range because the text is longer than
    // maxBytes here.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

} // namespace

CInputTextUI* CInputTextUI::getInstance()
{
    return screenSingleton(
        s_instance, [] { return new (std::nothrow) CInputTextUI(); },
        [](CInputTextUI* screen) { return screen->initDialog(); });
}

// Passing an empty reader brings the window's clipboard back.
void CInputTextUI::setClipboardReader(ClipboardReader reader)
{
    clipboardReader() = std::move(reader);
}

// Gives up with false at the first needed node that is absent or of another type. Only the click
// area is optional: without it the rest of the dialog is still set up.
bool CInputTextUI::initDialog()
{
    if (!Layer::init())
        return false;
    Node* root = loadScreenLayout(this, "input_text_ui.csb");
    if (root == nullptr)
        return false;
    Node* backdrop = root->getChildByTag(kBackdropTag);
    Node* panel = root->getChildByTag(kPanelTag);
    Node* frame = panel != nullptr ? panel->getChildByTag(kFrameTag) : nullptr;
    if (backdrop == nullptr || frame == nullptr)
        return false;
    // This dialog fits its backdrop inside the window and lets the panel cover it.
    centerOnScreen(backdrop, false);
    centerOnScreen(panel, true);
    m_prompt = dynamic_cast<ui::Text*>(frame->getChildByTag(kPromptTag));
    m_ok = dynamic_cast<ui::Button*>(frame->getChildByTag(kOkTag));
    m_cancel = dynamic_cast<ui::Button*>(frame->getChildByTag(kCancelTag));
    Node* holder = frame->getChildByTag(kFieldHolderTag);
    if (m_prompt == nullptr || m_ok == nullptr || m_cancel == nullptr || holder == nullptr)
        return false;
    m_ok->addClickEventListener([this](Ref*) { confirmInput(); });
    m_cancel->addClickEventListener([this](Ref*) { closeInput(); });
    m_field = CMyInputText::create("click", getGameFontPath(), 30.f);
    if (m_field == nullptr)
        return false;
    m_field->setAnchorPoint(Vec2::ZERO);
    holder->addChild(m_field, 1);
    m_field->release(); // the holder keeps it
    // Lets the OK button follow the text while the player edits it.
    m_field->changeCallback = [this](int) { updateOk(); };
    if (auto* area = dynamic_cast<ui::ImageView*>(frame->getChildByTag(kClickAreaTag))) {
        area->setTouchEnabled(true);
        area->addClickEventListener([this](Ref*) { m_field->open(); });
    }
    setVisible(false);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CInputTextUI::showInputBox(const TInputBoxInfo& request)
{
    // The callback of an earlier request must not receive the answer to this one.
    resultCallback = nullptr;
    m_maxLength = request.maxLength;
    // If the dialog is shown again while still open, the old listener has to go first, or each key
    // would be handled twice.
    if (m_keyboard != nullptr)
        _eventDispatcher->removeEventListener(m_keyboard);
    m_keyboard = EventListenerKeyboard::create();
    // The visibility test keeps a hidden dialog from reacting to keys meant for another screen.
    m_keyboard->onKeyPressed = [this](EventKeyboard::KeyCode key, Event*) {
        if (isVisible())
            onKeyPressed(key);
    };
    m_keyboard->onKeyReleased = [this](EventKeyboard::KeyCode key, Event*) {
        if (isVisible())
            onKeyReleased(key);
    };
    _eventDispatcher->addEventListenerWithSceneGraphPriority(m_keyboard, this);
    // If the dialog closed with Ctrl held down, its release was not seen here, and a leftover flag
    // would turn a plain V into a paste.
    m_ctrl = false;
    m_field->setPlaceholder(request.initialText);
    m_field->setMaxLength(m_maxLength);
    m_prompt->setString(request.title);
    // max(0, ...) keeps a negative limit from becoming a huge size_t; such a limit gives empty
    // text instead.
    m_field->setText(cutToBytes(request.initialText, static_cast<std::size_t>(std::max(0, m_maxLength))));
    if (request.initialText.empty())
        m_field->setPlaceholder("---");
    // The button may still carry the state of the last request, so it is set from the new text.
    updateOk();
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

void CInputTextUI::updateOk()
{
    const bool any = !m_field->getInputText().empty();
    m_ok->setEnabled(any);
    m_ok->setBright(any);
}

void CInputTextUI::confirmInput()
{
    // Enter gets here without the OK button, so a disabled button alone would not keep empty text
    // out.
    if (m_field->getInputText().empty())
        return;
    if (resultCallback) {
        // Runs a copy, because a callback that calls showInputBox resets resultCallback, which
        // would destroy the function while it is running. The text goes out as its own string,
        // since close clears the field afterwards.
        auto callback = resultCallback;
        callback(std::string(m_field->getInputText()));
    }
    close();
}

void CInputTextUI::closeInput()
{
    close();
}

void CInputTextUI::close()
{
    m_field->close();
    // Only this dialog's own listener goes: other screens keep their keys.
    if (m_keyboard != nullptr) {
        _eventDispatcher->removeEventListener(m_keyboard);
        // Forgetting the listener keeps the next showInputBox from removing it a second time.
        m_keyboard = nullptr;
    }
    m_field->clear();
    closeScreen(this);
}

// Replaces the whole text instead of inserting at the cursor. notifyChange comes last, when the
// field already holds the new text.
void CInputTextUI::paste()
{
    const std::string text = cutToBytes(readClipboard(), static_cast<std::size_t>(std::max(0, m_maxLength)));
    m_field->clear();
    m_field->setText(text);
    m_field->notifyChange();
}

// Key events arrive one at a time, so m_ctrl remembers that Ctrl is down between its press and its
// release; V pastes only in that span.
void CInputTextUI::onKeyPressed(EventKeyboard::KeyCode key)
{
    if (key == EventKeyboard::KeyCode::KEY_CTRL)
        m_ctrl = true;
    else if ((key == EventKeyboard::KeyCode::KEY_V || key == EventKeyboard::KeyCode::KEY_CAPITAL_V) && m_ctrl)
        paste();
}

void CInputTextUI::onKeyReleased(EventKeyboard::KeyCode key)
{
    // Input in the field ends before the text is read, then the button and the confirmation work
    // from the same final text.
    if (key == EventKeyboard::KeyCode::KEY_ENTER) {
        m_field->close();
        updateOk();
        confirmInput();
    } else if (key == EventKeyboard::KeyCode::KEY_CTRL) {
        m_ctrl = false;
    }
}

void CInputTextUI::onMouseRightUp(EventMouse*, int)
{
    closeInput();
}

// Speaks the language text through the talk screen as speaker "9000"; without that screen the
// warning is dropped silently.
void CInputTextUI::showWarning(int textId)
{
    CCommonTalkUI* talk = CCommonTalkUI::getInstance();
    if (talk == nullptr)
        return;
    char text[1024];
    formatText(text, sizeof text, CLanguageManager::getInstance()->getText(textId), 0);
    talk->setSpeakerById("9000", 1);
    talk->setText(text);
    talk->show(nullptr, false);
}

// For any language id other than 6 the answer is true and masked keeps what the caller put there,
// so it must not be read as a filtered copy in that case.
bool isTextAllowed(std::string text, std::string& masked)
{
    if (languageId() != 6)
        return true;
    return !filterBannedWords(std::move(text), masked, 8, false, "*");
}
