/*
 * Fills one text cell of a relation list from a TRelationRow, whose figures were computed
 * beforehand; only the general's name and the two loan columns are looked up when the cell is
 * drawn.
 */
#include "gui/elements/CellTextFormat.h"
#include "gui/elements/RecordCellText.h"

#include <cstdio>

#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCampManager.h"

namespace {

constexpr int kYesText = 1586;

// The player's money (588) or food (589) loan from this lender has fallen due: its months left went below 0.
bool loanOverdue(int generalId, int column)
{
    const CCampManager* camps = CCampManager::getInstance();
    int lender = column == 588 ? camps->lmnpcid : camps->lfnpcid;
    int monthsLeft = column == 588 ? camps->lmc : camps->lfc;
    return lender >= 0 && lender == generalId && monthsLeft < 0;
}

} // namespace

const char* getRelationRowCellText(void* element, int column, char* buffer, int size)
{
    auto* row = static_cast<TRelationRow*>(element);
    CellText out(buffer, size);
    out.text("");
    switch (column) {
    case 581:
        return out.name(CGeneralManager::getInstance()->getGeneral(row->generalId));
    case 582:
        return out.number(row->values[0]);
    case 585:
    case 586:
    case 587:
        // Column 585 reads values[1] and 587 reads values[3]; values[0] belongs to column 582.
        return out.number(row->values[column - 584]);
    case 583:
    case 590:
        std::snprintf(buffer, std::size_t(size), "%.2f", double(row->fractions[column == 583 ? 0 : 1]));
        return buffer;
    case 584:
        return kCellNotApplicable;
    case 588:
    case 589:
        return loanOverdue(row->generalId, column) ? out.language(kYesText) : kCellNotApplicable;
    default:
        return buffer;
    }
}
