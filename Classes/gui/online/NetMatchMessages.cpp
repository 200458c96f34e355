/*
 * Builds the parameter text sent to the match server and turns the server's JSON into checked
 * plain structs. A body passes parseMatchMessage first; the readers then fetch its members through
 * intMember and movesMember. Each reader fills a local struct and copies it out only when every
 * check has passed, so the caller's struct is unchanged on failure. The remaining functions keep
 * no state and cover the timer, the corps rows, the profile name and the command codes.
 */
#include "gui/online/NetMatchMessages.h"

#include "base/CCConsole.h"

#include <cstdio>

namespace {

// The object test must come first, since RapidJSON asserts on a member lookup in anything else.
// IsInt() accepts only numbers written as integers that fit a signed 32-bit int: 3.0 and
// 3000000000 are both refused.
bool intMember(const rapidjson::Value& object, const char* name, int& out)
{
    if (!object.IsObject() || !object.HasMember(name) || !object[name].IsInt())
        return false;
    out = object[name].GetInt();
    return true;
}

// Expects an object, which readDuelMoves has tested before. Entries beyond the fifth are ignored,
// and a bad entry can leave the output partly filled.
bool movesMember(const rapidjson::Value& object, const char* name, std::array<int, kDuelMoves>& out)
{
    if (!object.HasMember(name) || !object[name].IsArray())
        return false;
    const rapidjson::Value& list = object[name];
    if (list.Size() < kDuelMoves)
        return false;
    for (rapidjson::SizeType i = 0; i < kDuelMoves; ++i) {
        if (!list[i].IsInt())
            return false;
        out[i] = list[i].GetInt();
    }
    return true;
}

} // namespace

std::string urlEncode(const std::string& value)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    // Read as unsigned, so that bytes from 0x80 up give table indices of 0 to 15 and not negative
    // ones.
    for (unsigned char c : value) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            // High half first, then low half: a space, 0x20, becomes "%20".
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

std::string matchParameters(const std::vector<std::pair<const char*, std::string>>& fields)
{
    std::string text;
    // Only values are encoded; names go in as given and must need no escaping. The fields pid = "a
    // b" and x = "1" give "pid=a%20b&x=1".
    for (const auto& field : fields) {
        if (!text.empty())
            text.push_back('&');
        text += field.first;
        text.push_back('=');
        text += urlEncode(field.second);
    }
    if (text.size() >= kMatchParameterSize) {
        // Cut before a partial escape, so the server never reads half of one.
        std::size_t cut = kMatchParameterSize - 1;
        // At most 1,023 bytes stay, which leaves room for a terminator. An escape starting at 1021
        // would end at 1023, and 1021 + 3 > 1023, so the cut moves back to 1021. One starting at
        // 1020 ends at 1022 and stays whole.
        const std::size_t escape = text.rfind('%', cut);
        if (escape != std::string::npos && escape + 3 > cut)
            cut = escape;
        text.resize(cut);
    }
    return text;
}

// Each call counts as one second, with a carry into the minutes: 00:59 becomes 01:00.
void TMatchTimer::tick()
{
    if (++seconds >= 60) {
        seconds = 0;
        if (++minutes >= 60)
            minutes = 0;
    }
}

std::string TMatchTimer::text() const
{
    char shown[16];
    std::snprintf(shown, sizeof shown, "%02d:%02d", minutes, seconds);
    return shown;
}

bool readMatchedGenerals(int code, const rapidjson::Value& reply, const IdCheck& generalExists, TMatchedGenerals& out)
{
    TMatchedGenerals read;
    if (!intMember(reply, "selfgeneralid", read.self) || !intMember(reply, "enemygeneralid", read.enemy)) {
        cocos2d::log("match %d ignored: the general ids are missing or no integers", code);
        return false;
    }
    // A missing check refuses the match, because calling an empty std::function would throw.
    if (!generalExists || !generalExists(read.self) || !generalExists(read.enemy)) {
        cocos2d::log("match %d ignored: general %d or %d does not exist", code, read.self, read.enemy);
        return false;
    }
    out = read;
    return true;
}

bool readDuelMoves(const rapidjson::Value& reply, TDuelMoves& out)
{
    TDuelMoves read;
    if (!reply.IsObject() || !movesMember(reply, "selfskilllist", read.self) ||
        !movesMember(reply, "enemyskilllist", read.enemy) || !intMember(reply, "seed", read.seed) ||
        !intMember(reply, "reverse", read.reverse)) {
        cocos2d::log("match 4009 ignored: the move lists need five integers each, the seed and order integers");
        return false;
    }
    out = read;
    return true;
}

bool readBattleMatch(const rapidjson::Value& reply, TBattleMatch& out)
{
    TBattleMatch read;
    if (!intMember(reply, "selfcorpsid", read.selfCorps) || !intMember(reply, "enemycorpsid", read.enemyCorps) ||
        !intMember(reply, "selfcorpsposition", read.selfPosition) ||
        !intMember(reply, "enemycorpsposition", read.enemyPosition) || !intMember(reply, "seed", read.seed) ||
        !intMember(reply, "idtype", read.idType)) {
        cocos2d::log("match 5006 ignored: a corps, position, seed or id type is missing or no integer");
        return false;
    }
    out = read;
    return true;
}

bool parseMatchMessage(const std::string& json, rapidjson::Document& out)
{
    // The iterative parser keeps its state off the call stack, so deeply nested input cannot
    // exhaust that stack. The document is overwritten even when the parse fails.
    out.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    if (out.HasParseError() || !out.IsObject()) {
        cocos2d::log("match message ignored: it is no JSON object");
        return false;
    }
    return true;
}

std::array<NetCorpsRow, kShownCorps> corpsRows(const std::vector<battleArmy>& side, const IdCheck& armyTypeExists,
                                               const IdCheck& generalExists)
{
    // Every row starts as the default, and a skipped corps keeps its place. If the second of three
    // corps has an unknown army type, row 1 stays default and the third corps still fills row 2.
    std::array<NetCorpsRow, kShownCorps> rows{};
    for (std::size_t i = 0; i < kShownCorps && i < side.size(); ++i) {
        const battleArmy& corps = side[i];
        if (!armyTypeExists || !armyTypeExists(corps.armyType)) {
            cocos2d::log("lobby corps %zu: army type %d is not in the table, shown as the default row", i,
                         corps.armyType);
            continue;
        }
        // An unknown general clears only this field; the army type and the soldiers are still
        // shown.
        rows[i].general = generalExists && generalExists(corps.general1) ? corps.general1 : -1;
        rows[i].armyType = corps.armyType;
        rows[i].soldiers = corps.number;
    }
    return rows;
}

std::string boundedProfileName(const std::string& name)
{
    if (name.size() <= kProfileNameBytes)
        return name;
    // name[cut] is the first byte dropped. For a three-byte character at 126 to 128, byte 127 is a
    // continuation byte and 126 is not, so the cut ends at 126 and the whole character goes.
    std::size_t cut = kProfileNameBytes;
    // Step back over continuation bytes to the start of the character the cut would split.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return name.substr(0, cut);
}

// The result is a string literal that nobody frees; callers must test it for null before sending.
const char* leaveRoomCommand(int gameKind)
{
    switch (gameKind) {
    case 0:
        return "leavesologameroom";
    case 1:
        return "leavecardgameroom";
    case 2:
        return "leavebfgameroom";
    default:
        return nullptr;
    }
}

bool isRoomEndedCode(int code)
{
    return code == 6000 || code == 6002;
}

bool isHallCode(int code)
{
    return code == 3000 || code == 4000 || code == 5000;
}
