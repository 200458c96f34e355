/*
 * Asks for a duel opponent with the chosen general and passes two later server replies on to the
 * game. The matched reply (4006) hides the screen and opens the duel with both generals; the moves
 * (4009) arrive afterwards, through the handlers this hidden screen keeps.
 */
#include "gui/online/CNetMatchSoloUI.h"

#include "general/CGeneral.h"
#include "gui/framework/ScreenSingleton.h"

#include <new>
#include <string>

namespace {

constexpr CNetMatchScreen::THall kDuelHall = {
    "NetMatch_Solo.csb", "leavesologamehall", 4002, 4004, 4011, 2, 4, 6, true};
constexpr int kMovesCode = 4009;
constexpr int kCuredHealth = 0;

CNetMatchSoloUI* s_duelMatch = nullptr;

} // namespace

// Each pair is a caption text and an ability index, so the first line shows ability 8 under text
// 6020. Then come four item slots, table kind 0 and sort column 58.
CNetMatchSoloUI::CNetMatchSoloUI()
    : CNetGeneralMatchScreen(kDuelHall,
                             TPick{{{6020, 8}, {6021, 9}, {6022, 10}, {6023, 11}, {6024, 12}, {6026, 15}}, 4, 0, 58})
{
}

CNetMatchSoloUI* CNetMatchSoloUI::getInstance()
{
    return screenSingleton(
        s_duelMatch, [] { return new (std::nothrow) CNetMatchSoloUI(); },
        [](CNetMatchSoloUI* screen) { return screen->initMatchScreen(); });
}

void CNetMatchSoloUI::destroyInstance()
{
    // The screen keeps its handlers when it closes; going away it must not leave them behind.
    if (s_duelMatch != nullptr)
        s_duelMatch->close();
    dropScreenSingleton(s_duelMatch);
}

void CNetMatchSoloUI::onMatchClicked()
{
    if (chosenGeneral() != 0)
        queueCommand("sologamematch", {{"generalid", std::to_string(chosenGeneral())}});
}

void CNetMatchSoloUI::onKindMessage(int code, const rapidjson::Value& reply)
{
    if (code == kMovesCode) {
        TDuelMoves moves;
        if (readDuelMoves(reply, moves) && netMatchStarts().duelMoves)
            netMatchStarts().duelMoves(moves);
        return;
    }
    CGeneral* self = nullptr;
    CGeneral* enemy = nullptr;
    if (code != 4006 || !readMatch(code, reply, self, enemy))
        return;
    self->worsenHealth(kCuredHealth);
    enemy->worsenHealth(kCuredHealth);
    // Must not be close, which would remove the message handler that 4009 still needs.
    leaveScreen();
    if (netMatchStarts().duel)
        netMatchStarts().duel(self, enemy);
}
