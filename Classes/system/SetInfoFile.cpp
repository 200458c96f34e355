/*
 * Loads the player's settings from JSON text in two stages: the whole text must pass the size,
 * syntax and structure checks before the first value is written, and from then on each value is
 * judged alone. One bad number therefore costs only itself, while a broken text changes nothing.
 */
#include "system/SetInfoFile.h"

#include "common/FileIO.h"
#include "platform/CPlatformSdk.h"
#include "system/SetInfo.h"

#include "base/CCConsole.h"

#include <rapidjson/document.h>

#include <climits>
#include <utility>

namespace {

// An int member inside [low, high], or the value as it was.
void readInt(const rapidjson::Value& object, const char* name, int low, int high, int& value)
{
    auto member = object.FindMember(name);
    // IsInt is false for a number written with a fraction, so 80.0 is passed over just as a string
    // is.
    if (member == object.MemberEnd() || !member->value.IsInt())
        return;
    const int read = member->value.GetInt();
    // A value outside the range is dropped, not clamped: a volume of 101 leaves the earlier
    // volume, while 0 and 100 are both taken.
    if (read >= low && read <= high)
        value = read;
}

} // namespace

bool parseSetInfo(std::string_view json, SetInfo& info)
{
    if (json.size() > kMaxSetInfoBytes)
        return false;
    rapidjson::Document doc;
    // The iterative parser keeps its state off the call stack, so deeply nested text cannot
    // exhaust it. The length is passed because a string_view need not end in a zero.
    doc.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        cocos2d::log("CSetSystemUI::readConfig parse json error!");
        return false;
    }
    auto root = std::as_const(doc).FindMember("setInfo");
    if (root == std::as_const(doc).MemberEnd() || !root->value.IsObject())
        return false;
    const rapidjson::Value& values = root->value;
    readInt(values, "bgMusicVolume", 0, 100, info.bgMusicVolume);
    readInt(values, "effectVolume", 0, 100, info.effectVolume);
    readInt(values, "speechVolume", 0, 100, info.speechVolume);
    readInt(values, "DLCportrait", 0, 1, info.DLCportrait);
    readInt(values, "DLCBigMap", 0, 1, info.DLCBigMap);
    readInt(values, "DLCMainCity", 0, 1, info.DLCMainCity);
    readInt(values, "openingStoryPending", 0, 1, info.openingStoryPending);
    readInt(values, "guideLevel", 0, INT_MAX, info.guideLevel);
    readInt(values, "language", 0, 27, info.language);
    readInt(values, "resolutionWidth", 0, 16384, info.resolutionWidth);
    readInt(values, "resolutionHeight", 0, 16384, info.resolutionHeight);
    readInt(values, "windowFlag", 0, 1, info.windowFlag);
    return true;
}

bool readSetInfoFile()
{
    const std::string path = CPlatformSdk::getInstance()->getWritablePath() + kSetInfoFileName;
    if (!fileExists(path))
        return true;
    std::string text;
    if (readWholeFile(path, text) != 0 || text.size() > kMaxSetInfoBytes) {
        cocos2d::logWarning("settings: %s cannot be read", path.c_str());
        return false;
    }
    return parseSetInfo(text, theSetInfo());
}
