// The data-center codec: block sizes and padding, round trips raw and compressed, the key offset's signed
// hash, pinned vectors, and the decoder kept inside the text and the capacity it is given.
#include "BuildPaths.h"
#include "litedataserver/LiteCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The published MurmurHash3 (x86, 32-bit) of a key's four bytes: logical shifts throughout.
std::uint32_t publishedMurmur(std::int32_t key, std::uint32_t seed)
{
    auto rotl = [](std::uint32_t x, int r) { return (x << r) | (x >> (32 - r)); };
    std::uint32_t k = static_cast<std::uint32_t>(key) * 0xCC9E2D51u;
    k = rotl(k, 15) * 0x1B873593u;
    std::uint32_t h = rotl(seed ^ k, 13) * 5u + 0xE6546B64u;
    h ^= 4u;
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

std::string payloadOf(std::size_t n)
{
    std::string bytes(n, '\0');
    std::uint32_t state = 12345u + static_cast<std::uint32_t>(n);
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

std::string encode(const std::string& payload, std::int32_t key)
{
    std::string text;
    int length = -1;
    EXPECT_EQ(encodeLitePayload(text, length, payload.data(), static_cast<int>(payload.size()), key), 0);
    EXPECT_EQ(length, static_cast<int>(text.size()));
    return text;
}

// The block under a text, unscrambled.
std::vector<std::uint8_t> blockOf(const std::string& text, std::int32_t key)
{
    std::vector<std::uint8_t> block(text.size() + 10);
    block.resize(liteDecodeText(text.data(), text.size(), block.data()));
    liteScramble(block.data(), block.size(), liteKeyOffset(key));
    return block;
}

std::uint32_t wordAt(const std::vector<std::uint8_t>& block, std::size_t at)
{
    return block[at] | block[at + 1] << 8 | block[at + 2] << 16 | static_cast<std::uint32_t>(block[at + 3]) << 24;
}

int decode(const std::string& text, std::int32_t key, std::vector<char>& out, int capacity)
{
    out.assign(static_cast<std::size_t>(capacity), 'x');
    int length = capacity;
    const int status = LiteDecryptData(out.data(), &length, text.data(), static_cast<int>(text.size()), key);
    return status == 0 ? length : status;
}

class LiteCodec : public ::testing::Test {
protected:
    void SetUp() override { setLiteCodecConfig(LiteCodecConfig::defaults()); }
    void TearDown() override { resetLiteCodecConfig(); }
};

} // namespace

TEST_F(LiteCodec, ShortPayloadsStayRawAndFiveHundredTwelveBytesAreCompressed)
{
    const std::string raw = encode(payloadOf(511), 77);
    EXPECT_EQ(raw.size(), 692u);
    const std::vector<std::uint8_t> rawBlock = blockOf(raw, 77);
    ASSERT_EQ(rawBlock.size(), 519u);
    EXPECT_EQ(wordAt(rawBlock, 0), 519u);
    EXPECT_EQ(wordAt(rawBlock, 4), kLiteRawMagic);

    const std::string packed = encode(std::string(512, 'a'), 77);
    const std::vector<std::uint8_t> packedBlock = blockOf(packed, 77);
    EXPECT_EQ(wordAt(packedBlock, 0), 512u);
    EXPECT_EQ(wordAt(packedBlock, 4), kLiteZlibMagic);
    EXPECT_LT(packed.size(), 100u);
    EXPECT_LE(raw.size(), liteTextSizeBound(511));
    EXPECT_LE(packed.size(), liteTextSizeBound(512));
}

TEST_F(LiteCodec, BlocksOfTenElevenAndTwelveBytesEndWithTheirPadding)
{
    struct Case {
        std::size_t bytes;
        const char* end;
        std::size_t pads;
    };
    for (const Case& c : {Case{10, "//", 2}, Case{11, "/", 1}, Case{12, "", 0}}) {
        const std::string bytes = payloadOf(c.bytes);
        const std::string text = liteEncodeText(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        EXPECT_EQ(text.size(), 16u) << c.bytes;
        EXPECT_EQ(text.size() - text.find_last_not_of('/') - 1, c.pads) << text;
        EXPECT_EQ(text.compare(text.size() - std::strlen(c.end), std::strlen(c.end), c.end), 0) << text;
        std::vector<std::uint8_t> back(text.size());
        ASSERT_EQ(liteDecodeText(text.data(), text.size(), back.data()), c.bytes);
        EXPECT_EQ(std::memcmp(back.data(), bytes.data(), c.bytes), 0);
    }
    EXPECT_EQ(liteEncodeText(nullptr, 3), "");
}

TEST_F(LiteCodec, RoundTripsGiveThePayloadBackRawAndCompressed)
{
    for (std::size_t n : {std::size_t{1}, std::size_t{511}, std::size_t{512}, std::size_t{400000}}) {
        const std::string payload = payloadOf(n);
        const std::string text = encode(payload, -1234567);
        std::vector<char> out;
        ASSERT_EQ(decode(text, -1234567, out, 524288), static_cast<int>(n)) << n;
        EXPECT_EQ(std::string(out.data(), n), payload) << n;
        EXPECT_EQ(out[n], '\0') << "a JSON text can be parsed from the buffer directly";
    }
}

TEST_F(LiteCodec, AKeyWithAnotherStartOffsetCannotUnpackTheText)
{
    const std::string text = encode("[{\"pcmd\":1,\"pret\":2}]", 10);
    ASSERT_NE(liteKeyOffset(10), liteKeyOffset(11));
    std::vector<char> out;
    EXPECT_EQ(decode(text, 11, out, 4096), -5);
    EXPECT_EQ(out[0], '\0');
    EXPECT_EQ(decode(encode(payloadOf(2000), 10), 11, out, 4096), -5);
}

TEST_F(LiteCodec, PinnedVectorsOfTheBuiltInValues)
{
    EXPECT_EQ(liteKeyHash(0, 0), 0x5B0375B7u);
    EXPECT_EQ(liteKeyOffset(42), 2622u);
    EXPECT_EQ(encode("{}", 0), "QzM4MR1|9ooLDQ//");
    EXPECT_EQ(encode("[{\"pcmd\":7,\"pret\":\"ok\"}]", 42), "TEt4WCsByshoMWdFKDcwZ2peTxZFKBw4SWJjKg8bCjQ/");
}

TEST_F(LiteCodec, TheKeyHashCopiesTheSignBitWhereThePublishedHashDoesNot)
{
    const std::uint32_t seed = LiteCodecConfig::defaults().hashSeed;
    ASSERT_EQ(publishedMurmur(0, 0), 0x2362F9DEu) << "the reference is the published hash";
    // Under the seed, key 3 keeps every shifted value below 2^31; key 1 does not, and neither does key 0 with
    // seed 0, whose second step already gives 0xE6546B64.
    EXPECT_EQ(liteKeyHash(3, seed), publishedMurmur(3, seed));
    EXPECT_NE(liteKeyHash(1, seed), publishedMurmur(1, seed));
    EXPECT_NE(liteKeyHash(0, 0), publishedMurmur(0, 0));
}

TEST_F(LiteCodec, DecodingStaysInsideTheTextLengthAndTheCapacity)
{
    const std::string payload = payloadOf(20);
    const std::string text = encode(payload, 5);
    // No zero after the text: the decoder must stop at the length it was given (the sanitizer watches).
    std::vector<char> unterminated(text.begin(), text.end());
    std::vector<char> out(64);
    int length = 64;
    ASSERT_EQ(LiteDecryptData(out.data(), &length, unterminated.data(), static_cast<int>(unterminated.size()), 5), 0);
    EXPECT_EQ(length, 20);
    // A text cut inside a group: the unfinished group is not read, and what is left is no valid block.
    length = 64;
    EXPECT_EQ(LiteDecryptData(out.data(), &length, unterminated.data(), static_cast<int>(unterminated.size()) - 2, 5), -5);
    // Characters after the first padding group are ignored.
    const std::string padded = encode(payloadOf(21), 5);
    ASSERT_EQ(padded.back(), '/');
    EXPECT_EQ(decode(padded + "ABCD", 5, out, 64), 21);

    // The payload and its zero byte: exactly the capacity fits, one byte less is refused, raw or compressed.
    EXPECT_EQ(decode(text, 5, out, 21), 20);
    EXPECT_EQ(decode(text, 5, out, 20), -5);
    const std::string packed = encode(std::string(600, 'b'), 5);
    EXPECT_EQ(decode(packed, 5, out, 601), 600);
    EXPECT_EQ(decode(packed, 5, out, 600), -5);
}

TEST_F(LiteCodec, StatusCodesOfEmptyAndMissingInput)
{
    std::string text = "left over";
    int length = 9;
    EXPECT_EQ(encodeLitePayload(text, length, nullptr, 3, 1), -1);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(encodeLitePayload(text, length, "x", 0, 1), -2);
    std::vector<char> out(8, 'x');
    int capacity = 8;
    EXPECT_EQ(LiteDecryptData(out.data(), &capacity, nullptr, 4, 1), -1);
    EXPECT_EQ(out[0], '\0');
    EXPECT_EQ(LiteDecryptData(out.data(), &capacity, "AAAA", 0, 1), -2);
    for (const char* bad : {"AAAA", "////", "!!!!!!!!!!!!!!!!", "AAAAAAAAAAAAAAAA"})
        EXPECT_EQ(decode(bad, 1, out, 64), -5) << bad;
}

TEST_F(LiteCodec, TheShippedConfigFileHoldsTheBuiltInValues)
{
    std::ifstream file(std::string(VARKELM_SOURCE_DIR) + "/config/litecfg/datacenter.json");
    std::stringstream text;
    text << file.rdbuf();
    LiteCodecConfig read;
    ASSERT_TRUE(LiteCodecConfig::fromJson(text.str(), read));
    const LiteCodecConfig built = LiteCodecConfig::defaults();
    EXPECT_EQ(read.flagHeader, "vonkmark: northwindApp80716");
    EXPECT_EQ(read.flagHeader, built.flagHeader);
    EXPECT_EQ(read.hashSeed, built.hashSeed);
    EXPECT_EQ(read.keyTable, built.keyTable);
    EXPECT_EQ(built.keyTable[4095], 0);
}

TEST_F(LiteCodec, AnotherTableAndSeedChangeTheTextAndMalformedConfigsAreRefused)
{
    const std::string before = encode("{\"a\":1}", 3);
    LiteCodecConfig other = LiteCodecConfig::defaults();
    ASSERT_TRUE(LiteCodecConfig::fromJson("{\"hashSeed\":99,\"keyTable\":\"" + std::string(4095, 'Q') + "\"}", other));
    EXPECT_EQ(other.flagHeader, "vonkmark: northwindApp80716");
    setLiteCodecConfig(other);
    const std::string after = encode("{\"a\":1}", 3);
    EXPECT_NE(after, before);
    std::vector<char> out;
    EXPECT_EQ(decode(after, 3, out, 64), 7);

    const LiteCodecConfig kept = LiteCodecConfig::defaults();
    for (const std::string& bad : {std::string("[]"), std::string("{\"hashSeed\":-1}"), std::string("{\"hashSeed\":\"7\"}"),
                                   std::string("{\"keyTable\":\"abc\"}"),
                                   "{\"keyTable\":\"" + std::string(4094, 'a') + "+\"}",
                                   std::string("{\"flagHeader\":\"no colon\"}"), std::string("{\"flagHeader\":\"a: b\\r\\nc: d\"}"),
                                   std::string("{\"flagHeader\":7}"), std::string("not json")}) {
        LiteCodecConfig read = kept;
        EXPECT_FALSE(LiteCodecConfig::fromJson(bad, read)) << bad;
        EXPECT_EQ(read.hashSeed, kept.hashSeed) << bad;
        EXPECT_EQ(read.keyTable, kept.keyTable) << bad;
    }
}
