/*
 * Converts the settings record, the loose values beside it and the portrait map to and from one
 * JSON text. A single member table drives both directions: the reader looks each key up and
 * overlays its field, the writer emits the keys in table order. Both walks call setPictureFolders
 * partway, so even formatting acts outside its result. saveSettingsFile formats the global record
 * and replaces the file with the text.
 */
#include "gui/setsystemui/SetInfoJson.h"

#include "platform/FileIO.h"
#include "common/TextConvert.h"
#include "gui/setsystemui/JsonText.h"
#include "platform/CPlatformSdk.h"
#include "system/SetInfo.h"

#include "base/CCConsole.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstring>
#include <utility>

namespace {

// The kind decides which member pointer of TMember may be followed. kBits needs none, as it goes
// straight to difficulty_items beside the record.
enum class Kind { kBits, kInt, kUnsigned, kText, kBeside };

// One member of the "setInfo" object and the field it holds; reader and writer walk the same table.
struct TMember {
    const char* key;
    Kind kind;
    int SetInfo::*intField = nullptr;
    unsigned SetInfo::*unsignedField = nullptr;
    std::string SetInfo::*textField = nullptr;
    // The byte limit handed to cutTextToBytes when a text is read; the other kinds leave it 0.
    std::size_t length = 0;
    int SetInfoBeside::*besideField = nullptr;
};

// The braces in these helpers fill TMember by position, so reordering its fields means changing
// them too. Pointers that are left out stay null.
constexpr TMember signedMember(const char* key, int SetInfo::*field)
{
    return {key, Kind::kInt, field};
}
constexpr TMember unsignedMember(const char* key, unsigned SetInfo::*field)
{
    return {key, Kind::kUnsigned, nullptr, field};
}
constexpr TMember textMember(const char* key, std::string SetInfo::*field, std::size_t length)
{
    return {key, Kind::kText, nullptr, nullptr, field, length};
}
constexpr TMember besideMember(const char* key, int SetInfoBeside::*field)
{
    return {key, Kind::kBeside, nullptr, nullptr, nullptr, 0, field};
}

// The file's order, which is neither the record's nor alphabetical; it is part of the format.
const TMember kMembers[] = {
    {"difficulty_items", Kind::kBits},
    signedMember("hurt", &SetInfo::hurt),
    signedMember("life", &SetInfo::life),
    signedMember("exprank", &SetInfo::exprank),
    signedMember("gernalGrow", &SetInfo::gernalGrow),
    signedMember("developmentSpeed", &SetInfo::developmentSpeed),
    signedMember("story", &SetInfo::story),
    signedMember("expandSpeed", &SetInfo::expandSpeed),
    signedMember("soldierRecovery", &SetInfo::soldierRecovery),
    signedMember("moneyProduce", &SetInfo::moneyProduce),
    signedMember("foodProduce", &SetInfo::foodProduce),
    signedMember("receivedFeat", &SetInfo::receivedFeat),
    signedMember("resolutionwidth", &SetInfo::resolutionwidth),
    signedMember("resolutionheight", &SetInfo::resolutionheight),
    signedMember("iswindowed", &SetInfo::iswindowed),
    signedMember("infoSpeed", &SetInfo::infoSpeed),
    signedMember("pictureLevel", &SetInfo::pictureLevel),
    signedMember("functionMode", &SetInfo::functionMode),
    signedMember("reelSpeed", &SetInfo::reelSpeed),
    signedMember("tacticsEffect", &SetInfo::tacticsEffect),
    signedMember("gameTeach", &SetInfo::gameTeach),
    signedMember("bgMusicVolume", &SetInfo::bgMusicVolume),
    signedMember("effectVolume", &SetInfo::effectVolume),
    signedMember("speechVolume", &SetInfo::speechVolume),
    signedMember("speechMode", &SetInfo::speechMode),
    unsignedMember("recordLog", &SetInfo::recordLog),
    besideMember("nd0", &SetInfoBeside::nd0),
    besideMember("nd1", &SetInfoBeside::nd1),
    besideMember("nd2", &SetInfoBeside::nd2),
    besideMember("nd3", &SetInfoBeside::nd3),
    textMember("userid", &SetInfo::userid, SetInfo::kIdLength),
    textMember("guid", &SetInfo::guid, SetInfo::kIdLength),
    unsignedMember("isAutoShowHelp", &SetInfo::isAutoShowHelp),
    unsignedMember("isCanModify", &SetInfo::isCanModify),
    signedMember("isLangId", &SetInfo::isLangId),
    unsignedMember("isFirst4Event", &SetInfo::isFirst4Event),
    unsignedMember("isShowCityAnimation", &SetInfo::isShowCityAnimation),
    signedMember("SZMS", &SetInfo::SZMS),
    signedMember("DLCportrait", &SetInfo::DLCportrait),
    signedMember("DLCBigMap", &SetInfo::DLCBigMap),
    signedMember("DLCMainCity", &SetInfo::DLCMainCity),
    textMember("isIP", &SetInfo::isIP, SetInfo::kAddressLength),
    textMember("isPort", &SetInfo::isPort, SetInfo::kAddressLength),
    textMember("noticeServer", &SetInfo::noticeServer, SetInfo::kAddressLength),
    textMember("timeServer", &SetInfo::timeServer, SetInfo::kAddressLength),
    signedMember("guideLevel", &SetInfo::guideLevel),
    unsignedMember("isWYW", &SetInfo::isWYW),
};

// The picture-folder names are set again in the middle of every read and write, right after this member.
bool setsPictureFolders(const TMember& member)
{
    // Matched by key, so renaming "functionMode" in the table would silently end the calls in both
    // walks. When reading, pictureLevel and functionMode are already loaded at this point, while
    // reelSpeed and the members after it are not.
    return std::strcmp(member.key, "functionMode") == 0;
}

// "1" sets a bit, "0" clears it; the last character is bit 0. Beyond 256 characters only the first 256
// count. Any other character keeps the whole set as it was.
bool readBits(const rapidjson::Value& value, std::bitset<256>& bits)
{
    if (!value.IsString())
        return false;
    const char* text = value.GetString();
    const std::size_t length = value.GetStringLength();
    // The whole text is checked before bits is touched, including characters past the 256th, which
    // are never used.
    for (std::size_t k = 0; k < length; ++k)
        if (text[k] != '0' && text[k] != '1')
            return false;
    const std::size_t used = length < bits.size() ? length : bits.size();
    std::bitset<256> read;
    // For "0110" used is 4, so k = 1 sets bit 2 and k = 2 sets bit 1, giving 6. A shorter text
    // fills the low bits and leaves the upper ones clear.
    for (std::size_t k = 0; k < used; ++k)
        if (text[k] == '1')
            read.set(used - 1 - k);
    bits = read;
    return true;
}

// The signed integer a member holds, in the record or beside it; null for the other kinds.
template <typename Info, typename Beside>
auto intTarget(const TMember& member, Info& info, Beside& beside) -> decltype(&(info.*member.intField))
{
    // The kind must be tested before the pointer is followed, because following a null member
    // pointer is undefined. As a template this gives the reader an int* and the writer a const
    // int* from the same code.
    if (member.kind == Kind::kInt)
        return &(info.*member.intField);
    if (member.kind == Kind::kBeside)
        return &(beside.*member.besideField);
    return nullptr;
}

void readMember(const TMember& member, const rapidjson::Value& value, SetInfo& info, SetInfoBeside& beside)
{
    if (int* target = intTarget(member, info, beside)) {
        // IsInt refuses 1.5 and 3000000000 as well as texts, so a number that does not fit leaves
        // the field alone instead of being cut down.
        if (value.IsInt())
            *target = value.GetInt();
        return;
    }
    switch (member.kind) {
    case Kind::kBits:
        readBits(value, beside.difficulty_items);
        break;
    case Kind::kUnsigned:
        // A negative number fails IsUint, so -1 cannot turn into 4294967295.
        if (value.IsUint())
            info.*member.unsignedField = value.GetUint();
        break;
    case Kind::kText:
        // Texts end at their first NUL, so a stored text never carries one.
        if (value.IsString())
            info.*member.textField = cutTextToBytes(value.GetString(), static_cast<int>(member.length));
        break;
    default:
        break;
    }
}

// Merges into the map without clearing it: a choice the text does not mention stays, and a key
// that appears twice ends with its last value.
void readPortraitMap(const rapidjson::Value& root, std::map<int, int>& map)
{
    auto list = root.FindMember("dlcPortraitIndexMap");
    if (list == root.MemberEnd() || !list->value.IsArray())
        return;
    for (const rapidjson::Value& entry : list->value.GetArray()) {
        // A malformed entry is skipped by itself; the ones after it are still read.
        if (!entry.IsObject())
            continue;
        auto key = entry.FindMember("key");
        auto value = entry.FindMember("value");
        if (key == entry.MemberEnd() || value == entry.MemberEnd() || !key->value.IsInt() || !value->value.IsInt())
            continue;
        map[key->value.GetInt()] = value->value.GetInt();
    }
}

using TWriter = rapidjson::Writer<rapidjson::StringBuffer>;

void writeMember(const TMember& member, const SetInfo& info, const SetInfoBeside& beside, TWriter& writer)
{
    // The key must be followed by exactly one value, so a new kind needs a branch that writes one
    // or the text stops being valid JSON.
    writer.Key(member.key);
    if (const int* value = intTarget(member, info, beside)) {
        writer.Int(*value);
        return;
    }
    switch (member.kind) {
    case Kind::kBits: {
        // to_string gives 256 characters with the highest bit first, the order readBits expects,
        // so the set comes back unchanged.
        const std::string bits = beside.difficulty_items.to_string(); // bit 255 first
        writer.String(bits.c_str(), static_cast<rapidjson::SizeType>(bits.size()));
        break;
    }
    case Kind::kUnsigned:
        writer.Uint(info.*member.unsignedField);
        break;
    case Kind::kText: {
        const std::string& text = info.*member.textField;
        // Measures up to the first NUL, the same end the reader uses.
        writer.String(text.c_str(), static_cast<rapidjson::SizeType>(std::strlen(text.c_str())));
        break;
    }
    default:
        break;
    }
}

} // namespace

