/*
 * Loads city outlines for the map from a JSON file and hands them out by city id. readConfig reads
 * the file once and treats empty or non-JSON text as fatal, while parse skips single bad entries
 * with a log line. An outline is a flat list x0, y0, x1, y1 and so on, so it holds two floats per
 * point.
 */
#include "world/InitMapPolygon.h"

#include "base/CCConsole.h"
#include "common/DebugLog.h"
#include "platform/FileIO.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <string>

namespace {

// The points of one entry, or false when one of them is not an object with numbers x and y.
bool readPoints(const rapidjson::Value& points, std::vector<float>& out)
{
    if (!points.IsArray())
        return false;
    for (const auto& point : points.GetArray()) {
        // HasMember is asked before operator[], because RapidJSON asserts when a looked-up member
        // is absent.
        if (!point.IsObject() || !point.HasMember("x") || !point.HasMember("y") || !point["x"].IsNumber() ||
            !point["y"].IsNumber())
            return false;
        out.push_back(static_cast<float>(point["x"].GetDouble()));
        out.push_back(static_cast<float>(point["y"].GetDouble()));
    }
    return true;
}

// What parse refused in the text, for the stop's message.
std::string problemOf(const std::string& text)
{
    if (text.empty())
        return "the file is missing or empty";
    // Parsed a second time because parse() returns only true or false and keeps no error details.
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    return std::string("not JSON: ") + rapidjson::GetParseError_En(doc.GetParseError()) + " at byte " +
           std::to_string(doc.GetErrorOffset());
}

} // namespace

InitMapPolygon* InitMapPolygon::getInstance()
{
    static InitMapPolygon instance;
    return &instance;
}

void InitMapPolygon::readConfig()
{
    if (m_read)
        return;
    // Set before the read, so later calls return at once.
    m_read = true;
    const std::string text = readResourceText(kPath);
    // The map's outlines are shipped data: a cut or broken file stops the start, naming it.
    if (text.empty() || !parse(text))
        fatalFileError(true, kPath, problemOf(text));
}

bool InitMapPolygon::parse(std::string_view json)
{
    const std::string text(json);
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError()) {
        for (auto& polygon : m_polygons)
            polygon.clear();
        cocos2d::log("%s: not JSON: %s at byte %zu", kPath, rapidjson::GetParseError_En(doc.GetParseError()),
                     doc.GetErrorOffset());
        return false;
    }
    // JSON without a cityInfo array counts as success and leaves the stored outlines as they were,
    // unlike the parse error above, which clears them.
    if (!doc.IsObject() || !doc.HasMember("cityInfo") || !doc["cityInfo"].IsArray())
        return true;
    int index = 0;
    for (const auto& entry : doc["cityInfo"].GetArray()) {
        // Counted before the checks, so the logged number is the entry's position in the array,
        // starting at 1 and including skipped entries.
        ++index;
        const bool hasId = entry.IsObject() && entry.HasMember("cityId") && entry["cityId"].IsInt();
        const int id = hasId ? entry["cityId"].GetInt() : 0;
        // Collected locally because readPoints can fail after appending some points; a stored
        // outline is replaced only by a complete one.
        std::vector<float> points;
        // An entry without a usable id has id 0 and fails the first test, so HasMember is reached
        // only for entries that are objects.
        if (id < 1 || id > kMaxCityId || !entry.HasMember("posInfo") || !readPoints(entry["posInfo"], points)) {
            cocos2d::log("%s: entry %d names no city 1..%d or has malformed points; skipped", kPath, index, kMaxCityId);
            continue;
        }
        m_polygons[id] = std::move(points);
    }
    return true;
}

const std::vector<float>& InitMapPolygon::getPolygon(int cityId) const
{
    // Static, so the reference returned for an id out of range stays valid after the call.
    static const std::vector<float> none;
    // Id 0 passes the check but parse never fills that list, so it also reads as empty.
    return cityId >= 0 && cityId <= kMaxCityId ? m_polygons[cityId] : none;
}
