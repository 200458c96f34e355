#pragma once

// The world fixture for the cell-text tables of generals, cities and camps.

#include <string>

#include "CellTextCases.h"
#include "WorldFixture.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "common/GuideMode.h"

namespace celltexts {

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
        guideMode = guideRunning = false;
        CLanguageManager::getInstance()->mainTable().addRecords(
            "1609:%d days away\n2315:%d months\n2316:%d month\n7684:Ruler of %s\n");
    }
};

} // namespace celltexts
