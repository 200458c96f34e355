#include "city/CitySceneTables.h"

#include "common/TextConvert.h"

#include "base/CCConsole.h"

#include <rapidjson/document.h>

#include <cstring>

namespace {

// The keys of points 0 to 10, and the plates they move; point 11 has no key and moves plate 2013.
struct PlateKey {
    const char* key;
    int tag;
};
constexpr PlateKey kPlateKeys[PlateMode::kPoints] = {{"shuyuan", 2005},  {"shaosuo", 2003},    {"jishi", 2008},
                                                     {"bingying", 2000}, {"zhisuo", 2001},     {"renshi", 2009},
                                                     {"gongfang", 2004}, {"chengmen", 2010},   {"machang", 2012},
                                                     {"jiuguan", 2007},  {"guangchang", 2006}, {nullptr, 2013}};

constexpr const char* kModeNames[kPlateModes] = {"mode0", "mode1", "mode2", "mode3"};

int intMember(const rapidjson::Value& object, const char* key)
{
    const auto it = object.FindMember(key);
    return it != object.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : 0;
}

// False (with its warning) for a walker whose talk cannot be kept.
bool readWalker(const rapidjson::Value& value, TCitySceneInfoItem& item)
{
    if (!value.IsObject())
        return false;
    item.ID = intMember(value, "ID");
    const auto talk = value.FindMember("MissionTalk");
    if (talk == value.MemberEnd() || !talk->value.IsString()) {
        cocos2d::logWarning("%s: walker %d has no MissionTalk text; left out", kWalkerTableFile, item.ID);
        return false;
    }
    if (talk->value.GetStringLength() >= TCitySceneInfoItem::kTalkSize) {
        cocos2d::logWarning("%s: walker %d: MissionTalk longer than %d bytes; left out", kWalkerTableFile, item.ID,
                            static_cast<int>(TCitySceneInfoItem::kTalkSize - 1));
        return false;
    }
    std::memcpy(item.MissionTalk, talk->value.GetString(), talk->value.GetStringLength());
    item.MissionTalk[talk->value.GetStringLength()] = '\0';
    item.CityType = intMember(value, "CityType");
    item.Loop = intMember(value, "Loop");
    item.TimeMin = intMember(value, "TimeMin");
    item.TimeMax = intMember(value, "TimeMax");
    item.GeneralID = intMember(value, "GeneralID");
    return true;
}

PlatePoint pointOf(const rapidjson::Value& mode, const char* key)
{
    if (!key)
        return {};
    const auto it = mode.FindMember(key);
    return it != mode.MemberEnd() && it->value.IsString() ? parsePlatePosition(it->value.GetString()) : PlatePoint{};
}

} // namespace

WalkerTableRead readWalkerTable(std::string_view text, std::map<int, TCitySceneInfoItem>& walkers, std::string* error)
{
    rapidjson::Document doc;
    // Iterative: a deeply nested text is refused, never a deep recursion.
    doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (doc.HasParseError()) {
        if (error)
            *error = "not JSON (at byte " + std::to_string(doc.GetErrorOffset()) + ")";
        return WalkerTableRead::NotJson;
    }
    if (!doc.IsObject())
        return WalkerTableRead::NotObject;
    walkers.clear();
    if (doc.MemberCount() == 0 || !doc.MemberBegin()->value.IsArray())
        return WalkerTableRead::Read;
    for (const rapidjson::Value& element : doc.MemberBegin()->value.GetArray()) {
        TCitySceneInfoItem item;
        if (readWalker(element, item))
            walkers.emplace(item.ID, item);
    }
    return WalkerTableRead::Read;
}

PlatePoint parsePlatePosition(const char* text)
{
    char buffer[512] = {};
    if (text)
        std::strncpy(buffer, text, sizeof buffer - 1);
    int values[2] = {0, 0};
    int found = 0;
    char* cursor = buffer;
    while (found < 2 && *cursor) {
        while (*cursor == '-')
            ++cursor;
        if (!*cursor)
            break;
        char* end = std::strchr(cursor, '-');
        if (end)
            *end = '\0';
        values[found++] = textToInt(cursor);
        if (!end)
            break;
        cursor = end + 1;
    }
    return {static_cast<float>(values[0]), static_cast<float>(values[1])};
}

void readPlatePositions(std::string_view text, PlateModes& modes)
{
    modes = PlateModes{};
    rapidjson::Document doc;
    // Iterative: a deeply nested text is refused, never a deep recursion.
    doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (doc.HasParseError() || !doc.IsObject())
        return;
    for (int m = 0; m < kPlateModes; ++m) {
        const rapidjson::Value& root = doc;
        const auto it = root.FindMember(kModeNames[m]);
        if (it == root.MemberEnd() || !it->value.IsObject())
            continue;
        modes[m].hasPositions = true;
        for (int p = 0; p < PlateMode::kPoints; ++p)
            modes[m].positions[p] = pointOf(it->value, kPlateKeys[p].key);
    }
}

int platePointTag(int point)
{
    return point >= 0 && point < PlateMode::kPoints ? kPlateKeys[point].tag : -1;
}

bool platePointHasKey(int point)
{
    return point >= 0 && point < PlateMode::kPoints && kPlateKeys[point].key != nullptr;
}
