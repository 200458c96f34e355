#pragma once

#include "WorldFixture.h"

#include "general/CWork.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "world/CWorldRoad.h"

#include <string>

class CTextBuffer;

// The small world with its road, a work day of one second and the report log emptied.
class WorksFixture : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        ASSERT_TRUE(loadTinyRoad());
        CWork::setDaySeconds(1.0f);
    }
    void TearDown() override
    {
        CWork::setDaySeconds(CWork::kDefaultDaySeconds);
        CWorldRoad::getInstance()->clearBlockedCells();
        WorldFixture::TearDown();
    }

    CWork& workOf(CGeneral* g) { return *g->getWork(); }
    static std::string saved(const CWork& work);
    // Reads the text's first work element into work.
    static void loadInto(CWork& work, const std::string& text);
    // Runs the day loop's calls for one day.
    static int runDay(CWork& work, int day);
    bool logged(const std::string& part) const;
    int reportCount() const { return static_cast<int>(CReportLog::getInstance()->lines().size()); }
};
