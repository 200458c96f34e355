#pragma once

#include <cstdint>

// The game's one string hash: h starts at 0; each byte ("/" folded to "\") is XORed in and h multiplied by
// 435, modulo 2^32. "/" and "\" give the same key so that both spellings of a resource path match.
std::uint32_t nameHash(const char* text);

// The same hash over exactly length bytes (NUL bytes included); 0 for a length of 0 or less.
std::uint32_t bufferHash(const void* bytes, long long length);
