#pragma once

#include "map/ArmySetupFile.h"

#include <rapidjson/document.h>

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// What the match screens send to and read from the match server, without a screen: the command parameters
// (every value URL-encoded), the wait timer, the checked readings of the server's messages and the corps rows
// of the battlefield screen. A message that fails its checks is ignored with a log line.

// Percent-encodes every byte but letters, digits and "-._~".
std::string urlEncode(const std::string& value);
// "name=value&..." with every value encoded, cut to the connection's 1,024-byte parameter buffer.
std::string matchParameters(const std::vector<std::pair<const char*, std::string>>& fields);
constexpr std::size_t kMatchParameterSize = 1024;

// The wait shown on a match screen: minutes and seconds, "00:00" at start; after 59:59 it starts again.
struct TMatchTimer {
    int seconds = 0;
    int minutes = 0;

    void reset() { seconds = minutes = 0; }
    void tick();
    std::string text() const;
};

// Does the id name a general / an army type of the tables? The screens give the managers; tests give tables.
using IdCheck = std::function<bool(int id)>;

// 3006 and 4006: the own and the enemy general; false (and a log line) when a member is missing, is no
// integer or names no general.
struct TMatchedGenerals {
    int self = 0;
    int enemy = 0;
};
bool readMatchedGenerals(int code, const rapidjson::Value& reply, const IdCheck& generalExists, TMatchedGenerals& out);

// 4009: the five duel moves of each side, the seed and the side order; false when a list is missing, shorter
// than five or holds something that is no integer, or when the seed or the order is no integer.
constexpr std::size_t kDuelMoves = 5;
struct TDuelMoves {
    std::array<int, kDuelMoves> self{};
    std::array<int, kDuelMoves> enemy{};
    int seed = 0;
    int reverse = 0;
};
bool readDuelMoves(const rapidjson::Value& reply, TDuelMoves& out);

// 5006: both corps and their positions, the seed and the id type; false when any is missing or no integer.
struct TBattleMatch {
    int selfCorps = 0;
    int enemyCorps = 0;
    int selfPosition = 0;
    int enemyPosition = 0;
    int seed = 0;
    int idType = 0;
};
bool readBattleMatch(const rapidjson::Value& reply, TBattleMatch& out);

// A text message body parsed into an object; false for anything else.
bool parseMatchMessage(const std::string& json, rapidjson::Document& out);

// One shown corps of the battlefield screen; the default row stands for a corps the side lacks.
struct NetCorpsRow {
    int general = -1;
    int armyType = 1;
    int soldiers = 500;
};
constexpr std::size_t kShownCorps = 6;
// The first six corps of a side, the rest default rows. A corps whose army type is not in the table is shown
// as the default row (with a log line); a general that does not exist is shown as none.
std::array<NetCorpsRow, kShownCorps> corpsRows(const std::vector<battleArmy>& side, const IdCheck& armyTypeExists,
                                               const IdCheck& generalExists);

// The online profile's name as kept: at most 127 bytes, cut before a partial UTF-8 character.
constexpr std::size_t kProfileNameBytes = 127;
std::string boundedProfileName(const std::string& name);

// The leave-room command of a game kind (0 duel, 1 leaf cards, 2 battlefield); null for any other.
const char* leaveRoomCommand(int gameKind);
// The room-ended codes that open the disconnect notice, and the hall codes that close it.
bool isRoomEndedCode(int code);
bool isHallCode(int code);
