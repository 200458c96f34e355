/*
 * XORs buffers in place with a repeating key and settles which key that is. scrambleBuffer asks
 * scrambleKey, whose first call runs loadKey; that reads the game info text and hands it to
 * scrambleKeyFromGameInfo, which falls back to the built-in letters. The key then stays fixed
 * until the process ends, so a setting changed while the game runs has no effect.
 */
#include "common/Scrambler.h"

#include "common/DebugLog.h"
#include "platform/FileIO.h"

#include <rapidjson/document.h>

#include <array>
#include <cstring>
#include <utility>

namespace {

// The one place the built-in key is written down.
constexpr char kDefaultKeyLetters[] =
    "bGtLYCkVTqDdWjmzPWfIpCJHsQOmzFDlyfLkrPsgjgjFTCuMTYMzoIqEPFsLBmAdittneDowTYDSypPxmkhOtaGmubSLcAzLWqf";
// sizeof counts the literal's NUL, so 99 letters give 100; a letter added or lost stops the build.
static_assert(sizeof kDefaultKeyLetters == kScrambleKeySize);

bool isKeyText(const char* text, std::size_t length)
{
    if (length != kScrambleKeySize - 1) {
        return false;
    }
    for (std::size_t i = 0; i < length; ++i) {
        char c = text[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
            return false;
        }
    }
    return true;
}

std::array<unsigned char, kScrambleKeySize> loadKey()
{
    std::array<unsigned char, kScrambleKeySize> key{};
    std::string letters = scrambleKeyFromGameInfo(readResourceText("config/gameInfo.json"));
    // No length check is needed: scrambleKeyFromGameInfo returns exactly 99 letters on every path.
    std::memcpy(key.data(), letters.data(), kScrambleKeySize - 1);
    key[kScrambleKeySize - 1] = 0;
    return key;
}

} // namespace

std::string scrambleKeyFromGameInfo(std::string_view gameInfoJson)
{
    if (gameInfoJson.empty()) {
        return kDefaultKeyLetters;
    }
    rapidjson::Document doc;
    // The iterative parser keeps its stack on the heap, so deeply nested text cannot exhaust the
    // call stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(gameInfoJson.data(), gameInfoJson.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        return kDefaultKeyLetters;
    }
    auto it = std::as_const(doc).FindMember(kScrambleKeySetting);
    if (it == std::as_const(doc).MemberEnd()) {
        return kDefaultKeyLetters;
    }
    if (!it->value.IsString() || !isKeyText(it->value.GetString(), it->value.GetStringLength())) {
        debugLog("config/gameInfo.json: %s is not 99 ASCII letters; using the built-in key", kScrambleKeySetting);
        return kDefaultKeyLetters;
    }
    return std::string(it->value.GetString(), it->value.GetStringLength());
}

const char* defaultScrambleKeyLetters()
{
    return kDefaultKeyLetters;
}

const unsigned char* scrambleKey()
{
    // Initialised once, thread-safely: the picture loader may ask from its loading thread.
    static const std::array<unsigned char, kScrambleKeySize> key = loadKey();
    return key.data();
}

int scrambleBuffer(void* bytes, std::size_t count)
{
    if (!bytes) {
        return 0;
    }
    const unsigned char* key = scrambleKey();
    unsigned char* p = static_cast<unsigned char*>(bytes);
    // Each call starts at key[0] again, so data scrambled in pieces must be split at multiples of
    // 100 bytes.
    for (std::size_t i = 0, k = 0; i < count; ++i) {
        p[i] ^= key[k];
        if (++k == kScrambleKeySize) {
            k = 0;
        }
    }
    return 0;
}
