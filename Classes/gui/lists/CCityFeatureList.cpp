/*
 * Lists the special attributes of one city and fills each row from the attribute's record. setCity
 * remembers the city and passes pointers to its attribute ids as the elements; fillItemRow later
 * resolves each id through that same city, so the city must outlive the rows. Whether the
 * attribute is active decides if the row is enabled and its mark hidden, while the record supplies
 * the texts, pictures, specialty items and technologies. Filling is split by cell tag: the picture
 * is set directly, specialties and technologies have their own helpers, and the remaining cells go
 * to fillTexts.
 */
#include "gui/lists/CCityFeatureList.h"

#include <algorithm>
#include <vector>

#include "world/CitySpecialAttribute.h"
#include "common/FormatText.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/lists/ListRowCells.h"
#include "gui/lists/ListRowSetup.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/StyleCodes.h"
#include "ui/UIImageView.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/TechnologyTable.h"

using namespace cocos2d;
using pagetext::text;

namespace {

constexpr int kFirstClassText = 38400;
constexpr float kLabelMinWidth = 120.f;
constexpr float kLabelMargin = 10.f;
constexpr int kTechLabels = 2;

// Whether the camp holds the technology; indices outside the camp's table count as not held.
bool holdsTech(const CCamp* camp, int tech)
{
    // The range checks come before hasTech, so it is never called with an index outside 1 to
    // kTechCount - 1; index 0 stands for no technology.
    return camp != nullptr && tech > 0 && tech < CCamp::kTechCount && camp->hasTech(tech) > 0;
}

} // namespace

CCityFeatureList* CCityFeatureList::create(int x, int y, int width, int height, CMouseProtocol* owner)
{
    return initWithoutParent(new CCityFeatureList(), x, y, width, height, owner);
}

std::string CCityFeatureList::getRowTemplateFile()
{
    return rowTemplatePath("cityfeature_vertical_item.csb");
}

bool CCityFeatureList::setCity(CCity* city)
{
    resetLayout();
    _city = city;
    std::vector<void*> ids;
    // A null city leaves this false, so the loop below never touches the city and an empty list is
    // set, which replaces the rows of the city shown before.
    bool shown = city != nullptr && city->getIntelLevel() >= kKnownIntelLevel;
    for (int slot = 0; shown && slot < CCity::kSpecialAttributeSlots; ++slot) {
        // The first zero ends the scan, so ids 12, 7, 0, 9 give two rows and the 9 is not listed.
        if (city->staticSpecialAttributes[slot] == 0)
            break;
        // The element is the slot's address, so a refilled row reads whatever id the slot holds at
        // that time.
        ids.push_back(&city->staticSpecialAttributes[slot]);
    }
    setItems(TGameListItems{&ids, 0, nullptr, nullptr, false});
    // True means the city is known well enough, not that there are rows: a known city whose first
    // slot is zero also returns true with an empty list.
    return shown;
}

void CCityFeatureList::buildRowContent(Node* row)
{
    CNineSliceRowList::buildRowContent(row);
    cutRow(row);
}

void CCityFeatureList::fillItemRow(void* element, Node* row, const Vector<Node*>& children)
{
    int id = *static_cast<const int*>(element);
    // An id without a record gives null; the row then still gets its enabled state and mark, but
    // its other cells are left as they were.
    const TCitySpecialAttribute* record = _city != nullptr ? _city->findStaticSpecialAttribute(id) : nullptr;
    bool active = _city != nullptr && _city->hasSpecialAttribute(id);
    if (auto* widget = dynamic_cast<ui::Widget*>(row))
        widget->setEnabled(active);
    char buffer[256];
    for (Node* cell : children) {
        // Handled before the record check so that the mark is right even when no record was found.
        if (cell->getTag() == kInactiveMark)
            cell->setVisible(!active);
        if (record == nullptr)
            continue;
        switch (cell->getTag()) {
        case kPictureCell:
            setCellPicture(cell, formatText(buffer, sizeof buffer, "res/icons/csa/%d.png", record->classId));
            break;
        case kSpecialtyCell:
            fillSpecialties(*record, cell);
            break;
        case kTechCell:
            // _city cannot be null here, because a record is only looked up when it is set.
            fillTechLabels(*record, _city->getCityOwner(), cell);
            break;
        default:
            fillTexts(*record, cell);
            break;
        }
    }
}

