/*
 * Fills a list with one general's special attributes. Setting the general stores him and hands the
 * list pointers into his own attribute array; each row fill then reads the id behind its pointer,
 * looks up the attribute's record and asks the general whether it is active. The general therefore
 * has to outlive the items that point into him.
 */
#include "gui/lists/CGenaralFeatureList.h"

#include <vector>

#include "common/FormatText.h"
#include "general/CGeneral.h"
#include "general/CSpecialAttributeManager.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/lists/ListRowCells.h"
#include "gui/lists/ListRowSetup.h"
#include "gui/framework/PageMarkup.h"
#include "ui/UIImageView.h"

using namespace cocos2d;
using pagetext::text;

namespace {

constexpr int kFirstGeneralClassText = 38450;
constexpr float kClassMinWidth = 120.f;
constexpr float kClassMargin = 10.f;

} // namespace

CGenaralFeatureList* CGenaralFeatureList::create(int x, int y, int width, int height, CMouseProtocol* owner)
{
    return initWithoutParent(new CGenaralFeatureList(), x, y, width, height, owner);
}

std::string CGenaralFeatureList::getRowTemplateFile()
{
    return rowTemplatePath("genaralfeature_vertical_item.csb");
}

void CGenaralFeatureList::setGeneral(CGeneral* general)
{
    resetLayout();
    _general = general;
    std::vector<void*> ids;
    // A null general gives an empty list, and a zero id ends the scan: ids 7, 9, 0, 4 make two
    // rows.
    for (int slot = 0; general != nullptr && slot < CGeneral::kSpecialAttrSlots; ++slot) {
        if (general->specialattr[slot] == 0)
            break;
        ids.push_back(&general->specialattr[slot]);
    }
    setItems(TGameListItems{&ids, 0, nullptr, nullptr, false});
}

void CGenaralFeatureList::fillItemRow(void* element, Node* row, const Vector<Node*>& children)
{
    int id = *static_cast<const int*>(element);
    const TGeneralSpecialAttribute* record = CSpecialAttributeManager::getInstance()->getAttribute(id);
    bool active = _general != nullptr && _general->hasActiveSpecialAttribute(id);
    if (auto* widget = dynamic_cast<ui::Widget*>(row))
        widget->setEnabled(active);
    char buffer[256];
    for (Node* cell : children) {
        // The mark is set before the record check, so a row whose id has no record still shows or
        // hides it, while its other cells are left as they are.
        if (cell->getTag() == kInactiveMark)
            cell->setVisible(!active);
        if (record == nullptr)
            continue;
        switch (cell->getTag()) {
        case kPictureCell:
            setCellPicture(cell, formatText(buffer, sizeof buffer, "res/icons/gsa/%d.png", record->Class));
            break;
        case kNameCell:
            setCellText(cell->getChildByTag(0), text(record->NAME));
            if (auto* image = dynamic_cast<ui::ImageView*>(cell))
                fitLabelBackground(image);
            break;
        case kClassCell:
            // The text number follows the class: class 2 reads text 38452. The panel is fitted
            // afterwards because it is measured from the new text.
            setCellText(cell->getChildByTag(0), text(kFirstGeneralClassText + record->Class));
            fitPanelToChild(cell, kClassMinWidth, kClassMargin);
            break;
        case kEffectCell:
            setCellText(cell->getChildByTag(0), text(record->EffectDesc));
            break;
        case kConditionCell:
            setCellText(cell->getChildByTag(0), text(record->ConditionDesc));
            break;
        case kDescriptionCell:
            setCellText(cell->getChildByTag(0), text(record->DEPICT));
            break;
        default:
            break;
        }
    }
}
