#include "gui/officers/COfficialPositionSelectList.h"

#include "common/OfficialManager.h"
#include "common/SoundManager.h"
#include "general/CGeneral.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/pages/PageColumns.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/StyleCodes.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"
#include "world/CCamp.h"

#include <iterator>
#include <new>

using namespace cocos2d;

namespace {

constexpr float kCellX[] = {20.f, 420.f, 640.f, 1060.f};
constexpr float kHolderX = 1200.f;
constexpr float kLockX = 1500.f;
constexpr int kTickSound = 2;
constexpr int kUntickSound = 3;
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
    ui::CheckBox* box = ui::CheckBox::create();
    if (box == nullptr)
        return;
    box->loadTextures("elements/a1/public_button_30_n.png", "elements/a1/public_button_30_p.png",
                      "elements/a1/public_button_30_h.png", "elements/a1/public_button_30_d.png",
                      "elements/a1/public_button_30_h.png", ui::Widget::TextureResType::PLIST);
    box->setTag(kLockTag);
    box->setAnchorPoint(Vec2(0.5f, 0.5f));
    box->setPosition(Vec2(kLockX, row->getContentSize().height / 2));
    box->setSelected(false);
    // The office comes from the box's user data, which every fill of the row sets anew.
    box->addEventListener([this, box](Ref*, ui::CheckBox::EventType) {
        onLockToggled(static_cast<COfficial*>(box->getUserData()));
    });
    row->addChild(box, 2);
}

bool COfficialPositionSelectList::isOfficeMarked(const COfficial* office, const CCamp* camp)
{
    if (office == nullptr)
        return false;
    const CGeneral* leader = camp ? camp->getLeader() : nullptr;
    const COfficial* ruler = leader ? leader->getOfficial() : nullptr;
    return (ruler != nullptr && ruler->ID == office->ID) || office->isLeaderOffice() || office->locked != 0;
}

void COfficialPositionSelectList::onLockToggled(COfficial* office)
{
    if (office == nullptr)
        return;
    office->locked = office->locked ? 0 : 1;
    SoundManager::getInstance()->playUISound(office->locked ? kTickSound : kUntickSound);
    for (int index = 0; index < getItemCount(); ++index) {
        if (getItem(index) != office)
            continue;
        // Unlocking does not simply clear the mark: a ruler office or the leader's own stays out of reach.
        _markedBits[std::size_t(index)] = isOfficeMarked(office, m_camp);
        if (office->locked) {
            setSelectedBit(index, false);
            removeSelectionEntry(index);
        }
        break;
    }
    refreshRows();
}

void COfficialPositionSelectList::fillCells(void* element, Node* row) const
{
    auto* office = static_cast<COfficial*>(element);
    if (office == nullptr || row == nullptr)
        return;
    for (int column : kColumns)
        if (auto* cell = dynamic_cast<ui::Text*>(row->getChildByTag(column)))
            cell->setString(pagetext::cellText(office, column));
    const CGeneral* holder = m_camp ? m_camp->findOfficerByOffice(office) : nullptr;
    if (auto* cell = dynamic_cast<ui::Text*>(row->getChildByTag(kHolderTag)))
        cell->setString(pagetext::fullName(holder));
    if (auto* box = dynamic_cast<ui::CheckBox*>(row->getChildByTag(kLockTag))) {
        box->setUserData(office);
        // A camp leader keeps his office whatever its lock: the box shows it held and cannot be changed.
        const bool leaderHolds = holder != nullptr && holder->isCampLeader();
        box->setEnabled(true);
        box->setSelected(leaderHolds || office->locked != 0);
        box->setEnabled(!leaderHolds);
    }
}
