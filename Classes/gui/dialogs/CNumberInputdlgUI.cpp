/*
 * Runs one number pad in three modes: a plain number, a supply with its daily need, and an amount
 * counted from a minimum. Each entry function sets the mode's fields and then calls show, which
 * fills the labels from them, so that order matters. Keys go through pressKey, which changes the
 * value within its limits and redraws, or ends in confirm or cancel. The result and cancel
 * delegates tell the caller, and they are called before the pad hides.
 */
#include "gui/dialogs/CNumberInputdlgUI.h"

#include "gui/framework/LayoutHelpers.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "gui/framework/CPublicLayer.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "common/TextConvert.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

CNumberInputdlgUI* s_numberInputdlgUI = nullptr;

// There is no 0 key: 10, 100 and 1000 multiply the value, so 5 and then 100 gives 500. A tag
// without a button in the layout is skipped when the listeners are set.
constexpr int kKeyTags[] = {1,
                            2,
                            3,
                            4,
                            5,
                            6,
                            7,
                            8,
                            9,
                            10,
                            100,
                            1000,
                            CNumberInputdlgUI::kMinimumKey,
                            CNumberInputdlgUI::kMaximumKey,
                            CNumberInputdlgUI::kBackspaceKey,
                            CNumberInputdlgUI::kClearKey,
                            CNumberInputdlgUI::kOkKey,
                            CNumberInputdlgUI::kCancelKey};

constexpr float kCaptionMargin = 8.f;

// A missing label is accepted, because the captions of the limit keys are optional.
void setNumber(ui::Text* label, int value)
{
    if (label == nullptr)
        return;
    char text[kIntTextSize];
    label->setString(intToText(value, text));
}

// A limit of many digits stays inside its key.
void setLimitCaption(ui::Text* caption, int value)
{
    setNumber(caption, value);
    if (caption != nullptr && caption->getParent() != nullptr)
        fitTextToWidth(caption, caption->getParent()->getContentSize().width - kCaptionMargin);
}

// A key's caption is its child with tag 0. The result is null when the key or its caption is
// missing.
ui::Text* captionOf(Node* panel, int keyTag)
{
    Node* key = panel->getChildByTag(keyTag);
    return key != nullptr ? dynamic_cast<ui::Text*>(key->getChildByTag(0)) : nullptr;
}

} // namespace

CNumberInputdlgUI* CNumberInputdlgUI::getInstance()
{
    return screenSingleton(
        s_numberInputdlgUI, [] { return new (std::nothrow) CNumberInputdlgUI(); },
        [](CNumberInputdlgUI* screen) { return screen->initPad(); });
}

CNumberInputdlgUI::~CNumberInputdlgUI() = default;

