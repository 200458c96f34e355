/*
 * Keeps the current mission screens and supplies the quiet answers used while none are set. Each
 * quiet question calls its callback before returning, so a mission step waiting for an answer goes
 * on at once instead of hanging.
 */
#include "story/MissionScreens.h"

#include <utility>

namespace {

// The duel outcome code of a draw, which writes "2".
constexpr int kDrawnDuel = 0;

IMissionScreens s_quiet;
IMissionScreens* s_screens = &s_quiet;

// An empty std::function throws when called, so a caller that passes no callback is skipped here.
template <typename F, typename... Args> void answer(F& f, Args... args)
{
    if (f)
        f(args...);
}

} // namespace

void IMissionScreens::askQuestion(const std::string&, bool, const std::string&, std::function<void(int)> onAnswer)
{
    answer(onAnswer, 0);
}

void IMissionScreens::talk(int, const std::string&, std::function<void()> onClose)
{
    answer(onClose);
}

void IMissionScreens::commonTalk(int, const std::string&, std::function<void()> onClose)
{
    answer(onClose);
}

void IMissionScreens::pickGeneral(const TGeneralPick&, std::function<void(int)> onPicked)
{
    answer(onPicked, 0);
}

void IMissionScreens::showDuelReady(CGeneral*, CGeneral*, std::function<void(int)> onResult)
{
    answer(onResult, kDrawnDuel);
}

void IMissionScreens::askTwoButtons(const std::string&, std::function<void(int)> onAnswer)
{
    answer(onAnswer, 0);
}

void IMissionScreens::chooseWeaponType(std::function<void(int)> onChosen)
{
    answer(onChosen, 0);
}

namespace missionscreens {

IMissionScreens* screens()
{
    return s_screens;
}

// Since null falls back to s_quiet, screens() can be used without a null test.
void setScreens(IMissionScreens* screens)
{
    s_screens = screens ? screens : &s_quiet;
}

} // namespace missionscreens
