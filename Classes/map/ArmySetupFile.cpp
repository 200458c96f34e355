/*
 * Turns a battle event's JSON text into army records and those into a map layer's reinforcements.
 * The loader checks the event name and reads the file, the next step parses into a local list, and
 * only a parsed list with at least one army replaces what the layer holds. The list reader knows
 * nothing of layers, so it can read any named array of the same form.
 */
#include "map/ArmySetupFile.h"

#include "base/CCConsole.h"
#include "platform/FileIO.h"
#include "map/CMapLayer.h"

#include <cctype>
#include <cstring>
#include <string>

namespace {

// The longest path is 7 + 50 + 5 = 62 characters.
constexpr std::size_t kMaxEventName = 50; // "config/" + name + ".json" stays within 63 characters

// IsInt holds only for whole numbers that fit 32 bits, so 12.0 and 3000000000 both read as 0.
int intMember(const rapidjson::Value& object, const char* name)
{
    auto it = object.FindMember(name);
    return it != object.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : 0;
}

bool isPlainName(const char* name)
{
    const std::size_t length = name ? std::strlen(name) : 0;
    if (length == 0 || length > kMaxEventName)
        return false;
    for (std::size_t i = 0; i < length; ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i])) && name[i] != '_')
            return false;
    return true;
}

} // namespace

void ReadArmyList(const rapidjson::Value& object, const char* name, std::vector<battleArmy>& list)
{
    if (!object.IsObject())
        return;
    auto it = object.FindMember(name);
    if (it == object.MemberEnd() || !it->value.IsArray())
        return;
    std::size_t read = 0;
    for (const rapidjson::Value& element : it->value.GetArray()) {
        // Counts elements, not armies: a skipped element uses up a place too, and the 65th ends
        // the loop.
        if (read++ == kMaxSetupArmies)
            break;
        if (!element.IsObject())
            continue;
        battleArmy army;
        army.id = intMember(element, "ID");
        army.general1 = intMember(element, "general1");
        army.general2 = intMember(element, "genneral2");
        army.armyType = intMember(element, "armyType");
        army.number = intMember(element, "number");
        army.weaponType = intMember(element, "weaponType");
        army.boatType = intMember(element, "boatType");
        list.push_back(army);
    }
}

bool ParseArmyConfig(std::string_view text, std::vector<battleArmy>& armies)
{
    if (text.empty())
        return false;
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    if (document.HasParseError() || !document.IsObject())
        return false;
    const rapidjson::Value& root = document;
    auto it = root.FindMember("AnniversaryInfo");
    if (it == root.MemberEnd() || !it->value.IsObject())
        return false;
    ReadArmyList(it->value, "battleArmyInfoB", armies);
    return true;
}

bool ReadArmyConfig(CMapLayer* layer, std::string_view text)
{
    std::vector<battleArmy> armies;
    if (!ParseArmyConfig(text, armies))
        return false;
    // An empty list or a null layer still answers true: the result says that the text was read,
    // not that the reinforcements changed.
    if (!armies.empty() && layer) {
        layer->m_reinforcements.clear();
        for (const battleArmy& army : armies)
            layer->AddReinforcement(army);
    }
    return true;
}

bool LoadArmyConfig(CMapLayer* layer, const char* eventName)
{
    // Comes before the path is built: a name with '.' or '/' is refused, so it cannot point
    // outside config/.
    if (!isPlainName(eventName)) {
        cocos2d::log("LoadArmyConfig: \"%s\" is not an army set-up name", eventName ? eventName : "");
        return false;
    }
    const std::string path = std::string("config/") + eventName + ".json";
    const bool read = ReadArmyConfig(layer, readResourceText(path.c_str()));
    if (!read)
        cocos2d::log("LoadArmyConfig: %s is missing or not an army set-up file", path.c_str());
    return read;
}
