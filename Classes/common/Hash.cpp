/*
 * Both functions pass their bytes one at a time through hashByte, so a text and a buffer holding
 * the same bytes get equal keys.
 */
#include "common/Hash.h"

namespace {

inline std::uint32_t hashByte(std::uint32_t h, unsigned char b)
{
    if (b == '/') {
        b = '\\';
    }
    // Starting from h = 0, the byte "a" (97) gives 97 * 435 = 42195.
    return (h ^ b) * 435u;
}

} // namespace

std::uint32_t nameHash(const char* text)
{
    std::uint32_t h = 0;
    if (!text) {
        return h;
    }
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        h = hashByte(h, *p);
    }
    return h;
}

std::uint32_t bufferHash(const void* bytes, long long length)
{
    std::uint32_t h = 0;
    if (!bytes || length <= 0) {
        return h;
    }
    const unsigned char* p = static_cast<const unsigned char*>(bytes);
    for (long long i = 0; i < length; ++i) {
        h = hashByte(h, p[i]);
    }
    return h;
}
