/*
 * Runs one reusable dialog that asks the player for a line of text. showInputBox loads a request
 * into the field and registers the keys; after that the buttons, Enter, Ctrl+V and the right mouse
 * button drive it. Confirming hands the text to resultCallback and then closes, while the other
 * ways out close without a call. OK follows the field through updateOk, so it is lit only while
 * there is text. A separate function at the end checks a text for banned words.
 */
#include "gui/dialogs/CInputTextUI.h"

#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventListenerKeyboard.h"
#include "gui/framework/CPublicLayer.h"
#include "common/BannedWordFilter.h"
#include "common/FormatText.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/widgets/CMyInputText.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/widgets/TextInputShared.h"
#include "gui/framework/WindowFit.h"
#include "platform/CCGLViewImpl.h"
#include "platform/InputBoxInfo.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

CInputTextUI* s_inputTextUI = nullptr;

} // namespace

CInputTextUI* CInputTextUI::getInstance()
{
    return screenSingleton(
        s_inputTextUI, [] { return new (std::nothrow) CInputTextUI(); },
        [](CInputTextUI* screen) { return screen->initDialog(); });
}

void CInputTextUI::setClipboardReader(ClipboardReader reader)
{
    setTextClipboardReader(std::move(reader));
}

bool CInputTextUI::initDialog()
{
    if (!Layer::init())
        return false;
    Node* frame = loadInputDialogFrame(this, "input_text_ui.csb", kFrameTag);
    if (frame == nullptr)
        return false;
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
    m_field->changeCallback = [this](int) { updateOk(); };
    // The click area is optional: a layout without it still gives a working dialog, so its absence
    // is no failure.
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
    // Cleared so that an earlier request's callback cannot receive this text. A caller therefore
    // sets its own callback after this call, not before it.
    resultCallback = nullptr;
    m_maxLength = request.maxLength;
    registerDialogKeys(this, m_keyboard);
    // The listener is removed on closing, so a Ctrl let go after that went unseen. Kept over, the
    // flag would make a plain V paste.
    m_ctrl = false;
    m_field->setPlaceholder(request.initialText);
    m_field->setMaxLength(m_maxLength);
    m_prompt->setString(request.title);
    m_field->setText(cutTextToBytes(request.initialText, m_maxLength));
    if (request.initialText.empty())
        m_field->setPlaceholder("---");
    // Called directly, so OK matches the new text whether or not setText reports a change.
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
    // Enter comes here without passing the OK button, so disabling the button alone would not keep
    // an empty text out.
    if (m_field->getInputText().empty())
        return;
    if (resultCallback) {
        // Called through a copy, so a callback that clears or replaces resultCallback does not
        // destroy the function being run. The text is handed over before close, which clears the
        // field.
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
    removeDialogKeys(this, m_keyboard);
    m_field->clear();
    closeScreen(this);
}

// Replaces the whole text instead of inserting at the cursor, under the same length limit as the
// initial text.
void CInputTextUI::paste()
{
    const std::string text = cutTextToBytes(readTextClipboard(), m_maxLength);
    m_field->clear();
    m_field->setText(text);
    m_field->notifyChange();
}

void CInputTextUI::onKeyPressed(EventKeyboard::KeyCode key)
{
    if (key == EventKeyboard::KeyCode::KEY_CTRL)
        m_ctrl = true;
    else if (isPasteKey(key) && m_ctrl)
        paste();
}

// Enter acts on release. It ends the field's input first and then confirms; with an empty field
// confirmInput returns early, so the dialog stays up.
void CInputTextUI::onKeyReleased(EventKeyboard::KeyCode key)
{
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

void CInputTextUI::showWarning(int textId)
{
    CCommonTalkUI* talk = CCommonTalkUI::getInstance();
    if (talk == nullptr)
        return;
    char text[1024];
    // The looked-up text serves as the format, with 0 as its only argument.
    formatText(text, sizeof text, CLanguageManager::getInstance()->getText(textId), 0);
    talk->setSpeakerById("9000", 1);
    talk->setText(text);
    talk->show(nullptr, false);
}

bool isTextAllowed(std::string text, std::string& masked)
{
    // In other languages the text passes unsearched and masked is left untouched, so a caller must
    // not take masked for the text there. The filter's answer is negated below: true from it means
    // the text is refused.
    if (languageId() != 6)
        return true;
    return !filterBannedWords(std::move(text), masked, 8, false, "*");
}
