#include "general/GeneralSkillTable.h"
#include "gui/elements/CellTextFormat.h"
#include "gui/elements/ElementColumnRanges.h"
#include "common/ElementColumns.h"
#include "gui/elements/ElementRecords.h"
#include "gui/elements/RecordCellText.h"

#include <cstring>

namespace {

constexpr int kNoneText = 1585;
constexpr int kAbilityList = 1;
constexpr int kAttributeList = 2;

// A text of the general skill table's row; a row the table gives no texts shows none.
const char* attributeText(int textId, CellText& out)
{
    return textId != 0 ? out.language(textId) : kCellNotApplicable;
}

// The name of the record's entry.
const char* nameText(const TTextRecord& record, CellText& out)
{
    if (record.kind == kAbilityList) {
        char caption[256];
        return out.text(getColumnCaption(kFirstAbilityColumn + record.index, caption, sizeof caption));
    }
    if (record.kind == kAttributeList)
        return attributeText(generalskills::row(record.index).nameText, out);
    if (record.index == 0)
        return out.language(kNoneText);
    out.language(record.textId);
    // The text's own "+" part is a bonus the list shows elsewhere, unless the flag asks for it.
    if (record.flag != 1) {
        if (char* plus = std::strchr(out.buffer(), '+'))
            *plus = '\0';
    }
    return out.buffer();
}

} // namespace

const char* getTextRecordCellText(void* element, int column, char* buffer, int size)
{
    auto* record = static_cast<TTextRecord*>(element);
    CellText out(buffer, size);
    out.text("");
    if (column == 866)
        return out.text("0");
    if (record->index == -1)
        return out.language(kNoneText);
    if (column == 867)
        return nameText(*record, out);
    if (column == 868 && record->kind == kAbilityList)
        return out.language(record->flag);
    if (column == 868 && record->kind == kAttributeList)
        return attributeText(generalskills::row(record->index).descriptionText, out);
    return buffer;
}
