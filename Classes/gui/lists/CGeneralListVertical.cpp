#include "gui/lists/CGeneralListVertical.h"

#include "gui/widgets/CCampFlagIcon.h"
#include "gui/elements/CGameElementList.h"
#include "gui/widgets/CGeneralHead.h"
#include "common/GuideMode.h"
#include "gui/lists/ListRowCells.h"
#include "gui/lists/ListRowSetup.h"
#include "gui/framework/ListFeedback.h"
#include "gui/widgets/MyRichText.h"
#include "ui/UIText.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/StyleCodes.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"

using namespace cocos2d;

namespace {

constexpr int kHeadSizeKind = 5;
constexpr int kTableLayout = 19;
constexpr int kFitTextStyle = 13;
constexpr int kUnfitTextStyle = 21;
constexpr float kNameGap = 12.f;
constexpr float kNarrowestScale = 0.6f;

// A long first line (a page's caption and value, right-aligned in cell 3) takes the name's room: the name
// gives way, never below what a crowded row can still read. Where even that is not enough and the row's lowest
// line is free, the first line goes down there, as the lines below the name stand, and the name keeps its box.
void makeRoomForFirstLine(const Vector<Node*>& children)
{
    Node* name = nullptr;
    Node* line = nullptr;
    Node* lowest = nullptr;
    for (Node* cell : children) {
        if (cell->getTag() == CGeneralListVertical::kNameCell)
            name = cell;
        else if (cell->getTag() == 3)
            line = cell;
        else if (cell->getTag() == 5)
            lowest = cell;
    }
    auto* rich = line ? dynamic_cast<MyRichText*>(line->getChildByTag(0)) : nullptr;
    auto* text = dynamic_cast<ui::Text*>(name);
    if (rich == nullptr || text == nullptr)
        return;
    // Rows are reused: a first line moved down goes back beside the name first.
    rich->setPosition(Vec2::ZERO);
    rich->setAlignment(2, 1);
    const float lineLeft = line->getPositionX() + line->getContentSize().width - float(rich->getTextWidth());
    // Rows are reused: a name moved or shrunk for a long line gets its own box back first; in it the name
    // stands centred.
    text->setScale(1.f);
    text->ignoreContentAdaptWithSize(false);
    const Rect box = text->getBoundingBox();
    const float width = text->getVirtualRendererSize().width;
    const float right = lineLeft - kNameGap;
    if (box.getMinX() + (box.size.width + width) / 2.f <= right || width <= 0.f)
        return;
    // Crowded: the name starts where its box starts, and shrinks only when even that is not enough.
    text->ignoreContentAdaptWithSize(true);
    const float left = text->getBoundingBox().getMinX();
    // Nor below the smallest size of the text scale where the page is drawn smaller than its design.
    const float narrowest =
        std::max(kNarrowestScale, float(readableFontSize(text, 1)) / std::max(1.f, text->getFontSize()));
    if (left + width <= right)
        return;
    auto* below = lowest ? dynamic_cast<MyRichText*>(lowest->getChildByTag(0)) : nullptr;
    if (left + width * std::min(narrowest, 1.f) > right && below != nullptr && below->getTextWidth() == 0) {
        text->ignoreContentAdaptWithSize(false);
        rich->setAlignment(0, 1);
        rich->setPosition(lowest->getPosition() - line->getPosition());
        return;
    }
    text->setScale(std::max(std::min(narrowest, 1.f), (right - left) / width));
}

} // namespace

CGeneralListVertical::DetailsOpener CGeneralListVertical::detailsOpener;

CGeneralListVertical* CGeneralListVertical::create(int x, int y, int width, int height, CMouseProtocol* owner,
                                                   Node* parent)
{
    return initCreatedList(new CGeneralListVertical(), x, y, width, height, owner, parent);
}

std::string CGeneralListVertical::getRowTemplateFile()
{
    return rowTemplatePath("generallist_vertical_item.csb");
}

CGameElementList* CGeneralListVertical::getElementTable()
{
    return CGameElementList::getMain();
}

