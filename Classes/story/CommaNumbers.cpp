/*
 * Parses the text in place, moving one pointer past each number and its comma.
 */
#include "story/CommaNumbers.h"

#include <cstdlib>

std::size_t readCommaNumbers(const char* text, int* values, std::size_t count)
{
    if (!text)
        return 0;
    const char* at = text;
    for (std::size_t i = 0; i < count; ++i) {
        char* end = nullptr;
        const long read = std::strtol(at, &end, 10);
        // No digits were found here: "4,,7" stores 4 and returns 1.
        if (end == at)
            return i;
        values[i] = static_cast<int>(read);
        if (*end != ',')
            return i + 1;
        at = end + 1;
    }
    return count;
}
