// Whole-file readers under a failing disk and on a path that names no plain file (a folder, a named pipe, a
// socket, a device): each gives a clear failure that names the file and the reason, never an exception, an
// abort or a wait.
#include "FailingFileCalls.h"

#include "../common/CommonTestFiles.h"
#include "../common/LogLines.h"

#include "2d/CCFontFreeType.h"
#include "audio/AudioBackend.h"
#include "cocostudio/ScreenLoader.h"
#include "platform/FileIO.h"
#include "platform/CCFileUtils.h"
#include "platform/CCImage.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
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

// Readers the disk-fault table leaves out: their files are read by the readers above, but each has its own
// way in, which must not open the path on its own.
const Reader kMoreReaders[] = {
    {"a screen file",
     [](const std::string& path) {
         std::string text;
         return cocostudio::screenfile::readScreenFile(path, text);
     }},
    {"a font",
     [](const std::string& path) {
         // Autoreleased: the pool lets it go.
         return cocos2d::FontFreeType::create(path, 12.0f, cocos2d::GlyphCollection::DYNAMIC, nullptr) != nullptr;
     }},
};

// What stands where a file should be.
struct NotAFile {
    const char* what;
    const char* reason; // the text the log must hold
    std::function<bool(const std::string& path)> make;
};

const NotAFile kNotFiles[] = {
    {"a folder", "a folder, not a file",
     [](const std::string& path) {
         return ::mkdir(path.c_str(), 0700) == 0 && ::mkdir((path + "/inside.png").c_str(), 0700) == 0;
     }},
    {"a named pipe", "a named pipe, not a file",
     [](const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }},
    {"a socket", "a socket, not a file",
     [](const std::string& path) {
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         if (path.size() >= sizeof address.sun_path)
             return false;
         path.copy(address.sun_path, path.size());
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
         if (fd >= 0)
             ::close(fd); // the socket's name stays in the folder
         return bound;
     }},
    // A device that never ends: read as a file it would fill memory.
    {"a device", "a device, not a file",
     [](const std::string& path) { return ::symlink("/dev/zero", path.c_str()) == 0; }},
};

// While it lives, a reader stuck in the open of the named pipe at path is set free after a few seconds by a
// writer that comes and goes at once, so that a wait fails the test instead of hanging it.
// While it lives, the sound mixer plays into nothing instead of a device, so that its reader can be tried.
class SilentMixer {
public:
    SilentMixer()
    {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        _hadDriver = driver != nullptr;
        _driver = driver ? driver : "";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        backend = cocos2d::experimental::makeMixerBackend();
    }
    ~SilentMixer()
    {
        backend.reset();
        if (_hadDriver)
            setenv("SDL_AUDIODRIVER", _driver.c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
    SilentMixer(const SilentMixer&) = delete;
    SilentMixer& operator=(const SilentMixer&) = delete;
    std::unique_ptr<cocos2d::experimental::AudioBackend> backend;

private:
    bool _hadDriver = false;
    std::string _driver;
};

class PipeRescue {
public:
    explicit PipeRescue(std::string path) : _path(std::move(path)), _thread([this] { watch(); }) {}
    ~PipeRescue()
    {
        _done = true;
        _thread.join();
    }

private:
    void watch()
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!_done && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The open succeeds only while someone opens the pipe for reading.
        while (!_done) {
            const int fd = ::open(_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    std::string _path;
    std::atomic<bool> _done{false};
    std::thread _thread;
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

TEST(FileFaults, WhatIsNoPlainFileIsRefusedByEveryReaderWithItsReasonAndNoWait)
{
    std::vector<const Reader*> readers;
    for (const Reader& reader : kReaders)
        readers.push_back(&reader);
    for (const Reader& reader : kMoreReaders)
        readers.push_back(&reader);
    SilentMixer mixer;
    const Reader mixerReader{"a sound through the mixer",
                             [&mixer](const std::string& path) { return mixer.backend->load(path) >= 0.0f; }};
    if (mixer.backend)
        readers.push_back(&mixerReader);
    else
        ADD_FAILURE() << "the mixer did not open on its file output";
    TempFolder folder("not-a-file");
    int made = 0;
    for (const NotAFile& kind : kNotFiles) {
        SCOPED_TRACE(kind.what);
        const std::string named = folder.path("x" + std::to_string(made++));
        ASSERT_TRUE(kind.make(named));
        for (const Reader* reader : readers) {
            SCOPED_TRACE(reader->what);
            LogLines log;
            const auto started = std::chrono::steady_clock::now();
            {
                PipeRescue rescue(named);
                EXPECT_FALSE(reader->reads(named));
            }
            const auto took = std::chrono::steady_clock::now() - started;
            EXPECT_LT(took, std::chrono::seconds(1)) << "the reader waited";
            // The game's file reader asks first whether a file is there and leaves the message to its caller.
            if (std::string(reader->what) != "a save or table through the file reader") {
                EXPECT_TRUE(log.contains(kind.reason));
                EXPECT_TRUE(log.contains(named)) << "the file is named";
            }
        }
    }
}
