// The staged copy of a shared scenario and its config.json: scenarios are outside input, so links, odd names
// and long paths must never pull anything outside the scenario into an upload or steer a path elsewhere.
#include <gtest/gtest.h>

#include "platform/WorkshopStaging.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace workshop;

namespace {

// Each test gets a scenario under home, a temp folder for the copies, and an outside folder whose
// files must be neither copied nor changed.
class WorkshopStaging : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep tests that run at the same time in separate folders.
        root = fs::temp_directory_path() / ("varkelm-staging-" + std::to_string(getpid()) + "-" + test->name());
        fs::remove_all(root);
        fs::create_directories(root / "temp");
        fs::create_directories(root / "outside");
        scenario = root / "home" / "my_stage";
        fs::create_directories(scenario);
        write(root / "outside" / "secret.txt", "secret");
        fs::create_directories(root / "outside" / "folder");
        write(root / "outside" / "folder" / "inner.txt", "inner");
    }
    void TearDown() override
    {
        // The error code overload reports a failed removal without throwing, so cleaning up cannot
        // fail a test.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    static void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    // A file that cannot be opened reads as empty text, so comparing with non-empty text also
    // proves that the file is there.
    static std::string read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The separator at the end is required: makeStagingCopy refuses the same folder without it, as
    // the row "temp without separator" shows.
    std::string temp() const { return (root / "temp").string() + "/"; }
    // Every path under the folder, relative, sorted.
    static std::vector<std::string> tree(const fs::path& folder)
    {
        std::vector<std::string> out;
        // The iterator lists a link to a folder but does not enter it, so a link in the copy would
        // show up as an extra entry.
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            out.push_back(fs::relative(entry.path(), folder).string());
        // Directory order is unspecified; sorting allows comparison with a fixed list.
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<std::string> stagingFolders() const
    {
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(root / "temp"))
            out.push_back(entry.path().filename().string());
        return out;
    }

    fs::path root;
    fs::path scenario;
};

} // namespace

TEST_F(WorkshopStaging, TheCopyHoldsTheScenarioWithoutItsRecordDotFoldersOrLinks)
{
    write(scenario / "stage.xml", "<stage/>");
    // A dot file is copied, whereas a dot folder such as .git is left out with its content.
    write(scenario / ".hidden", "dot file");
    write(scenario / "config.json", R"({"WorkInfo":{"publishedfileid":5,"fileType":0,"authorID":7}})");
    fs::create_directories(scenario / ".git");
    write(scenario / ".git" / "HEAD", "ref");
    fs::create_directories(scenario / "maps");
    // Only the config.json at the top is the scenario's record; one further down is ordinary
    // content and must be copied.
    write(scenario / "maps" / "config.json", "kept below the top");
    fs::create_symlink(root / "outside" / "secret.txt", scenario / "linked.txt");
    fs::create_directory_symlink(root / "outside" / "folder", scenario / "linkedfolder");
    fs::create_directory_symlink(root / "outside" / "folder", scenario / "maps" / "deeper");
    // Opening a pipe for reading waits for a writer, so a copy that treated it as a file would
    // hang here.
    ASSERT_EQ(::mkfifo((scenario / "pipe").c_str(), 0600), 0);

    TStagedCopy staged;
    ASSERT_EQ(makeStagingCopy(scenario.string(), temp(), staged), kStaged);
    EXPECT_EQ(staged.folderName, "my_stage");
    EXPECT_EQ(fs::path(staged.datedFolder).parent_path(), root / "temp");
    EXPECT_EQ(fs::path(staged.datedFolder).filename().string().rfind("qelt_steam_scenario_my_stage_", 0), 0u);
    EXPECT_EQ(staged.copyFolder, staged.datedFolder + "/my_stage");
    // The complete tree is compared, so the pipe, the links, .git or the top config.json would
    // each break the match.
    EXPECT_EQ(tree(staged.datedFolder),
              (std::vector<std::string>{"my_stage", "my_stage/.hidden", "my_stage/maps", "my_stage/maps/config.json",
                                        "my_stage/stage.xml"}));
    EXPECT_EQ(read(fs::path(staged.copyFolder) / "stage.xml"), "<stage/>");
    // Only the user may look into a folder in the shared temporary folder.
    struct stat info {};
    ASSERT_EQ(::stat(staged.datedFolder.c_str(), &info), 0);
    // st_mode also carries the file type; the mask leaves the nine permission bits, which must be
    // 0700.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // The dated folder is the parent of the copy, so deleting it removes both.
    EXPECT_TRUE(deleteFolderTree(staged.datedFolder));
    EXPECT_FALSE(fs::exists(staged.datedFolder));
    // Nothing outside the scenario was touched, and the scenario keeps its record.
    EXPECT_EQ(read(root / "outside" / "secret.txt"), "secret");
    EXPECT_EQ(read(root / "outside" / "folder" / "inner.txt"), "inner");
    EXPECT_TRUE(fs::exists(scenario / "config.json"));
}

