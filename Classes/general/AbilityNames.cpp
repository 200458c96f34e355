/*
 * Fetches an ability's name from the element column captions.
 */
#include "general/AbilityNames.h"

#include "general/CGeneral.h"
#include "gui/elements/ElementColumns.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kFirstAbilityColumn = 50;

} // namespace

char* getAbilityName(int ability, char* buffer, std::size_t size)
{
    // Without room for even the end mark, nothing may be written.
    if (size == 0)
        return buffer;
    buffer[0] = '\0';
    if (ability < 0 || ability >= CGeneral::kAbilityCount)
        return buffer;
    // Ability 7 asks for column 57; the size is capped to fit an int.
    getColumnCaption(kFirstAbilityColumn + ability, buffer, static_cast<int>(std::min<std::size_t>(size, INT_MAX)));
    return buffer;
}
