/*
 * Lists the army units of one side of an automatic fight, one row per unit with its general,
 * picture, soldiers, powers and state. Initialisation prepares the row template, then fillItemRow
 * writes a unit into the cells of a row, choosing by cell tag. The elements arrive as untyped
 * pointers and must be CArmyUnit objects whose listSide and notLeaderUnit were set beforehand,
 * because the picture depends on both.
 */
#include "gui/military/CAutoBattleSelectList.h"

#include <algorithm>

#include "common/FormatText.h"
#include "game/CArmyUnitPowers.h"
#include "general/CArmyUnit.h"
#include "general/CArmyType.h"
#include "general/CGeneral.h"
#include "gui/elements/CGameElementList.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/lists/ListRowCells.h"
#include "gui/lists/ListRowSetup.h"
#include "ui/UIImageView.h"

using namespace cocos2d;

namespace {

constexpr int kAutoBattleHeadSizeKind = 7;
constexpr int kTemplateOnlyTag = 59;
// The value of a unit's state that marks it as broken.
constexpr int kBroken = 1;
// Indexed directly by the look given to setRowLook, so the order matters and a look must lie
// between 0 and 3.
const char* const kLookFrames[4] = {"elements/a1/solo_button_1_n.png", "elements/a1/solo_button_1_h.png",
                                    "elements/a1/solo_button_1_p.png", "elements/a1/solo_button_1_d.png"};

// Class 1 units take the third picture of a group, class 2 the second, every other class the first.
int classPicture(const CArmyUnit& unit)
{
    // A unit without an army type counts as class 0 and so takes the first picture.
    const CArmyType* type = unit.getArmyType();
    int cls = type != nullptr ? type->Class : 0;
    return cls == 1 ? 2 : cls == 2 ? 1 : 0;
}

} // namespace

CAutoBattleSelectList* CAutoBattleSelectList::create(int x, int y, int width, int height, CMouseProtocol* owner,
                                                     Node* parent)
{
    auto* list = new CAutoBattleSelectList();
    if (list->initAutoBattleList(x, y, unsigned(width), unsigned(height), owner, parent))
        list->autorelease();
    return list;
}

std::string CAutoBattleSelectList::getRowTemplateFile()
{
    return rowTemplatePath("autobattlearmylist.csb");
}

CGameElementList* CAutoBattleSelectList::getElementTable()
{
    return CGameElementList::getExpandList();
}

Size CAutoBattleSelectList::getCellSize()
{
    return Size(250.f, 130.f);
}

bool CAutoBattleSelectList::initAutoBattleList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner,
                                               Node* parent)
{
    // Must come first: the template fetched below belongs to the base list.
    if (!initList(x, y, width, height, owner, parent))
        return false;
    auto* tmpl = static_cast<Node*>(getRowTemplate());
    // Puts the head into the portrait cell, where fillItemRow looks for a CGeneralHead.
    addCellHead(tmpl, kPortraitCell, kAutoBattleHeadSizeKind);
    setBackgroundShown(false);
    setScrollBarShown(false);
    if (auto* back = dynamic_cast<ui::Widget*>(tmpl != nullptr ? tmpl->getChildByTag(kTemplateOnlyTag) : nullptr)) {
        back->ignoreContentAdaptWithSize(false);
        back->setVisible(true);
    }
    return true;
}

// Pictures come in groups of three, one per class. A leader's reinforcement unit of class 1 gives
// 3 * 1 + 2 = 5; a class 2 unit of the main force not under its leader gives 3 * 2 + 1 = 7.
int CAutoBattleSelectList::unitPictureIndex(const CArmyUnit& unit)
{
    // The twelve pictures provide for 0 or 1 in each field; anything larger is held to the last picture.
    int n = 3 * (unit.listSide + 2 * unit.notLeaderUnit) + classPicture(unit);
    return std::clamp(n, 0, kLastPicture);
}

void CAutoBattleSelectList::fillItemRow(void* element, Node*, const Vector<Node*>& children)
{
    auto* unit = static_cast<CArmyUnit*>(element);
    CGeneral* general = unit->getGeneral();
    char buffer[256];
    for (Node* cell : children) {
        switch (cell->getTag()) {
        case kPortraitCell:
            if (auto* head = cellContent<CGeneralHead>(cell))
                head->setGeneral(general, 0);
            break;
        case kNameCell:
            // A unit without a general gets an empty name, which also wipes any text the cell held
            // before.
            setCellText(cell, general != nullptr ? general->getFullName(buffer, sizeof buffer) : "");
            break;
        case kPictureCell:
            if (auto* image = dynamic_cast<ui::ImageView*>(cell)) {
                // Lets the image take the size of the frame set next.
                image->ignoreContentAdaptWithSize(true);
                setCellFrame(image, formatText(buffer, sizeof buffer, "elements/a1/battlefield_21_%d.png",
                                               unitPictureIndex(*unit)));
            }
            break;
        case kSoldiersCell:
            setCellText(cell, formatText(buffer, sizeof buffer, "%d", unit->getSoldiers()));
            break;
        case kAttackCell:
            // The cast drops the fraction, so a power of 12.9 shows as 12.
            setCellText(cell, formatText(buffer, sizeof buffer, "%d", int(unitAttackPower(*unit, general, nullptr))));
            break;
        case kDefenceCell:
            setCellText(cell, formatText(buffer, sizeof buffer, "%d", int(unitDefencePower(*unit, general, nullptr))));
            break;
        case kBrokenMark:
            // Set both ways, so a cell filled earlier for a broken unit does not keep its mark.
            cell->setVisible(unit->state == kBroken);
            break;
        case kBadgeCell:
            fillBadge(*unit, cell);
            break;
        default:
            break;
        }
    }
}

// A broken unit always shows a badge: with 0 soldiers and 20 wounded it is picture 18, with
// neither it is 17. An unbroken unit shows 17 at 0 soldiers, whatever its wounded, and no badge
// otherwise.
void CAutoBattleSelectList::fillBadge(const CArmyUnit& unit, Node* cell)
{
    bool empty = unit.getSoldiers() <= 0;
    if (unit.state == kBroken) {
        // A broken unit takes the emptied badge only when neither soldiers nor wounded are left.
        bool gone = empty && unit.getWounded() <= 0;
        cell->setVisible(true);
        setCellFrame(
            cell, withLanguageCode(gone ? "elements/a1/battlefield_17_%s.png" : "elements/a1/battlefield_18_%s.png"));
        return;
    }
    cell->setVisible(empty);
    if (empty)
        setCellFrame(cell, withLanguageCode("elements/a1/battlefield_17_%s.png"));
}

void CAutoBattleSelectList::setRowLook(Node* row, int look)
{
    // The texture is loaded only when rememberLook accepts the look for this row.
    if (!rememberLook(row, look))
        return;
    if (auto* image = dynamic_cast<ui::ImageView*>(row))
        image->loadTexture(kLookFrames[look], ui::Widget::TextureResType::PLIST);
}
