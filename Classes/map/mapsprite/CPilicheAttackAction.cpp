/*
 * Decides where a catapult's stone comes down: Setup stores the shooter, the aim and the
 * neighbouring tiles, Scatter may replace the aim with one of them, and Step plays the impact on
 * the tile it is given. Setup must run before Scatter, which relies on what it stored.
 */
#include "map/mapsprite/CPilicheAttackAction.h"

#include "common/GameRandom.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "map/BattleEffects.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"

#include <algorithm>

void CPilicheAttackAction::Setup(CMapSprite* shooter, CMapTile* tile)
{
    m_shooter = shooter;
    m_aimTile = tile;
    // Cleared before the early return, so a Setup without a tile leaves no neighbours of an
    // earlier aim for Scatter to draw.
    m_candidates.clear();
    CTileManager* tiles = shooter ? shooter->m_tileManager : nullptr;
    if (tile == nullptr || tiles == nullptr)
        return;
    // The wall stands on the row above the gate: a stone aimed at the gate never falls there.
    const bool gate = tile->unit && tile->unit->m_armyType == kArmyTypeCityGate;
    static constexpr int kOffsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    // Starting at 3 skips the three offsets of row -1, so these must stay first in the table.
    for (int i = gate ? 3 : 0; i < 8; ++i)
        if (CMapTile* neighbour = tiles->GetTile(tile->column + kOffsets[i][0], tile->row + kOffsets[i][1]))
            m_candidates.push_back(neighbour);
}

double CPilicheAttackAction::KeepAimChance(int ability4)
{
    // Ability 40 gives 0.5; from ability 100 on the chance stays at 0.8.
    return std::min(0.3 + 0.005 * ability4, 0.8);
}

void CPilicheAttackAction::Scatter()
{
    const int generalId = m_shooter ? m_shooter->MainGeneralId() : 0;
    const CGeneral* general = generalId > 0 ? CGeneralManager::getInstance()->getGeneral(generalId) : nullptr;
    // Without a main general the ability counts as 0, which leaves a chance of 0.3.
    const double keep = KeepAimChance(general ? general->getAbility(4) : 0);
    if (keep > randomUnit())
        return;
    // An aim with no neighbour on the map has nowhere else to fall.
    if (m_candidates.empty())
        return;
    m_aimTile = m_candidates[static_cast<std::size_t>(randomBelow(static_cast<int>(m_candidates.size())))];
}

int CPilicheAttackAction::Step(CMapTile* tile)
{
    if (m_step == 0)
        PlayTileEffect(tile, "effect_toushijiattack0.txt", m_shooter);
    m_step = 0;
    return 3;
}