bool CGeneralListVertical::initList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner, Node* parent)
{
    if (!CGameListVertical4::initList(x, y, width, height, owner, parent))
        return false;
    headClickCallback = nullptr;
    openDetailsOnPortraitClick = true;
    detailsStartValue = 1;
    _showItemIcons = false;
    if (auto* tmpl = static_cast<Node*>(getRowTemplate())) {
        addCellFlag(tmpl, kFlagCell);
        if (CGeneralHead* head = addCellHead(tmpl, kPortraitCell, kHeadSizeKind))
            head->setNameStyle(0, Color4B::WHITE);
        addCellRichText(tmpl->getChildByTag(3), 2, 1);
        addCellRichText(tmpl->getChildByTag(4), 0, 1);
        addCellRichText(tmpl->getChildByTag(5), 0, 1);
        addDetailPanelTexts(tmpl);
    }
    tableLayoutKind = kTableLayout;
    setRowButtonsShown(false);
    return true;
}

void CGeneralListVertical::fillItemRow(void* element, Node*, const Vector<Node*>& children)
{
    auto* general = static_cast<CGeneral*>(element);
    for (Node* cell : children) {
        switch (cell->getTag()) {
        case kPortraitCell:
            if (auto* head = cellContent<CGeneralHead>(cell)) {
                head->setGeneral(general, 0);
                head->setUserData(general);
                // A portrait filled while the tutorial runs stays inert until the row is filled again.
                if (general != nullptr && !guideMode)
                    head->setClickCallback([this](Ref* sender) { onHeadClicked(sender); });
                else
                    head->setClickCallback(nullptr);
            }
            break;
        case kFlagCell:
            // The item icons take the row's right part where the banner stands.
            cell->setVisible(!_showItemIcons);
            if (auto* flag = cellContent<CCampFlagIcon>(cell))
                flag->setCamp(general->getCamp());
            break;
        case 3:
            fillCellFromProvider(this, element, 0, cell);
            break;
        case 4:
            fillCellFromProvider(this, element, 1, cell);
            break;
        case 5:
            fillCellFromProvider(this, element, 4, cell);
            break;
        case kEquipmentCell:
            fillEquipment(*general, cell);
            break;
        case kNameCell: {
            char name[256];
            setCellText(cell, general->getFullName(name, sizeof name));
            applyTextStyle(cell, general->isWellOrIncapacitated() ? kFitTextStyle : kUnfitTextStyle);
            // A page drawn smaller than its design takes its rows with it: the name keeps to the text scale.
            if (auto* text = dynamic_cast<ui::Text*>(cell))
                text->setFontSize(float(readableFontSize(text, int(text->getFontSize()))));
            break;
        }
        case kDetailPanelTag:
            fillDetailPanelTexts(this, element, cell);
            break;
        default:
            break;
        }
    }
    makeRoomForFirstLine(children);
}

void CGeneralListVertical::fillEquipment(const CGeneral& general, Node* cell)
{
    // Slot 5 takes the right edge and each further icon sits left of the last, so empty slots leave no gap.
    float x = cell->getContentSize().width - kIconRightInset;
    for (int slot = CGeneral::kEquipSlots - 1; slot >= 0; --slot) {
        Node* icon = cell->getChildByTag(slot);
        if (icon == nullptr)
            continue;
        icon->setVisible(false);
        if (!_showItemIcons || general.getEquippedItem(slot) == nullptr)
            continue;
        setCellFrame(icon, itemFramePath(slot));
        icon->setVisible(true);
        icon->setPosition(Vec2(x, kIconY));
        x -= icon->getContentSize().width;
    }
}

void CGeneralListVertical::onHeadClicked(Ref* sender)
{
    if (!openDetailsOnPortraitClick)
        return;
    auto* head = dynamic_cast<Node*>(sender);
    auto* general = head != nullptr ? static_cast<CGeneral*>(head->getUserData()) : nullptr;
    if (general == nullptr)
        return;
    if (detailsOpener)
        detailsOpener({general}, general, detailsStartValue);
    if (headClickCallback)
        headClickCallback(general);
}

// A general's row keeps no room for a detail panel: its button opens the general details on him, with the
// list's generals to browse, as his portrait does.
void CGeneralListVertical::onRowDetailButton(Ref* sender)
{
    auto* button = dynamic_cast<Node*>(sender);
    Node* row = button != nullptr ? button->getParent() : nullptr;
    auto* general = row != nullptr ? static_cast<CGeneral*>(getItem(row->getTag())) : nullptr;
    if (general == nullptr || !detailsOpener)
        return;
    playListSound(0);
    std::vector<CGeneral*> browse;
    for (int i = 0; i < getItemCount(); ++i)
        browse.push_back(static_cast<CGeneral*>(getItem(i)));
    detailsOpener(browse, general, detailsStartValue);
}
