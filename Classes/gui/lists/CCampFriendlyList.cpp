/*
 * Shows how one camp stands with a set of others, one row per other camp. setPairs stores each
 * pair in _pairs and hands the base list pointers to those entries, so _pairs has to live as long
 * as the rows do. fillItemRow turns a pointer back into its pair and asks the relation manager for
 * the current figures at each fill, so the list keeps no relation values of its own. The selection
 * callbacks change only the row's picture and text styles.
 */
#include "gui/lists/CCampFriendlyList.h"

#include "common/FormatText.h"
#include "common/MonthsText.h"
#include "common/TextConvert.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/lists/ListRowCells.h"
#include "gui/lists/ListRowSetup.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/StyleCodes.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampRelationManager.h"

using namespace cocos2d;
using pagetext::text;

namespace {

// Base ids in the text table: the relation level or alliance state is added to them, so level 2
// reads text 8530 and state 1 reads text 8449.
constexpr int kRelationLevelText = 8528;
constexpr int kAllianceStateText = 8448;
constexpr int kAllied = 0;
constexpr int kSelectedTextStyle = 5;
constexpr int kTextStyle = 4;
constexpr int kRelationLookStyles[4] = {7, 8, 9, 10};

} // namespace

CCampFriendlyList* CCampFriendlyList::create(int x, int y, int width, int height, CMouseProtocol* owner)
{
    return initCreatedList(new CCampFriendlyList(), x, y, width, height, owner, nullptr);
}

std::string CCampFriendlyList::getRowTemplateFile()
{
    return rowTemplatePath("campfriendly_select.csb");
}

Size CCampFriendlyList::getCellSize()
{
    return Size(1075.f, 60.f);
}

bool CCampFriendlyList::initList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner, Node*)
{
    if (!CGameListVertical4::initList(x, y, width, height, owner, nullptr))
        return false;
    if (auto* tmpl = static_cast<Node*>(getRowTemplate())) {
        addCellFlag(tmpl, kFlagCell);
    }
    return true;
}

void CCampFriendlyList::setPairs(CCamp* first, const std::vector<CCamp*>& others)
{
    clearItems();
    std::vector<void*> items;
    for (CCamp* other : others) {
        // A camp has no relation with itself, so the first camp is dropped from the others along
        // with null entries.
        if (other == nullptr || other == first)
            continue;
        // The list gets the address of the stored pair, not a copy, so entries must not move or be
        // removed while rows refer to them.
        _pairs.push_back(TCampPair{first, other});
        items.push_back(&_pairs.back());
    }
    setItems(TGameListItems{&items, 1, nullptr, nullptr, false});
    setVisible(true);
}

void CCampFriendlyList::clearItems()
{
    // The base list lets go of its element pointers first; emptying _pairs before that would leave
    // it pointing at destroyed pairs.
    CGameListVertical4::clearItems();
    _pairs.clear();
}

void CCampFriendlyList::fillItemRow(void* element, Node*, const Vector<Node*>& children)
{
    auto* pair = static_cast<TCampPair*>(element);
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    char buffer[256];
    for (Node* cell : children) {
        switch (cell->getTag()) {
        case kNameCell:
            setCellText(cell, pair->second->getName(buffer, sizeof buffer));
            break;
        case kRelationCell: {
            const char* level = text(kRelationLevelText + relations->getRelationLevel(pair->first, pair->second));
            setCellText(cell, formatText(buffer, sizeof buffer, "%s(%d)", level,
                                         relations->getRelationValue(pair->first, pair->second)));
            break;
        }
        case kAllianceCell:
            setCellText(cell, text(kAllianceStateText + relations->getAllianceState(pair->first, pair->second)));
            break;
        case kMonthsCell:
            // Only state 0 has a remaining duration to show; for other states the months are not
            // even asked for.
            if (relations->getAllianceState(pair->first, pair->second) != kAllied)
                setCellText(cell, "---");
            else {
                const int months = relations->getAllianceMonths(pair->first, pair->second);
                // The format string itself comes from the text table, chosen by the number of
                // months, and must take exactly one integer.
                setCellText(cell, formatText(buffer, sizeof buffer, text(monthsTextId(months)), months));
            }
            break;
        case kFlagCell:
            if (auto* flag = cellContent<CCampFlagIcon>(cell))
                flag->setCamp(pair->second);
            break;
        default:
            break;
        }
    }
}

void CCampFriendlyList::setRowLook(Node* row, int look)
{
    setPictureLook(row, look, kRelationLookStyles);
}

void CCampFriendlyList::onRowStateChanged(bool selected, Node* row, bool, int)
{
    if (row == nullptr)
        return;
    for (Node* child : row->getChildren()) {
        // Only direct text children are restyled; flags, pictures and labels nested deeper keep
        // their look.
        if (dynamic_cast<ui::Text*>(child) != nullptr)
            applyTextStyle(child, selected ? kSelectedTextStyle : kTextStyle);
    }
}
