/*
 * Holds the menu answers in use for the whole program. The pointer is never null, so callers need
 * no test.
 */
#include "bigmap/BigMapMenuCalls.h"

namespace {

// Runs nothing: the menu of a run without the game's screens.
class QuietMenuCalls final : public IBigMapMenuCalls {
public:
    void runMainCommand(int) override {}
    void openMilitaryUI(CCity*) override {}
    void showSettings(int) override {}
    void openMapFrame(int, CCity*, bool) override {}
    void bindEndTurnPanel() override {}
};

QuietMenuCalls s_quietCalls;
IBigMapMenuCalls* s_calls = &s_quietCalls;

} // namespace

IBigMapMenuCalls& bigMapMenuCalls()
{
    return *s_calls;
}

IBigMapMenuCalls* setBigMapMenuCalls(IBigMapMenuCalls* calls)
{
    IBigMapMenuCalls* old = s_calls;
    s_calls = calls ? calls : &s_quietCalls;
    // Handing the returned value back to this function restores the earlier answers, the default
    // included.
    return old == &s_quietCalls ? nullptr : old;
}
