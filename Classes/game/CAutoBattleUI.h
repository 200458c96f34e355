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
    static CAutoBattleUI* getInstance() { return s_screen; }
    // Null removes it. The caller keeps ownership.
    static void install(CAutoBattleUI* screen) { s_screen = screen; }
    // The work id of the fight the player watches, -1 for none; process-wide, reset by the screen.
    static int getWatchedFightId() { return s_watchedFightId; }
    static void setWatchedFightId(int workId) { s_watchedFightId = workId; }

    virtual bool isShowing() const = 0;
    // The fight's two works and soldier totals, the mode and the field; onAnswer is told when the player asks
    // for the battle map (1).
    virtual void show(CWork* attacker, CWork* defender, int attackerSoldiers, int defenderSoldiers, int mode,
                      kiwa::mebattle::CAutoBattleFiled* field, std::function<void(unsigned)> onAnswer) = 0;
    virtual void close() = 0;

private:
    static inline CAutoBattleUI* s_screen = nullptr;
    static inline int s_watchedFightId = -1;
};
