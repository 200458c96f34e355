/*
 * Builds report strings from text ids, generals and camps, and tests where a general stands.
 */
#include "game/works/AwayText.h"

#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace awaytext {

const char* text(int id)
{
    return CLanguageManager::getInstance()->getText(id);
}

std::string fullName(const CGeneral* general)
{
    // Starts as an empty string, which is what a null general returns.
    char name[256] = "";
    if (general)
        general->getFullName(name, sizeof name);
    return name;
}

std::string campName(const CCamp* camp)
{
    char name[256] = "";
    if (camp)
        camp->getName(name, sizeof name);
    return name;
}

bool inPlayerCapital(const CGeneral* general)
{
    // A general without a valid city counts as outside the capital.
    const CCity* city = general ? general->getCity() : nullptr;
    return CCity::isValid(city) && city->isPlayerCapital();
}

} // namespace awaytext
