/*
 * Keeps report lines in call order in one process-wide store, with null text stored as an empty
 * string.
 */
#include "gui/CCityTaskReport.h"

CCityTaskReport* CCityTaskReport::getInstance()
{
    static CCityTaskReport instance;
    return &instance;
}

void CCityTaskReport::addReport(const CCity* city, int kind, const char* text, bool immediate)
{
    m_lines.push_back({city, kind, text ? text : "", immediate});
}
