#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The data center packs every reply's payload into printable text: an 8-byte header and the payload (raw
// under 512 bytes, zlib from 512 up), XORed with a key table from an offset the reply's key chooses, then
// written in a base64 variant ("_" and "|" for 62 and 63, "/" as padding). Both ends must share the key
// table, the hash seed and the flag header, so they are read from config/litecfg/datacenter.json; the
// defaults below are the same values, for a build without the file.
struct LiteCodecConfig {
    static constexpr std::size_t kKeyTableSize = 4096;

    // The header line every data-center request carries.
    std::string flagHeader;
    // 4095 letters and digits and a zero byte (the last entry leaves its byte unchanged).
    std::array<std::uint8_t, kKeyTableSize> keyTable{};
    std::uint32_t hashSeed = 0;

    static LiteCodecConfig defaults();
    // A config text: an object with the string "flagHeader", the integer "hashSeed" (0 to 4294967295) and the
    // string "keyTable" of exactly 4095 letters and digits. Missing members keep the defaults; a member of the
    // wrong kind or a malformed table makes the whole text refused (false, `out` untouched).
    static bool fromJson(const std::string& text, LiteCodecConfig& out);
};

// The configuration in use: read from the config file on first use (the defaults when it is missing or
// refused, with a log line for the latter).
const LiteCodecConfig& liteCodecConfig();
// Tests install another configuration, or go back to the file's with `resetLiteCodecConfig`.
void setLiteCodecConfig(const LiteCodecConfig& config);
void resetLiteCodecConfig();

constexpr std::uint32_t kLiteRawMagic = 0xF0903764u;
constexpr std::uint32_t kLiteZlibMagic = 0xF0903763u;
constexpr int kLiteCompressFrom = 512;

// The data center's MurmurHash3 (x86, 32-bit) of the key's four bytes: every right shift copies the sign
// bit, so it differs from the published hash once an intermediate value goes negative.
std::uint32_t liteKeyHash(std::int32_t key, std::uint32_t seed);
// The same variant over a byte buffer (whole words, then the 1 to 3 remaining bytes as one more block).
std::uint32_t liteBufferHash(const std::uint8_t* bytes, std::size_t length, std::uint32_t seed);
// Where in the key table the block of this key starts.
std::uint32_t liteKeyOffset(std::int32_t key);

// Room for the text of any payload of n bytes.
std::size_t liteTextSizeBound(std::size_t n);
// The base64 variant of the bytes, padded, without line breaks.
std::string liteEncodeText(const std::uint8_t* bytes, std::size_t count);
// The reverse over at most `length` characters: it stops at a zero character or the first padding, and the
// characters of an unfinished last group are not read. Characters outside the alphabet count as 255, as the
// data center's own decoder takes them. Returns the bytes written to `out` (room for 3 * length / 4 + 1).
std::size_t liteDecodeText(const char* text, std::size_t length, std::uint8_t* out);
// XORs byte i with the key table entry at (offset + i) modulo 4096; twice restores the bytes.
void liteScramble(std::uint8_t* bytes, std::size_t count, std::uint32_t offset);

// Packs a payload of one byte or more: 0 done (`text` holds it, `textLength` its length), -1 null payload,
// -2 empty payload, -3 no memory; a zlib failure leaves the text empty with status 0.
int encodeLitePayload(std::string& text, int& textLength, const char* payload, int length, std::int32_t key);
// Unpacks `textLength` characters into `out`, whose capacity `*capacity` gives: 0 done (`out` holds the payload
// and a zero byte, `*capacity` the payload's length), -1 null text, -2 empty text, -5 the text holds no valid
// block or the payload and its zero byte do not fit. `out` starts with a zero byte whatever happens.
int LiteDecryptData(char* out, int* capacity, const char* text, int textLength, std::int32_t key);
