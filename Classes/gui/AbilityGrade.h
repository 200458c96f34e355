#pragma once

#include <cstddef>

// The frame picture (a sheet frame) that shows the grade of an ability value: below 60, then by tens up to
// 100 and above. Returns a text owned by the function; the buffer is the caller's in case one is needed.
const char* getAbilityGradePicture(int value, char* buffer, std::size_t size);
