/*
 * Fills one text cell of the person list from a CPeopleRecord, writing into the caller's buffer or
 * returning a fixed text. The buffer is emptied first, so unknown columns come back blank. The six
 * aptitude columns are taken out before the switch and resolved by a helper of their own.
 */
#include "editor/CPeopleRecord.h"
#include "gui/elements/CellTextFormat.h"
#include "gui/elements/RecordCellText.h"

namespace {

constexpr int kFirstSexText = 410;
constexpr int kUntouchedText = 159;

// States without a case of their own, 0 included, share text 8963.
int stateText(int state)
{
    switch (state) {
    case 1:
        return 8962;
    case 2:
        return 515;
    case 3:
        return 8657;
    default:
        return 8963;
    }
}

int aptitude(const CPeopleRecord& person, int column)
{
    switch (column) {
    case 612:
        return person.getMilitaryAptitude();
    case 613:
        return person.getMartialAptitude();
    case 614:
        return person.getStrategyAptitude();
    case 615:
        return person.getAdministrationAptitude();
    case 616:
        return person.getRecruitAptitude();
    // The caller passes only 612 to 617, so this is column 617.
    default:
        return person.getDiplomacyAptitude();
    }
}

} // namespace

const char* getPersonCellText(void* element, int column, char* buffer, int size)
{
    auto* person = static_cast<CPeopleRecord*>(element);
    CellText out(buffer, size);
    out.text("");
    if (column >= 612 && column <= 617)
        return out.number(aptitude(*person, column));
    switch (column) {
    case 603:
        return out.number(person->id);
    case 604:
        return getPeopleFullName(person, buffer, std::size_t(size));
    case 605:
        return out.language(kFirstSexText + person->sex);
    case 606:
    case 607:
    case 608:
        // Columns 606 to 608 read entries 0 to 2.
        return out.number(person->individuality[column - 606]);
    case 609:
        return out.number(person->birth);
    case 610:
        return kCellNotApplicable;
    case 611:
        return out.number(person->deathyear);
    case 620:
        return out.language(stateText(person->personalstate));
    // Shows the loaded field as a mark, while column 622 shows its number.
    case 621:
        // A person not yet taken into the editor is marked.
        return person->loaded == 0 ? out.language(kUntouchedText) : buffer;
    case 622:
        return out.number(person->loaded);
    default:
        return buffer;
    }
}
