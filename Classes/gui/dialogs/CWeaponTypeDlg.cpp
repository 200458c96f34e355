/*
 * Lets the player pick one of eight check boxes and passes the pick to a delegate as a number.
 * show() starts from the first option, clicks move the selection through selectChoice(), and the
 * two buttons end in answer(), which hides the dialog and calls the delegate. The dialog object
 * and its delegate outlive an answer, so the same instance serves the next question.
 */
#include "gui/dialogs/CWeaponTypeDlg.h"

#include "gui/framework/CPublicLayer.h"
#include "cocostudio/CSLoader.h"
#include "common/SoundManager.h"
#include "common/TextConvert.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/WindowFit.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"

#include <new>

using namespace cocos2d;

namespace {

constexpr int kTypePanelTag = 0;
constexpr int kTypeBackdropTag = 1000;
constexpr int kTypeOkTag = 1;
constexpr int kTypeCancelTag = 2;

CWeaponTypeDlg* s_weaponTypeDlg = nullptr;

} // namespace

CWeaponTypeDlg* CWeaponTypeDlg::getInstance()
{
    return screenSingleton(
        s_weaponTypeDlg, [] { return new (std::nothrow) CWeaponTypeDlg(); },
        [](CWeaponTypeDlg* dialog) { return dialog->initDialog(); });
}

void CWeaponTypeDlg::destroyInstance()
{
    dropScreenSingleton(s_weaponTypeDlg);
}

CWeaponTypeDlg::~CWeaponTypeDlg() = default;

bool CWeaponTypeDlg::initDialog()
{
    if (!Node::init())
        return false;
    setVisible(false);
    char path[512];
    layerFilePath(kScreenFile, path, sizeof path);
    // The captions are the file's own: no style codes go over them.
    m_root = CSLoader::createNode(path);
    if (m_root == nullptr)
        return false;
    addChild(m_root);
    auto* backdrop = dynamic_cast<ui::Layout*>(m_root->getChildByTag(kTypeBackdropTag));
    Node* panel = m_root->getChildByTag(kTypePanelTag);
    // A missing panel leaves both buttons null, so the test below covers it without naming it, and
    // panel can be used freely after that.
    m_ok = panel ? dynamic_cast<ui::Button*>(panel->getChildByTag(kTypeOkTag)) : nullptr;
    m_cancel = panel ? dynamic_cast<ui::Button*>(panel->getChildByTag(kTypeCancelTag)) : nullptr;
    if (backdrop == nullptr || m_ok == nullptr || m_cancel == nullptr)
        return false;
    backdrop->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    backdrop->setBackGroundColor(Color3B::BLACK);
    backdrop->setBackGroundColorOpacity(125);
    centerOnScreen(backdrop, true);
    centerOnScreen(panel, false);
    m_ok->addClickEventListener([this](Ref*) { onOk(); });
    m_cancel->addClickEventListener([this](Ref*) { onCancel(); });
    for (int i = 0; i < kChoices; ++i) {
        // The boxes are expected under the panel with tags 100 to 107. One missing box fails the
        // whole initialisation, so selectChoice() can use the array entries without testing them.
        auto* box = dynamic_cast<ui::CheckBox*>(panel->getChildByTag(kFirstChoiceTag + i));
        if (box == nullptr)
            return false;
        box->addClickEventListener([this](Ref* sender) {
            SoundManager::getInstance()->playUISound(0);
            // The option comes from the tag of the clicked box: tag 103 selects option 3.
            selectChoice(static_cast<Node*>(sender)->getTag() - kFirstChoiceTag);
        });
        m_choices[static_cast<std::size_t>(i)] = box;
    }
    // Reached after the checks have passed, so a dialog that failed to build is never put on the
    // public layer.
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CWeaponTypeDlg::setResultDelegate(galehold::IDelegate1<int>* delegate)
{
    m_result.reset(delegate);
}

void CWeaponTypeDlg::show()
{
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    // Clears the choice left from the previous question while the dialog is still out of sight;
    // pressing OK at once therefore answers 1.
    selectChoice(0);
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    setVisible(true);
}

void CWeaponTypeDlg::selectChoice(int n)
{
    // Ignoring numbers outside the range keeps m_selected between 0 and 7, which in turn keeps the
    // OK answer between 1 and 8.
    if (n < 0 || n >= kChoices)
        return;
    for (int i = 0; i < kChoices; ++i) {
        ui::CheckBox* box = m_choices[static_cast<std::size_t>(i)];
        // Every box is set, not just the clicked one, so that exactly one is ticked after the
        // loop. The caption is optional: where a box has one it turns yellow for the chosen option
        // and white for the others.
        box->setSelected(i == n);
        if (auto* caption = dynamic_cast<ui::Text*>(box->getChildByTag(0)))
            caption->setTextColor(i == n ? Color4B(255, 255, 0, 255) : Color4B(255, 255, 255, 255));
    }
    m_selected = n;
}

void CWeaponTypeDlg::answer(int value)
{
    // Hidden before the delegate is called, so a delegate that calls show() again leaves the
    // dialog open.
    setVisible(false);
    // The answer may install the next delegate (the script asks again): that one then stays.
    m_result.call(value);
}

void CWeaponTypeDlg::onOk()
{
    SoundManager::getInstance()->playUISound(0);
    // Options are counted from 0 but answered from 1, which keeps 0 free for cancel: the third
    // box, option 2, answers 3.
    answer(m_selected + 1);
}

void CWeaponTypeDlg::onCancel()
{
    SoundManager::getInstance()->playUISound(1);
    answer(0);
}
