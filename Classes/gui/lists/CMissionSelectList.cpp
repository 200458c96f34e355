/*
 * Fills one row per mission from a TMissionInfo, building its texts through three static helpers
 * that accept a null mission. A row is filled by walking its cells and choosing by tag: the
 * writable text cells are blanked first, then the ones with content are set, so a cell without a
 * value shows nothing. Row pictures and the selected state are separate paths that never read the
 * mission. Captions come from language text ids, the class mark from the sprite frame cache.
 */
#include "gui/lists/CMissionSelectList.h"

#include "2d/CCSpriteFrameCache.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/StyleCodes.h"
#include "gui/lists/ListRowCells.h"
#include "gui/lists/ListRowSetup.h"
#include "story/TMissionInfo.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"

using namespace cocos2d;
using pagetext::text;

namespace {

constexpr int kLookStyles[4] = {11, 12, 13, 14};
constexpr int kSelectedTextStyle = 1;
constexpr int kTextStyle = 2;
constexpr int kImportanceCaption = 7092;
constexpr int kPressing = 1586;
constexpr int kOrdinary = 5704;
constexpr int kTimeLeftCaption = 5619;
constexpr int kMonthsWord = 71104;
constexpr int kDaysPerMonth = 30;

} // namespace

CMissionSelectList* CMissionSelectList::create(int x, int y, int width, int height, CMouseProtocol* owner)
{
    return initCreatedList(new CMissionSelectList(), x, y, width, height, owner, nullptr);
}

std::string CMissionSelectList::getRowTemplateFile()
{
    return rowTemplatePath("internal_missionselect.csb");
}

Size CMissionSelectList::getCellSize()
{
    return Size(780.f, 110.f);
}

std::string CMissionSelectList::missionName(const TMissionInfo* mission)
{
    if (mission == nullptr)
        return "---";
    // A text id of 0 means there is none. An id whose text is null or empty also falls back to the
    // script name, so a missing translation still gives a readable row.
    const char* named = mission->nameText ? text(mission->nameText) : "";
    return named && *named ? std::string(named) : mission->name;
}

std::string CMissionSelectList::importanceText(const TMissionInfo* mission)
{
    // Only the value 1 counts as pressing; any other value, or a null mission, reads as ordinary.
    return pagetext::formatPlain("%s  %s", text(kImportanceCaption),
                                 text(mission && mission->important == 1 ? kPressing : kOrdinary));
}

std::string CMissionSelectList::monthsText(const TMissionInfo* mission)
{
    // Integer division drops the part month: a live of 75 gives 2, 29 gives 0. A null mission also
    // gives 0.
    return pagetext::formatPlain("%s %d%s", text(kTimeLeftCaption), mission ? mission->live / kDaysPerMonth : 0,
                                 text(kMonthsWord));
}

void CMissionSelectList::fillItemRow(void* element, Node*, const Vector<Node*>& children)
{
    const auto* mission = static_cast<const TMissionInfo*>(element);
    if (mission == nullptr)
        return;
    for (Node* cell : children) {
        const int tag = cell->getTag();
        if (tag == kSpareMarkCell) {
            cell->setVisible(false);
            continue;
        }
        // Tags 0 and 3 are written again below; 2 and 4 to 7 have no case in the switch, so this
        // keeps them blank.
        if (tag == 0 || (tag >= 2 && tag <= 7))
            setCellText(cell, "");
        switch (tag) {
        case kNameCell:
            setCellText(cell, missionName(mission));
            break;
        case kClassCell: {
            // A mission of no class has no mark of its own.
            const std::string frame = pagetext::formatPlain("elements/a1/maincity_19_%d.png", mission->missionClass);
            // The lookup is null when no loaded sheet holds the frame, so the mark is shown only
            // for classes whose picture exists.
            const bool known = SpriteFrameCache::getInstance()->getSpriteFrameByName(frame) != nullptr;
            if (known)
                setCellFrame(cell, frame);
            // Set both ways, because a row hidden for one mission may later be filled for another.
            cell->setVisible(known);
            break;
        }
        case kImportanceCell:
            setCellText(cell, importanceText(mission));
            break;
        case kMonthsCell:
            setCellText(cell, monthsText(mission));
            break;
        default:
            break;
        }
    }
}

void CMissionSelectList::setRowLook(Node* row, int look)
{
    setPictureLook(row, look, kLookStyles);
}

void CMissionSelectList::onRowStateChanged(bool selected, Node* row, bool, int)
{
    if (row == nullptr)
        return;
    // The chosen row changes colour, not size: a larger text would no longer fit its cells, and rows of two sizes
    // read as two kinds of missions.
    int size = 0;
    // The size is read from the unselected style and set after the style is applied, so both
    // states end at that size. If the style gives no size, the font size is not touched here.
    const bool sized = getTextStyleColorSize(kTextStyle, nullptr, &size);
    for (Node* child : row->getChildren()) {
        if (auto* words = dynamic_cast<ui::Text*>(child)) {
            applyTextStyle(child, selected ? kSelectedTextStyle : kTextStyle);
            if (sized)
                words->setFontSize(float(size));
        } else if (auto* box = dynamic_cast<ui::CheckBox*>(child))
            box->setSelected(selected);
    }
}
