#include "common/ScrambledImage.h"

#include <atomic>
#include <cstdint>

#include "common/Scrambler.h"
#include "platform/CCImage.h"

namespace {

std::atomic<bool> g_enabled{false};

std::uint32_t readLittleEndian32(const unsigned char* p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

bool openContainer(unsigned char* data, ssize_t& length)
{
    if (!g_enabled.load(std::memory_order_acquire) || !unscrambleData(data, length))
        return false;
    length -= kScrambledImageHeader;
    return true;
}

} // namespace

bool isScrambledImage(const unsigned char* data, ssize_t length)
{
    return data && length > kScrambledImageHeader && readLittleEndian32(data) == kScrambledImageMarker;
}

bool unscrambleData(unsigned char* data, ssize_t length)
{
    if (!data || length < kScrambledImageHeader)
        return false;
    if (readLittleEndian32(data) != kScrambledImageMarker || readLittleEndian32(data + 8) != kScrambledImageCheck ||
        readLittleEndian32(data + 12) != kScrambledImageCheck)
        return false;
    // The length field is signed; compare in 64 bits so a huge or negative field cannot wrap into a match.
    const std::int64_t body = std::int32_t(readLittleEndian32(data + 4));
    if (body < 0 || body + kScrambledImageHeader != std::int64_t(length))
        return false;
    const unsigned char* key = scrambleKey();
    for (std::int64_t i = 0; i < body; ++i)
        data[i] = data[i + kScrambledImageHeader] ^ key[i % kScrambleKeySize];
    return true;
}

void installScrambledImageContainer()
{
    // Installed again on every call, not once: whoever replaced the loader's hook meanwhile (a test of the
    // engine's own containers) must not leave the game's pictures unreadable.
    cocos2d::Image::setContainerHook(isScrambledImage, openContainer);
}

void setScrambledImagesEnabled(bool enabled)
{
    installScrambledImageContainer();
    g_enabled.store(enabled, std::memory_order_release);
}

bool scrambledImagesEnabled()
{
    return g_enabled.load(std::memory_order_acquire);
}
