/*
 * Fills item rows from holder records and opens the item details when an icon is clicked. Setup
 * puts rich texts into the row template; a row fill then writes the cells one by one, hands the
 * detail panel to its own helper and finishes with a layout pass that needs the finished texts.
 * The general set by the owner affects only the interest cell. The lite variant reuses all of
 * this, feeds the row texts from a provider of plain strings and turns clicks into toggles.
 */
#include "gui/lists/CItemListVertical.h"

#include "common/TextConvert.h"
#include "general/RelationRules.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/ElementCellText.h"
#include "gui/elements/ElementRecords.h"
#include "common/GuideMode.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/ListFeedback.h"
#include "gui/lists/ListRowCells.h"
#include "gui/lists/ListRowSetup.h"
#include "gui/widgets/MyRichText.h"
#include "gui/framework/StyleCodes.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

constexpr int kItemTableLayout = 18;
constexpr int kLevelTenBadgeStyle = 73;
constexpr int kLevelTwelveBadgeStyle = 202;
constexpr int kBadgeStyle = 72;
constexpr float kItemRightInset = 15.f;
constexpr float kLabelMargin = 10.f;
constexpr int kFirstEffectLabel = 10;
constexpr int kSecondEffectLabel = 11;
constexpr int kFirstSkillLabel = 4;
constexpr int kSecondSkillLabel = 441;

// Rows carry a holder record, not the item itself. A null element and a record without an item
// both come out as null, which the row fill checks for.
CGameItem* itemOf(void* element)
{
    return element != nullptr ? static_cast<TItemHolderRecord*>(element)->item : nullptr;
}

// Shows a panel label with the cell text of one holder column, or hides it.
void showLabel(Node* panel, int tag, bool shown, void* element, int column)
{
    Node* label = panel->getChildByTag(tag);
    if (label == nullptr)
        return;
    // The text is looked up only for a shown label; a hidden one keeps its old text until it is
    // shown again.
    label->setVisible(shown);
    if (!shown)
        return;
    char buffer[256];
    setCellText(label, getElementCellText(element, column, buffer, sizeof buffer, nullptr));
}

// Fits both labels to their texts and puts the second 10 px right of the first.
void pairLabels(Node* panel, int firstTag, int secondTag)
{
    Node* first = panel->getChildByTag(firstTag);
    Node* second = panel->getChildByTag(secondTag);
    fitNodeToChild(first, kLabelMargin);
    fitNodeToChild(second, kLabelMargin);
    // Both labels are fitted before this step because the second is placed by the first one's new
    // width: a first label at x 20 that is 100 wide puts the second at 130.
    if (first != nullptr && second != nullptr)
        second->setPositionX(first->getPositionX() + first->getContentSize().width + kLabelMargin);
}

} // namespace

// One opener serves all item lists, the lite ones included. It stays empty until installed, so it
// is tested before each call.
CItemListVertical::DetailsOpener CItemListVertical::detailsOpener;

int getEquipSlotOfItemType(int itemClass)
{
    return interestIndexOfItemClass(itemClass);
}

CItemListVertical* CItemListVertical::create(int x, int y, int width, int height, CMouseProtocol* owner, Node* parent)
{
    return initCreatedList(new CItemListVertical(), x, y, width, height, owner, parent);
}

std::string CItemListVertical::getRowTemplateFile()
{
    return rowTemplatePath("itemlist_vertical_item.csb");
}

CGameElementList* CItemListVertical::getElementTable()
{
    return CGameElementList::getItemList();
}

Size CItemListVertical::getExtraSize()
{
    return Size(714.f, 136.f);
}

bool CItemListVertical::initList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner, Node* parent)
{
    if (!CGameListVertical4::initList(x, y, width, height, owner, parent))
        return false;
    // Runs after the base setup, since the row template is fetched from the base. Without a
    // template the rich texts are skipped and the list still counts as set up.
    _general = nullptr;
    if (auto* tmpl = static_cast<Node*>(getRowTemplate())) {
        addCellRichText(tmpl->getChildByTag(kRightTextCell), 2, 1);
        addCellRichText(tmpl->getChildByTag(3), 0, 1);
        addCellRichText(tmpl->getChildByTag(298), 0, 1);
    }
    tableLayoutKind = kItemTableLayout;
    setRowButtonsShown(true);
    return true;
}

