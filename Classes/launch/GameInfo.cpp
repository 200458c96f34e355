/*
 * Works out the window title, size and mode the game starts with. parseGameInfo lays the values of
 * a JSON text over the built-in ones in TGameInfo, and getStartDisplayMode then lets a usable
 * stored setting take precedence over them.
 */
#include "launch/GameInfo.h"

#include "common/FileIO.h"
#include "common/LanguageManager.h"
#include "system/SetInfo.h"

#include "base/CCConsole.h"

#include <rapidjson/document.h>

#include <utility>

namespace {

constexpr std::size_t kMaxGameInfoBytes = 64 * 1024;
constexpr int kMinSide = 320;
constexpr int kMaxSide = 16384;

// Both sides must lie in 320..16384, ends included.
bool saneSize(int width, int height)
{
    return width >= kMinSide && width <= kMaxSide && height >= kMinSide && height <= kMaxSide;
}

} // namespace

// False means the text is too large, malformed or not an object. A missing GameInfo section still
// returns true; in either case info keeps its values.
bool parseGameInfo(std::string_view json, const char* languageCode, TGameInfo& info)
{
    rapidjson::Document doc;
    if (json.size() <= kMaxGameInfoBytes)
        doc.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    // Size is tested again first, since an oversized text was never parsed.
    if (json.size() > kMaxGameInfoBytes || doc.HasParseError() || !doc.IsObject()) {
        cocos2d::log("gameInfo readConfig parse json error!");
        return false;
    }
    auto root = std::as_const(doc).FindMember("GameInfo");
    if (root == std::as_const(doc).MemberEnd() || !root->value.IsObject())
        return true;
    const rapidjson::Value& values = root->value;
    const std::string titleKey = std::string("gameTitle_") + (languageCode ? languageCode : "");
    auto title = values.FindMember(titleKey.c_str());
    if (title != values.MemberEnd() && title->value.IsString())
        info.title = title->value.GetString();
    // Starting from the present values lets a file give one side only. The pair is judged
    // together: 1920 by 200 changes neither side.
    int width = info.width;
    int height = info.height;
    if (auto w = values.FindMember("resolutionWidth"); w != values.MemberEnd() && w->value.IsInt())
        width = w->value.GetInt();
    if (auto h = values.FindMember("resolutionHeight"); h != values.MemberEnd() && h->value.IsInt())
        height = h->value.GetInt();
    // A size no window can take keeps the built-in one.
    if (saneSize(width, height)) {
        info.width = width;
        info.height = height;
    }
    if (auto w = values.FindMember("window"); w != values.MemberEnd() && w->value.IsInt())
        info.windowFlag = w->value.GetInt() == 0 ? 0 : 1;
    return true;
}

TGameInfo readGameInfo()
{
    TGameInfo info;
    // The result can be ignored because a failed parse leaves the defaults in info.
    parseGameInfo(readResourceText(kGameInfoPath), languageCode(), info);
    return info;
}

void getStartDisplayMode(const TGameInfo& info, int& width, int& height, int& windowFlag)
{
    SetInfo& settings = theSetInfo();
    if (saneSize(settings.resolutionWidth, settings.resolutionHeight)) {
        width = settings.resolutionWidth;
        height = settings.resolutionHeight;
        windowFlag = settings.windowFlag == 0 ? 0 : 1;
    } else {
        width = info.width;
        height = info.height;
        windowFlag = info.windowFlag;
    }
    // Writing the outcome back keeps the settings equal to the returned mode, whichever branch
    // chose it.
    settings.resolutionWidth = width;
    settings.resolutionHeight = height;
    settings.windowFlag = windowFlag;
}
