/*
 * Keeps one replaceable pointer for each of three services beside a default object of the
 * interface itself. A getter tests the pointer at every call, so an install or a reset to null
 * takes effect at the next call.
 */
#include "city/MilitaryLinks.h"

namespace militaryui {
namespace {

IMissionBattles s_quietBattles;
IMissionBattles* s_battles = nullptr;
IWorldPicks s_quietPicks;
IWorldPicks* s_picks = nullptr;
ITransportPage s_quietPage;
ITransportPage* s_page = nullptr;

} // namespace

void setMissionBattles(IMissionBattles* battles)
{
    s_battles = battles;
}

IMissionBattles& missionBattles()
{
    return s_battles ? *s_battles : s_quietBattles;
}

void setWorldPicks(IWorldPicks* picks)
{
    s_picks = picks;
}

IWorldPicks& worldPicks()
{
    return s_picks ? *s_picks : s_quietPicks;
}

void setTransportPage(ITransportPage* page)
{
    s_page = page;
}

ITransportPage& transportPage()
{
    return s_page ? *s_page : s_quietPage;
}

} // namespace militaryui
