#include "gui/dialogs/CPasswordInputdlgUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "common/TextConvert.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

CPasswordInputdlgUI* s_passwordInputdlgUI = nullptr;

} // namespace

CPasswordInputdlgUI* CPasswordInputdlgUI::getInstance()
{
    return screenSingleton(
        s_passwordInputdlgUI, [] { return new (std::nothrow) CPasswordInputdlgUI(); },
        [](CPasswordInputdlgUI* screen) { return screen->initPad(); });
}

CPasswordInputdlgUI::~CPasswordInputdlgUI() = default;

void CPasswordInputdlgUI::setCancelDelegate(galehold::IDelegate1<int>* delegate)
{
    m_cancelDelegate.reset(delegate);
}

bool CPasswordInputdlgUI::initPad()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    Node* backdrop = nullptr;
    Node* panel = nullptr;
    if (!loadDialogLayout(this, "passwordinputdlg.csb", kBackdropTag, backdrop, panel))
        return false;
    for (int tag : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, kClearKey, kOkKey, kCancelKey}) {
        auto* key = dynamic_cast<ui::Button*>(panel->getChildByTag(tag));
        if (key == nullptr)
            return false;
        key->addClickEventListener([this, tag](Ref*) { pressKey(tag); });
    }
    m_ok = dynamic_cast<ui::Button*>(panel->getChildByTag(kOkKey));
    m_cancel = dynamic_cast<ui::Button*>(panel->getChildByTag(kCancelKey));
    m_prompt = dynamic_cast<ui::Text*>(panel->getChildByTag(kPromptTag));
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        m_slots[i] = dynamic_cast<ui::ImageView*>(panel->getChildByTag(kFirstSlotTag + static_cast<int>(i)));
        m_labels[i] = m_slots[i] != nullptr ? dynamic_cast<ui::Text*>(m_slots[i]->getChildByTag(0)) : nullptr;
        if (m_labels[i] == nullptr)
            return false;
    }
    if (m_prompt == nullptr)
        return false;
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CPasswordInputdlgUI::showCodePad(int promptTextId)
{
    m_prompt->setString(CLanguageManager::getInstance()->getText(promptTextId));
    emptySlots();
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

void CPasswordInputdlgUI::hide()
{
    closeScreen(this);
}

void CPasswordInputdlgUI::emptySlots()
{
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        m_digits[i] = -1;
        m_labels[i]->setString("-");
        applyPictureStyle(m_slots[i], kEmptySlotStyle);
    }
    m_count = 0;
    redrawSlots();
}

void CPasswordInputdlgUI::redrawSlots()
{
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        if (m_digits[i] >= 0) {
            char digit[kIntTextSize];
            m_labels[i]->setString(intToText(m_digits[i], digit));
        }
        if (m_count < 4)
            applyPictureStyle(m_slots[i], static_cast<int>(i) == m_count ? kNextSlotStyle : kEmptySlotStyle);
    }
    updateOkEnabled();
}

void CPasswordInputdlgUI::updateOkEnabled()
{
    const bool full = m_count == 4;
    m_ok->setEnabled(full);
    m_ok->setBright(full);
}

void CPasswordInputdlgUI::pressKey(int tag)
{
    if (tag >= 0 && tag <= 9) {
        if (m_count >= 4)
            return;
        m_digits[static_cast<std::size_t>(m_count)] = tag;
        ++m_count;
        if (m_count == 4) {
            for (ui::ImageView* slot : m_slots)
                applyPictureStyle(slot, kEmptySlotStyle);
        }
        redrawSlots();
    } else if (tag == kClearKey) {
        emptySlots();
    } else if (tag == kOkKey) {
        SoundManager::getInstance()->playUISound(2);
        if (codeCallback) {
            std::string code;
            for (int digit : m_digits) {
                if (digit >= 0)
                    code += static_cast<char>('0' + digit);
            }
            auto callback = codeCallback;
            callback(code);
        }
        hide();
    } else if (tag == kCancelKey) {
        SoundManager::getInstance()->playUISound(2);
        m_cancelDelegate.call(0);
        hide();
    }
}
