/*
 * Holds the sort column and direction shared by the element tables and compares two elements by
 * the text a column gives them. compareElements maps the column to its sort text column, fetches
 * both cell texts and passes them to compareCellTexts; equal texts fall back on a numeric identity
 * chosen by the column number. The result is ascending whatever the stored direction says, so the
 * caller has to apply that itself.
 */
#include "gui/elements/ElementOrder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/OfficialManager.h"
#include "general/CArmyUnit.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "gui/elements/ElementCellText.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/TechnologyTable.h"

namespace {

int sortColumn = kNoSortColumn;
bool sortDescending = true;

struct TextColumn {
    int column;
    int text;
};

// A column without an entry sorts by its own text.
constexpr TextColumn kTextColumns[] = {{1, 141},   {125, 142}, {140, 144}, {149, 152}, {150, 151},
                                       {153, 154}, {161, 162}, {172, 283}, {285, 401}, {405, 420},
                                       {419, 426}, {428, 426}, {429, 426}, {508, 522}, {523, 524},
                                       {529, 537}, {540, 550}, {542, 553}, {592, 597}, {621, 622}};

// A whole decimal number, optionally signed; false for anything else ("---", "***", "12%", "").
bool parseWholeNumber(const char* text, long long& value)
{
    if (text == nullptr || *text == '\0')
        return false;
    const char* digits = (*text == '-' || *text == '+') ? text + 1 : text;
    // strtoll would skip leading blanks, so the first digit is checked by hand; a lone sign fails
    // here too.
    if (*digits < '0' || *digits > '9')
        return false;
    // strtoll reports overflow only through errno, which may still hold an older error. A number
    // too large for long long then counts as text.
    errno = 0;
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return errno == 0 && end != nullptr && *end == '\0';
}

int sign(long long v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

// The identity that orders elements with equal texts; false when there is none and row order decides.
bool elementIdentity(const void* e, int column, long long& out)
{
    if (e == nullptr)
        return false;
    // The column alone decides what e points to, so it must belong to the row's type. Army units
    // are ordered by their soldiers.
    if (column >= 171 && column <= 284)
        out = static_cast<const CCity*>(e)->getId();
    else if (column >= 285 && column <= 403)
        out = static_cast<const CCamp*>(e)->id;
    else if (column >= 404 && column <= 430)
        out = static_cast<const CGameItem*>(e)->id;
    else if (column >= 431 && column <= 480)
        out = static_cast<const CArmyUnit*>(e)->getSoldiers();
    else if (column >= 481 && column <= 507)
        return false;
    else if (column >= 508 && column <= 528) {
        const CGameItem* item = static_cast<const TItemHandle*>(e)->item;
        if (item == nullptr)
            return false;
        out = item->id;
    } else if (column >= 529 && column <= 539)
        out = static_cast<const TTechnology*>(e)->ID;
    else if (column >= 540 && column <= 556)
        out = static_cast<const COfficial*>(e)->ID;
    else if (column > 556)
        return false;
    else
        out = static_cast<const CGeneral*>(e)->getId();
    return true;
}

} // namespace

int elementSortColumn()
{
    return sortColumn;
}

void setElementSortColumn(int column)
{
    sortColumn = column;
}

bool elementSortDescending()
{
    return sortDescending;
}

void setElementSortDescending(bool descending)
{
    sortDescending = descending;
}

int elementSortTextColumn(int column)
{
    for (const TextColumn& t : kTextColumns) {
        if (t.column == column)
            return t.text;
    }
    return column;
}

int compareCellTexts(const char* a, const char* b)
{
    long long va = 0;
    long long vb = 0;
    bool na = parseWholeNumber(a, va);
    bool nb = parseWholeNumber(b, vb);
    if (na && nb)
        return va < vb ? -1 : (va > vb ? 1 : 0);
    if (na != nb)
        return na ? -1 : 1;
    std::size_t la = std::strlen(a);
    std::size_t lb = std::strlen(b);
    // Lengths are in bytes, so "Zoe" comes before "Adam".
    if (la != lb)
        return la < lb ? -1 : 1;
    return sign(std::memcmp(a, b, la));
}

int compareElements(const void* a, const void* b, int column)
{
    int textColumn = elementSortTextColumn(column);
    // Each text may point into the buffer it was given, so one shared buffer could lose the first
    // text.
    char bufferA[256];
    char bufferB[256];
    const char* ta = getElementCellText(const_cast<void*>(a), textColumn, bufferA, sizeof bufferA, nullptr);
    const char* tb = getElementCellText(const_cast<void*>(b), textColumn, bufferB, sizeof bufferB, nullptr);
    // compareCellTexts calls strlen, so null becomes an empty text, which sorts after all numbers
    // and before longer texts.
    int byText = compareCellTexts(ta != nullptr ? ta : "", tb != nullptr ? tb : "");
    if (byText != 0)
        return byText;
    long long ia = 0;
    long long ib = 0;
    if (!elementIdentity(a, column, ia) || !elementIdentity(b, column, ib))
        return 0;
    return ia < ib ? -1 : (ia > ib ? 1 : 0);
}
