/*
 * Turns an officer's ability into a ratio by table lookup: the score for a field selects the row,
 * the office and field together select the column. The public queries first settle which general
 * answers for a city, then pass through ratioAt(), which joins officerScore() with the shared
 * table. At a camp's capital that is one of the capital officers, elsewhere the satrap. The table
 * has to be filled before the first query, since an empty one yields 0 for everything.
 */
#include "game/OfficerRatio.h"

#include "common/ConfigTable.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>
#include <string>

namespace {

// The order must follow EOfficerKind, because the kind serves as the block number. Column 23 is
// read from the source as "IM3".
const char* const kBlockNames[4] = {"Satrap", "DS", "IM", "G"};

void fillRows(const CConfigTable& table, std::vector<COfficeRatioTable::Row>& rows)
{
    rows.clear();
    for (int n = 0; n < table.rowCount(); ++n) {
        const CConfigRow source = table.row(n);
        COfficeRatioTable::Row row{};
        for (int column = 0; column < COfficeRatioTable::kColumns; ++column) {
            const std::string name = kBlockNames[column / 10] + std::to_string(column % 10);
            row[column] = source.getFloat(name.c_str());
        }
        rows.push_back(row);
    }
}

CGeneral* capitalOfficer(const CCamp* camp, int kind)
{
    switch (kind) {
    case kOfficerDs:
        return camp->getDs();
    case kOfficerIm:
        return camp->getIm();
    case kOfficerGov:
        return camp->getGov();
    // The satrap kind ends here too, so asking for it at a capital gives a null officer.
    default:
        return nullptr;
    }
}

float ratioAt(const CGeneral* officer, int block, int field)
{
    // The field needs its own check: field 12 in block 0 would otherwise land on column 12, which
    // belongs to DS2.
    if (block < 0 || block > 3 || field < 0 || field > 9)
        return 0.0f;
    // A null officer scores 0 and so gets the ratio of row 0, which need not be 0.
    return COfficeRatioTable::getInstance()->value(officerScore(officer, field), block * 10 + field);
}

// The city's capital owner, or null when the city is no capital of a camp.
const CCamp* capitalOwner(const CCity* city)
{
    const CCamp* owner = city ? city->getCityOwner() : nullptr;
    // A null city leaves owner null, so the comparison never matches a camp without a capital
    // against a missing city.
    return owner && owner->getCapital() == city ? owner : nullptr;
}

} // namespace

COfficeRatioTable* COfficeRatioTable::getInstance()
{
    static COfficeRatioTable table;
    return &table;
}

void COfficeRatioTable::load()
{
    fillRows(CConfigTable::load(kPath), m_rows);
}

bool COfficeRatioTable::loadFromText(std::string_view text)
{
    CConfigTable table;
    const bool ok = table.parse(text);
    fillRows(table, m_rows);
    return ok;
}

float COfficeRatioTable::value(int row, int column) const
{
    // The empty test must come before the clamp, whose upper bound would be -1, below its lower
    // bound.
    if (m_rows.empty() || column < 0 || column >= kColumns)
        return 0.0f;
    // With 101 rows a score of 130 reads row 100 and a score of -5 reads row 0.
    return m_rows[std::clamp(row, 0, rowCount() - 1)][column];
}

int officerScore(const CGeneral* general, int field)
{
    if (!general)
        return 0;
    switch (field) {
    case 0:
        return general->getAdministrationAptitude();
    // Fields 1 and 9 share one score but still read different columns, so their ratios can differ.
    case 1:
    case 9:
        return general->getRecruitAptitude();
    case 2:
        return general->getAbility(17);
    case 3:
        return general->getAbility(7);
    case 4:
        return general->getAbility(6);
    case 5:
        return general->getMilitaryAptitude();
    case 6:
        return general->getMartialAptitude();
    case 7:
        return general->getStrategyAptitude();
    case 8:
        return general->getDiplomacyAptitude();
    default:
        return 0;
    }
}

// Away from a capital the requested kind is ignored, and the satrap is rated in the satrap block.
float officerRatio(const CCity* city, int officerKind, int field)
{
    const CCamp* owner = capitalOwner(city);
    if (!owner)
        return ratioAt(city ? city->getSatrap() : nullptr, kOfficerSatrap, field);
    return ratioAt(capitalOfficer(owner, officerKind), officerKind, field);
}

float officerRatioOf(const CGeneral* officer, int officerKind, int field)
{
    return ratioAt(officer, officerKind, field);
}

float workOfficerRatio(const CCity* city, int field)
{
    const CCamp* owner = capitalOwner(city);
    if (!owner)
        return ratioAt(city ? city->getSatrap() : nullptr, kOfficerSatrap, field);
    // For field 2 this picks the ds officer and column 12. Fields above 4 also fall to gov.
    const int kind = field <= 1 ? kOfficerIm : field == 2 ? kOfficerDs : kOfficerGov;
    return ratioAt(capitalOfficer(owner, kind), kind, field);
}
