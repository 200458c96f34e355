/*
 * Answers the cells of tables whose rows are small records. getInlineRecordCellText empties the
 * caller's buffer, lets the column's range decide which record type the untyped element is, and
 * hands both to the helper for that type, which picks the field. The column therefore has to
 * belong to the table the element came from, as nothing else checks the type. A column without a
 * case stays blank, and only column 821 writes through the colour pointer.
 */
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CellTextFormat.h"
#include "gui/elements/GeneralCellTextOffice.h"
#include "gui/elements/ElementCellText.h"
#include "gui/elements/ElementRecords.h"
#include "gui/elements/RecordCellText.h"

#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"

namespace {

constexpr int kTitleTextBase = 19899;
constexpr int kFiveIntTextBase = 38450;
constexpr int kFourIntTextBase = 38400;
constexpr int kColourText = 158;

const char* storedItemText(const TStoredItemRecord& record, int column, CellText& out)
{
    // A record without an item leaves the cell blank in each column, even those that would show
    // the camp or the general.
    if (record.item == nullptr)
        return out.buffer();
    char text[256] = "";
    switch (column) {
    case 592:
        return out.text(record.item->getName(text, sizeof text));
    case 593:
        return out.text(record.item->getTypeName(text, sizeof text));
    case 594:
        return CCamp::isValid(record.camp) ? out.name(record.camp) : kCellNotApplicable;
    case 595:
        return out.name(record.general);
    case 596:
        return out.text(record.item->getEffectText(0, text, sizeof text));
    case 597:
        return out.number(record.item->getSort());
    default:
        return out.buffer();
    }
}

const char* countryTitleText(const TCountryTitleRecord& record, int column, CellText& out)
{
    switch (column) {
    case 599:
        return out.number(record.titleId);
    case 600:
        return getCountryNameText(record.titleId, out.buffer(), out.size());
    case 601:
        // The title id is an offset into a run of texts: title 1 takes text 19900.
        return out.language(record.titleId + kTitleTextBase);
    default:
        return out.buffer();
    }
}

const char* fiveIntText(const TFiveIntRecord& record, int column, CellText& out)
{
    switch (column) {
    case 664:
        // This value is a text id itself, while values[2] below is an offset: 3 there takes text
        // 38453.
        return out.language(record.values[1]);
    case 665:
        return out.language(record.values[2] + kFiveIntTextBase);
    case 666:
    case 667:
        return out.language(record.values[4]);
    case 668:
        return out.language(record.values[3]);
    default:
        return out.buffer();
    }
}

const char* fourIntText(const TFourIntRecord& record, int column, CellText& out)
{
    switch (column) {
    case 799:
    case 801:
    case 802:
        // Three columns share one value, again a text id used as it stands; only column 800 adds a
        // base.
        return out.language(record.values[1]);
    case 800:
        return out.language(record.values[2] + kFourIntTextBase);
    case 803:
        return out.language(record.values[3]);
    default:
        return out.buffer();
    }
}

// The camp holding the colour is named only while an editor screen has the editor table in hand.
const char* colourOwnerText(const TCampColourRecord& record, CellText& out)
{
    if (record.camp == nullptr)
        return kCellNotApplicable;
    // The lookup can give no list, so the pointer is tested before its user data is read.
    CGameElementList* editor = CGameElementList::getInstance(CGameElementList::kEditorKey);
    // Without the editor table the cell is blank, which keeps it apart from the placeholder of a
    // colour no camp holds.
    return editor != nullptr && editor->getUserData() != nullptr ? out.name(record.camp) : out.buffer();
}

const char* campColourText(const TCampColourRecord& record, int column, CellText& out, CellColour* colour)
{
    switch (column) {
    case 820:
        return out.number(record.index);
    case 821:
        // The text is the same for each record, so the colour itself reaches the caller only
        // through this pointer. It may be null, and then just the text is given.
        if (colour != nullptr)
            *colour = CellColour{record.rgb[0], record.rgb[1], record.rgb[2]};
        return out.language(kColourText);
    case 822:
        // Shows the text id as a number; column 823 shows the text it stands for.
        return out.number(record.nameText);
    case 823:
        return out.language(record.nameText);
    case 825:
        return colourOwnerText(record, out);
    default:
        return out.buffer();
    }
}

const char* attributeInfoText(const TAttributeInfoRecord& record, int column, CellText& out)
{
    switch (column) {
    case 862:
        // A fixed text that does not depend on the record.
        return out.text("0");
    case 863:
        return out.language(record.nameText);
    case 864:
        return out.number(record.value);
    case 865:
        return out.language(record.descriptionText);
    default:
        return out.buffer();
    }
}

} // namespace

const char* getInlineRecordCellText(void* element, int column, char* buffer, int size, CellColour* colour)
{
    CellText out(buffer, size);
    // The helpers hand the buffer back untouched for a column they have no case for, so this is
    // what makes such a cell blank.
    out.text("");
    // The ranges are wider than the cases inside the helpers: 591 and 598, for example, reach a
    // helper and come back blank.
    if (column >= 591 && column <= 597)
        return storedItemText(*static_cast<TStoredItemRecord*>(element), column, out);
    if (column >= 598 && column <= 601)
        return countryTitleText(*static_cast<TCountryTitleRecord*>(element), column, out);
    if (column >= 663 && column <= 683)
        return fiveIntText(*static_cast<TFiveIntRecord*>(element), column, out);
    if (column >= 798 && column <= 818)
        return fourIntText(*static_cast<TFourIntRecord*>(element), column, out);
    if (column >= 819 && column <= 829)
        return campColourText(*static_cast<TCampColourRecord*>(element), column, out, colour);
    if (column >= 862 && column <= 865)
        return attributeInfoText(*static_cast<TAttributeInfoRecord*>(element), column, out);
    // Outside the ranges the element is not touched, as its type is unknown here.
    return buffer;
}
