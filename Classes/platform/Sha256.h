#pragma once

#include <string>

// The SHA-256 digest of the bytes, as 64 lower-case hexadecimal digits.
std::string sha256Hex(const std::string& bytes);
