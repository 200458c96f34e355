#include "game/MonthReport.h"

#include "common/XmlEscape.h"
#include "gui/CCityTaskReport.h"

void monthReport(const CCity* city, int kind, const std::string& text)
{
    const std::string line =
        text.rfind('<', 0) == 0 ? text : "<codelist><code>" + escapeXmlText(text) + "</code></codelist>";
    CCityTaskReport::getInstance()->addReport(city, kind, line.c_str(), false);
}