bool parseSetInfo(std::string_view json, SetInfo& info, SetInfoBeside& beside, const std::string& source)
{
    // The text is parsed completely into doc before a field is written, so an error near its end
    // cannot leave the record half updated.
    rapidjson::Document doc;
    if (!parseJsonText(doc, json, kMaxSetInfoBytes, ("the settings file \"" + source + "\"").c_str()))
        return false;
    if (!doc.IsObject())
        return true;
    // Read through const iterators: C++20 finds the mutable ones' comparison ambiguous.
    auto values = std::as_const(doc).FindMember("setInfo");
    if (values != std::as_const(doc).MemberEnd() && values->value.IsObject()) {
        for (const TMember& member : kMembers) {
            auto found = values->value.FindMember(member.key);
            if (found != values->value.MemberEnd())
                readMember(member, found->value, info, beside);
            // Outside the test for the key, so the folders are set even when the text has no
            // functionMode; without a "setInfo" object this is not reached.
            if (setsPictureFolders(member))
                CPlatformSdk::getInstance()->setPictureFolders();
        }
    }
    // The portrait list stands next to "setInfo" at the top level, so it is read even when that
    // object is missing.
    readPortraitMap(doc, info.dlcPortraitIndexMap);
    return true;
}

std::string formatSetInfo(const SetInfo& info, const SetInfoBeside& beside)
{
    rapidjson::StringBuffer buffer;
    TWriter writer(buffer);
    writer.StartObject();
    writer.Key("dlcPortraitIndexMap");
    writer.StartArray();
    // The map runs in ascending key order, so choices 7 to 2 and 3 to 9 are written with key 3
    // first, whatever order they were made in.
    for (const auto& [key, value] : info.dlcPortraitIndexMap) {
        writer.StartObject();
        writer.Key("key");
        writer.Int(key);
        writer.Key("value");
        writer.Int(value);
        writer.EndObject();
    }
    writer.EndArray();
    writer.Key("setInfo");
    writer.StartObject();
    // Each table member is written, even one still at its default, so a saved file names every key
    // in the table.
    for (const TMember& member : kMembers) {
        writeMember(member, info, beside, writer);
        if (setsPictureFolders(member))
            CPlatformSdk::getInstance()->setPictureFolders();
    }
    writer.EndObject();
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

void saveSettingsFile(const char* caller)
{
    const std::string text = formatSetInfo(theSetInfo(), theSetInfoBeside());
    // Folder and name are joined without a separator, so the writable path has to end with one.
    const std::string path = CPlatformSdk::getInstance()->getWritablePath() + kSetInfoFileName;
    // Failure is logged but not returned, so a calling screen cannot tell that its change lives in
    // memory alone.
    if (!replaceFileContents(path, text.data(), text.size()))
        cocos2d::logWarning("%s: %s cannot be written; the previous file stays", caller, path.c_str());
}
