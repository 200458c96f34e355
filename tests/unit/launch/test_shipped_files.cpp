// Broken shipped files are not taken silently: each reader names the file and what is wrong with it, and a
// file the start cannot do without stops the program with that message.
#include "../common/CommonTestFiles.h"
#include "../common/FatalStopCapture.h"

#include "common/LanguageManager.h"
#include "common/MissingPictureFallbacks.h"
#include "gui/setsystemui/GameInfo.h"
#include "world/InitMapPolygon.h"
#include "platform/CCFileUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The data folder is the test's own for the life of the guard, so a shipped file can be cut or taken away.
class DataFolder {
public:
    // The old root and search paths are copied before either is replaced. Two paths are set, so a
    // name is found both directly under the root and under its res folder.
    explicit DataFolder(const std::string& root)
    {
        auto* files = cocos2d::FileUtils::getInstance();
        _oldRoot = files->getDefaultResourceRootPath();
        _oldPaths = files->getSearchPaths();
        files->setDefaultResourceRootPath(root);
        files->setSearchPaths({root + "/", root + "/res/"});
    }
    ~DataFolder()
    {
        auto* files = cocos2d::FileUtils::getInstance();
        // The root goes back before the search paths, because the file utilities resolve relative
        // search paths against it.
        files->setDefaultResourceRootPath(_oldRoot);
        files->setSearchPaths(_oldPaths);
    }

private:
    std::string _oldRoot;
    std::vector<std::string> _oldPaths;
};

// Reads from the source tree by full path, so the result does not depend on a DataFolder being in
// force.
std::string shipped(const char* name)
{
    return TempFolder::read(std::string(VARKELM_SOURCE_DIR) + "/" + name);
}

// Keeps the first half, rounded down: 9 bytes become 4.
std::string cut(const std::string& text)
{
    return text.substr(0, text.size() / 2);
}

// The start value is fixed, so each run gets the same 400 bytes. Each is taken from bits 16 to 23
// of the state; the first is 0xDC, which cannot begin a JSON text.
std::string randomBytes()
{
    std::string bytes;
    unsigned state = 12345;
    for (int i = 0; i < 400; ++i) {
        state = state * 1103515245u + 12345u;
        bytes.push_back(static_cast<char>(state >> 16));
    }
    return bytes;
}

} // namespace

TEST(ShippedFiles, ABrokenRequiredFileStopsTheStartNamingItAndTheFault)
{
    struct Case {
        const char* file;
        std::string content; // absent when null-marked by "-"
        // Held as a call because the table is filled before the test's folder is in place; the
        // loop runs it once the folder is.
        std::function<void()> read;
        const char* fault;
    };
    const std::string gameInfo = shipped("config/gameInfo.json");
    const std::string outlines = shipped("config/world/cityPosInfo.json");
    auto readGame = [] {
        std::string title;
        readGameInfo(title);
    };
    // A new object for each read, so nothing held by an earlier one can stand in for the file.
    auto readOutlines = [] {
        auto fresh = std::make_unique<InitMapPolygon>();
        fresh->readConfig();
    };
    auto readTexts = [] { delete CLanguageManager::loadForLanguage("en"); };
    const Case cases[] = {
        {"config/gameInfo.json", cut(gameInfo), readGame, "not JSON"},
        {"config/gameInfo.json", randomBytes(), readGame, "not JSON"},
        {"config/gameInfo.json", "", readGame, "empty or cannot be read"},
        {"config/world/cityPosInfo.json", cut(outlines), readOutlines, "not JSON"},
        {"config/world/cityPosInfo.json", "-", readOutlines, "missing or empty"},
        {"config/language/language_en.txt", "-", readTexts, "the file is missing"},
        {"config/language/language_en.txt", "no record here", readTexts, "holds no text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.content.substr(0, 20));
        TempFolder root("shipped-files");
        // "-" leaves the file out, while an empty content still writes one: missing and empty are
        // separate cases with their own messages.
        if (c.content != "-")
            root.write(c.file, c.content);
        // Declared after the folder it points to, so the old paths are back before that folder's
        // object is destroyed.
        DataFolder data(root.path());
        FatalStopCapture stop;
        EXPECT_THROW(c.read(), FatalStop);
        // Exactly one message: a reader that reported the same fault twice would fail here.
        EXPECT_EQ(stop.boxes, 1);
        EXPECT_NE(stop.text.find(c.file), std::string::npos) << stop.text;
        EXPECT_NE(stop.text.find(c.fault), std::string::npos) << stop.text;
    }
}

TEST(ShippedFiles, ALanguageWithoutATableReadsInEnglish)
{
    TempFolder root("shipped-language");
    root.write("config/language/language_en.txt", "7:Seven\n");
    DataFolder data(root.path());
    // The folder holds only the English table, so "xx" can get its text 7 from nowhere else.
    std::unique_ptr<CLanguageManager> texts(CLanguageManager::loadForLanguage("xx"));
    EXPECT_STREQ(texts->getText(7), "Seven");
}

TEST(ShippedFiles, TheStandByPictureMustBeWhole)
{
    TempFolder root("shipped-picture");
    const std::string whole = shipped("res/elements/000000.png");
    ASSERT_FALSE(whole.empty());
    // An empty answer means that nothing is wrong with the picture.
    EXPECT_EQ(standByPictureProblem(root.write("whole.png", whole).c_str()), "");
    // Four faults: half a picture, bytes that are no picture, a path with no file, and a folder
    // with a picture's name. For the last, a file is written inside the folder and "/inside" is
    // cut off its path again, which leaves the folder's own.
    for (const std::string& path :
         {root.write("cut.png", cut(whole)), root.write("random.png", randomBytes()), root.path("missing.png"),
          root.write("folder.png/inside", "x").substr(0, root.path("folder.png").size())}) {
        const std::string problem = standByPictureProblem(path.c_str());
        EXPECT_NE(problem.find(path), std::string::npos) << problem;
    }
}
