// Entry point of Varkelm Chronicle on Linux: checks the data and writable folders, creates the process-wide
// objects and runs the application, whose launch opens the window and starts the sections.
#include <cstdio>
#include <string>

#include "common/MissingPictureFallbacks.h"
#include "common/ProcessObjects.h"
#include "launch/AppDelegate.h"
#include "platform/CCCommon.h"
#include "platform/Platform.h"
#include "platform/CCFileUtils.h"
#include "BuildPaths.h"

namespace {

const char* const kTitle = "Varkelm Chronicle";

// Files without which nothing can start; each is named in the message when it is missing.
const char* const kRequiredFiles[] = {"config/gameInfo.json", "res/elements/000000.png", "res/font/font0.ttf"};

// Returns an empty text when the install is usable, else what is wrong, naming the file or folder.
std::string checkInstall()
{
    auto* files = cocos2d::FileUtils::getInstance();
    for (const char* name : kRequiredFiles) {
        if (!files->isFileExist(name)) {
            return std::string("A game data file is missing: \"") + name + "\" (looked in " + VARKELM_DATA_DIR + ").";
        }
    }
    if (std::string damaged = standByPictureProblem(); !damaged.empty()) {
        return damaged;
    }
    files->getWritablePath();
    if (!files->isWritablePathAvailable()) {
        return "The folder for saves and settings cannot be used: " + files->getWritablePathError();
    }
    return std::string();
}

} // namespace

int main(int argc, char** argv)
{
    // The debugger output is a developer's: kept in the run's log file, on the terminal only when asked for.
    platform::setDebugOutputToStandardError(platform::debugOutputAskedFor(argc, argv));
    const std::string problem = checkInstall();
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        cocos2d::MessageBox(problem.c_str(), kTitle);
        return 1;
    }
    platform::openDebugLogFile(cocos2d::FileUtils::getInstance()->getWritablePath() + "logs");
    createProcessWideObjects();
    installMissingPictureFallbacks();
    AppDelegate app;
    return app.run();
}
