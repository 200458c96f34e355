#pragma once

#include "vm/VmMachine.h"

#include <cstddef>

// The program-side printf. cells[0] holds the program address of the format; each value (and each `*`) takes
// the next cell. Writes at most capacity - 1 characters and a NUL into buffer (the text is cut there) and
// answers the length written. Strings and the format are read only inside the memory block, `%n` stores only
// at an address inside it, and `%p` prints the program address.
int vmFormat(TVmMachine& vm, char* buffer, std::size_t capacity, const TSysCallArgs& cells);
