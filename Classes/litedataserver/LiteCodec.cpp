#include "litedataserver/LiteCodec.h"

#include "base/CCConsole.h"
#include "platform/CCFileUtils.h"

#include <rapidjson/document.h>
#include <zlib.h>

#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <vector>

namespace {

constexpr const char* kConfigFile = "config/litecfg/datacenter.json";
constexpr const char* kDefaultFlagHeader = "vonkmark: northwindApp80716";
constexpr std::uint32_t kDefaultHashSeed = 0x1D2C3B4Au;
constexpr std::uint32_t kDefaultTableSeed = 0x9E3779B9u;
constexpr char kTableLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_|";
constexpr char kPad = '/';
constexpr std::size_t kHeaderSize = 8;

std::optional<LiteCodecConfig> s_config;

bool isTableLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Arithmetic right shift of the value read as signed 32 bits (the sign bit is copied in).
std::uint32_t shiftCopyingSign(std::uint32_t value, int bits)
{
    const std::int32_t signedValue = static_cast<std::int32_t>(value);
    return static_cast<std::uint32_t>(signedValue >> bits);
}

std::uint32_t mixBlock(std::uint32_t k)
{
    k *= 0xCC9E2D51u;
    k = (k << 15) | shiftCopyingSign(k, 17);
    return k * 0x1B873593u;
}

std::uint32_t mixHash(std::uint32_t h, std::uint32_t k)
{
    h ^= k;
    h = (h << 13) | shiftCopyingSign(h, 19);
    return h * 5u + 0xE6546B64u;
}

std::uint32_t finish(std::uint32_t h, std::uint32_t length)
{
    h ^= length;
    h ^= shiftCopyingSign(h, 16);
    h *= 0x85EBCA6Bu;
    h ^= shiftCopyingSign(h, 13);
    h *= 0xC2B2AE35u;
    h ^= shiftCopyingSign(h, 16);
    return h;
}

std::uint32_t readWord(const std::uint8_t* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void writeWord(std::uint8_t* bytes, std::uint32_t word)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<std::uint8_t>(word >> (8 * i));
}

int alphabetIndex(char c)
{
    const char* found = c == '\0' ? nullptr : std::strchr(kAlphabet, c);
    return found == nullptr ? 255 : static_cast<int>(found - kAlphabet);
}

// Compresses after the header: the block's length, or 0 when zlib fails or the room is too small.
std::size_t compressBlock(const std::uint8_t* payload, std::size_t length, std::uint8_t* block, std::size_t capacity)
{
    if (capacity < kHeaderSize)
        return 0;
    uLongf packed = static_cast<uLongf>(capacity - kHeaderSize);
    if (compress2(block + kHeaderSize, &packed, payload, static_cast<uLong>(length), Z_DEFAULT_COMPRESSION) != Z_OK)
        return 0;
    writeWord(block, static_cast<std::uint32_t>(length));
    writeWord(block + 4, kLiteZlibMagic);
    return packed + kHeaderSize;
}

// The payload's length when the block is a zlib block that unpacks into `capacity` bytes, else 0.
std::size_t uncompressBlock(const std::uint8_t* block, std::size_t length, std::uint8_t* out, std::size_t capacity)
{
    if (length <= kHeaderSize || readWord(block + 4) != kLiteZlibMagic || capacity == 0)
        return 0;
    uLongf unpacked = static_cast<uLongf>(capacity);
    if (uncompress(out, &unpacked, block + kHeaderSize, static_cast<uLong>(length - kHeaderSize)) != Z_OK)
        return 0;
    return unpacked;
}

} // namespace

LiteCodecConfig LiteCodecConfig::defaults()
{
    LiteCodecConfig config;
    config.flagHeader = kDefaultFlagHeader;
    config.hashSeed = kDefaultHashSeed;
    std::uint32_t state = kDefaultTableSeed;
    for (std::size_t i = 0; i + 1 < kKeyTableSize; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        config.keyTable[i] = static_cast<std::uint8_t>(kTableLetters[state % 62]);
    }
    config.keyTable[kKeyTableSize - 1] = 0;
    return config;
}

