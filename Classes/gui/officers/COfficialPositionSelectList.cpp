#include "gui/officers/COfficialPositionSelectList.h"

#include "common/OfficialManager.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/pages/PageColumns.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/StyleCodes.h"
#include "ui/UIText.h"
#include "world/CCamp.h"

#include <iterator>
#include <new>

using namespace cocos2d;

namespace {

constexpr float kCellX[] = {20.f, 420.f, 640.f, 1060.f};
constexpr float kHolderX = 1200.f;
constexpr int kFontSize = 24;
// The picture styles of the four row looks (normal, hover, selected, marked), as the element table's rows.
constexpr int kFirstRowStyle = 93;

ui::Text* addCell(Node* row, int tag, float x)
{
    auto* text = ui::Text::create("", getGameFontPath(), float(kFontSize));
    if (text == nullptr)
        return nullptr;
    text->setAnchorPoint(Vec2(0.f, 0.5f));
    text->setPosition(Vec2(x, row->getContentSize().height / 2));
    text->setTag(tag);
    row->addChild(text);
    return text;
}

} // namespace

COfficialPositionSelectList* COfficialPositionSelectList::create(int x, int y, int width, int height,
                                                                 CMouseProtocol* owner)
{
    auto* list = new (std::nothrow) COfficialPositionSelectList();
    if (list == nullptr)
        return nullptr;
    if (!list->initCells(x, y, width, height, owner, getOfficeCellSize())) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    list->cellBuilder = [list](Node* row) { list->buildCells(row); };
    list->cellFiller = [list](void* office, Node* row, int) { list->fillCells(office, row); };
    list->cellStyler = [](Node* row, int look) { applyPictureStyle(row, kFirstRowStyle + look); };
    return list;
}

void COfficialPositionSelectList::buildCells(Node* row)
{
    for (std::size_t k = 0; k < std::size(kColumns); ++k)
        addCell(row, kColumns[k], kCellX[k]);
    addCell(row, kHolderTag, kHolderX);
}

void COfficialPositionSelectList::fillCells(void* element, Node* row) const
{
    auto* office = static_cast<COfficial*>(element);
    if (office == nullptr || row == nullptr)
        return;
    for (int column : kColumns)
        if (auto* cell = dynamic_cast<ui::Text*>(row->getChildByTag(column)))
            cell->setString(pagetext::cellText(office, column));
    if (auto* cell = dynamic_cast<ui::Text*>(row->getChildByTag(kHolderTag)))
        cell->setString(pagetext::fullName(m_camp ? m_camp->findOfficerByOffice(office) : nullptr));
}
