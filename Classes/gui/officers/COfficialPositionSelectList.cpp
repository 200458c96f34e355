/*
 * Shows a camp's offices as list rows and lets the check box in a row lock or unlock its office.
 * create() runs initList, which puts one click handler on the row template's box; fillItemRow then
 * ties each box to its office through the user data, and a click carries that office into
 * onLockToggled. The lock is stored on the office, the marks in the list's own bits, so a toggle
 * updates both before the rows are refreshed. Without a camp the holder cells stay empty and no
 * office counts as the leader's own.
 */
#include "gui/officers/COfficialPositionSelectList.h"

#include "common/OfficialManager.h"
#include "common/SoundManager.h"
#include "general/CGeneral.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/StyleCodes.h"
#include "gui/lists/ListRowSetup.h"
#include "gui/pages/PageColumns.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"
#include "world/CCamp.h"

#include <new>

using namespace cocos2d;

namespace {

constexpr int kTickSound = 2;
constexpr int kUntickSound = 3;
// The picture styles of the four row looks (normal, hover, selected, marked), as the element table's rows.
constexpr int kFirstRowStyle = 93;
constexpr int kSelectedTextStyle = 5;
constexpr int kTextStyle = 4;

// The office columns the text cells show, by cell tag.
constexpr int kCellColumns[] = {540, 547, 542, 545, 546};

} // namespace

COfficialPositionSelectList* COfficialPositionSelectList::create(int x, int y, int width, int height,
                                                                 CMouseProtocol* owner)
{
    auto* list = new (std::nothrow) COfficialPositionSelectList();
    if (list == nullptr)
        return nullptr;
    // A failed list is deleted by hand because it has not been given to the autorelease pool yet.
    // The casts turn a negative width or height into a huge one, so callers must pass sizes of
    // zero or more.
    if (!list->initList(x, y, unsigned(width), unsigned(height), owner, nullptr)) {
        delete list;
        return nullptr;
    }
    // The caller does not own the result: it has to be added to a parent or retained before the
    // pool is next emptied.
    list->autorelease();
    return list;
}

bool COfficialPositionSelectList::initList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner,
                                           Node* parent)
{
    if (!CGameListVertical4::initList(x, y, width, height, owner, parent))
        return false;
    Node* tmpl = static_cast<Node*>(getRowTemplate());
    // The lock box is required: a row template without a check box under kLockTag fails the init,
    // and create() then returns null.
    auto* box = tmpl ? dynamic_cast<ui::CheckBox*>(tmpl->getChildByTag(kLockTag)) : nullptr;
    if (box == nullptr)
        return false;
    // Every row's copy of the box calls this with itself: the office comes from its user data, which every fill
    // of the row sets anew.
    box->addEventListener([this](Ref* sender, ui::CheckBox::EventType) {
        if (auto* clicked = dynamic_cast<ui::CheckBox*>(sender))
            onLockToggled(static_cast<COfficial*>(clicked->getUserData()));
    });
    box->setSelected(false);
    return true;
}

std::string COfficialPositionSelectList::getRowTemplateFile()
{
    return rowTemplatePath(kRowTemplate);
}

Size COfficialPositionSelectList::getCellSize()
{
    return getOfficeCellSize();
}

bool COfficialPositionSelectList::isOfficeMarked(const COfficial* office, const CCamp* camp)
{
    // Any link from camp to leader to office may be null, and then the office's own two conditions
    // decide alone. The leader's office is matched by ID, not by pointer: if he holds office 12,
    // an unlocked office with ID 12 is still marked.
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
    // Any non-zero lock becomes 0 and 0 becomes 1, so the sound chosen below follows the new
    // state: 2 after locking, 3 after unlocking.
    office->locked = office->locked ? 0 : 1;
    SoundManager::getInstance()->playUISound(office->locked ? kTickSound : kUntickSound);
    for (int index = 0; index < getItemCount(); ++index) {
        if (getItem(index) != office)
            continue;
        // Unlocking does not simply clear the mark: a ruler office or the leader's own stays out of reach.
        _markedBits[std::size_t(index)] = isOfficeMarked(office, m_camp);
        // A newly locked office may not stay chosen, so both its selection bit and its selection
        // entry go; clearing one alone would leave the two at odds. Unlocking does not select the
        // row again.
        if (office->locked) {
            setSelectedBit(index, false);
            removeSelectionEntry(index);
        }
        break;
    }
    refreshRows();
}

void COfficialPositionSelectList::fillItemRow(void* element, Node*, const Vector<Node*>& children)
{
    auto* office = static_cast<COfficial*>(element);
    if (office == nullptr)
        return;
    const CGeneral* holder = m_camp ? m_camp->findOfficerByOffice(office) : nullptr;
    for (Node* cell : children) {
        const int tag = cell->getTag();
        // Tags 0 to 4 index kCellColumns directly, so tag 4 shows column 546. A new tag inside
        // this range needs its own entry there, or the read runs past the array.
        if (tag >= kNameTag && tag <= kWagesTag) {
            if (auto* text = dynamic_cast<ui::Text*>(cell))
                text->setString(pagetext::cellText(office, kCellColumns[tag]));
        } else if (tag == kHolderTag) {
            if (auto* text = dynamic_cast<ui::Text*>(cell))
                text->setString(holder ? pagetext::fullName(holder) : "");
        } else if (tag == kLockTag) {
            if (auto* box = dynamic_cast<ui::CheckBox*>(cell)) {
                box->setUserData(office);
                // A camp leader keeps his office whatever its lock: the box shows it held and cannot be changed.
                const bool leaderHolds = holder != nullptr && holder->isCampLeader();
                // Enabling first means the tick is set on an enabled box, whatever the previous
                // fill left behind. setSelected does not raise the box's event, so filling a row
                // never toggles a lock. A camp leader's office with lock 0 ends up ticked and
                // disabled.
                box->setEnabled(true);
                box->setSelected(leaderHolds || office->locked != 0);
                box->setEnabled(!leaderHolds);
            }
        }
    }
}

void COfficialPositionSelectList::setRowLook(Node* row, int look)
{
    // The style is applied only when rememberLook returns true. Look 2 gives style 95.
    if (rememberLook(row, look))
        applyPictureStyle(row, kFirstRowStyle + look);
}

void COfficialPositionSelectList::onRowStateChanged(bool selected, Node* row, bool, int)
{
    for (Node* cell : row->getChildren())
        if (dynamic_cast<ui::Text*>(cell) != nullptr)
            applyTextStyle(cell, selected ? kSelectedTextStyle : kTextStyle);
}
