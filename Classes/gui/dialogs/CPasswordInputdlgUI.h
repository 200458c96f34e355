#pragma once

#include <array>
#include <functional>
#include <string>

#include "2d/CCLayer.h"
#include "common/Delegate.h"
#include "gui/framework/CMouseProtocol.h"

namespace cocos2d::ui {
class Button;
class ImageView;
class Text;
} // namespace cocos2d::ui

// The four-digit code pad (passwordinputdlg.csb). It hands the typed code to the asker and judges nothing.
class CPasswordInputdlgUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kBackdropTag = 777;
    static constexpr int kClearKey = 10000;
    static constexpr int kOkKey = 10002;
    static constexpr int kCancelKey = 10003;
    static constexpr int kPromptTag = 10005;
    static constexpr int kFirstSlotTag = 1000;
    static constexpr int kEmptySlotStyle = 159;
    static constexpr int kNextSlotStyle = 160;

    static CPasswordInputdlgUI* getInstance();

    void showCodePad(int promptTextId);
    void hide();
    void updateOkEnabled();
    // A key of the pad, by its tag.
    void pressKey(int tag);

    int typedCount() const { return m_count; }
    int slotDigit(int slot) const { return m_digits[static_cast<std::size_t>(slot)]; }
    cocos2d::ui::Text* slotLabel(int slot) const { return m_labels[static_cast<std::size_t>(slot)]; }
    // The slot the next digit goes into, highlighted; -1 when all four are typed.
    int highlightedSlot() const { return m_count < 4 ? m_count : -1; }
    cocos2d::ui::Button* okKey() const { return m_ok; }
    cocos2d::ui::Text* promptLabel() const { return m_prompt; }

    // Public holder: the asker assigns it before showing.
    std::function<void(const std::string&)> codeCallback;
    // Takes the delegate told of a cancel; the one before is let go of, null leaves none.
    void setCancelDelegate(galehold::IDelegate1<int>* delegate);
    void clearCancelDelegate() { setCancelDelegate(nullptr); }

private:
    CPasswordInputdlgUI() = default;
    ~CPasswordInputdlgUI() override;
    bool initPad();
    void emptySlots();
    void redrawSlots();

    cocos2d::ui::Button* m_ok = nullptr;
    cocos2d::ui::Button* m_cancel = nullptr;
    cocos2d::ui::Text* m_prompt = nullptr;
    std::array<cocos2d::ui::ImageView*, 4> m_slots{};
    std::array<cocos2d::ui::Text*, 4> m_labels{};
    std::array<int, 4> m_digits{-1, -1, -1, -1};
    int m_count = 0;
    galehold::COwnedDelegate<int> m_cancelDelegate;
};