void CCityFeatureList::fillTexts(const TCitySpecialAttribute& record, Node* cell)
{
    // The cell is the background and its child 0 carries the text. The text has to be set before
    // the background is fitted, or the size would follow the previous words.
    Node* label = cell->getChildByTag(0);
    switch (cell->getTag()) {
    case kNameCell:
        setCellText(label, text(record.nameText));
        if (auto* image = dynamic_cast<ui::ImageView*>(cell))
            fitLabelBackground(image);
        break;
    case kClassCell:
        // Class names stand in a row in the text table, so class 3 reads text 38403.
        setCellText(label, text(kFirstClassText + record.classId));
        fitPanelToChild(cell, kLabelMinWidth, kLabelMargin);
        break;
    case kEffectCell:
        setCellText(label, text(record.effectText));
        break;
    case kConditionCell:
        setCellText(label, text(record.conditionText));
        break;
    case kDescriptionCell:
        setCellText(label, text(record.descText));
        break;
    default:
        break;
    }
}

void CCityFeatureList::fillSpecialties(const TCitySpecialAttribute& record, Node* panel)
{
    panel->setVisible(!record.localProductIds.empty());
    if (record.localProductIds.empty())
        return;
    // All five places are hidden first, so a refilled row does not keep icons from an attribute
    // with more items.
    for (int j = 0; j < kSpecialtyShown; ++j) {
        if (Node* icon = panel->getChildByTag(kFirstSpecialtyIcon + j))
            icon->setVisible(false);
        if (Node* frame = panel->getChildByTag(kFirstSpecialtyFrame + j))
            frame->setVisible(false);
    }
    char path[256];
    // Seven ids show only the first five; three ids use icons 10 to 12 and frames 20 to 22, and
    // the rest stay hidden.
    int shown = std::min(kSpecialtyShown, int(record.localProductIds.size()));
    for (int j = 0; j < shown; ++j) {
        // An id without an item instance stays an empty place, as the city skips it when it produces.
        CGameItem* item = CGameItemManager::getInstance()->findItem(record.localProductIds[std::size_t(j)]);
        Node* icon = panel->getChildByTag(kFirstSpecialtyIcon + j);
        if (item == nullptr || icon == nullptr)
            continue;
        setCellPicture(icon, item->getIconPath(path, sizeof path));
        // The icon carries the item itself as user data, next to the "tips" mark, so the item must
        // stay alive while the icon can be used.
        icon->setUserData(item);
        setExtensionData(icon, "tips");
        icon->setVisible(true);
        if (Node* frame = panel->getChildByTag(kFirstSpecialtyFrame + j))
            frame->setVisible(true);
    }
}

void CCityFeatureList::fillTechLabels(const TCitySpecialAttribute& record, const CCamp* owner, Node* cell)
{
    // The label tags start at 1 while the conditions start at 0: condition 0 goes to label 1 and
    // condition 1 to label 2.
    for (int k = 0; k < kTechLabels; ++k) {
        Node* label = cell->getChildByTag(k + 1);
        if (label == nullptr)
            continue;
        // Hidden by default and shown again only for a nonzero condition, so an attribute asking
        // for one technology shows one label.
        label->setVisible(false);
        int tech = record.techCondition[std::size_t(k)];
        if (tech != 0) {
            // A technology missing from the table still shows its label, without a name and with
            // the locked picture, because the class is read only from an existing row.
            const TTechnology* row = CTechnologyTable::getInstance()->find(tech);
            label->setVisible(true);
            setCellText(label, row != nullptr ? text(row->Name) : "");
            // The class picture only for a technology the owner has; anything else shows the locked one.
            if (holdsTech(owner, tech) && row != nullptr)
                setCellFrame(label, CCampManager::getTechClassIcon(row->Class, 0));
            else
                setCellFrame(label, CCampManager::getTechClassIcon(0, 1));
        }
        fitPanelToChild(label, kLabelMinWidth, kLabelMargin);
    }
}
