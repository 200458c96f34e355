/*
 * Turns a text into report markup and adds it to the shared task report.
 */
#include "game/MonthReport.h"

#include "gui/reports/CCityTaskReport.h"

void monthReport(const CCity* city, int kind, const std::string& text)
{
    CCityTaskReport::getInstance()->addReport(city, kind, reportLineMarkup(text).c_str(), false);
}
