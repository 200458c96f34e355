#pragma once

#include <functional>

class CWork;
namespace kiwa::mebattle {
class CAutoBattleFiled;
}

// The auto-battle screen on which the player watches his automatic fights. The military screens install it;
// without one no fight is shown and every fight is computed without display.
class CAutoBattleUI {
public:
    virtual ~CAutoBattleUI() = default;

    // The installed screen, or null.
    static CAutoBattleUI* getInstance();
    // Null removes it. The caller keeps ownership.
    static void install(CAutoBattleUI* screen);
    // The work id of the fight the player watches, -1 for none; process-wide, reset by the screen.
    static int getWatchedFightId();
    static void setWatchedFightId(int workId);

    virtual bool isShowing() const = 0;
    // The fight's two works and soldier totals, the mode and the field; onAnswer is told when the player asks
    // for the battle map (1).
    virtual void show(CWork* attacker, CWork* defender, int attackerSoldiers, int defenderSoldiers, int mode,
                      kiwa::mebattle::CAutoBattleFiled* field, std::function<void(unsigned)> onAnswer) = 0;
    virtual void closeScreen() = 0;
};
