/*
 * Reads the window title and the fallback display mode from the game info file, laying them over
 * values that are already set. readGameInfo loads the text and hands it to parseGameInfo, which
 * replaces the title and mode member by member. The mode lands in the shared gameInfoDisplayMode,
 * so reading has to come before resolveStartupDisplayMode for the file's mode to count.
 */
#include "gui/setsystemui/GameInfo.h"

#include "common/DebugLog.h"
#include "platform/FileIO.h"
#include "common/LanguageManager.h"
#include "gui/setsystemui/DisplayModes.h"
#include "gui/setsystemui/JsonText.h"

#include <rapidjson/error/en.h>

#include <string>
#include <utility>

namespace {

constexpr std::size_t kMaxGameInfoBytes = 64 * 1024;
constexpr int kMinSide = 320;
constexpr int kMaxSide = 16384;

bool saneSize(int width, int height)
{
    return width >= kMinSide && width <= kMaxSide && height >= kMinSide && height <= kMaxSide;
}

void readInt(const rapidjson::Value& values, const char* name, int& value)
{
    auto member = values.FindMember(name);
    if (member != values.MemberEnd() && member->value.IsInt())
        value = member->value.GetInt();
}

// What is wrong with a text that does not parse, for the log and the start's stop.
std::string gameInfoProblem(std::string_view json, const rapidjson::Document& doc)
{
    // The size tests come first because an oversized text is never parsed, so doc has no error to
    // report for it.
    if (json.empty())
        return "the file is empty or cannot be read";
    if (json.size() > kMaxGameInfoBytes)
        return std::to_string(json.size()) + " bytes is too large";
    return std::string("not JSON: ") + rapidjson::GetParseError_En(doc.GetParseError()) + " at byte " +
           std::to_string(doc.GetErrorOffset());
}

} // namespace

bool parseGameInfo(std::string_view json, const char* languageCode, std::string& title, DisplayMode& mode,
                   std::string* problem)
{
    rapidjson::Document doc;
    if (json.size() <= kMaxGameInfoBytes)
        doc.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    if (json.size() > kMaxGameInfoBytes || doc.HasParseError()) {
        const std::string why = gameInfoProblem(json, doc);
        cocos2d::log("%s: %s", kGameInfoPath, why.c_str());
        if (problem)
            *problem = why;
        return false;
    }
    // Valid JSON without a "GameInfo" object counts as success: the defaults stay and the start
    // goes on. FindMember needs an object, hence the test before it.
    if (!doc.IsObject())
        return true;
    auto root = std::as_const(doc).FindMember("GameInfo");
    if (root == std::as_const(doc).MemberEnd() || !root->value.IsObject())
        return true;
    const rapidjson::Value& values = root->value;
    // The code "en" looks for "gameTitle_en"; a null code looks for the bare "gameTitle_".
    const std::string titleKey = std::string("gameTitle_") + (languageCode ? languageCode : "");
    auto found = values.FindMember(titleKey.c_str());
    if (found != values.MemberEnd() && found->value.IsString())
        title = found->value.GetString();
    // Copies let the two sides be accepted or refused as a pair. Over 1280 x 720, a file with just
    // resolutionWidth 1920 gives 1920 x 720, while 1920 x 100 changes neither side.
    int width = mode.width;
    int height = mode.height;
    readInt(values, "resolutionWidth", width);
    readInt(values, "resolutionHeight", height);
    // A size no window can take keeps the one before.
    if (saneSize(width, height)) {
        mode.width = width;
        mode.height = height;
    }
    readInt(values, "window", mode.windowed);
    return true;
}

void readGameInfo(std::string& title)
{
    // Without the file the built-in title and mode serve; a broken one stops the start, naming the fault, rather
    // than opening a window nobody asked for.
    if (!resourceFileExists(kGameInfoPath))
        return;
    const std::string text = readResourceText(kGameInfoPath);
    std::string problem;
    fatalFileError(!parseGameInfo(text, languageCode(), title, gameInfoDisplayMode(), &problem), kGameInfoPath,
                   problem);
}
