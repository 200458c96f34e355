/*
 * Builds the set of functions that start each kind of online match. The section switch is a
 * parameter, so the battle start can be used with another one than the game's.
 */
#include "launch/NetMatchLinks.h"

#include "gui/cards/CLeafCardUI.h"
#include "gui/duel/CSoloReadyUI.h"
#include "launch/BattleSetup.h"
#include "launch/BattleTestSetup.h"
#include "launch/CSection.h"

#include <cstdint>
#include <utility>

namespace {

constexpr int kVersusMode = 1;
constexpr int kOnlineDuel = 1;

} // namespace

TNetMatchStarts netMatchGameStarts(std::function<void(int sectionKind)> switchSection)
{
    TNetMatchStarts starts;
    starts.leafCards = [](CGeneral* self, CGeneral* enemy) {
        if (CLeafCardUI* screen = CLeafCardUI::getInstance())
            screen->startGame(kVersusMode, self, enemy);
    };
    starts.duel = [](CGeneral* self, CGeneral* enemy) {
        if (CSoloReadyUI* screen = CSoloReadyUI::getInstance())
            screen->showDuelReady(DuelReadyRequest{self, 0, enemy, 0, 0, kOnlineDuel, 0});
    };
    starts.duelMoves = [](const TDuelMoves& moves) {
        // The pointers lead into the caller's moves record and hold only as long as it does.
        if (CSoloReadyUI* screen = CSoloReadyUI::getInstance())
            screen->startNetDuel(moves.self.data(), moves.enemy.data(), moves.seed, moves.reverse);
    };
    starts.lobbySides = [](std::vector<battleArmy>& sideA, std::vector<battleArmy>& sideB) {
        // Read first, so that the copies below take the sides of the lobby file and not those of
        // an earlier battle.
        loadKtqConfig();
        sideA = battleSetup().sideA;
        sideB = battleSetup().sideB;
    };
    starts.battle = [switchSection = std::move(switchSection)](const TBattleMatch& match) {
        // The setup is complete before the section changes. A negative seed wraps: -1 is passed as
        // 4294967295. With an empty switch function the setup is still written, but no section is
        // entered.
        setBattleTestSetup(1, 0, match.selfCorps, match.selfPosition, match.enemyCorps, match.enemyPosition,
                           static_cast<std::uint32_t>(match.seed), match.idType, 0);
        if (switchSection)
            switchSection(CSection::kBattleTest);
    };
    return starts;
}

void installNetMatchStarts()
{
    setNetMatchStarts(netMatchGameStarts([](int kind) { changeSection(kind); }));
}