bool LiteCodecConfig::fromJson(const std::string& text, LiteCodecConfig& out)
{
    rapidjson::Document root;
    root.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (root.HasParseError() || !root.IsObject())
        return false;
    LiteCodecConfig read = out;
    if (root.HasMember("flagHeader")) {
        const rapidjson::Value& header = root["flagHeader"];
        if (!header.IsString() || header.GetStringLength() == 0)
            return false;
        // A header line holds neither line breaks nor zero bytes.
        const std::string line(header.GetString(), header.GetStringLength());
        if (line.find_first_of(std::string("\r\n\0", 3)) != std::string::npos || line.find(':') == std::string::npos)
            return false;
        read.flagHeader = line;
    }
    if (root.HasMember("hashSeed")) {
        const rapidjson::Value& seed = root["hashSeed"];
        if (!seed.IsUint())
            return false;
        read.hashSeed = seed.GetUint();
    }
    if (root.HasMember("keyTable")) {
        const rapidjson::Value& table = root["keyTable"];
        if (!table.IsString() || table.GetStringLength() != kKeyTableSize - 1)
            return false;
        const char* letters = table.GetString();
        for (std::size_t i = 0; i + 1 < kKeyTableSize; ++i) {
            if (!isTableLetter(letters[i]))
                return false;
            read.keyTable[i] = static_cast<std::uint8_t>(letters[i]);
        }
        read.keyTable[kKeyTableSize - 1] = 0;
    }
    out = read;
    return true;
}

const LiteCodecConfig& liteCodecConfig()
{
    if (!s_config) {
        LiteCodecConfig config = LiteCodecConfig::defaults();
        cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
        if (files->isFileExist(kConfigFile) && !LiteCodecConfig::fromJson(files->getStringFromFile(kConfigFile), config))
            cocos2d::log("data center: %s refused, the built-in codec values are used", kConfigFile);
        s_config = config;
    }
    return *s_config;
}

void setLiteCodecConfig(const LiteCodecConfig& config)
{
    s_config = config;
}

void resetLiteCodecConfig()
{
    s_config.reset();
}

std::uint32_t liteKeyHash(std::int32_t key, std::uint32_t seed)
{
    return finish(mixHash(seed, mixBlock(static_cast<std::uint32_t>(key))), 4);
}

std::uint32_t liteBufferHash(const std::uint8_t* bytes, std::size_t length, std::uint32_t seed)
{
    std::uint32_t h = seed;
    const std::size_t whole = length / 4;
    for (std::size_t i = 0; i < whole; ++i)
        h = mixHash(h, mixBlock(readWord(bytes + 4 * i)));
    const std::size_t rest = length % 4;
    if (rest > 0) {
        // Only the bytes inside the buffer are read.
        std::uint32_t k = 0;
        for (std::size_t i = 0; i < rest; ++i)
            k ^= static_cast<std::uint32_t>(bytes[4 * whole + i]) << (8 * i);
        h ^= mixBlock(k);
    }
    return finish(h, static_cast<std::uint32_t>(length));
}

std::uint32_t liteKeyOffset(std::int32_t key)
{
    return liteKeyHash(key, liteCodecConfig().hashSeed) & 0xFFFu;
}

std::size_t liteTextSizeBound(std::size_t n)
{
    const std::size_t block = n < static_cast<std::size_t>(kLiteCompressFrom) ? n + kHeaderSize
                                                                             : compressBound(static_cast<uLong>(n)) + kHeaderSize;
    return (block + 2) / 3 * 4 + 32;
}

std::string liteEncodeText(const std::uint8_t* bytes, std::size_t count)
{
    std::string text;
    if (bytes == nullptr || count == 0)
        return text;
    text.reserve((count + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= count; i += 3) {
        const std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16 | static_cast<std::uint32_t>(bytes[i + 1]) << 8 | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6)
            text.push_back(kAlphabet[(group >> shift) & 63]);
    }
    if (count - i == 1) {
        const std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
        text.push_back(kAlphabet[(group >> 18) & 63]);
        text.push_back(kAlphabet[(group >> 12) & 63]);
        text.append(2, kPad);
    } else if (count - i == 2) {
        const std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16 | static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        text.push_back(kAlphabet[(group >> 18) & 63]);
        text.push_back(kAlphabet[(group >> 12) & 63]);
        text.push_back(kAlphabet[(group >> 6) & 63]);
        text.push_back(kPad);
    }
    return text;
}

