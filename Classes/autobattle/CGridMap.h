#pragma once

#include "autobattle/ABQuads.h"
#include "autobattle/CSprite.h"

#include <memory>

class CEffectMaterial;
class CGridPathFinder;

namespace kiwa::mebattle {

class CSpriteManager;

// The field's 9 x 5 cells, 1 free and 0 under a unit, and the walks between them.
class CGridMap {
public:
    CGridMap();
    virtual ~CGridMap();
    CGridMap(const CGridMap&) = delete;
    CGridMap& operator=(const CGridMap&) = delete;

    virtual void Update(float) {}
    // The grid draws no picture: it only applies the material's shader.
    virtual void Draw(CEffectMaterial* material);

    // A new path finder over the grid.
    void Reset();
    // Every cell free, then blocked under each live unit (weapons stand beside the grid).
    void RebuildOccupancy(const CSpriteManager& sprites);
    // The path finder's question: the cell's value, or nothing written outside the grid (the finder starts the
    // answer at 0, blocked).
    void GetCellFactor(int column, int row, void* context, int* result);
    // The cells between start and target, in walking order; their count. The target's cell, which holds the
    // enemy aimed at, is entered as free during the search and blocked afterwards.
    int FindPath(int fromColumn, int fromRow, int toColumn, int toRow, TGridPath& path);

    // 0 outside the grid.
    int cell(int column, int row) const { return isGridCell(column, row) ? m_cells[row * kGridColumns + column] : 0; }
    void setCell(int column, int row, int value);

private:
    int m_cells[kGridColumns * kGridRows];
    std::unique_ptr<CGridPathFinder> m_finder;
};

} // namespace kiwa::mebattle
