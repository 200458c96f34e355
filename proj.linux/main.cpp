// Entry point of Varkelm Chronicle on Linux: checks the data and writable folders, creates the process-wide
// objects and runs the application, whose launch opens the window and starts the sections.
//
// "varkelm --check-data [FOLDER]" reads the shipped data of FOLDER (the install's by default) as the start-up
// reads it, without a window, and ends: status 0 when it is sound, 1 with the message naming the first broken
// file on standard error. A packager checks an install with it, and the tests check that every broken file
// the start-up reads stops it.
#include <cstdio>
#include <cstring>
#include <string>

#include "common/MissingPictureFallbacks.h"
#include "launch/ProcessWideObjects.h"
#include "gui/framework/StyleTables.h"
#include "gui/setsystemui/GameInfo.h"
#include "launch/AppDelegate.h"
#include "launch/ShippedFiles.h"
#include "launch/StartupTables.h"
#include "platform/CCCommon.h"
#include "platform/Platform.h"
#include "2d/CCFontFreeType.h"
#include "platform/CCFileUtils.h"
#include "BuildPaths.h"

namespace {

const char* const kTitle = "Varkelm Chronicle";
const char* const kCheckFlag = "--check-data";

// Files without which nothing can start; each is named in the message when it is missing.
const char* const kRequiredFiles[] = {"config/gameInfo.json", "res/elements/000000.png", "res/font/font0.ttf"};
// The game's fonts: the first is required, the second serves one language. Where a font does not load, the
// labels would fall back to the system's font without a word.
const char* const kFonts[] = {"res/font/font0.ttf", "res/font/font3.ttf"};

// Returns an empty text when the install is usable, else what is wrong, naming the file or folder.
std::string checkInstall(const std::string& dataFolder)
{
    auto* files = cocos2d::FileUtils::getInstance();
    for (const char* name : kRequiredFiles) {
        if (!files->isFileExist(name)) {
            return std::string("A game data file is missing: \"") + name + "\" (looked in " + dataFolder + ").";
        }
    }
    if (std::string damaged = standByPictureProblem(); !damaged.empty()) {
        return damaged;
    }
    for (const char* font : kFonts) {
        if (files->isFileExist(font) &&
            cocos2d::FontFreeType::create(font, 12.0f, cocos2d::GlyphCollection::DYNAMIC, nullptr) == nullptr) {
            return std::string("A game data file is damaged: \"") + font + "\" is not a font the game can read.";
        }
    }
    // The tables and screens that would still read when cut or damaged, held to their form.
    if (std::string damaged = shippedFileProblem(); !damaged.empty()) {
        return damaged;
    }
    files->getWritablePath();
    if (!files->isWritablePathAvailable()) {
        return "The folder for saves and settings cannot be used: " + files->getWritablePathError();
    }
    return std::string();
}

// The shipped tables the start-up reads before the title, read in its order. A broken one stops the program
// through the fatal stop, whose message goes to standard error here, there being no window for its box.
int checkStartupData()
{
    platform::setMessageBoxHandler([](const char* text, const char*) { std::fprintf(stderr, "%s\n", text); });
    std::string title = kTitle;
    readGameInfo(title);
    createProcessWideObjects();
    loadStyleTables();
    loadStartupTables();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The debugger output is a developer's: kept in the run's log file, on the terminal only when asked for.
    platform::setDebugOutputToStandardError(platform::debugOutputAskedFor(argc, argv));
    const bool checkOnly = argc >= 2 && std::strcmp(argv[1], kCheckFlag) == 0;
    std::string dataFolder = VARKELM_DATA_DIR;
    if (checkOnly && argc >= 3 && argv[2][0] != '-') {
        dataFolder = argv[2];
        // The search paths are resolved against the root when set: set again, they lie in that folder.
        auto* files = cocos2d::FileUtils::getInstance();
        files->setDefaultResourceRootPath(dataFolder);
        files->setSearchPaths({"", "res"});
    }
    const std::string problem = checkInstall(dataFolder);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        if (!checkOnly)
            cocos2d::MessageBox(problem.c_str(), kTitle);
        return 1;
    }
    if (checkOnly)
        return checkStartupData();
    platform::openDebugLogFile(cocos2d::FileUtils::getInstance()->getWritablePath() + "logs");
    createProcessWideObjects();
    installMissingPictureFallbacks();
    AppDelegate app;
    return app.run();
}
