/*
 * Turns the objects a work refers to into ids for the save text and back into pointers on loading.
 * The writing side puts a fixed number in place of a missing object, and the reading side answers
 * null for an id it cannot match. Attributes are read with a fallback, so an absent one does not
 * stop a load. walkBelongsTo builds on that to tie a saved walk to its owner.
 */
#include "game/works/WorkSaveText.h"

#include "base/CCConsole.h"
#include "common/TextBuffer.h"
#include "common/TextConvert.h"
#include "common/XMLDocment.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CWork.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace worksave {

void appendf(CTextBuffer& out, const char* format, ...)
{
    char small[256];
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf uses up args, so the second pass for long text needs its own copy.
    va_copy(again, args);
    const int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (n < 0) {
        va_end(again);
        return;
    }
    // The count leaves out the end mark: 255 characters still fit in small, while 256 need a
    // vector of 257.
    if (static_cast<std::size_t>(n) < sizeof small) {
        out.append(small, static_cast<std::size_t>(n));
    } else {
        std::vector<char> big(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(big.data(), big.size(), format, again);
        out.append(big.data(), static_cast<std::size_t>(n));
    }
    va_end(again);
}

int cityId(const CCity* city)
{
    return CCity::isValid(city) ? city->getId() : 0;
}

// savedGeneral refuses 0 with a log line, so a loader for which no general is normal should test
// the id before asking.
int generalId(const CGeneral* general)
{
    return general ? general->getId() : 0;
}

int campId(const CCamp* camp)
{
    return CCamp::isValid(camp) ? camp->id : -1;
}

CCamp* savedCamp(int id)
{
    // Id 0 is looked up like other camps; negative ids alone mean none.
    return id < 0 ? nullptr : CCampManager::getInstance()->findCampById(id);
}

CGeneral* savedGeneral(int id, const char* what)
{
    // The manager answers ids above its table with aliases of lower ones: a save never names those.
    CGeneral* g = id >= 1 && id < CGeneralManager::kPoolSize ? CGeneralManager::getInstance()->getGeneral(id) : nullptr;
    // The general found must carry the asked id itself, or the work would be tied to someone else.
    if (!g || g->getId() != id) {
        cocos2d::log("work save: %s names general %d, who is not in play; dropped", what, id);
        return nullptr;
    }
    return g;
}

CCity* savedCity(int id, const char* what)
{
    CCity* city = CCityManager::getInstance()->findCity(id);
    if (!CCity::isValid(city) || city->getId() != id) {
        cocos2d::log("work save: %s names city %d, which does not exist; dropped", what, id);
        return nullptr;
    }
    return city;
}

int intAttribute(const CXMLNode& node, const char* name, int missing)
{
    const char* text = node ? node.attribute(name) : nullptr;
    // The fallback covers an absent node or attribute only; text that is present goes to
    // textToInt, whatever it holds.
    return text ? textToInt(text) : missing;
}

float floatAttribute(const CXMLNode& node, const char* name)
{
    const char* text = node ? node.attribute(name) : nullptr;
    const float value = text ? textToFloat(text) : 0.0f;
    // "nan" and "inf" read as numbers but would poison every later move of the figure.
    return std::isfinite(value) ? value : 0.0f;
}

bool walkBelongsTo(const CXMLNode& element, const char* idAttribute, const CWork* owner, const char* elementName)
{
    // An element without the attribute reads as id 0 and is refused for an owner with another id.
    const int id = intAttribute(element, idAttribute);
    if (owner && id == owner->getGeneralId())
        return true;
    cocos2d::log("work save: %s of work %d found in the work of general %d; dropped", elementName, id,
                 owner ? owner->getGeneralId() : 0);
    return false;
}

} // namespace worksave
