/*
 * Builds scrambled picture containers in memory and checks that the image loader accepts them only
 * while the feature is switched on. A container is a 16-byte header, made of a marker, the body
 * length and the check word twice, followed by the scrambled body. Tests go through the loader and
 * also call unscrambleData directly, which works on the caller's buffer. The switch is global, so
 * the fixture turns it off before and after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/ScrambledImage.h"
#include "common/Scrambler.h"
#include "platform/CCImage.h"
#include "BuildPaths.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A file that cannot be opened gives an empty result and no error.
Bytes readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void put32(Bytes& out, size_t at, std::uint32_t v)
{
    // Writes the low byte first, whatever the byte order of the machine.
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// The stand-by PNG padded to 1,000 bytes (trailing bytes after its end are ignored by the decoder).
Bytes pictureOf1000Bytes()
{
    Bytes png = readFile(std::string(VARKELM_DATA_DIR) + "/res/elements/000000.png");
    EXPECT_LT(png.size(), 1000u);
    // The padding varies from byte to byte, so a shifted body would not compare equal by chance.
    for (size_t i = png.size(); i < 1000; ++i)
        png.push_back(static_cast<unsigned char>(i * 7 + 1));
    return png;
}

// The length field covers the body without the header, and only the bytes from 16 on are
// scrambled, so the header stays readable.
Bytes containerOf(const Bytes& body)
{
    Bytes out(16);
    put32(out, 0, kScrambledImageMarker);
    put32(out, 4, static_cast<std::uint32_t>(body.size()));
    put32(out, 8, kScrambledImageCheck);
    put32(out, 12, kScrambledImageCheck);
    out.insert(out.end(), body.begin(), body.end());
    scrambleBuffer(out.data() + 16, body.size());
    return out;
}

// The width is written only after a successful load.
bool loads(const Bytes& bytes, int* width = nullptr)
{
    auto* image = new cocos2d::Image();
    bool ok = image->initWithImageData(bytes.data(), static_cast<ssize_t>(bytes.size()));
    if (ok && width)
        *width = image->getWidth();
    image->release();
    return ok;
}

class ScrambledImageTest : public ::testing::Test {
protected:
    void SetUp() override { setScrambledImagesEnabled(false); }
    void TearDown() override { setScrambledImagesEnabled(false); }
};

TEST_F(ScrambledImageTest, LoadsOnlyOnceSwitchedOn)
{
    const Bytes body = pictureOf1000Bytes();
    const Bytes file = containerOf(body);
    EXPECT_FALSE(loads(file));

    setScrambledImagesEnabled(true);
    int width = 0;
    EXPECT_TRUE(loads(file, &width));
    EXPECT_EQ(width, 64);

    Bytes opened = file;
    ASSERT_TRUE(unscrambleData(opened.data(), static_cast<ssize_t>(opened.size())));
    // The opened body has moved to the front of the buffer, over the header, so it is compared
    // from byte 0. The buffer keeps its 1016 bytes.
    EXPECT_TRUE(std::equal(body.begin(), body.end(), opened.begin()));
    // Every hundredth body byte, 99, 199 and so on up to 999, is left as it was; body byte 99 sits
    // at file offset 115.
    for (size_t i = 99; i < body.size(); i += 100)
        EXPECT_EQ(file[16 + i], body[i]) << "body byte " << i << " is stored unchanged";
}

TEST_F(ScrambledImageTest, ShippedSampleAndPlainPicturesLoad)
{
    const Bytes png = readFile(std::string(VARKELM_DATA_DIR) + "/res/elements/000000.png");
    const Bytes sample = readFile(std::string(VARKELM_DATA_DIR) + "/res/worldmap/cityicon_1.qmx");
    ASSERT_FALSE(sample.empty());
    EXPECT_TRUE(loads(png));
    EXPECT_FALSE(loads(sample));
    setScrambledImagesEnabled(true);
    EXPECT_TRUE(loads(png));
    EXPECT_TRUE(loads(sample));
}

TEST_F(ScrambledImageTest, MalformedContainers)
{
    setScrambledImagesEnabled(true);
    const Bytes good = containerOf(pictureOf1000Bytes());
    // Each row spoils one thing in a good container of 1016 bytes. The length must be exactly
    // 1000, so 999 and 1001 both fail. As signed numbers, 0xFFFFFFF0 is -16, which the header size
    // brings to 0, and 0x7FFFFFFF overflows when 16 is added.
    struct Case {
        const char* what;
        std::function<void(Bytes&)> change;
    } cases[] = {
        {"first check word", [](Bytes& b) { b[8] ^= 1; }},
        {"second check word", [](Bytes& b) { b[15] ^= 0x80; }},
        {"length field one short", [](Bytes& b) { put32(b, 4, 999); }},
        {"length field one long", [](Bytes& b) { put32(b, 4, 1001); }},
        {"negative length field", [](Bytes& b) { put32(b, 4, 0xFFFFFFF0u); }},
        {"huge length field wrapping", [](Bytes& b) { put32(b, 4, 0x7FFFFFFFu); }},
        {"file cut short", [](Bytes& b) { b.resize(500); }},
        {"header only", [](Bytes& b) { b.resize(16); }},
        {"one-byte body", [](Bytes& b) { b.resize(17), put32(b, 4, 1); }},
        {"body not a picture", [](Bytes& b) { b = containerOf(Bytes(300, 0x55)); }},
    };
    for (const auto& c : cases) {
        Bytes bytes = good;
        c.change(bytes);
        EXPECT_FALSE(loads(bytes)) << c.what;
        Bytes copy = bytes;
        // The last row is a well-formed container that opens and then fails as a picture, so the
        // unchanged check applies only where opening was refused.
        if (!unscrambleData(copy.data(), static_cast<ssize_t>(copy.size()))) {
            EXPECT_EQ(copy, bytes) << c.what << ": a refused buffer stays as it was";
        }
    }
    // A null buffer is refused even with a length larger than the header.
    EXPECT_FALSE(unscrambleData(nullptr, 20));
}

} // namespace
