/*
 * Keeps the current display as a plain pointer, never deleted here.
 */
#include "map/IBattleHud.h"

namespace {
IBattleHud* g_currentHud = nullptr;
}

IBattleHud* CurrentBattleHud()
{
    return g_currentHud;
}

void SetCurrentBattleHud(IBattleHud* hud)
{
    g_currentHud = hud;
}