bool CNumberInputdlgUI::initPad()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    Node* backdrop = nullptr;
    Node* panel = nullptr;
    if (!loadDialogLayout(this, "numberinputdlg.csb", kBackdropTag, backdrop, panel))
        return false;
    m_valueLabel = dynamic_cast<ui::Text*>(panel->getChildByTag(kValueTag));
    m_infoLabel = dynamic_cast<ui::Text*>(panel->getChildByTag(kInfoTag));
    m_icon = dynamic_cast<ui::ImageView*>(panel->getChildByTag(kIconTag));
    m_maxCaption = captionOf(panel, kMaximumKey);
    m_minCaption = captionOf(panel, kMinimumKey);
    // Only these two labels are required. The icon and the limit captions may be null and are
    // checked where they are used.
    if (m_valueLabel == nullptr || m_infoLabel == nullptr)
        return false;
    for (int tag : kKeyTags) {
        // The tag is captured by value: the listener outlives the loop variable.
        if (auto* key = dynamic_cast<ui::Button*>(panel->getChildByTag(tag)))
            key->addClickEventListener([this, tag](Ref*) { pressKey(tag); });
    }
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CNumberInputdlgUI::show(int minimum, int maximum, int initial, int iconKind, int infoFlag)
{
    m_minimum = minimum;
    m_maximum = maximum;
    m_value = initial; // shown as given, even above the maximum, until the first key
    // The first digit replaces the initial value and later ones are appended: from 50, the keys 7
    // and 3 give 7 and then 73.
    m_fresh = true;
    m_infoFlag = infoFlag;
    setIcon(iconKind);
    setLimitCaption(m_maxCaption, maximum);
    setLimitCaption(m_minCaption, minimum);
    m_infoLabel->setVisible(infoFlag != 0);
    refreshLabels();
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

// Cancelling, or a pad that cannot be built, means entered is never called. It must hold a
// function, since calling an empty one throws.
void CNumberInputdlgUI::askNumber(int minimum, int maximum, int initial, int iconKind, std::function<void(int)> entered)
{
    CNumberInputdlgUI* pad = getInstance();
    if (pad == nullptr)
        return;
    pad->setResultDelegate(new galehold::CFunctionDelegate<CNumberInputdlgUI*, int>(
        [entered = std::move(entered)](CNumberInputdlgUI*, int value) { entered(value); }));
    // The pad is shared, so a cancel delegate left by an earlier user would otherwise be told of
    // this question's cancel.
    pad->clearCancelDelegate();
    pad->showNumberInput(minimum, maximum, initial, iconKind, 0);
}

// The fields of the other modes are reset because the same pad may have served one of them before.
void CNumberInputdlgUI::showNumberInput(int minimum, int maximum, int initial, int iconKind, int infoFlag)
{
    m_amount = false;
    m_base = -1;
    m_unit = 0;
    m_supplyNeed = 0;
    show(minimum, maximum, initial, iconKind, infoFlag);
}

void CNumberInputdlgUI::showSupplyInput(int minimum, int maximum, int current, int stock, int dailyNeed, int iconKind,
                                        int infoFlag)
{
    m_amount = false;
    m_base = -1;
    m_unit = 0;
    // The total stays fixed while the player types, and the information line shows what is left of
    // it. With current 30, stock 70 and a daily need of 8, typing 40 gives 40, 5 and 60.
    m_supplyTotal = current + stock;
    // At least 1, because refreshLabels divides by it.
    m_supplyNeed = std::max(1, dailyNeed);
    show(minimum, maximum, current, iconKind, infoFlag);
}

void CNumberInputdlgUI::showAmountInput(int minimum, int maximum, int initial, int baseOffset, int unit, int iconKind,
                                        int infoFlag)
{
    m_amount = true;
    // The information line subtracts the value from this base. With initial 20, offset 80 and unit
    // 10 the base is 100, and a value of 30 gives 30, 3 and 70.
    m_base = initial + baseOffset;
    m_unit = std::max(1, unit); // a unit of 0 would divide by zero in the information line
    m_supplyNeed = 0;
    show(minimum, maximum, initial, iconKind, infoFlag);
}

void CNumberInputdlgUI::setIcon(int kind)
{
    static const char* const kPictures[] = {"public_100", "public_103", "public_101", "public_102", "public_104"};
    // The bound of 4 matches the five names above. Any other kind leaves the icon's present
    // picture in place.
    if (m_icon == nullptr || kind < 0 || kind > 4)
        return;
    char frame[128];
    std::snprintf(frame, sizeof frame, "elements/a1/%s_%s.png", kPictures[kind], languageCode());
    // PLIST looks the name up among the loaded sprite frames, not as a file, so the sheet holding
    // it must be loaded before.
    m_icon->loadTexture(frame, ui::Widget::TextureResType::PLIST);
    // The icon takes the size of its picture instead of stretching it to the layout's size.
    m_icon->ignoreContentAdaptWithSize(true);
}

void CNumberInputdlgUI::setInfoShown(bool shown)
{
    m_infoFlag = shown ? 1 : 0;
    m_infoLabel->setVisible(shown);
}

void CNumberInputdlgUI::hide()
{
    closeScreen(this);
}

void CNumberInputdlgUI::setResultDelegate(galehold::IDelegate2<CNumberInputdlgUI*, int>* delegate)
{
    m_result.reset(delegate);
}

void CNumberInputdlgUI::setCancelDelegate(galehold::IDelegate1<CNumberInputdlgUI*>* delegate)
{
    m_cancel.reset(delegate);
}

// The lower bound is 0 and not the minimum, because smaller values occur on the way: with a
// minimum of 20, typing 25 passes through 2. A negative maximum counts as 0, since std::clamp
// needs its bounds in order. The wide parameter lets callers multiply first: 2000000000 times 10
// would overflow an int.
void CNumberInputdlgUI::setClamped(long long value)
{
    m_value = static_cast<int>(std::clamp<long long>(value, 0, std::max(0, m_maximum)));
}

void CNumberInputdlgUI::typeDigit(int digit)
{
    // In amount mode a value at the maximum ignores digits, even the first one; another key has to
    // lower it before typing works again.
    if (isAmountMode() && m_value == m_maximum)
        return;
    if (m_fresh) {
        m_fresh = false;
        setClamped(digit);
    } else {
        // Past the maximum the value stops there: with a maximum of 300, 45 followed by 6 makes
        // 456 and becomes 300.
        setClamped(static_cast<long long>(m_value) * 10 + digit);
    }
}

// Backspace drops the last digit by integer division, 123 to 12. Clear goes back to the minimum in
// amount mode and to 0 otherwise. OK and cancel return early, as the pad closes and needs no
// redraw.
void CNumberInputdlgUI::pressKey(int tag)
{
    if (tag >= 1 && tag <= 9)
        typeDigit(tag);
    else if (tag == 10 || tag == 100 || tag == 1000)
        setClamped(static_cast<long long>(m_value) * tag);
    else if (tag == kMinimumKey)
        setClamped(m_minimum);
    else if (tag == kMaximumKey)
        setClamped(m_maximum);
    else if (tag == kBackspaceKey)
        setClamped(m_value / 10);
    else if (tag == kClearKey)
        setClamped(isAmountMode() ? m_minimum : 0);
    else if (tag == kOkKey)
        return confirm();
    else if (tag == kCancelKey)
        return cancel();
    else
        return;
    refreshLabels();
}

void CNumberInputdlgUI::refreshLabels()
{
    setNumber(m_valueLabel, m_value);
    if (isSupplyMode()) {
        char info[256];
        // The text takes three numbers in this order: the value, how many whole daily needs it
        // covers, and the rest of the total. A translation has to keep to that order.
        formatText(info, sizeof info, CLanguageManager::getInstance()->getText(kSupplyInfoText), m_value,
                   m_value / m_supplyNeed, m_supplyTotal - m_value);
        if (m_infoFlag != 0)
            m_infoLabel->setString(info);
        return;
    }
    if (!isAmountMode()) {
        // In plain mode the information line holds just the maximum.
        if (m_infoFlag != 0)
            setNumber(m_infoLabel, m_maximum);
        return;
    }
    char info[256];
    formatText(info, sizeof info, CLanguageManager::getInstance()->getText(kAmountInfoText), m_value, m_value / m_unit,
               m_base - m_value);
    if (m_infoFlag != 0)
        m_infoLabel->setString(info);
}

void CNumberInputdlgUI::confirm()
{
    // An initial value above the maximum is shown as given; it is never confirmed above it.
    m_value = std::min(m_value, m_maximum);
    // A value below the minimum closes the pad with neither a result nor a sound, and the cancel
    // delegate is not called either.
    if (m_value >= m_minimum) {
        // Amount mode reports only what lies above the minimum: with a minimum of 20, a value of
        // 50 is passed on as 30.
        m_result.call(this, isAmountMode() ? m_value - m_minimum : m_value);
        SoundManager::getInstance()->playUISound(3);
    }
    hide();
}

void CNumberInputdlgUI::cancel()
{
    m_cancel.call(this);
    SoundManager::getInstance()->playUISound(1);
    hide();
}

// The right mouse button counts as a full cancel, with the delegate called and the sound played.
void CNumberInputdlgUI::onMouseRightUp(EventMouse*, int)
{
    cancel();
}
