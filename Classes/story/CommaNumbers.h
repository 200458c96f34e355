#pragma once

#include <cstddef>

// Reads up to count decimal numbers separated by commas into values. The first piece that is not a number
// ends the reading; the values after it keep what they held. Returns how many were read.
std::size_t readCommaNumbers(const char* text, int* values, std::size_t count);
