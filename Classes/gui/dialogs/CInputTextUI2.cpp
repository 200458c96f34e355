/*
 * Runs one reusable dialog with a title, a hint and a text field taken from the layout itself.
 * showInputBox fills it from a request and registers the keys; buttons, keys and the right mouse
 * button then end in confirm or close. confirm passes a non-empty text to resultCallback before
 * closing, and the other ways out call nothing. The button handlers add their sounds on top of
 * these shared steps, so the keyboard and the right mouse button stay silent.
 */
#include "gui/dialogs/CInputTextUI2.h"

#include "base/CCEventListenerKeyboard.h"
#include "gui/framework/CPublicLayer.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/widgets/TextInputShared.h"
#include "platform/InputBoxInfo.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "ui/UITextField.h"

using namespace cocos2d;

namespace {

CInputTextUI2* s_inputTextUI2 = nullptr;

constexpr int kOkSound = 0;
constexpr int kCancelSound = 1;

} // namespace

CInputTextUI2* CInputTextUI2::getInstance()
{
    return screenSingleton(
        s_inputTextUI2, [] { return new (std::nothrow) CInputTextUI2(); },
        [](CInputTextUI2* screen) { return screen->initDialog(); });
}

bool CInputTextUI2::initDialog()
{
    if (!Layer::init())
        return false;
    Node* frame = loadInputDialogFrame(this, "input_text_ui_2.csb", kFrameTag);
    if (frame == nullptr)
        return false;
    m_title = dynamic_cast<ui::Text*>(frame->getChildByTag(kTitleTag));
    m_hint = dynamic_cast<ui::Text*>(frame->getChildByTag(kHintTag));
    m_ok = dynamic_cast<ui::Button*>(frame->getChildByTag(kOkTag));
    m_cancel = dynamic_cast<ui::Button*>(frame->getChildByTag(kCancelTag));
    m_field = dynamic_cast<ui::TextField*>(frame->getChildByTag(kFieldTag));
    // Each of the five is required, since the later methods use them without a check.
    if (m_title == nullptr || m_hint == nullptr || m_ok == nullptr || m_cancel == nullptr || m_field == nullptr)
        return false;
    // Starting texts only: showInputBox overwrites both with the request's title and hint.
    m_title->setString(CLanguageManager::getInstance()->getText(kTitleTextId));
    m_hint->setString(CLanguageManager::getInstance()->getText(kHintTextId));
    m_ok->addClickEventListener([this](Ref*) { confirmInput(); });
    m_cancel->addClickEventListener([this](Ref*) { cancelInput(); });
    m_field->addEventListener([this](Ref*, ui::TextField::EventType) { updateOk(); });
    // Always shown right after it is first built, so it is not hidden here.
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CInputTextUI2::showInputBox(const TInputBoxInfo& request)
{
    // An earlier request's callback must not get this text, so the new one has to be set after
    // this call.
    resultCallback = nullptr;
    m_maxLength = request.maxLength;
    registerDialogKeys(this, m_keyboard);
    // A Ctrl released while the dialog was closed was not seen here; starting from false keeps a
    // plain V from pasting.
    m_ctrl = false;
    m_field->setPlaceHolder(request.initialText);
    m_field->setString(cutTextToBytes(request.initialText, m_maxLength));
    m_field->setMaxLength(m_maxLength);
    m_title->setString(request.title);
    m_hint->setString(request.hint);
    updateOk();
    // With no initial text the placeholder set above is blank, so dashes mark where to type.
    if (request.initialText.empty())
        m_field->setPlaceHolder("---");
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

void CInputTextUI2::updateOk()
{
    const bool any = !m_field->getString().empty();
    m_ok->setEnabled(any);
    m_ok->setBright(any);
}

// The sound is played here and not in confirm, because Enter calls confirm directly.
void CInputTextUI2::confirmInput()
{
    SoundManager::getInstance()->playUISound(kOkSound);
    confirm();
}

void CInputTextUI2::confirm()
{
    // Guards the Enter key, which does not depend on the OK button being enabled. The dialog stays
    // open.
    if (m_field->getString().empty())
        return;
    if (resultCallback) {
        // The copy keeps the running function alive if the callback clears or replaces
        // resultCallback.
        auto callback = resultCallback;
        callback(std::string(m_field->getString()));
    }
    close();
}

void CInputTextUI2::cancelInput()
{
    SoundManager::getInstance()->playUISound(kCancelSound);
    close();
}

void CInputTextUI2::closeInput()
{
    close();
}

void CInputTextUI2::close()
{
    // Detaches the field from the input method, so typing no longer goes to a closed dialog.
    m_field->didNotSelectSelf();
    removeDialogKeys(this, m_keyboard);
    // The text stays until the next show replaces it.
    closeScreen(this);
}

void CInputTextUI2::paste()
{
    const std::string text = cutTextToBytes(readTextClipboard(), m_maxLength);
    // The pasted text becomes the placeholder as well: if the player then deletes it, it shows
    // again as the placeholder while OK is off, because the string is empty.
    m_field->setPlaceHolder(text);
    m_field->setString(text);
    updateOk();
}

void CInputTextUI2::onKeyPressed(EventKeyboard::KeyCode key)
{
    if (key == EventKeyboard::KeyCode::KEY_CTRL)
        m_ctrl = true;
    else if (isPasteKey(key) && m_ctrl)
        paste();
}

void CInputTextUI2::onKeyReleased(EventKeyboard::KeyCode key)
{
    if (key == EventKeyboard::KeyCode::KEY_ENTER)
        confirm();
    else if (key == EventKeyboard::KeyCode::KEY_CTRL)
        m_ctrl = false;
}

void CInputTextUI2::onMouseRightUp(EventMouse*, int)
{
    closeInput();
}
