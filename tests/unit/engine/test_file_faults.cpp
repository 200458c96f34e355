// Whole-file readers under a failing disk and on a path that names a folder: each gives a clear failure that
// names the file and the reason, never an exception or an abort.
#include "FailingFileCalls.h"

#include "../common/CommonTestFiles.h"
#include "../common/LogLines.h"

#include "audio/AudioBackend.h"
#include "common/FileIO.h"
#include "platform/CCFileUtils.h"
#include "platform/CCImage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A 1x1 PNG, so that the picture reader fails only through the file.
const unsigned char kPng[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
                              0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
                              0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
                              0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff, 0x89, 0x99,
                              0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

struct Reader {
    const char* what;
    std::function<bool(const std::string& path)> reads; // true when the file was taken
};

const Reader kReaders[] = {
    {"a picture",
     [](const std::string& path) {
         auto* image = new cocos2d::Image;
         const bool ok = image->initWithImageFile(path);
         image->release();
         return ok;
     }},
    {"a sound",
     [](const std::string& path) { return cocos2d::experimental::makeNullAudioBackend()->load(path) >= 0.0f; }},
    {"a save or table through the file reader",
     [](const std::string& path) {
         std::string text;
         return readWholeFile(path, text) == 0;
     }},
    {"the engine's data reader",
     [](const std::string& path) { return !cocos2d::FileUtils::getInstance()->getDataFromFile(path).isNull(); }},
};

} // namespace

TEST(FileFaults, EveryReaderGivesAReadErrorAsAFailureWithItsReason)
{
    TempFolder folder("file-faults");
    const std::string picture =
        folder.write("whole.png", std::string(reinterpret_cast<const char*>(kPng), sizeof kPng));
    const std::string sound = folder.write("whole.wav", "RIFF....WAVEfmt ");
    for (const Reader& reader : kReaders) {
        SCOPED_TRACE(reader.what);
        const std::string& path = std::string(reader.what) == "a sound" ? sound : picture;
        LogLines log;
        {
            FailingFileCalls badDisk(FailingFileCalls::kBadDisk);
            EXPECT_FALSE(reader.reads(path));
        }
        EXPECT_TRUE(log.contains("Input/output error")) << "the system's reason is logged";
        EXPECT_TRUE(log.contains("whole.")) << "the file is named";
    }
    // The same files read once the disk is well again: the fault, not the file, was refused.
    std::string text;
    EXPECT_EQ(readWholeFile(picture, text), 0);
    auto* image = new cocos2d::Image;
    EXPECT_TRUE(image->initWithImageFile(picture));
    image->release();
}

TEST(FileFaults, AFolderIsNoFileForAnyReader)
{
    TempFolder folder("file-faults-folder");
    folder.write("elements/inside.png", "x");
    const std::string named = folder.path("elements");
    for (const Reader& reader : kReaders) {
        SCOPED_TRACE(reader.what);
        LogLines log;
        EXPECT_FALSE(reader.reads(named)) << "a folder used to read as a huge size";
        // The game's file reader asks first whether a file is there and leaves the message to its caller.
        if (std::string(reader.what) != "a save or table through the file reader")
            EXPECT_TRUE(log.contains("a folder, not a file"));
    }
}
