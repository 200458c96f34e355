/*
 * Fills the rows of a city list with each city's icon, badge, name and owner flag, plus two texts
 * supplied by the list's owner. The row template is prepared once in initList, where the flag and
 * the rich texts are added to its cells, and fillItemRow then only updates their content. The two
 * free functions turn a city's dimension into picture names and keep no state.
 */
#include "gui/lists/CCityListVertical.h"

#include <algorithm>

#include "gui/widgets/CCampFlagIcon.h"
#include "gui/elements/CGameElementList.h"
#include "gui/lists/ListRowCells.h"
#include "gui/lists/ListRowSetup.h"
#include "world/CCity.h"

using namespace cocos2d;

namespace {

constexpr int kCityTableLayout = 49;
constexpr int kLastIconPicture = 23;

} // namespace

std::string cityDimensionBadge(int dimension)
{
    // Dimensions five apart share a badge: 1 and 6 both give the _1 picture, 3 and 8 the _3
    // picture.
    switch (dimension) {
    case 0:
    case 5:
        return withLanguageCode("elements/a1/new_public_16_%s.png");
    case 1:
    case 6:
        return withLanguageCode("elements/a1/new_public_16_1_%s.png");
    case 2:
    case 7:
        return withLanguageCode("elements/a1/new_public_16_2_%s.png");
    case 3:
    case 8:
        return withLanguageCode("elements/a1/new_public_16_3_%s.png");
    default:
        return std::string();
    }
}

std::string cityIconFrame(const CCity& city)
{
    // The clamp keeps the name within the numbered pictures: 30 becomes 23 and a negative
    // dimension becomes 0, whose picture has no number suffix.
    int picture = std::clamp(city.dim, 0, kLastIconPicture);
    if (picture == 0)
        return "elements/a1/new_world_15.png";
    return "elements/a1/new_world_15_" + std::to_string(picture) + ".png";
}

CCityListVertical* CCityListVertical::create(int x, int y, int width, int height, CMouseProtocol* owner, Node* parent)
{
    return initCreatedList(new CCityListVertical(), x, y, width, height, owner, parent);
}

std::string CCityListVertical::getRowTemplateFile()
{
    return rowTemplatePath("citylist_vertical_item.csb");
}

CGameElementList* CCityListVertical::getElementTable()
{
    return CGameElementList::getCityList();
}

bool CCityListVertical::initList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner, Node* parent)
{
    // The base call loads the row template, so it has to succeed before the template can be
    // extended below.
    if (!CGameListVertical4::initList(x, y, width, height, owner, parent))
        return false;
    if (auto* tmpl = static_cast<Node*>(getRowTemplate())) {
        addCellFlag(tmpl, kFlagCell);
        addCellRichText(tmpl->getChildByTag(3), 0, 1);
        addCellRichText(tmpl->getChildByTag(4), 2, 1);
    }
    // openElementTable reads this value to choose the columns of the full table opened from this
    // list.
    tableLayoutKind = kCityTableLayout;
    return true;
}

void CCityListVertical::fillItemRow(void* element, Node*, const Vector<Node*>& children)
{
    auto* city = static_cast<CCity*>(element);
    for (Node* cell : children) {
        switch (cell->getTag()) {
        case kIconCell:
            setCellFrame(cell, cityIconFrame(*city));
            break;
        case 3:
            // The tags and the provider's text numbers run in opposite order: cell 3 takes text 1
            // and cell 4 takes text 0.
            fillCellFromProvider(this, element, 1, cell);
            break;
        case 4:
            fillCellFromProvider(this, element, 0, cell);
            break;
        case kFlagCell:
            // The flag icon was put into this cell by initList; without it the cell is skipped.
            if (auto* flag = cellContent<CCampFlagIcon>(cell))
                flag->setCamp(city->getCityOwner());
            break;
        case kBadgeCell:
            setCellFrame(cell, cityDimensionBadge(city->dim));
            break;
        case kNameCell:
            setCellText(cell, city->getName());
            break;
        default:
            break;
        }
    }
}
