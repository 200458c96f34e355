#include "autobattle/CGridMap.h"

#include "autobattle/CSpriteManager.h"
#include "common/GridPathFinder.h"
#include "render/CEffectMaterial.h"
#include "render/CEffectShader.h"

#include <algorithm>

namespace kiwa::mebattle {

CGridMap::CGridMap()
{
    std::fill(std::begin(m_cells), std::end(m_cells), 1);
}

CGridMap::~CGridMap() = default;

void CGridMap::Draw(CEffectMaterial* material)
{
    if (CEffectShader* shader = material ? material->shader() : nullptr)
        shader->applyUniforms();
}

void CGridMap::Reset()
{
    // The finder is kept from one field to the next: making it anew clears its half-megabyte open list, which
    // a search never reads before writing.
    if (!m_finder)
        m_finder = std::make_unique<CGridPathFinder>();
    m_finder->init(kGridColumns, kGridRows, 4);
    m_finder->setCostDelegate(galehold::newDelegate(this, &CGridMap::GetCellFactor));
}

void CGridMap::setCell(int column, int row, int value)
{
    if (isGridCell(column, row))
        m_cells[row * kGridColumns + column] = value;
}

void CGridMap::RebuildOccupancy(const CSpriteManager& sprites)
{
    std::fill(std::begin(m_cells), std::end(m_cells), 1);
    for (const CSprite* sprite : sprites.live())
        if (sprite->kind() != CSprite::kWeaponKind)
            setCell(sprite->column(), sprite->row(), 0);
}

void CGridMap::GetCellFactor(int column, int row, void*, int* result)
{
    if (result && isGridCell(column, row))
        *result = m_cells[row * kGridColumns + column];
}

int CGridMap::FindPath(int fromColumn, int fromRow, int toColumn, int toRow, TGridPath& path)
{
    path.clear();
    // An end outside the grid has no cell to mark or to walk to.
    if (!m_finder || !isGridCell(fromColumn, fromRow) || !isGridCell(toColumn, toRow))
        return 0;
    setCell(toColumn, toRow, 1);
    const CGridPathFinder::PathNode* node =
        m_finder->findPath(static_cast<uint16_t>(fromColumn), static_cast<uint16_t>(fromRow),
                           static_cast<uint16_t>(toColumn), static_cast<uint16_t>(toRow), nullptr);
    // The route's first node is the start and its last the target: only the cells between are walked.
    for (node = node ? node->next : nullptr; node && node->next; node = node->next)
        path.push_back({node->x, node->y});
    setCell(toColumn, toRow, 0);
    return static_cast<int>(path.size());
}

} // namespace kiwa::mebattle
