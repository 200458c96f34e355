#pragma once

// The catapult's scatter: the stone keeps its aim with a chance that grows with the main general's ability 4,
// otherwise it lands on one of the aim tile's neighbours. A stone aimed at the city gate never falls on the
// row above it (the wall).

#include <vector>

class CMapTile;
class CMapSprite;

class CPilicheAttackAction {
public:
    // The aim and its neighbours that exist, row above first.
    void Setup(CMapSprite* shooter, CMapTile* tile);
    // Keeps the aim, or moves it to a neighbour drawn uniformly; an aim without neighbours is kept.
    void Scatter();
    CMapTile* GetAimTile() const { return m_aimTile; }
    // The impact where the stone fell; 3 at once.
    int Step(CMapTile* tile);

    // min(0.3 + 0.005 x ability 4, 0.8): the chance that the stone keeps its aim.
    static double KeepAimChance(int ability4);
    const std::vector<CMapTile*>& Candidates() const { return m_candidates; }

private:
    int m_step = 0;
    std::vector<CMapTile*> m_candidates;
    CMapSprite* m_shooter = nullptr;
    CMapTile* m_aimTile = nullptr;
};
