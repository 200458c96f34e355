/*
 * Lists NPCs from either of two element types, plain CNpcInfo records or TLenderRow entries, with
 * the lenderRows flag telling which one the untyped pointer holds. initList prepares the template
 * with rich texts and a portrait head, buildRowContent clones its children into a row, and
 * fillItemRow finds the cells again by tag. The owner must set mode and lenderRows after creation,
 * because initList resets both.
 */
#include "gui/lists/CNpcListVertical.h"

#include "2d/CCSprite.h"
#include "general/CGeneral.h"
#include "gui/elements/CGameElementList.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/lists/ListRowCells.h"
#include "gui/lists/ListRowSetup.h"
#include "story/CNpcInfoManager.h"
#include "ui/UIWidget.h"
#include "world/CCampManager.h"

using namespace cocos2d;

namespace {

constexpr int kNpcHeadSizeKind = 5;
constexpr float kRightInset = 15.f;

} // namespace

// Flattens the NPC's loan terms into the order the table columns expect: money amount, money term,
// food amount, food term, then the money and food rates. A null NPC gives a row with default
// offers and a null npc, which fillItemRow skips.
TLenderRow lenderRowOf(CNpcInfo* npc)
{
    TLenderRow row;
    row.npc = npc;
    if (npc == nullptr)
        return row;
    row.offers.generalId = npc->generalId;
    row.offers.values[0] = npc->loanMoney;
    row.offers.values[1] = npc->loanMoneyTime;
    row.offers.values[2] = npc->loanFood;
    row.offers.values[3] = npc->loanFoodTime;
    row.offers.fractions[0] = npc->loanMoneyRate;
    row.offers.fractions[1] = npc->loanFoodRate;
    return row;
}

CNpcInfo* CNpcListVertical::npcOf(void* element) const
{
    if (element == nullptr)
        return nullptr;
    // The cast is unchecked, so the flag must match what was put in the list; changing one without
    // the other reads the memory as the wrong type.
    return lenderRows ? static_cast<TLenderRow*>(element)->npc : static_cast<CNpcInfo*>(element);
}

CNpcListVertical* CNpcListVertical::create(int x, int y, int width, int height, CMouseProtocol* owner, Node* parent)
{
    return initCreatedList(new CNpcListVertical(), x, y, width, height, owner, parent);
}

std::string CNpcListVertical::getRowTemplateFile()
{
    return rowTemplatePath("npclist_vertical_item.csb");
}

CGameElementList* CNpcListVertical::getElementTable()
{
    return CGameElementList::getExpandList();
}

bool CNpcListVertical::initList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner, Node* parent)
{
    if (!CGameListVertical4::initList(x, y, width, height, owner, parent))
        return false;
    if (auto* tmpl = static_cast<Node*>(getRowTemplate())) {
        // These contents go into the template's own cells, and only after the base has succeeded;
        // without a template the list still initialises.
        addCellRichText(tmpl->getChildByTag(kRightTextCell), 2, 1, Color4B::BLACK);
        addCellRichText(tmpl->getChildByTag(kLeftTextCell), 0, 1, Color4B::BLACK);
        addCellHead(tmpl, kPortraitCell, kNpcHeadSizeKind);
    }
    mode = 0;
    lenderRows = false;
    return true;
}

void CNpcListVertical::buildRowContent(Node* row)
{
    auto* tmpl = static_cast<Node*>(getRowTemplate());
    if (row == nullptr || tmpl == nullptr)
        return;
    for (Node* child : tmpl->getChildren()) {
        auto* widget = dynamic_cast<ui::Widget*>(child);
        ui::Widget* copy = widget != nullptr ? widget->clone() : nullptr;
        if (copy == nullptr)
            continue;
        // fillItemRow picks cells by tag, so a copy without the template's tag would never be
        // filled.
        copy->setTag(child->getTag());
        row->addChild(copy);
        if (child->getTag() == kPortraitCell) {
            Sprite* centre = Sprite::create();
            const Size& size = copy->getContentSize();
            // Half the cell's size in each direction: a 120 x 120 portrait cell puts the sprite at
            // 60, 60.
            centre->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
            copy->addChild(centre);
        }
    }
}

// Reads the camp manager's counter for the current mode, lmc for money and lfc for food, and
// treats a negative one as overdue. The NPC plays no part, so every row gets the same answer: in
// mode 1 with lmc at -1 all marks show, in mode 0 none do.
bool CNpcListVertical::overdueMarkShown() const
{
    const CCampManager* camps = CCampManager::getInstance();
    if (mode == kMoneyLoanMode)
        return camps->lmc < 0;
    if (mode == kFoodLoanMode)
        return camps->lfc < 0;
    return false;
}

void CNpcListVertical::fillItemRow(void* element, Node*, const Vector<Node*>& children)
{
    CNpcInfo* npc = npcOf(element);
    if (npc == nullptr)
        return;
    float cellWidth = getCellSize().width;
    char name[256];
    for (Node* cell : children) {
        switch (cell->getTag()) {
        case kPortraitCell:
            if (auto* head = cellContent<CGeneralHead>(cell))
                head->setGeneral(npc->getGeneral(), 0);
            break;
        case kRightTextCell:
            // The provider gets the raw element rather than npc, since in lender mode the columns
            // read the TLenderRow itself.
            fillCellFromProvider(this, element, 0, cell);
            // Must follow the fill, as it uses the new text's width: in a row 600 wide, a text of
            // 120 goes to x = 600 - 120 - 15 = 465.
            cell->setPositionX(cellWidth - cell->getContentSize().width - kRightInset);
            break;
        case kLeftTextCell:
            fillCellFromProvider(this, element, 1, cell);
            break;
        case kOverdueMark:
            cell->setVisible(overdueMarkShown());
            break;
        case kLoanMark:
            cell->setVisible(npc->getLoanFlag() != 0);
            break;
        case kNameCell: {
            const CGeneral* general = npc->getGeneral();
            setCellText(cell, general != nullptr ? general->getFullName(name, sizeof name) : "");
            break;
        }
        default:
            break;
        }
    }
}
