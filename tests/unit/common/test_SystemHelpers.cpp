/*
 * Covers small free functions for base64 decoding, path names, folder listing, object ids and
 * local time. Much of the checking concerns output the caller provides: how much of a buffer may
 * be written, and whether a list passed in is replaced or added to.
 */
#include <gtest/gtest.h>

#include "CommonTestFiles.h"
#include "common/SystemHelpers.h"

#include <algorithm>
#include <string>

namespace {

TEST(Base64, DecodesCompleteGroupsWithinTheBuffer)
{
    struct Case {
        const char* text;
        std::size_t outSize;
        std::string bytes;
    };
    const Case cases[] = {
        {"TWFu", 16, "Man"},
        {"TWE=", 16, "Ma"},
        {"TQ==", 16, "M"},
        {"", 16, ""},
        {"TWFuTWE=TWFu", 16, "ManMa"}, // decoding stops at the padding
        {"TWFuTW", 16, "Man"},         // an incomplete last group is left out
        {"TWFuTWFu", 5, "Man\x4D"},    // never past the buffer: 4 bytes and the NUL
        {"TWFu", 1, ""},
        {"****", 16, "\xFF\xFF\xFF"}, // outside the alphabet counts as 255
    };
    for (const Case& c : cases) {
        unsigned char out[16];
        // The 0xAA fill makes a stray write visible: the byte just past the stated size must still
        // hold it. With outSize 16 that byte would lie outside the array, hence the condition
        // below.
        std::fill(std::begin(out), std::end(out), 0xAA);
        std::size_t n = base64Decode(c.text, out, c.outSize);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(out), n), c.bytes) << c.text;
        EXPECT_EQ(out[n], 0) << c.text;
        if (c.outSize < sizeof out) {
            EXPECT_EQ(out[c.outSize], 0xAA) << c.text;
        }
    }
    // With size 0 there is no room even for the closing NUL, so the byte must stay as it was.
    unsigned char none[1] = {7};
    EXPECT_EQ(base64Decode("TWFu", none, 0), 0u);
    EXPECT_EQ(none[0], 7);
}

TEST(SystemHelpers, FileBaseName)
{
    struct Case {
        const char* path;
        std::size_t size;
        const char* base;
    };
    // The name starts after the last slash or backslash and loses its last extension, so "c.d.png"
    // gives "c.d". A sole leading slash stays. Size 5 leaves room for "long" and the NUL.
    const Case cases[] = {
        {"a/b/c.plist", 64, "c"},
        {"c.d.png", 64, "c.d"},
        {"a\\b", 64, "b"},
        {"/top", 64, "/top"},
        {"", 64, ""},
        {nullptr, 64, ""},
        {"dir/longname.txt", 5, "long"},
    };
    for (const Case& c : cases) {
        char b[64];
        EXPECT_STREQ(fileBaseName(c.path, b, c.size), c.base) << (c.path ? c.path : "null");
    }
}

TEST(SystemHelpers, FolderListing)
{
    TempFolder dir("folders");
    dir.write("a.txt", "x");
    dir.write("stage1/stage.xml", "x");
    dir.write(".hidden/x", "x");

    // The stale entry must vanish, since listDirectory() replaces the list, also when the folder
    // is missing. listSubdirectories() adds to its list instead, and it reports ".hidden", which
    // listDirectory() leaves out.
    std::vector<FolderEntry> entries{{"stale", 0}};
    EXPECT_EQ(listDirectory(dir.path().c_str(), entries), 2);
    // Directory order is unspecified, so the entries are sorted before they are compared by index.
    std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.name < b.name; });
    EXPECT_EQ(entries[0].name, "a.txt");
    EXPECT_EQ(entries[0].isDirectory, 0);
    EXPECT_EQ(entries[1].name, "stage1");
    EXPECT_EQ(entries[1].isDirectory, 1);
    EXPECT_EQ(listDirectory(dir.path("missing").c_str(), entries), 0);
    EXPECT_TRUE(entries.empty());

    std::vector<std::string> names{"kept"};
    listSubdirectories(dir.path("stage1").c_str(), names);
    EXPECT_EQ(names, std::vector<std::string>{"kept"});
    listSubdirectories(dir.path().c_str(), names);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".hidden", "kept", "stage1"}));
}

TEST(SystemHelpers, ObjectIdsAndLocalTime)
{
    int first = nextObjectId();
    // Other tests in the same process may have taken ids already, so the first is given a lower
    // bound, not an exact value.
    EXPECT_GE(first, 100);
    EXPECT_EQ(nextObjectId(), first + 1);
    int y, mo, d, h, mi, s, wd;
    localTimeParts(&y, &mo, &d, &h, &mi, &s, &wd);
    EXPECT_GE(y, 2000);
    EXPECT_TRUE(mo >= 1 && mo <= 12);
    EXPECT_TRUE(d >= 1 && d <= 31);
    EXPECT_TRUE(wd >= 0 && wd <= 6);
}

} // namespace
