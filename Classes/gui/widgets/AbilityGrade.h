#pragma once

#include <cstddef>

// The frame picture (a sheet frame) that shows the grade of an ability value: below 60, then by tens up to
// 100 and above. Returns a text owned by the function; the buffer is the caller's in case one is needed.
const char* getAbilityGradePicture(int value, char* buffer, std::size_t size);
// The frame picture of a grade index (0..5, the order of the grade table: 5 sits between 1 and 2). Returns a
// text owned by the function, like the value form; an index outside 0..5 gives the lowest grade's frame.
const char* getLevelFrameImage(int index, char* buffer, std::size_t size);