void CItemListVertical::fillItemRow(void* element, Node*, const Vector<Node*>& children)
{
    CGameItem* item = itemOf(element);
    // Without an item the row is left untouched, layout pass included.
    if (item == nullptr)
        return;
    char buffer[256];
    float cellWidth = getCellSize().width;
    for (Node* cell : children) {
        switch (cell->getTag()) {
        case kIconCell:
            if (auto* icon = dynamic_cast<ui::ImageView*>(cell)) {
                setCellPicture(icon, item->getIconPath(buffer, sizeof buffer));
                // The click handler finds its item through this pointer, so it is renewed with
                // each fill and the item must live as long as the icon can be clicked.
                icon->setUserData(item);
                // The guide state is read at fill time: an icon filled while the guide runs
                // ignores touches until its row is filled again.
                icon->setTouchEnabled(!guideMode);
                // Setting the listener replaces the former one, so refilling a row does not stack
                // clicks. It captures the list, which must outlive the icon's clicks.
                icon->addClickEventListener([this](Ref* sender) { onIconClicked(sender); });
            }
            break;
        case kRightTextCell:
            fillCellFromProvider(this, element, 0, cell);
            // Placed after the text is filled, by the cell's width at that point: in a row 700
            // wide, a cell of 200 goes to x 485, leaving the 15 px inset.
            cell->setPositionX(cellWidth - cell->getContentSize().width - kItemRightInset);
            break;
        case 3:
            fillCellFromProvider(this, element, 1, cell);
            break;
        case 298:
            fillCellFromProvider(this, element, 4, cell);
            break;
        case kUniqueCell:
            cell->setVisible(item->unique != 0);
            // A hidden badge needs no picture, so styling ends here for items that are not unique.
            if (item->unique == 0)
                break;
            // A level 10 item gets style 73 and then 72 over it, as the badge always did.
            if (item->getLevel() == 10)
                applyPictureStyle(cell, kLevelTenBadgeStyle);
            applyPictureStyle(cell, item->getLevel() == 12 ? kLevelTwelveBadgeStyle : kBadgeStyle);
            break;
        case kInterestCell: {
            // The slot picks the column of the general's cell text: slot 0 reads column 27, slot 2
            // column 29. With no general set, or a class that is not worn (slot -1), a blank
            // overwrites whatever the cell showed before.
            int slot = getEquipSlotOfItemType(item->getClass());
            if (_general != nullptr && slot >= 0)
                setCellText(cell, getGeneralCellText(_general, 27 + slot, buffer, sizeof buffer));
            else
                setCellText(cell, " ");
            break;
        }
        case kGradeCell:
            setCellText(cell, getElementCellText(item, 407, buffer, sizeof buffer, nullptr));
            // The grade ends at the row's right edge whatever its length: a box of fixed width would break
            // the word and lose its end.
            if (auto* grade = dynamic_cast<ui::Text*>(cell))
                grade->ignoreContentAdaptWithSize(true);
            break;
        case kNameCell:
            setCellText(cell, item->getName(buffer, sizeof buffer));
            break;
        case kDetailPanelTag:
            fillDetailPanel(*item, element, cell);
            break;
        case kHasDetailCell:
            cell->setVisible(item->effect[0] > 0 || item->effect[1] > 0 || item->skill[0] > 0 || item->skill[1] > 0);
            break;
        default:
            break;
        }
    }
    // Runs after the loop because the name's width and the label positions depend on texts that
    // other cells receive, whatever order the cells come in.
    layOutRow(children);
}

void CItemListVertical::fillDetailPanel(const CGameItem& item, void* element, Node* panel)
{
    showLabel(panel, kFirstEffectLabel, item.effect[0] > 0, element, 519);
    showLabel(panel, kSecondEffectLabel, item.effect[1] > 0, element, 527);
    showLabel(panel, kFirstSkillLabel, item.skill[0] >= 0, element, 517);
    showLabel(panel, kSecondSkillLabel, item.skill[1] >= 0, element, 526);
    if (auto* label = dynamic_cast<ui::Widget*>(panel->getChildByTag(kFirstSkillLabel)))
        label->setTouchEnabled(false);
}

void CItemListVertical::layOutRow(const Vector<Node*>& children)
{
    Node* panel = nullptr;
    Node* name = nullptr;
    // The cells are collected first and used afterwards, so their order in the row does not
    // matter. Each may stay null: a missing panel skips the pairing, and a missing right-hand text
    // counts as width 0.
    MyRichText* right = nullptr;
    for (Node* cell : children) {
        if (cell->getTag() == kDetailPanelTag)
            panel = cell;
        else if (cell->getTag() == kNameCell)
            name = cell;
        else if (cell->getTag() == kRightTextCell)
            right = dynamic_cast<MyRichText*>(cell->getChildByTag(0));
    }
    if (panel != nullptr) {
        pairLabels(panel, kFirstSkillLabel, kSecondSkillLabel);
        pairLabels(panel, kFirstEffectLabel, kSecondEffectLabel);
    }
    if (name == nullptr)
        return;
    // The name gives way to the right-hand text, but never below what a crowded row can still read.
    float used = right != nullptr ? float(right->getTextWidth()) : 0.f;
    Size size = name->getContentSize();
    // With a right-hand text of 100 and a name box of 300, the sum of 400 fits into 557 and the
    // name gets the remaining 457. With 300 and 300 the sum is 600, so the name is cut to 200.
    size.width = used + size.width > kNameRoom ? kCrowdedNameWidth : kNameRoom - used;
    name->setContentSize(size);
}

void CItemListVertical::onIconClicked(Ref* sender)
{
    auto* icon = dynamic_cast<Node*>(sender);
    if (icon == nullptr || icon->getUserData() == nullptr)
        return;
    playListSound(0);
    auto* item = static_cast<CGameItem*>(icon->getUserData());
    // The browse list holds just the clicked item, so the details have no neighbours to page
    // through.
    if (detailsOpener)
        detailsOpener({item}, item);
}

CLiteItemListVertical* CLiteItemListVertical::create(int x, int y, int width, int height, CMouseProtocol* owner,
                                                     Node* parent)
{
    return initCreatedList(new CLiteItemListVertical(), x, y, width, height, owner, parent);
}

void CLiteItemListVertical::setTipProvider(TipProvider provider)
{
    _tips = std::move(provider);
    // An empty provider also removes the row text function, which would otherwise call an empty
    // std::function and throw.
    if (!_tips) {
        rowTextProvider = nullptr;
        return;
    }
    // The function reads the stored tips through the list at call time, so it must not be used
    // after the list is gone.
    rowTextProvider = [this](void* element, int kind, std::vector<RichTextSegment>& out) {
        std::vector<std::string> lines;
        _tips(element, kind, lines);
        // One segment per line, appended in order: two tip lines add two segments. The strings can
        // be moved because the local vector is dropped right after.
        for (std::string& line : lines)
            out.push_back(RichTextSegment{std::move(line), 0, true});
    };
}

void CLiteItemListVertical::onItemClicked(Node* row, int index)
{
    // The inherited click handling is not called; the toggle is the whole response.
    toggleRowByClick(row, index);
}