// The first copy still exists while the second is made, so the second must find another name
// rather than reuse or overwrite the folder.
TEST_F(WorkshopStaging, TwoCopiesInOneSecondGetTheirOwnFolders)
{
    write(scenario / "stage.xml", "x");
    TStagedCopy first;
    TStagedCopy second;
    ASSERT_EQ(makeStagingCopy(scenario.string(), temp(), first), kStaged);
    ASSERT_EQ(makeStagingCopy(scenario.string(), temp(), second), kStaged);
    EXPECT_NE(first.datedFolder, second.datedFolder);
    EXPECT_TRUE(fs::exists(fs::path(first.copyFolder) / "stage.xml"));
    EXPECT_TRUE(fs::exists(fs::path(second.copyFolder) / "stage.xml"));
}

TEST_F(WorkshopStaging, HostileFoldersAndNamesStageNothing)
{
    // This folder is never created, yet the expected error is the length one and not
    // kStagingCopyFailed, so length is checked before the disk.
    const std::string longPath = (root / std::string(520, 'a')).string();
    // A chain of folders whose copy would grow past the longest path handled.
    fs::path deep = root / "home" / "deep";
    fs::create_directories(deep);
    {
        fs::path at = deep;
        // Eight names of 60 letters with their separators add 488 characters below deep. Its own
        // path is short, so the checks on the given path pass and the copying has to fail.
        for (int n = 0; n < 8; ++n)
            at /= std::string(60, 'd');
        fs::create_directories(at);
        write(at / "f", "x");
    }
    fs::create_directory_symlink(root / "outside" / "folder", root / "home" / "linked_stage");
    struct Case {
        const char* what;
        std::string folder;
        std::string tempFolder;
        int error;
    };
    // The first rows fail on the name or length, the middle ones while copying, the last two on
    // the temp folder. The NUL row needs a std::string, since as a C string it would end at "home"
    // and look like an ordinary path.
    const Case cases[] = {
        {"empty path", "", temp(), kStagingBadName},
        {"ends in ..", (root / "home" / "..").string(), temp(), kStagingBadName},
        {"ends in .", (root / "home" / ".").string(), temp(), kStagingBadName},
        {"only a dot name", (root / "home" / "...").string(), temp(), kStagingBadName},
        {"a NUL inside", (root / "home").string() + std::string(1, '\0') + "x", temp(), kStagingBadName},
        {"longer than 511", longPath, temp(), kStagingPathTooLong},
        {"missing scenario", (root / "home" / "nothere").string(), temp(), kStagingCopyFailed},
        {"scenario is a link", (root / "home" / "linked_stage").string(), temp(), kStagingCopyFailed},
        {"copy too deep", deep.string(), temp(), kStagingCopyFailed},
        {"temp without separator", scenario.string(), (root / "temp").string(), kStagingNoTempFolder},
        {"temp missing", scenario.string(), (root / "gone").string() + "/", kStagingNoTempFolder},
    };
    for (const Case& c : cases) {
        // A new object per row, so an empty datedFolder is the outcome of this call.
        TStagedCopy staged;
        EXPECT_EQ(makeStagingCopy(c.folder, c.tempFolder, staged), c.error) << c.what;
        EXPECT_TRUE(staged.datedFolder.empty()) << c.what;
        // A failed copy leaves no folder behind.
        EXPECT_TRUE(stagingFolders().empty()) << c.what;
    }
    EXPECT_EQ(read(root / "outside" / "folder" / "inner.txt"), "inner");
}

// Both slash kinds separate, and a separator at the end is ignored. "my.stage.v2" loses ".v2" and
// gives "my.stage", while ".hidden" has nothing before its last dot and gives an empty name.
TEST_F(WorkshopStaging, TheFolderNameIsTheLastComponentCutAtItsLastDot)
{
    struct Case {
        const char* folder;
        const char* name;
    };
    for (const Case& c : {Case{"/home/u/stage", "stage"}, Case{"/home/u/my.stage.v2", "my.stage"},
                          Case{"C:\\games\\stage.x", "stage"}, Case{"stage", "stage"}, Case{"/home/u/stage/", "stage"},
                          Case{"/home/u/..", ""}, Case{"/home/u/.hidden", ""}, Case{"/", ""}}) {
        EXPECT_EQ(stagingFolderName(c.folder), c.name) << c.folder;
    }
}

