// Feeds arbitrary server messages to the online leaf-card table: the input is split at new lines, and each line's
// first byte picks the message code, the rest is its JSON. Between messages the table is clicked, played and
// stepped. Whatever arrives, every card keeps a place of the table, the battle holds two cards at most and the
// hands and won piles never hold more than the fifteen cards.
#include "leafcard/CVSTable.h"

#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr int kCodes[] = {3008, 3009, 3010, 3011, 3000, 0};

void check(const CVSTable& table)
{
    int total = 0;
    int cards[kLeafCardCount];
    for (int place = 0; place < kLeafPlaceCount; ++place) {
        const int n = table.cardsIn(place, cards);
        if (place == PLACE_BATTLE && n > 2)
            __builtin_trap();
        total += n;
    }
    if (total != kLeafCardCount || table.roundNumber() < 0 || table.roundNumber() > kLeafRounds)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CVSTable table(nullptr);
    table.m_onGameOver = [](unsigned) {};
    table.m_onPlayEnabled = [](unsigned) {};
    table.m_onScore = [](int, int) {};
    table.m_onCardClicked = [] {};
    table.m_onTalk = [](int) {};
    table.m_onCountdown = [](int) {};
    setOnlineTurnTime(1.f);
    leafRoundsPlayed = 0;
    leafInputLocked = false;
    table.Init();
    table.Start(nullptr, nullptr);
    const std::string input(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start < input.size()) {
        size_t end = input.find('\n', start);
        if (end == std::string::npos)
            end = input.size();
        if (end > start) {
            const int code = kCodes[static_cast<unsigned char>(input[start]) % (sizeof kCodes / sizeof kCodes[0])];
            rapidjson::Document document;
            document.Parse(input.c_str() + start + 1, end - start - 1);
            if (!document.HasParseError())
                table.OnServerMessage(code, document);
            check(table);
            table.OnClick(1535.f, 900.f);
            table.Update(0.6f);
            check(table);
        }
        start = end + 1;
    }
    leafRoundsPlayed = 0;
    leafInputLocked = false;
    return 0;
}
