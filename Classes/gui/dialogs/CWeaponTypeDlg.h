#pragma once

#include "2d/CCNode.h"
#include "common/Delegate.h"
#include "gui/framework/CMouseProtocol.h"

#include <array>

namespace cocos2d::ui {
class Button;
class CheckBox;
} // namespace cocos2d::ui

// The eight-option choice a mission script asks for: OK answers the chosen option + 1 (1..8), cancel 0. What
// the options stand for is the screen file's captions and the script's business. It stays out of the
// open-screen stack: the script waits on it, not the screens below.
class CWeaponTypeDlg : public cocos2d::Node, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "weapontypedlg.csb";
    static constexpr int kChoices = 8;
    static constexpr int kFirstChoiceTag = 100;

    // Null while the screen file cannot be built (the next call tries again).
    static CWeaponTypeDlg* getInstance();
    static void destroyInstance();

    // Takes the delegate; the one before is freed. It stays installed after every answer.
    void setResultDelegate(galehold::IDelegate1<int>* delegate);
    // Option 0 chosen, raised above everything shown before, visible.
    void show();
    void selectChoice(int n);
    void onOk();
    void onCancel();

    int selectedChoice() const { return m_selected; }
    cocos2d::ui::CheckBox* choice(int n) const { return m_choices[static_cast<std::size_t>(n)]; }
    cocos2d::ui::Button* okButton() const { return m_ok; }
    cocos2d::ui::Button* cancelButton() const { return m_cancel; }

protected:
    CWeaponTypeDlg() = default;
    ~CWeaponTypeDlg() override;

private:
    bool initDialog();
    void answer(int value);

    std::array<cocos2d::ui::CheckBox*, kChoices> m_choices{};
    cocos2d::ui::Button* m_ok = nullptr;
    cocos2d::ui::Button* m_cancel = nullptr;
    cocos2d::Node* m_root = nullptr;
    int m_selected = 0;
    galehold::COwnedDelegate<int> m_result;
};
