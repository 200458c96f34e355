#pragma once

class CGeneral;

// What a caller hands the duel preparation screen, in the screen's own order. The player's general is always
// the first side of the duel.
struct DuelReadyRequest {
    CGeneral* player = nullptr;
    int opponentMayCapture = 0; // the opponent may capture the player's general
    CGeneral* opponent = nullptr;
    int playerMayCapture = 0; // the player's general may capture the opponent
    int heavyInjury = 0;      // the injury rolls after the duel may hurt heavily
    int mode = 0;             // 0 offline, 1 online
    int decisive = 0;         // a duel without a winner is decided by the healths
};

// The values each kind of caller passes.
inline DuelReadyRequest fightDuelRequest(CGeneral* player, CGeneral* opponent)
{
    return {player, 0, opponent, 0, 1, 0, 0};
}
inline DuelReadyRequest storyDuelRequest(CGeneral* player, CGeneral* opponent)
{
    return {player, 0, opponent, 0, 0, 0, 0};
}
// A battle-map duel: a general whose unit's corps member is not the commander's may be captured.
inline DuelReadyRequest battleDuelRequest(CGeneral* player, bool playerNotCommander, CGeneral* opponent,
                                          bool opponentNotCommander)
{
    return {player, playerNotCommander ? 1 : 0, opponent, opponentNotCommander ? 1 : 0, 1, 0, 0};
}
inline DuelReadyRequest tournamentDuelRequest(CGeneral* player, CGeneral* opponent)
{
    return {player, 0, opponent, 0, 0, 0, 1};
}
