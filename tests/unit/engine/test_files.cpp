/*
 * Tests path lookup, whole-file reads, replacing writes, folder operations and the choice of the
 * writable folder against real files on disk. The fixture gives each test a new folder below the
 * build directory, a new LocalFileUtils with an empty log record, and a log sink that collects
 * messages, so a test can check both the returned value and the reason logged. Input files are
 * written with a plain stream, so file contents do not depend on the writer under test. The log
 * sink and the environment variables belong to the whole process, so they are put back when a test
 * or a case ends.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/CCConsole.h"
#include "platform/CCFileUtils.h"
#include "BuildPaths.h"
#include "LocalFileUtils.h"

using namespace cocos2d;

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    // A null value removes the variable, while "" sets it to empty; the writable-folder cases need
    // both states.
    ScopedEnv(const char* name, const char* value) : _name(name)
    {
        if (const char* old = std::getenv(name)) {
            // Copied before the variable changes, because the pointer from getenv may no longer be
            // valid after setenv or unsetenv.
            _old = old;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv()
    {
        // No stored value means the variable did not exist, so it is removed again instead of
        // being left behind as an empty one.
        if (_old) {
            setenv(_name.c_str(), _old->c_str(), 1);
        } else {
            unsetenv(_name.c_str());
        }
    }

private:
    std::string _name;
    std::optional<std::string> _old;
};

// GoogleTest builds a new fixture object for each test, so search paths, cached lookups and
// collected log lines never carry over from one test to the next.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = std::string(VARKELM_BINARY_DIR) + "/files_test_XXXXXX";
        // mkdtemp writes the unique name over the six X characters in place, which is why the
        // pattern is a mutable string.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        // The closing slash is part of root, so tests append relative names directly.
        root = pattern + "/";
        // The sink holds a pointer to this fixture, so TearDown has to put the old sink back
        // before the object goes away.
        _previousSink = setLogSink([this](const std::string& line) { logLines.push_back(line); });
        setLogToStderr(false);
    }
    void TearDown() override
    {
        setLogSink(_previousSink);
        setLogToStderr(true);
        // The quotes keep a build path with spaces together as one argument.
        std::string command = "rm -rf '" + root + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    // Creates the parent folders first; a name without a slash goes straight into root. A failed
    // assertion in here leaves only this helper, not the test that called it.
    void put(const std::string& relative, const std::string& content)
    {
        const auto slash = relative.rfind('/');
        if (slash != std::string::npos) {
            ASSERT_TRUE(files.createDirectory(root + relative.substr(0, slash)));
        }
        // The temporary stream is closed at the end of the statement, so the file is complete when
        // put returns. Binary mode keeps every byte as given.
        std::ofstream(root + relative, std::ios::binary) << content;
    }

    // Searches everything logged since the last clear, so table tests empty logLines before each
    // case; otherwise a message from an earlier case could satisfy the check.
    bool logged(const std::string& part) const
    {
        for (const auto& line : logLines) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::string root;
    LocalFileUtils files;
    std::vector<std::string> logLines;

private:
    LogSink _previousSink;
};

TEST_F(FileUtilsTest, DefaultSearchPathsAreTheDataRootAndItsRes)
{
    const std::string dataRoot = std::string(VARKELM_DATA_DIR) + "/";
    EXPECT_EQ(files.getDefaultResourceRootPath(), dataRoot);
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{dataRoot, dataRoot + "res/"}));
    // "res" resolves to dataRoot + "res/", which is already in the list, so the count stays at
    // two.
    files.addSearchPath("res");
    EXPECT_EQ(files.getSearchPaths().size(), 2u);
    EXPECT_EQ(files.fullPathForFilename("config/gameInfo.json"), dataRoot + "config/gameInfo.json");
    EXPECT_TRUE(files.isFileExist("config/gameInfo.json"));
    EXPECT_FALSE(files.isFileExist("config"));
    EXPECT_TRUE(files.isDirectoryExist("config"));
}

TEST_F(FileUtilsTest, SearchOrderCacheAndFrontPaths)
{
    put("b/map.txt", "from b");
    put("b/only_b.txt", "b");
    files.setDefaultResourceRootPath(root);
    // The relative "a" is taken from the default root, the absolute path only gains its slash, and
    // the root itself is added as the last place to look. Folder a does not exist yet: it stays in
    // the list, but a message names it.
    files.setSearchPaths({"a", root + "b"});
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{root + "a/", root + "b/", root}));
    EXPECT_TRUE(logged(root + "a/"));

    EXPECT_EQ(files.getStringFromFile("map.txt"), "from b");
    // Made outside FileUtils: the cached answer holds until the cache is purged.
    ASSERT_EQ(mkdir((root + "a").c_str(), 0755), 0);
    std::ofstream(root + "a/map.txt") << "from a";
    EXPECT_EQ(files.fullPathForFilename("map.txt"), root + "b/map.txt");
    files.purgeCachedEntries();
    EXPECT_EQ(files.getStringFromFile("map.txt"), "from a");

    put("c/map.txt", "from c");
    // With true the path goes to the front, so c now wins over a. The answer from a was cached by
    // the read above and must be gone by the next lookup.
    files.addSearchPath(root + "c", true);
    EXPECT_EQ(files.getStringFromFile("map.txt"), "from c");
    // root + "b/" is already listed, so it moves to the front instead of being added twice: b, c,
    // a and root make four.
    files.addSearchPath("b", true);
    EXPECT_EQ(files.getSearchPaths().front(), root + "b/");
    EXPECT_EQ(files.getSearchPaths().size(), 4u);
    // An absolute path comes back unchanged even when nothing exists there, so a non-empty result
    // does not prove that the file exists.
    EXPECT_EQ(files.fullPathForFilename(root + "nowhere"), root + "nowhere");
    EXPECT_EQ(files.fullPathForFilename(""), "");
}

// The notice switch silences lookups and existence checks only. The log is cleared before
// switching it off, so that the empty log proves the silence.
TEST_F(FileUtilsTest, MissingFileIsLoggedOnlyWhilePopupNoticesAreOn)
{
    EXPECT_EQ(files.fullPathForFilename("no_such.png"), "");
    EXPECT_TRUE(logged("no_such.png"));
    logLines.clear();
    files.setPopupNotify(false);
    EXPECT_EQ(files.fullPathForFilename("no_such.png"), "");
    EXPECT_FALSE(files.isFileExist("no_such.png"));
    EXPECT_TRUE(logLines.empty());
    // A read failure is always reported.
    EXPECT_EQ(files.getStringFromFile("no_such.png"), "");
    EXPECT_TRUE(logged("no_such.png"));
}

TEST_F(FileUtilsTest, ReadsWholeFilesAndFailsCleanlyOnWhatIsNoFile)
{
    // The explicit length keeps the zero byte and what follows it; without it the string would end
    // after "a". The last byte, 0xff, shows that bytes come back unsigned.
    const std::string binary("a\0b\xff", 4);
    put("bin.dat", binary);
    put("folder/x", "");
    put("empty.txt", "");
    EXPECT_EQ(files.getStringFromFile(root + "bin.dat"), binary);
    Data data = files.getDataFromFile(root + "bin.dat");
    ASSERT_EQ(data.getSize(), 4);
    EXPECT_EQ(data.getBytes()[3], 0xff);
    EXPECT_EQ(files.getFileSize(root + "bin.dat"), 4);

    struct Case {
        std::string name;
        std::string logPart;
    };
    // A missing file, a folder and an empty name give the same results, an empty string, null data
    // and size -1, so only the logged reason tells them apart.
    const Case bad[] = {
        {root + "missing.txt", "missing.txt"}, {root + "folder", "a folder, not a file"}, {"", "without a name"}};
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        logLines.clear();
        EXPECT_EQ(files.getStringFromFile(c.name), "");
        EXPECT_TRUE(files.getDataFromFile(c.name).isNull());
        EXPECT_TRUE(logged(c.logPart));
        EXPECT_EQ(files.getFileSize(c.name), -1);
    }
    // An empty file also gives null data, just like a failed read. Only getFileSize separates
    // them: 0 here, -1 for a failure.
    EXPECT_TRUE(files.getDataFromFile(root + "empty.txt").isNull());
    EXPECT_EQ(files.getFileSize(root + "empty.txt"), 0);
}

TEST_F(FileUtilsTest, WritesReplaceWholeFilesAndLeaveNoTemporaries)
{
    const std::string target = root + "save/zv_1.xml";
    ASSERT_TRUE(files.createDirectory(root + "save"));
    EXPECT_TRUE(files.writeStringToFile("first", target));
    EXPECT_TRUE(files.writeStringToFile("second, longer", target));
    EXPECT_EQ(files.getStringFromFile(target), "second, longer");
    Data data;
    const unsigned char bytes[] = {0, 1, 2};
    data.copy(bytes, 3);
    EXPECT_TRUE(files.writeDataToFile(data, root + "save/raw.bin"));
    // Empty data is a valid thing to write: the call succeeds and the file is created.
    EXPECT_TRUE(files.writeDataToFile(Data(), root + "save/empty.bin"));
    EXPECT_EQ(files.getFileSize(root + "save/raw.bin"), 3);
    // The listing is compared in full, so a leftover temporary file would show up as an extra
    // entry.
    EXPECT_EQ(files.listFiles(root + "save"),
              (std::vector<std::string>{root + "save/empty.bin", root + "save/raw.bin", target}));
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(FileUtilsTest, FailedWritesReportFalseAndKeepWhatWasThere)
{
    put("keep/inner.txt", "precious");
    struct Case {
        std::string target;
        std::string logPart;
    };
    // The cases fail at different stages: with no parent folder the temporary file cannot be made,
    // a folder as target cannot be replaced, and a target that is empty or ends in a slash is
    // turned down as a name.
    const Case cases[] = {
        {root + "no_folder/file.txt", "temporary file"},
        {root + "keep", "replace"},
        {root + "keep/", "not a file name"},
        {"", "not a file name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        logLines.clear();
        EXPECT_FALSE(files.writeStringToFile("new", c.target));
        EXPECT_TRUE(logged(c.logPart));
    }
    EXPECT_EQ(files.getStringFromFile(root + "keep/inner.txt"), "precious");
    // A failed write must neither create the missing parent folder nor leave a temporary file; the
    // listing of root below therefore holds just keep/.
    EXPECT_FALSE(files.isDirectoryExist(root + "no_folder"));
    EXPECT_EQ(files.listFiles(root), (std::vector<std::string>{root + "keep/"}));
}

// A file the player made read-only stays as it is, although its folder lets us replace it (and the tests run
// as root, whom no mode stops); any other file keeps the mode it had.
TEST_F(FileUtilsTest, AReadOnlyFileIsRefusedWithItsReasonAndAReplacedOneKeepsItsMode)
{
    put("save/kept.xml", "precious");
    put("save/shared.xml", "old");
    const std::string kept = root + "save/kept.xml", shared = root + "save/shared.xml";
    ASSERT_EQ(chmod(kept.c_str(), 0444), 0);
    // 0664 differs from the 0644 that a newly written file gets, so finding it again after the
    // write shows that the mode came from the replaced file.
    ASSERT_EQ(chmod(shared.c_str(), 0664), 0);
    std::string why;
    EXPECT_FALSE(files.writeBytesToFile("new", 3, kept, why));
    EXPECT_EQ(why, FileUtils::kReadOnlyFile);
    EXPECT_TRUE(logged("the old file is unchanged"));
    EXPECT_EQ(files.getStringFromFile(kept), "precious");
    EXPECT_TRUE(files.writeBytesToFile("new", 3, shared, why)) << why;
    EXPECT_EQ(files.getStringFromFile(shared), "new");
    struct stat st {};
    ASSERT_EQ(stat(kept.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    ASSERT_EQ(stat(shared.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0664u);
    EXPECT_EQ(files.listFiles(root + "save"), (std::vector<std::string>{kept, shared}));
}

TEST_F(FileUtilsTest, FolderAndFileOperations)
{
    EXPECT_TRUE(files.createDirectory(root + "a/b/c"));
    // Creating a folder that already exists counts as success, so callers need not check first.
    EXPECT_TRUE(files.createDirectory(root + "a/b/c"));
    EXPECT_TRUE(files.isDirectoryExist(root + "a/b/c"));
    put("a/file.txt", "x");
    // A plain file in the middle of the path blocks the creation, and the file itself must not
    // then pass for a folder.
    EXPECT_FALSE(files.createDirectory(root + "a/file.txt/d"));
    EXPECT_FALSE(files.isDirectoryExist(root + "a/file.txt"));

    EXPECT_TRUE(files.renameFile(root + "a", "file.txt", "moved.txt"));
    EXPECT_TRUE(files.isFileExist(root + "a/moved.txt"));
    EXPECT_FALSE(files.isFileExist(root + "a/file.txt"));
    EXPECT_TRUE(files.renameFile(root + "a/moved.txt", root + "a/b/deep.txt"));
    // The line above moved the source away, so this rename has to fail and name the missing file.
    EXPECT_FALSE(files.renameFile(root + "a/moved.txt", root + "a/again.txt"));
    EXPECT_TRUE(logged("moved.txt"));

    EXPECT_EQ(files.listFiles(root + "a"), (std::vector<std::string>{root + "a/b/"}));
    // Listings are sorted and not recursive, and folders end in a slash. The folder argument works
    // with or without its own slash.
    EXPECT_EQ(files.listFiles(root + "a/b/"), (std::vector<std::string>{root + "a/b/c/", root + "a/b/deep.txt"}));
    EXPECT_TRUE(files.listFiles(root + "nothing").empty());

    EXPECT_TRUE(files.removeFile(root + "a/b/deep.txt"));
    EXPECT_FALSE(files.removeFile(root + "a/b/deep.txt"));
    // removeFile refuses a folder, even an empty one such as c.
    EXPECT_FALSE(files.removeFile(root + "a/b/c"));
    EXPECT_TRUE(files.isDirectoryExist(root + "a/b/c"));
}

TEST_F(FileUtilsTest, RemovedFileDropsOutOfTheCache)
{
    put("a/t.txt", "a");
    put("b/t.txt", "b");
    files.setSearchPaths({root + "a", root + "b"});
    // This read caches a/t.txt as the answer. Without the cache being updated on removal, the last
    // read would still go to the deleted file instead of falling through to b.
    EXPECT_EQ(files.getStringFromFile("t.txt"), "a");
    EXPECT_TRUE(files.removeFile(root + "a/t.txt"));
    EXPECT_EQ(files.getStringFromFile("t.txt"), "b");
}

TEST_F(FileUtilsTest, LookupsFromLoaderThreadsWhileSearchPathsChange)
{
    // Pictures load on worker threads while the main thread may change the search paths.
    for (int i = 0; i < 20; ++i) {
        put("p/f" + std::to_string(i) + ".png", "x");
    }
    files.setSearchPaths({root + "p"});
    std::vector<std::thread> loaders;
    // Sized before the threads start and never resized; each thread writes just its own element,
    // so no lock is needed here.
    std::vector<int> found(4, 0);
    for (int t = 0; t < 4; ++t) {
        loaders.emplace_back([&, t] {
            for (int round = 0; round < 200; ++round) {
                const std::string name = "f" + std::to_string(round % 20) + ".png";
                // Each file holds one byte, so a size of 1 means the lookup worked. A single
                // failed lookup in a thread's 200 rounds leaves its count short.
                found[t] += files.getFileSize(name) == 1 ? 1 : 0;
            }
        });
    }
    // The added folders do not exist and go behind p, so no lookup may change its result while the
    // list grows and the cache is emptied.
    for (int round = 0; round < 50; ++round) {
        files.addSearchPath(root + "extra" + std::to_string(round));
        files.purgeCachedEntries();
    }
    for (auto& loader : loaders) {
        loader.join();
    }
    for (int count : found) {
        EXPECT_EQ(count, 200);
    }
}

TEST_F(FileUtilsTest, WritableFolderFollowsXdgThenHomeAndIsCreated)
{
    put("blocker", "a file where a folder should be");
    struct Case {
        const char* name;
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        std::string expected;
        bool available;
    };
    // Every available case has a folder of its own (xdg, xdg2, home, home2, home3), so finding it
    // afterwards proves that this case created it. A relative or empty XDG_DATA_HOME falls back to
    // HOME: "relative/dir" with root + "home" gives root + "home/.local/share/varkelm/".
    const Case cases[] = {
        {"xdg", root + "xdg", root + "home", root + "xdg/varkelm/", true},
        {"xdg with slash", root + "xdg2/", root + "home", root + "xdg2/varkelm/", true},
        {"relative xdg is ignored", std::string("relative/dir"), root + "home", root + "home/.local/share/varkelm/",
         true},
        {"empty xdg", std::string(""), root + "home2", root + "home2/.local/share/varkelm/", true},
        {"no xdg", std::nullopt, root + "home3", root + "home3/.local/share/varkelm/", true},
        {"under a file", root + "blocker/sub", root + "home", root + "blocker/sub/varkelm/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg ? c.xdg->c_str() : nullptr);
        ScopedEnv home("HOME", c.home ? c.home->c_str() : nullptr);
        // Built after both variables are set, so it sees this case's values, and destroyed before
        // they are put back.
        LocalFileUtils fresh;
        logLines.clear();
        EXPECT_EQ(fresh.getWritablePath(), c.expected);
        EXPECT_EQ(fresh.isWritablePathAvailable(), c.available);
        EXPECT_EQ(fresh.isDirectoryExist(c.expected), c.available);
        if (c.available) {
            EXPECT_EQ(fresh.getWritablePathError(), "");
            EXPECT_TRUE(fresh.writeStringToFile("{}", fresh.getWritablePath() + "setinfo.json"));
        } else {
            // When the folder cannot be made, the path is still returned, but the error text and
            // the log name it and writes into it fail.
            EXPECT_NE(fresh.getWritablePathError().find(c.expected), std::string::npos);
            EXPECT_TRUE(logged(c.expected));
            EXPECT_FALSE(fresh.writeStringToFile("{}", fresh.getWritablePath() + "setinfo.json"));
        }
    }
}

TEST_F(FileUtilsTest, SetWritablePathReplacesTheFolder)
{
    // The folder is given without a slash and does not exist yet; the path gains the slash and the
    // folder is reported as available.
    files.setWritablePath(root + "custom");
    EXPECT_EQ(files.getWritablePath(), root + "custom/");
    EXPECT_TRUE(files.isWritablePathAvailable());
}

} // namespace
