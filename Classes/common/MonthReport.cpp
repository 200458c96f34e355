/*
 * Escapes a plain text and adds it to the report log.
 */
#include "common/MonthReport.h"

#include "common/ReportLog.h"

void monthReport(const CCity* city, int kind, const std::string& text)
{
    CReportLog::getInstance()->addReport(city, kind, reportLineMarkup(text).c_str(), false);
}
