/*
 * Follows saved text from memory to disk and back. CTextBuffer collects text, optionally scrambles
 * it with a repeating XOR key and writes it so that a failure harms neither the old file nor the
 * buffer. The Scrambler tests fix the key's form and source, because files already written can be
 * read back with the same key alone. The FileIO tests pin down the lower-level helpers, above all
 * their return codes, which do not agree with each other.
 */
#include <gtest/gtest.h>

#include "CommonTestFiles.h"
#include "platform/FileIO.h"
#include "common/Scrambler.h"
#include "common/TextBuffer.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// The key is 99 letters and a closing 0, and that 0 takes part in the XOR.
TEST(Scrambler, KeyAndRoundTrip)
{
    const unsigned char* key = scrambleKey();
    EXPECT_EQ(key[kScrambleKeySize - 1], 0);
    for (std::size_t i = 0; i + 1 < kScrambleKeySize; ++i) {
        EXPECT_TRUE(std::isalpha(key[i])) << i;
    }
    EXPECT_EQ(std::strlen(defaultScrambleKeyLetters()), kScrambleKeySize - 1);

    // 250 bytes run through the 100-byte key two and a half times, so the wrap is covered.
    std::string original(250, '\0');
    for (std::size_t i = 0; i < original.size(); ++i) {
        original[i] = static_cast<char>(i * 7 + 3);
    }
    std::string bytes = original;
    EXPECT_EQ(scrambleBuffer(bytes.data(), bytes.size()), 0);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        unsigned char want = static_cast<unsigned char>(original[i]) ^ key[i % kScrambleKeySize];
        EXPECT_EQ(static_cast<unsigned char>(bytes[i]), want) << i;
    }
    // Positions 99 and 199 both fall on key byte 99, the 0, and so pass unchanged. Position 0
    // meets a letter, which is never 0, and must differ.
    EXPECT_EQ(bytes[99], original[99]);
    EXPECT_EQ(bytes[199], original[199]);
    EXPECT_NE(bytes[0], original[0]);
    // XOR with the same key undoes itself, so one function both scrambles and restores.
    scrambleBuffer(bytes.data(), bytes.size());
    EXPECT_EQ(bytes, original);
}

// A setting counts if it is a string of exactly 99 letters in a JSON object. Everything else here,
// from an empty file to 98 letters and a digit, falls back to the default key.
TEST(Scrambler, KeyComesFromTheGameInfoSetting)
{
    const std::string def = defaultScrambleKeyLetters();
    const std::string other(99, 'Q');
    struct Case {
        const char* name;
        std::string json;
        std::string key;
    };
    const Case cases[] = {
        {"set", "{\"GameInfo\": {}, \"scrambleKey\": \"" + other + "\"}", other},
        {"absent", "{\"GameInfo\": {}}", def},
        {"empty file", "", def},
        {"broken JSON", "{\"scrambleKey\": ", def},
        {"not an object", "[1]", def},
        {"too short", "{\"scrambleKey\": \"abc\"}", def},
        {"not letters", "{\"scrambleKey\": \"" + std::string(98, 'a') + "1\"}", def},
        {"not a string", "{\"scrambleKey\": 5}", def},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scrambleKeyFromGameInfo(c.json), c.key) << c.name;
    }
    // The key in use is the shipped setting, so the shipped scrambled files read back.
    std::string inUse(reinterpret_cast<const char*>(scrambleKey()), kScrambleKeySize - 1);
    EXPECT_EQ(inUse, scrambleKeyFromGameInfo(readResourceText("config/gameInfo.json")));
}

TEST(TextBuffer, WriteResultsAndFailedWritesKeepEverything)
{
    TempFolder dir("textbuffer");
    std::string target = dir.write("save.xml", "old content");

    // An empty buffer has its own result code and creates no file.
    CTextBuffer empty;
    EXPECT_EQ(empty.writeToFile(dir.path("never.xml"), false), CTextBuffer::kWriteEmpty);
    EXPECT_FALSE(std::filesystem::exists(dir.path("never.xml")));

    // A folder that does not exist cannot take the file.
    CTextBuffer b;
    b.appendText("<save>");
    b.appendText("</save>");
    EXPECT_EQ(b.writeToFile(dir.path("no/such/folder/save.xml"), true), CTextBuffer::kWriteFailed);
    EXPECT_EQ(std::string(b.data(), b.size()), "<save></save>"); // unscrambled, ready for another try

    // A target that cannot be replaced (a folder in its place) leaves the buffer and the folder alone.
    std::filesystem::create_directories(dir.path("taken.xml/inner"));
    EXPECT_EQ(b.writeToFile(dir.path("taken.xml"), false), CTextBuffer::kWriteFailed);
    // 13 is the length of "<save></save>": the size counts no closing NUL here.
    EXPECT_EQ(b.size(), 13u);

    // A read-only folder refuses the write; the old file stays intact and no temporary is left.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    if (::access(dir.path().c_str(), W_OK) != 0) { // root ignores the permission bits
        EXPECT_EQ(b.writeToFile(target, true), CTextBuffer::kWriteFailed);
        EXPECT_EQ(TempFolder::read(target), "old content");
        EXPECT_EQ(std::string(b.data(), b.size()), "<save></save>");
    }
    // Write permission has to return before the next steps, which write into this folder again.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);

    // A write cut short (here by a file-size limit, which binds root as well) is caught; the old file stays.
    {
        int result = 0;
        {
            // The limit of 4 bytes is below the 13 to be written. The inner block ends the limit
            // before the checks run, so it applies to this write alone.
            FileSizeLimit limit(4);
            ASSERT_TRUE(limit.active());
            result = b.writeToFile(target, true);
        }
        EXPECT_EQ(result, CTextBuffer::kWriteFailed);
        EXPECT_EQ(TempFolder::read(target), "old content");
        EXPECT_EQ(std::string(b.data(), b.size()), "<save></save>");
    }

    EXPECT_EQ(b.writeToFile(target, false), CTextBuffer::kWriteOk);
    EXPECT_EQ(TempFolder::read(target), "<save></save>");
    // Success empties the buffer, whereas each failure above kept its text.
    EXPECT_TRUE(b.empty());
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        // The folder taken.xml is still there, so regular files alone are counted; save.xml is the
        // one expected.
        files += e.is_regular_file();
    }
    EXPECT_EQ(files, 1); // no temporary left behind
}

