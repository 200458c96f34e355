#pragma once

#include <cstddef>

// The name of ability 0..29 as the general lists caption it (the caption of element column 50 + ability),
// written into the buffer and returned; an ability outside 0..29 gives the empty text.
char* getAbilityName(int ability, char* buffer, std::size_t size);
