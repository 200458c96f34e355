/*
 * Fetches language texts, general names and city values as strings, and reaches the camp leader
 * behind a city. A null general gives an empty name, a null label is skipped, and a null city or a
 * city without an owner has no leader.
 */
#include "city/MilitaryUIParts.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "gui/elements/ElementCellText.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace militaryui {

const char* text(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

std::string textWith(int id, int value)
{
    char line[1024];
    return formatText(line, sizeof line, text(id), value);
}

std::string fullName(const CGeneral* general)
{
    char name[256] = "";
    return general ? general->getFullName(name, sizeof name) : "";
}

std::string cityCell(CCity* city, int column)
{
    char buffer[256] = "";
    // The cell may point into the local buffer, so its text is copied into the returned string
    // before the buffer goes away.
    const char* cell = getCityCellText(city, column, buffer, sizeof buffer);
    return cell ? cell : "";
}

void setText(cocos2d::ui::Text* label, const std::string& words)
{
    if (label)
        label->setString(words);
}

const CGeneral* campLeaderOf(const CCity* city)
{
    const CCamp* camp = city ? city->getCityOwner() : nullptr;
    return camp ? camp->getLeader() : nullptr;
}

} // namespace militaryui