TEST(TextBuffer, ScrambledWriteReadsBack)
{
    TempFolder dir("textbuffer-scrambled");
    // 300 letters are longer than the key, so the file also covers its repetition.
    std::string text(300, 'a');
    text += "<achievement/>";
    CTextBuffer b;
    b.appendText(text.c_str());
    ASSERT_EQ(b.writeToFile(dir.path("ach.xml"), true), CTextBuffer::kWriteOk);
    std::string onDisk = TempFolder::read(dir.path("ach.xml"));
    EXPECT_NE(onDisk, text);
    scrambleBuffer(onDisk.data(), onDisk.size());
    EXPECT_EQ(onDisk, text);
}

TEST(TextBuffer, ReadFromTheWritableFolder)
{
    TempFolder home("textbuffer-home");
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // The old value is copied, as the pointer from getenv() may no longer be valid once setenv()
    // changes the variable.
    std::string saved = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    home.write("varkelm/zero.xml", "");
    home.write("varkelm/two.xml", "ab");

    CTextBuffer b;
    EXPECT_FALSE(b.readFromFile("missing.xml"));
    EXPECT_TRUE(b.empty());
    // An empty file is a successful read that leaves one NUL, so the size is 1, not 0. Ten
    // appended digits make it 11, and reading two bytes afterwards leaves that size. After a read,
    // the text ends at the NUL, not at size().
    ASSERT_TRUE(b.readFromFile("zero.xml"));
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b.data()[0], '\0');
    b.appendText("0123456789");
    ASSERT_TRUE(b.readFromFile("two.xml"));
    EXPECT_EQ(b.size(), 11u); // a larger buffer is not shrunk
    EXPECT_STREQ(b.data(), "ab");

    if (oldXdg) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

// readWholeFile() and writeWholeFile() return 0 on success; readFileBytes(), writeFileWide() and
// writeFileTraced() return 1. Swapping one for another means turning the caller's test round.
TEST(FileIO, WholeFileHelpersKeepTheirReturnCodes)
{
    TempFolder dir("fileio");
    std::string empty = dir.write("empty.bin", "");
    std::string full = dir.write("full.bin", std::string("a\0b", 3));
    std::string missing = dir.path("missing.bin");
    std::string badFolder = dir.path("none/x.bin");

    std::string s = "keep";
    // An empty file gives the same code as a missing one, and the string keeps its old content.
    EXPECT_EQ(readWholeFile(empty, s), 1);
    EXPECT_EQ(s, "keep");
    EXPECT_EQ(readWholeFile(missing, s), 1);
    EXPECT_EQ(readWholeFile(full, s), 0);
    EXPECT_EQ(s, std::string("a\0b", 3));

    char* block = nullptr;
    std::size_t size = 0;
    EXPECT_EQ(readFileBytes(empty, &block, &size), 0);
    ASSERT_EQ(readFileBytes(full, &block, &size), 1);
    EXPECT_EQ(size, 3u);
    // The block has one extra NUL that the size of 3 leaves out. It belongs to the caller, who
    // releases it with std::free().
    EXPECT_EQ(block[3], '\0');
    std::free(block);

    EXPECT_EQ(writeWholeFile(dir.path("w1"), "x", 1), 0);
    EXPECT_EQ(writeWholeFile(badFolder, "x", 1), 1);
    EXPECT_EQ(writeFileWide(dir.path("w2"), "yy", 2), 1);
    EXPECT_EQ(writeFileWide(badFolder, "yy", 2), 0);
    EXPECT_EQ(writeFileTraced(dir.path("w3").c_str(), "zzz", 3), 1);
    EXPECT_EQ(writeFileTraced(badFolder.c_str(), "zzz", 3), 0);
    EXPECT_EQ(TempFolder::read(dir.path("w3")), "zzz");
    EXPECT_EQ(writeWholeFile(full, "new", 3), 0); // replaces an existing file
    EXPECT_EQ(TempFolder::read(full), "new");

    EXPECT_TRUE(fileExists(full));
    EXPECT_FALSE(fileExists(missing));
    // A folder exists on disk but does not count as a file.
    EXPECT_FALSE(fileExists(dir.path()));
}

TEST(FileIO, ResourceFiles)
{
    TempFolder dir("fileio-res");
    std::string path = dir.write("sprite.spr", "name,x\n");
    std::size_t size = 99;
    char* data = loadResourceFile(path.c_str(), &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 7u);
    EXPECT_STREQ(data, "name,x\n");
    std::free(data);
    // The 99 is a marker: a failed load returns null and must not touch the size.
    size = 99;
    EXPECT_EQ(loadResourceFile(dir.path("none.spr").c_str(), &size), nullptr);
    EXPECT_EQ(size, 99u);
}

} // namespace
