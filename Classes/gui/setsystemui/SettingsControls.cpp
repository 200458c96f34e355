/*
 * Drives radio groups built from check boxes that are told apart only by node tag. Lookups by tag
 * go through settingsChild, and the casts turn a child of another type into null, so a caller has
 * one null check to make. showRadioBox rewrites every box of the group through forEachRadioBox, so
 * no earlier selection has to be remembered.
 */
#include "gui/setsystemui/SettingsControls.h"

#include "gui/framework/StyleCodes.h"

#include "ui/UICheckBox.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"

#include <map>

using namespace cocos2d;

namespace {

constexpr int kLabelTag = 1;
constexpr int kSelectedLabelStyle = 5;
constexpr int kLabelStyle = 4;

} // namespace

Node* settingsChild(const Node* parent, int tag)
{
    if (parent == nullptr)
        return nullptr;
    if (auto* scroll = dynamic_cast<const ui::ScrollView*>(parent))
        return scroll->getInnerContainer()->getChildByTag(tag);
    return parent->getChildByTag(tag);
}

ui::Text* settingsText(const Node* parent, int tag)
{
    return dynamic_cast<ui::Text*>(settingsChild(parent, tag));
}

ui::CheckBox* radioBox(const Node* group, int tag)
{
    // Tags 0 and 1 give null even if a check box carries them.
    return tag >= 2 ? dynamic_cast<ui::CheckBox*>(settingsChild(group, tag)) : nullptr;
}

void forEachRadioBox(const Node* group, const std::function<void(ui::CheckBox*)>& visit)
{
    if (group == nullptr)
        return;
    // The map puts the boxes in tag order whatever the child order; of two boxes with one tag,
    // emplace keeps the first.
    std::map<int, ui::CheckBox*> boxes;
    for (Node* child : group->getChildren())
        if (auto* box = dynamic_cast<ui::CheckBox*>(child); box != nullptr && box->getTag() >= 2)
            boxes.emplace(box->getTag(), box);
    for (const auto& [tag, box] : boxes)
        visit(box);
}

void styleRadioLabel(ui::CheckBox* box, bool selected)
{
    if (box != nullptr)
        applyTextStyle(box->getChildByTag(kLabelTag), selected ? kSelectedLabelStyle : kLabelStyle);
}

void showRadioBox(const Node* group, int tag)
{
    forEachRadioBox(group, [tag](ui::CheckBox* box) {
        const bool on = box->getTag() == tag;
        box->setSelected(on);
        box->setEnabled(true);
        box->setTouchEnabled(true);
        styleRadioLabel(box, on);
    });
}

int groupTagOf(const Node* control)
{
    return control != nullptr && control->getParent() != nullptr ? control->getParent()->getTag() : -1;
}
