// The world screen's three select boxes: the display box over the option rows, the NPC filter and the city
// filter by disaster.
#include "bigmap/CWorldUI_0.h"

#include "bigmap/BigMapUINodes.h"
#include "common/LanguageId.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WindowFit.h"

#include "ui/UIButton.h"
#include "ui/UICheckBox.h"

namespace {

using namespace cocos2d;

constexpr int kSelectBoxTag = 9999911;
constexpr int kCheckHolderIndex = 1;
constexpr int kBoxCancelTag = 2;
constexpr int kBoxConfirmTag = 1;
constexpr int kFirstCheckTag = 7;
// Simplified Chinese has no such disasters among its texts: the city filter hides their two checks.
constexpr int kLanguageWithoutTwoDisasters = 6;

// Indexed by the box kind: 0 display, 1 NPC filter, 2 city filter. createSelectBox does not check
// the range, so its callers must pass only these three values.
constexpr const char* kBoxFiles[3] = {"worldSelectedBox.csb", "worldSelectedBox1.csb", "worldSelectedBox2.csb"};

// One line per display mode, one column per option row; column k belongs to the check with tag 7 +
// k. The first three columns are the modes themselves, so exactly one of them is true in each
// line. Mode row 1, for example, turns on rows 1, 3, 6 and 7.
constexpr bool kDisplayPresets[3][CWorldUI_0::kOptionRows] = {
    {true, false, false, true, false, false, false, true, false},
    {false, true, false, true, false, false, true, true, false},
    {false, false, true, true, false, false, true, true, false},
};

// The checks and buttons are not direct children of the panel but of its second child, so a layout
// that reorders the panel's children breaks each lookup. Null comes back for a missing box or a
// panel with fewer than two children.
Node* checkHolder(Node* box)
{
    Node* panel = box ? box->getChildByTag(kPanelTag) : nullptr;
    if (panel == nullptr || panel->getChildrenCount() <= kCheckHolderIndex)
        return nullptr;
    return panel->getChildren().at(kCheckHolderIndex);
}

// Tags start at 7 in each box: 7..15 are the nine option rows, 7..12 the six NPC groups, 7..16 the
// ten disaster kinds.
int lastCheckTag(int kind)
{
    return kind == 0 ? 15 : kind == 1 ? 12 : 16;
}

} // namespace

ui::CheckBox* CWorldUI_0::selectBoxCheck(int tag) const
{
    Node* holder = checkHolder(m_selectBox);
    return holder ? dynamic_cast<ui::CheckBox*>(holder->getChildByTag(tag)) : nullptr;
}

ui::Button* CWorldUI_0::selectBoxButton(int tag) const
{
    Node* holder = checkHolder(m_selectBox);
    return holder ? dynamic_cast<ui::Button*>(holder->getChildByTag(tag)) : nullptr;
}

// Any open box is dropped first, so at most one exists. When the layout fails to load, m_selectBox
// stays null; the tag lookups then return null and the callers' binding loops do nothing.
void CWorldUI_0::createSelectBox(int kind)
{
    dropSelectBox();
    auto* box = Node::create();
    Node* root = loadScreenLayout(box, kBoxFiles[kind]);
    if (root == nullptr)
        return;
    // The box's nodes sit under its root: the holder lookups go through the root.
    m_selectBox = root;
    // With tags 11 and 16 hidden, the filter codes 4 and 9 cannot be picked in that language.
    if (kind == 2 && languageId() == kLanguageWithoutTwoDisasters)
        for (int tag : {11, 16})
            if (ui::CheckBox* check = selectBoxCheck(tag))
                check->setVisible(false);
    addChild(box, kSelectBoxTag, kSelectBoxTag);
    centerOnScreen(root->getChildByTag(kBackdropTag), true);
    centerOnScreen(root->getChildByTag(kPanelTag), false);
    pushOpenScreen(box, this);
    m_selectBoxCancelButton = selectBoxButton(kBoxCancelTag);
    if (m_selectBoxCancelButton)
        m_selectBoxCancelButton->addClickEventListener(
            [this](Ref* sender) { closeDisplayBox(static_cast<ui::Button*>(sender)); });
}

// m_selectBox is the layout's root, while the node on the screen and on the open-screen stack is
// its parent. The member pointers are cleared before the removal because they point into the box,
// and the stack entry goes before the node does.
void CWorldUI_0::dropSelectBox()
{
    if (m_selectBox == nullptr)
        return;
    Node* box = m_selectBox->getParent();
    m_selectBox = nullptr;
    m_selectBoxCancelButton = nullptr;
    m_selectedCheck = nullptr;
    if (box) {
        removeOpenScreen(box);
        box->removeFromParentAndCleanup(true);
    }
}

