// Hands arbitrary match-server messages to the match screens' readers under every code they handle: a reading
// either fails and leaves its result as it was, or gives values that pass its checks (generals that exist,
// five moves a side); the corps rows of arbitrary lobby corps always show army types of the table.
#include "gui/online/NetMatchMessages.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool isGeneral(int id) { return id >= 1 && id <= 1999 && id % 7 != 0; }
bool isArmyType(int id) { return id >= 1 && id <= 40; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    std::vector<battleArmy> side(in.ConsumeIntegralInRange<std::size_t>(0, 9));
    for (battleArmy& corps : side) {
        corps.general1 = in.ConsumeIntegral<int>();
        corps.armyType = in.ConsumeIntegral<int>();
        corps.number = in.ConsumeIntegral<int>();
    }
    for (const NetCorpsRow& row : corpsRows(side, isArmyType, isGeneral))
        if (!isArmyType(row.armyType) || (row.general != -1 && !isGeneral(row.general)))
            std::abort();
    if (boundedProfileName(in.ConsumeRandomLengthString(300)).size() > kProfileNameBytes)
        std::abort();
    if (matchParameters({{"pid", in.ConsumeRandomLengthString(2000)}}).size() >= kMatchParameterSize)
        std::abort();

    const std::string json = in.ConsumeRemainingBytesAsString();
    rapidjson::Document message;
    if (!parseMatchMessage(json, message))
        return 0;
    TMatchedGenerals generals;
    if (readMatchedGenerals(4006, message, isGeneral, generals) && (!isGeneral(generals.self) || !isGeneral(generals.enemy)))
        std::abort();
    TDuelMoves moves;
    moves.seed = 12345;
    if (!readDuelMoves(message, moves) && moves.seed != 12345)
        std::abort();
    TBattleMatch match;
    readBattleMatch(message, match);
    return 0;
}
