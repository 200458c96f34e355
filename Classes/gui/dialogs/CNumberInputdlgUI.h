#pragma once

#include "2d/CCLayer.h"
#include "common/Delegate.h"
#include "gui/framework/CMouseProtocol.h"

#include <functional>

namespace cocos2d::ui {
class Button;
class ImageView;
class Text;
} // namespace cocos2d::ui

// The on-screen number pad (numberinputdlg.csb). The value is bounded by the maximum while typing and checked
// against the minimum on OK. Number mode confirms the value, amount mode the value less the minimum.
class CNumberInputdlgUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kBackdropTag = 777;
    static constexpr int kMinimumKey = 10000;
    static constexpr int kMaximumKey = 10001;
    static constexpr int kBackspaceKey = 10002;
    static constexpr int kClearKey = 10003;
    static constexpr int kOkKey = 10004;
    static constexpr int kValueTag = 10005;
    static constexpr int kCancelKey = 10006;
    static constexpr int kInfoTag = 10007;
    static constexpr int kIconTag = 50;
    static constexpr int kAmountInfoText = 683;
    static constexpr int kSupplyInfoText = 707;

    // Built on first use and kept; null when the screen file cannot be loaded (the next call tries again).
    static CNumberInputdlgUI* getInstance();

    void showNumberInput(int minimum, int maximum, int initial, int iconKind, int infoFlag);
    // The pad in number mode for one answer: the confirmed value goes to entered, a cancel changes nothing.
    // Nothing is shown when the pad cannot be built.
    static void askNumber(int minimum, int maximum, int initial, int iconKind, std::function<void(int)> entered);
    // The unit must be 1 or more.
    void showAmountInput(int minimum, int maximum, int initial, int baseOffset, int unit, int iconKind, int infoFlag);
    // The food a force takes from a city: the information line shows the days it lasts at the daily need and
    // what the city keeps of the stock and the food carried now.
    void showSupplyInput(int minimum, int maximum, int current, int stock, int dailyNeed, int iconKind, int infoFlag);
    void setIcon(int kind);
    void hide();
    void setInfoShown(bool shown);
    // A key of the pad, by its tag.
    void pressKey(int tag);
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    int getValue() const { return m_value; }
    bool isAmountMode() const { return m_amount; }
    bool isSupplyMode() const { return m_supplyNeed > 0; }
    cocos2d::ui::Text* valueLabel() const { return m_valueLabel; }
    cocos2d::ui::Text* infoLabel() const { return m_infoLabel; }
    cocos2d::ui::Text* maximumCaption() const { return m_maxCaption; }
    cocos2d::ui::Text* minimumCaption() const { return m_minCaption; }

    // The asker's delegates, taken by the pad: the result is told the confirmed value, the cancel delegate a
    // cancel. Each one set replaces (lets go of) the one before; null leaves none. They stay over a hide.
    void setResultDelegate(galehold::IDelegate2<CNumberInputdlgUI*, int>* delegate);
    void clearResultDelegate() { setResultDelegate(nullptr); }
    bool hasResultDelegate() const { return !m_result.empty(); }
    void setCancelDelegate(galehold::IDelegate1<CNumberInputdlgUI*>* delegate);
    void clearCancelDelegate() { setCancelDelegate(nullptr); }

private:
    CNumberInputdlgUI() = default;
    ~CNumberInputdlgUI() override;
    bool initPad();
    void show(int minimum, int maximum, int initial, int iconKind, int infoFlag);
    void setClamped(long long value);
    void typeDigit(int digit);
    void confirm();
    void cancel();
    void refreshLabels();

    cocos2d::ui::Text* m_valueLabel = nullptr;
    cocos2d::ui::Text* m_infoLabel = nullptr;
    cocos2d::ui::ImageView* m_icon = nullptr;
    cocos2d::ui::Text* m_maxCaption = nullptr;
    cocos2d::ui::Text* m_minCaption = nullptr;
    int m_value = 0;
    int m_minimum = 0;
    int m_maximum = 0;
    // Kept apart from the base, so a negative base offset cannot turn an amount into a plain number.
    bool m_amount = false;
    int m_base = -1;
    int m_unit = 0;
    // Supply mode: the food there is in all (carried and in the city) and the daily need; 0 in other modes.
    int m_supplyTotal = 0;
    int m_supplyNeed = 0;
    bool m_fresh = false;
    int m_infoFlag = 0;
    galehold::COwnedDelegate<CNumberInputdlgUI*, int> m_result;
    galehold::COwnedDelegate<CNumberInputdlgUI*> m_cancel;
};