TEST_F(WorkshopStaging, DeletingNeverFollowsALink)
{
    fs::create_directories(root / "temp" / "job" / "sub");
    fs::create_directory_symlink(root / "outside" / "folder", root / "temp" / "job" / "sub" / "link");
    fs::create_symlink(root / "outside" / "secret.txt", root / "temp" / "job" / "file");
    // The links themselves are removed along with the folder; what they point to stays.
    EXPECT_TRUE(deleteFolderTree((root / "temp" / "job").string()));
    EXPECT_FALSE(fs::exists(root / "temp" / "job"));
    EXPECT_EQ(read(root / "outside" / "secret.txt"), "secret");
    EXPECT_EQ(read(root / "outside" / "folder" / "inner.txt"), "inner");
    // A link given as the folder is not deleted through.
    fs::create_directory_symlink(root / "outside" / "folder", root / "temp" / "pointer");
    // Here the link is the argument itself: the call reports failure and the target keeps its
    // content.
    EXPECT_FALSE(deleteFolderTree((root / "temp" / "pointer").string()));
    EXPECT_TRUE(fs::exists(root / "outside" / "folder" / "inner.txt"));
    EXPECT_FALSE(deleteFolderTree((root / "temp" / "missing").string()));
}

TEST_F(WorkshopStaging, TheRecordIsReadByTypeAndWrittenCompact)
{
    struct Case {
        const char* what;
        const char* text;
        bool parsed;
        TWorkInfo info;
    };
    // The flag tells whether the text is JSON, not whether the record is usable. One member of the
    // wrong type clears the whole record, so "id as text" loses its valid authorID 4, whereas
    // absent members just stay 0. The id 4294967297 is 2^32 + 1 and would pass as 1 if cut to 32
    // bits.
    const Case cases[] = {
        {"written form", R"({"WorkInfo":{"publishedfileid":12,"fileType":3,"authorID":-7}})", true, {12, 3, -7}},
        {"members absent", R"({"WorkInfo":{"authorID":4}})", true, {0, 0, 4}},
        {"id as text", R"({"WorkInfo":{"publishedfileid":"12","fileType":0,"authorID":4}})", true, {}},
        {"id as fraction", R"({"WorkInfo":{"publishedfileid":1.5,"authorID":4}})", true, {}},
        {"id past 32 bits", R"({"WorkInfo":{"publishedfileid":4294967297,"authorID":4}})", true, {}},
        {"record not an object", R"({"WorkInfo":[1,2,3]})", true, {}},
        {"root an array", R"([{"WorkInfo":{"publishedfileid":1}}])", true, {}},
        {"not JSON", R"({"WorkInfo":)", false, {}},
        {"empty", "", false, {}},
        {"deeply nested", nullptr, false, {}},
    };
    for (const Case& c : cases) {
        // The null text stands for 3000 opening brackets, which must be turned down without
        // exhausting the stack.
        const std::string text = c.text ? c.text : std::string(3000, '[');
        // Starting from nines shows that the zeros are written by the parser, also when it fails.
        TWorkInfo info{9, 9, 9};
        EXPECT_EQ(parseWorkInfo(text, info), c.parsed) << c.what;
        EXPECT_EQ(info.publishedfileid, c.info.publishedfileid) << c.what;
        EXPECT_EQ(info.fileType, c.info.fileType) << c.what;
        EXPECT_EQ(info.authorID, c.info.authorID) << c.what;
    }

    EXPECT_TRUE(writeWorkInfo(scenario.string(), TWorkInfo{123, 0, -5}));
    // The bytes are compared exactly, so member order and the absence of spaces are part of the
    // format.
    EXPECT_EQ(read(scenario / "config.json"), R"({"WorkInfo":{"publishedfileid":123,"fileType":0,"authorID":-5}})");
    TWorkInfo back;
    EXPECT_TRUE(readWorkInfo(scenario.string(), back));
    EXPECT_EQ(back.publishedfileid, 123);
    EXPECT_EQ(back.authorID, -5);
    // No temporary file is left beside it.
    EXPECT_EQ(tree(scenario), std::vector<std::string>{"config.json"});

    // A link in the record's place is not read.
    fs::remove(scenario / "config.json");
    write(root / "outside" / "config.json", R"({"WorkInfo":{"publishedfileid":77,"fileType":0,"authorID":1}})");
    fs::create_symlink(root / "outside" / "config.json", scenario / "config.json");
    // The linked file holds a valid record with id 77, so the refusal is due to the link and not
    // the content. back still held 123 from the earlier read, and the failed read must reset it to
    // 0.
    EXPECT_FALSE(readWorkInfo(scenario.string(), back));
    EXPECT_EQ(back.publishedfileid, 0);
}
