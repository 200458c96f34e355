#pragma once

// The world fixture for the cell-text tables of generals, cities and camps, with the small readers they share.

#include <cstdint>
#include <string>

#include "WorldFixture.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "gui/ElementCellText.h"
#include "gui/GuideMode.h"

namespace celltexts {

// The text a table cell shows.
inline std::string cell(void* element, int column)
{
    char buffer[256];
    const char* text = getElementCellText(element, column, buffer, sizeof buffer, nullptr);
    return text != nullptr ? text : "(null)";
}

inline std::string lang(int id)
{
    return CLanguageManager::getInstance()->getText(std::uint32_t(id));
}

inline std::string fullName(const CGeneral* g)
{
    char name[256];
    return g->getFullName(name, sizeof name);
}

// The formats the cells fill in get a text with their conversions; one the shipped table has stays as it is.
class CellTextWorld : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        guideModeActive = false;
        CLanguageManager::getInstance()->mainTable().addRecords(
            "1609:%d days away\n2315:%d months\n7684:Ruler of %s\n");
    }
};

} // namespace celltexts
