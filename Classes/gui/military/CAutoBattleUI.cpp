#include "gui/military/CAutoBattleUI.h"

namespace {

CAutoBattleUI* g_screen = nullptr;
int g_watchedFightId = -1;

} // namespace

CAutoBattleUI* CAutoBattleUI::getInstance()
{
    return g_screen;
}

void CAutoBattleUI::install(CAutoBattleUI* screen)
{
    g_screen = screen;
}

int CAutoBattleUI::getWatchedFightId()
{
    return g_watchedFightId;
}

void CAutoBattleUI::setWatchedFightId(int workId)
{
    g_watchedFightId = workId;
}