std::size_t liteDecodeText(const char* text, std::size_t length, std::uint8_t* out)
{
    std::size_t written = 0;
    for (std::size_t i = 0; i + 4 <= length && text[i] != '\0'; i += 4) {
        const std::uint32_t a = static_cast<std::uint32_t>(alphabetIndex(text[i]));
        const std::uint32_t b = static_cast<std::uint32_t>(alphabetIndex(text[i + 1]));
        // The out-of-alphabet value 255 mixes its bits into the neighbours, as the data center decodes it.
        out[written++] = static_cast<std::uint8_t>((a << 2) | (b >> 4));
        if (text[i + 2] == kPad)
            break;
        const std::uint32_t c = static_cast<std::uint32_t>(alphabetIndex(text[i + 2]));
        out[written++] = static_cast<std::uint8_t>((b << 4) | (c >> 2));
        if (text[i + 3] == kPad)
            break;
        const std::uint32_t d = static_cast<std::uint32_t>(alphabetIndex(text[i + 3]));
        out[written++] = static_cast<std::uint8_t>((c << 6) | d);
    }
    out[written] = 0;
    return written;
}

void liteScramble(std::uint8_t* bytes, std::size_t count, std::uint32_t offset)
{
    const LiteCodecConfig& config = liteCodecConfig();
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] ^= config.keyTable[(offset + i) % LiteCodecConfig::kKeyTableSize];
}

int encodeLitePayload(std::string& text, int& textLength, const char* payload, int length, std::int32_t key)
{
    text.clear();
    textLength = 0;
    if (payload == nullptr)
        return -1;
    if (length <= 0)
        return -2;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(payload);
    const std::size_t size = static_cast<std::size_t>(length);
    const std::size_t room = size < static_cast<std::size_t>(kLiteCompressFrom)
                                 ? size + kHeaderSize
                                 : compressBound(static_cast<uLong>(size)) + kHeaderSize;
    std::unique_ptr<std::uint8_t[]> block(new (std::nothrow) std::uint8_t[room]);
    if (!block)
        return -3;
    std::size_t blockLength = 0;
    if (size < static_cast<std::size_t>(kLiteCompressFrom)) {
        writeWord(block.get(), static_cast<std::uint32_t>(size + kHeaderSize));
        writeWord(block.get() + 4, kLiteRawMagic);
        std::memcpy(block.get() + kHeaderSize, bytes, size);
        blockLength = size + kHeaderSize;
    } else {
        blockLength = compressBlock(bytes, size, block.get(), room);
    }
    if (blockLength == 0)
        return 0;
    liteScramble(block.get(), blockLength, liteKeyOffset(key));
    text = liteEncodeText(block.get(), blockLength);
    textLength = static_cast<int>(text.size());
    return 0;
}

int LiteDecryptData(char* out, int* capacity, const char* text, int textLength, std::int32_t key)
{
    if (out == nullptr || capacity == nullptr || *capacity <= 0)
        return -5;
    out[0] = 0;
    if (text == nullptr)
        return -1;
    if (textLength <= 0)
        return -2;
    std::vector<std::uint8_t> block(static_cast<std::size_t>(textLength) + 10);
    const std::size_t length = liteDecodeText(text, static_cast<std::size_t>(textLength), block.data());
    if (length <= kHeaderSize)
        return -5;
    liteScramble(block.data(), length, liteKeyOffset(key));
    // One byte of the capacity stays for the zero after the payload.
    const std::size_t room = static_cast<std::size_t>(*capacity) - 1;
    auto* bytes = reinterpret_cast<std::uint8_t*>(out);
    std::size_t payload = 0;
    if (readWord(block.data() + 4) == kLiteRawMagic && readWord(block.data()) == length) {
        payload = length - kHeaderSize;
        if (payload > room)
            return -5;
        std::memcpy(bytes, block.data() + kHeaderSize, payload);
    } else if (readWord(block.data() + 4) == kLiteZlibMagic) {
        payload = uncompressBlock(block.data(), length, bytes, room);
    }
    if (payload == 0) {
        out[0] = 0;
        return -5;
    }
    out[payload] = 0;
    *capacity = static_cast<int>(payload);
    return 0;
}
