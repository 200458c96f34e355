/*
 * Feeds cocos2d::Image with pictures built in memory and checks the decoded pixels, the format
 * found and the refusals. Data passes through optional gzip or ccz wrapping, then an optional
 * container hook, then the PNG or JPEG decoder, and ends as four bytes a pixel with the top row
 * first. The premultiply switch and the container hook are static settings of Image, which the
 * fixture puts back after each test. Log output is caught by a scoped sink where a test needs the
 * message.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <zlib.h>

#include "RenderAssets.h"
#include "base/CCConsole.h"
#include "platform/CCImage.h"

using cocos2d::Image;
using testassets::Rgba;

namespace {

// Four quadrants: opaque red, opaque green, half-transparent blue, fully transparent white.
Rgba quadrant(int x, int y)
{
    // The borders at 2 cut a 4 x 4 picture into equal quarters.
    if (y < 2)
        return x < 2 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255};
    return x < 2 ? Rgba{0, 0, 200, 128} : Rgba{255, 255, 255, 0};
}

// Reads four bytes at (y * width + x) * 4: in a 4 x 4 picture, pixel (0, 3) starts at byte 48. The
// image must be loaded and the position inside it, as nothing is checked here.
Rgba pixelAt(Image& image, int x, int y)
{
    const unsigned char* p = image.getData() + (size_t(y) * image.getWidth() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Collects log lines for as long as it is in scope. The sink's lambda holds this object's address,
// so the object must stay where it was built until the destructor has put the earlier sink back.
struct ImageLogCapture {
    std::vector<std::string> lines;
    cocos2d::LogSink previous;
    ImageLogCapture()
    {
        previous = cocos2d::setLogSink([this](const std::string& line) { lines.push_back(line); });
        cocos2d::setLogToStderr(false);
    }
    ~ImageLogCapture()
    {
        cocos2d::setLogSink(previous);
        cocos2d::setLogToStderr(true);
    }
    bool contains(const std::string& text) const
    {
        // Matches part of a line, so a test can name just the piece it cares about.
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
};

class ImageTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT has ended the test early, so a changed switch or hook doesn't reach
    // the next test.
    void TearDown() override
    {
        Image::setPNGPremultipliedAlphaEnabled(true);
        Image::setContainerHook(nullptr, nullptr);
    }
};

TEST_F(ImageTest, PngDecodesTopRowFirstWithPremultiplySwitch)
{
    auto png = testassets::pngBytes(4, 4, quadrant);
    // Blue 200 at alpha 128 becomes 200 * 128 / 255, just over 100 and stored as 100; with the
    // switch off it stays 200.
    struct Case {
        bool premultiply;
        Rgba blue;
    } cases[] = {{true, {0, 0, 100, 128}}, {false, {0, 0, 200, 128}}};
    for (const Case& c : cases) {
        Image::setPNGPremultipliedAlphaEnabled(c.premultiply);
        Image image;
        ASSERT_TRUE(image.initWithImageData(png.data(), ssize_t(png.size())));
        EXPECT_EQ(image.getFileType(), Image::Format::PNG);
        EXPECT_EQ(image.getWidth(), 4);
        EXPECT_EQ(image.getHeight(), 4);
        EXPECT_EQ(image.getDataLen(), 4 * 4 * 4);
        EXPECT_TRUE(image.hasAlpha());
        EXPECT_EQ(image.hasPremultipliedAlpha(), c.premultiply);
        // Three corners fix the orientation: green at the right end of row 0 and blue in row 3
        // would trade places with others if rows or columns were flipped.
        Rgba red = pixelAt(image, 0, 0), green = pixelAt(image, 3, 0), blue = pixelAt(image, 0, 3);
        EXPECT_EQ(red.r, 255);
        EXPECT_EQ(green.g, 255);
        EXPECT_EQ(blue.b, c.blue.b) << "premultiply " << c.premultiply;
        EXPECT_EQ(blue.a, 128);
        EXPECT_EQ(pixelAt(image, 3, 3).a, 0);
    }
}

// Opaque pixels are passed over in runs of eight: a picture's last few, after its last whole run, are still
// premultiplied, and so is a run that holds one pixel that is not opaque.
TEST_F(ImageTest, PremultiplyReachesThePixelsAfterTheLastRunOfEight)
{
    // Nine pixels make one run of eight and one left over. Pixel (1, 1) has index 4, inside the
    // run, and (2, 2) has index 8, after it. Opaque (2, 1), index 5, shares the run with a
    // translucent pixel and must still keep its 30.
    auto png = testassets::pngBytes(3, 3, [](int x, int y) {
        return (x == 2 && y == 2) || (x == 1 && y == 1) ? Rgba{0, 0, 200, 128} : Rgba{10, 20, 30, 255};
    });
    Image image;
    ASSERT_TRUE(image.initWithImageData(png.data(), ssize_t(png.size())));
    EXPECT_EQ(pixelAt(image, 1, 1).b, 100) << "inside the run of eight";
    EXPECT_EQ(pixelAt(image, 2, 2).b, 100) << "after it";
    EXPECT_EQ(pixelAt(image, 0, 0).b, 30);
    EXPECT_EQ(pixelAt(image, 2, 1).b, 30);
}

TEST_F(ImageTest, WrappedAndJpegPicturesDecode)
{
    auto png = testassets::pngBytes(4, 4, quadrant);
    auto jpg = testassets::jpgBytes(8, 8, [](int, int) { return Rgba{10, 200, 30, 255}; });
    // The expected format is that of the picture inside, since gzip and ccz layers are taken off
    // before the format is reported.
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        Image::Format format;
        int width;
    } cases[] = {
        {"png", png, Image::Format::PNG, 4},
        {"gzip png", testassets::gzipBytes(png), Image::Format::PNG, 4},
        {"ccz png", testassets::cczBytes(png), Image::Format::PNG, 4},
        {"jpeg", jpg, Image::Format::JPG, 8},
    };
    for (const Case& c : cases) {
        Image image;
        ASSERT_TRUE(image.initWithImageData(c.bytes.data(), ssize_t(c.bytes.size()))) << c.name;
        EXPECT_EQ(image.getFileType(), c.format) << c.name;
        EXPECT_EQ(image.getWidth(), c.width) << c.name;
    }
    Image image;
    ASSERT_TRUE(image.initWithImageData(jpg.data(), ssize_t(jpg.size())));
    Rgba p = pixelAt(image, 4, 4);
    // JPEG is lossy, so green may be off by a few steps. It has no alpha either: the fourth byte
    // is filled with 255 and hasAlpha stays false.
    EXPECT_NEAR(p.g, 200, 6);
    EXPECT_EQ(p.a, 255);
    EXPECT_FALSE(image.hasAlpha());
}

TEST_F(ImageTest, MalformedDataFailsWithoutCrashing)
{
    auto png = testassets::solidPng(16, 16, {1, 2, 3, 255});
    auto ccz = testassets::cczBytes(png);
    auto gz = testassets::gzipBytes(png);
    auto cczWrongLength = ccz;
    // Bytes 12 to 15 of the ccz header hold the unpacked length, highest byte first, so this
    // shifts the stated length by 16 and leaves the packed data intact.
    cczWrongLength[15] ^= 0x10;
    auto cczVersion3 = ccz;
    cczVersion3[7] = 3;
    auto cczEncrypted = ccz;
    cczEncrypted[3] = 'p';
    auto flipped = png;
    // A PNG's signature and header chunk take the first 33 bytes. Starting at 40 leaves them
    // whole, so the data still passes for a PNG and the failure has to come from decoding the
    // body.
    for (size_t i = 40; i < flipped.size(); ++i)
        flipped[i] ^= 0x5A;
    // A header claiming 240 MB over four bytes of data must fail at once, not after clearing the buffer.
    // A chunk claiming more than the file holds: the decoder would check-sum far past the end.
    auto overlongChunk = png;
    // Byte 8 is the highest byte of the first chunk's length, normally 13; the change makes it
    // claim more than a billion bytes.
    overlongChunk[8] = 0x53;
    std::vector<unsigned char> cczHugeClaim = {'C', 'C', 'Z', '!', 0, 0, 0, 0, 0, 0, 0, 0, 0x0F, 0, 0, 0, 0, 0, 0, 0};
    std::vector<unsigned char> junk = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'};
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"png header only", std::vector<unsigned char>(png.begin(), png.begin() + 8)},
        {"truncated png", std::vector<unsigned char>(png.begin(), png.begin() + long(png.size() / 2))},
        {"scrambled png body", flipped},
        {"unknown bytes", junk},
        {"truncated gzip", std::vector<unsigned char>(gz.begin(), gz.begin() + long(gz.size() / 2))},
        {"ccz with wrong length", cczWrongLength},
        {"ccz of unknown version", cczVersion3},
        {"encrypted ccz", cczEncrypted},
        {"ccz header only", std::vector<unsigned char>(ccz.begin(), ccz.begin() + 16)},
        {"gzip of no picture", testassets::gzipBytes(junk)},
        {"ccz claiming far more than it holds", cczHugeClaim},
        {"png chunk longer than the file", overlongChunk},
    };
    for (const Case& c : cases) {
        Image image;
        EXPECT_FALSE(image.initWithImageData(c.bytes.data(), ssize_t(c.bytes.size()))) << c.name;
        // A failed load leaves no half-decoded buffer behind, so callers find null here.
        EXPECT_EQ(image.getData(), nullptr) << c.name;
    }
    Image image;
    // A null pointer with a length and a valid pointer without one are both refused.
    EXPECT_FALSE(image.initWithImageData(nullptr, 10));
    EXPECT_FALSE(image.initWithImageData(png.data(), 0));
}

TEST_F(ImageTest, HugeStatedPictureIsRefusedBeforeDecoding)
{
    // A valid header (its checksum mended) stating 9000 x 9000: refused from the header alone.
    auto png = testassets::solidPng(4, 4, {1, 2, 3, 255});
    // Writes 32 bits highest byte first, as PNG stores them: 9000 is 0x2328 and becomes 00 00 23
    // 28.
    auto put32 = [&png](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            png[at + size_t(i)] = static_cast<unsigned char>(v >> (24 - 8 * i));
    };
    // Width sits at byte 16 and height at byte 20 of a PNG. The checksum at byte 29 covers the
    // chunk's type and data, the 17 bytes from 12 to 28, so it has to be worked out after both
    // writes. At four bytes a pixel the stated size would need 324,000,000 bytes.
    put32(16, 9000);
    put32(20, 9000);
    put32(29, uint32_t(crc32(0, png.data() + 12, 17)));
    ImageLogCapture logs;
    Image image;
    EXPECT_FALSE(image.initWithImageData(png.data(), ssize_t(png.size())));
    EXPECT_TRUE(logs.contains("9000x9000 is too large"));
}

TEST_F(ImageTest, MissingFileIsLoggedWithItsPath)
{
    ImageLogCapture log;
    Image image;
    EXPECT_FALSE(image.initWithImageFile("/nonexistent/folder/picture.png"));
    EXPECT_TRUE(log.contains("/nonexistent/folder/picture.png"));
}

// A toy container: "TOY!" then the picture with every byte XORed with 0x21.
bool toyDetect(const unsigned char* data, ssize_t len)
{
    // The length is tested first, so memcmp has four bytes to read; a tag with nothing after it
    // doesn't count as a container.
    return len > 4 && memcmp(data, "TOY!", 4) == 0;
}

TEST_F(ImageTest, ContainerHookIsAskedBeforeTheBuiltInFormats)
{
    auto png = testassets::solidPng(3, 5, {9, 8, 7, 255});
    std::vector<unsigned char> toy = {'T', 'O', 'Y', '!'};
    for (unsigned char b : png)
        toy.push_back(b ^ 0x21);
    // Unpacks in place: each byte is read four places ahead of where it is written, so going
    // upwards no byte is lost before it is used. The length is passed by reference and shrinks by
    // the four tag bytes.
    auto opener = [](unsigned char* data, ssize_t& len) {
        for (ssize_t i = 4; i < len; ++i)
            data[i - 4] = data[i] ^ 0x21;
        len -= 4;
        return true;
    };
    {
        Image image;
        // Without a hook the tag means nothing, which shows that the later successes come from the
        // hook.
        EXPECT_EQ(image.detectFormat(toy.data(), ssize_t(toy.size())), Image::Format::UNKNOWN);
        EXPECT_FALSE(image.initWithImageData(toy.data(), ssize_t(toy.size())));
    }
    // A detector that says yes with an opener that says no: the format is still CONTAINER, but the
    // load fails.
    Image::setContainerHook(toyDetect, [](unsigned char*, ssize_t&) { return false; });
    {
        Image image;
        EXPECT_EQ(image.detectFormat(toy.data(), ssize_t(toy.size())), Image::Format::CONTAINER);
        EXPECT_FALSE(image.initWithImageData(toy.data(), ssize_t(toy.size())));
    }
    Image::setContainerHook(toyDetect, opener);
    {
        Image image;
        ASSERT_TRUE(image.initWithImageData(toy.data(), ssize_t(toy.size())));
        EXPECT_EQ(image.getWidth(), 3);
        EXPECT_EQ(image.getHeight(), 5);
        // Two layers, gzip outside and the container inside: the hook must also be asked about
        // data that has just been unzipped.
        auto wrapped = testassets::gzipBytes(toy);
        Image fromGzip;
        EXPECT_TRUE(fromGzip.initWithImageData(wrapped.data(), ssize_t(wrapped.size())));
        // The opener overwrites its input, so the image has to hand it a copy for the tag to
        // survive here.
        EXPECT_EQ(toy[0], 'T') << "the caller's bytes stay untouched";
    }
    {
        // A container whose inner bytes are no picture fails like any unknown data.
        std::vector<unsigned char> empty = {'T', 'O', 'Y', '!', 1, 2, 3};
        // The tag matches and the opener succeeds, leaving the three bytes 0x20 0x23 0x22, which
        // then go through the ordinary format check.
        Image image;
        EXPECT_FALSE(image.initWithImageData(empty.data(), ssize_t(empty.size())));
    }
}

TEST_F(ImageTest, SavedPngReadsBackTheSamePixels)
{
    // Off for both loads. Premultiplying would turn the fully transparent white quarter black and
    // scale the blue one, and the round trip could not give back the source pixels.
    Image::setPNGPremultipliedAlphaEnabled(false);
    auto png = testassets::pngBytes(4, 4, quadrant);
    Image image;
    ASSERT_TRUE(image.initWithImageData(png.data(), ssize_t(png.size())));
    std::string path = testassets::scratchDir("image") + "/saved.png";
    ASSERT_TRUE(image.saveToFile(path, false));
    Image back;
    ASSERT_TRUE(back.initWithImageFile(path));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(memcmp(back.getData() + (y * 4 + x) * 4, image.getData() + (y * 4 + x) * 4, 4), 0);
    // The file type follows the extension, and bmp is not one that can be written.
    EXPECT_FALSE(image.saveToFile(testassets::scratchDir("image") + "/saved.bmp"));
}

TEST_F(ImageTest, RawDataOfThreeOrFourComponents)
{
    unsigned char rgb[] = {1, 2, 3, 4, 5, 6};
    Image image;
    // Two pixels of three bytes are widened to four, with 255 as the added alpha. A width of 3
    // would need nine bytes and only six are given; 16 bits a component is refused whatever the
    // size.
    ASSERT_TRUE(image.initWithRawData(rgb, sizeof(rgb), 2, 1, 8));
    EXPECT_EQ(pixelAt(image, 1, 0).b, 6);
    EXPECT_EQ(pixelAt(image, 1, 0).a, 255);
    EXPECT_FALSE(image.initWithRawData(rgb, sizeof(rgb), 3, 1, 8)) << "too few bytes";
    EXPECT_FALSE(image.initWithRawData(rgb, sizeof(rgb), 2, 1, 16));
}

} // namespace
