#pragma once

#include <cstddef>

// The technology icons live in a sheet of their own, held only while a screen that shows them is open: true
// adds the sheet's frames, false drops them again.
void loadTechnologyIcons(bool load);
// The sprite frame name of a technology's icon, written into the buffer.
const char* technologyIconPath(char* buffer, std::size_t size, int technology);
