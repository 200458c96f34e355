#pragma once

#include <cstddef>

// The year, the month and the season on two lines, as the desk and the big map show the date.
void formatDateLine(int year, int month, char* line, std::size_t size);
