#pragma once

// What a duel in battle asks of the screens: the battle screen steps aside (hidden, then brought back on top)
// and the duel preparation screen runs the duel of two generals, each marked when his unit's corps member is
// not the commander's. Its result comes back by the callback: 1 the first general lost, 3 he won, 4 the
// first general is taken, 5 the second; any other value changes nothing. The start-up installs the game's
// screens; with nothing installed the duel is called off (result 2) and the battle goes on.

#include <functional>

class CGeneral;

class IBattleDuelScreen {
public:
    virtual ~IBattleDuelScreen() = default;
    virtual void HideBattleScreen() {}
    virtual void BringBattleScreenToFront() {}
    virtual void ShowDuelReady(CGeneral* /*first*/, bool /*firstNotCommander*/, CGeneral* /*second*/,
                               bool /*secondNotCommander*/, std::function<void(int)> onResult)
    {
        if (onResult)
            onResult(2);
    }
};

// Never null; the setter returns what it replaces (null for the default), null puts the default back.
IBattleDuelScreen* battleDuelScreen();
IBattleDuelScreen* setBattleDuelScreen(IBattleDuelScreen* screen);