// Accepts null so that callers can pass a tag lookup straight in. setSelected does not fire the
// check's event listener, so setting checks from code never re-enters the click handlers.
void CWorldUI_0::setCheck(ui::CheckBox* check, bool on)
{
    if (check == nullptr)
        return;
    check->setSelected(on);
    applyWidgetStyle(check);
}

void CWorldUI_0::openDisplayBox()
{
    bigmapui::playSound(0);
    createSelectBox(0);
    for (int tag = kFirstCheckTag; tag <= lastCheckTag(0); ++tag)
        if (ui::CheckBox* check = selectBoxCheck(tag)) {
            check->addEventListener([this, check](Ref*, ui::CheckBox::EventType) { onDisplayCheckClicked(check); });
            setCheck(check, isOptionOn(tag - kFirstCheckTag));
        }
    if (ui::Button* ok = selectBoxButton(kBoxConfirmTag))
        ok->addClickEventListener([this](Ref* sender) { closeDisplayBox(static_cast<ui::Button*>(sender)); });
}

// Only a click on a mode row (tags 7..9) loads a preset, which overwrites all nine checks. A click
// on an overlay row, or a null check, gives an index outside 0..2 and leaves the other checks
// alone. Nothing reaches the map until closeDisplayBox applies the checks.
void CWorldUI_0::onDisplayCheckClicked(ui::CheckBox* check)
{
    bigmapui::playSound(3);
    const int preset = check ? check->getTag() - kFirstCheckTag : -1;
    if (preset < 0 || preset > 2)
        return;
    for (int k = 0; k < kOptionRows; ++k)
        setCheck(selectBoxCheck(kFirstCheckTag + k), kDisplayPresets[preset][k]);
}

// The cancel button of the filter boxes is bound here as well, through createSelectBox; its tag
// skips the apply step, so only the drop remains. A null button counts as a confirm.
void CWorldUI_0::closeDisplayBox(ui::Button* button)
{
    bigmapui::playSound(1);
    if (m_selectBox == nullptr)
        return;
    if (button == nullptr || button->getTag() != kBoxCancelTag) {
        for (int k = 0; k < kOptionRows; ++k) {
            ui::CheckBox* check = selectBoxCheck(kFirstCheckTag + k);
            const bool on = check && check->isSelected();
            m_savedOptionStates[k] = on ? 1 : 0;
            setOption(k, on);
            if (k >= 3)
                applyOption(k);
        }
        // In the loop above, row 3 is applied while rows 4 to 8 still hold their old states. This
        // pass runs after all nine rows have their new state.
        for (int k = 3; k < kOptionRows; ++k)
            applyOption(k);
    }
    dropSelectBox();
}

// The pick is emptied and each check unticked, so confirming straight away changes no filter.
// m_selectBoxKind must match the open box, since both filter handlers derive their tag range or
// code from it.
void CWorldUI_0::openFilterBox(int kind)
{
    if (kind != 1 && kind != 2)
        return;
    m_selectedCheck = nullptr;
    createSelectBox(kind);
    m_selectBoxKind = kind;
    for (int tag = kFirstCheckTag; tag <= lastCheckTag(kind); ++tag)
        if (ui::CheckBox* check = selectBoxCheck(tag)) {
            check->setSelected(false);
            check->addEventListener([this, check](Ref*, ui::CheckBox::EventType) { onFilterCheckClicked(check); });
        }
    if (ui::Button* ok = selectBoxButton(kBoxConfirmTag))
        ok->addClickEventListener([this](Ref*) { onFilterConfirm(); });
}

// Makes the checks behave as one choice: all are cleared, then the clicked one is set again, so
// clicking the chosen check a second time keeps it chosen.
void CWorldUI_0::onFilterCheckClicked(ui::CheckBox* check)
{
    bigmapui::playSound(3);
    m_selectedCheck = check;
    for (int tag = kFirstCheckTag; tag <= lastCheckTag(m_selectBoxKind); ++tag)
        if (ui::CheckBox* other = selectBoxCheck(tag))
            other->setSelected(false);
    if (check)
        check->setSelected(true);
}

// Turns the tag into applyFilter's code: NPC tags 7..12 become 100..105 (7 + 93 = 100), disaster
// tags 7..16 become 0..9 (16 - 7 = 9). Without a pick the box closes and the earlier filter stays.
void CWorldUI_0::onFilterConfirm()
{
    bigmapui::playSound(0);
    if (m_selectedCheck)
        applyFilter(m_selectBoxKind == 1 ? m_selectedCheck->getTag() + 93 : m_selectedCheck->getTag() - 7);
    m_selectedCheck = nullptr;
    dropSelectBox();
}
