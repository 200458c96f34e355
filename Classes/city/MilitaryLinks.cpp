#include "city/MilitaryLinks.h"

namespace militaryui {
namespace {

IMissionBattles s_quiet;
IMissionBattles* s_installed = nullptr;

} // namespace

void setMissionBattles(IMissionBattles* battles)
{
    s_installed = battles;
}

IMissionBattles& missionBattles()
{
    return s_installed ? *s_installed : s_quiet;
}

} // namespace militaryui
