#include "gui/setsystemui/GameInfo.h"

#include "common/FileIO.h"
#include "common/LanguageManager.h"
#include "gui/setsystemui/DisplayModes.h"
#include "gui/setsystemui/JsonText.h"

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

} // namespace

bool parseGameInfo(std::string_view json, const char* languageCode, std::string& title, DisplayMode& mode)
{
    rapidjson::Document doc;
    if (!parseJsonText(doc, json, kMaxGameInfoBytes, "gameInfo readConfig parse json error!"))
        return false;
    if (!doc.IsObject())
        return true;
    auto root = std::as_const(doc).FindMember("GameInfo");
    if (root == std::as_const(doc).MemberEnd() || !root->value.IsObject())
        return true;
    const rapidjson::Value& values = root->value;
    const std::string titleKey = std::string("gameTitle_") + (languageCode ? languageCode : "");
    auto found = values.FindMember(titleKey.c_str());
    if (found != values.MemberEnd() && found->value.IsString())
        title = found->value.GetString();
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
    if (!resourceFileExists(kGameInfoPath))
        return;
    parseGameInfo(readResourceText(kGameInfoPath), languageCode(), title, gameInfoDisplayMode());
}
