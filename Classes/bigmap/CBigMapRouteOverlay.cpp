/*
 * Colours cells of the world map and turns a tap on one of them into a march's new target.
 * buildGrid has to run first, since the show calls find a cell's vertices through the map it
 * fills. They change only the vertex array kept here; animate hands that array to the drawn
 * geometry when the mark moves to another frame, so a new colouring appears with the next frame
 * change. clickChoice passes the tapped cell and the stored work to the delegate, then hides the
 * overlay.
 */
#include "bigmap/CBigMapRouteOverlay.h"

#include "bigmap/BigMapView.h"
#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapSprite.h"
#include "render/CGeometryRegistry.h"
#include "world/CWorldRoad.h"

#include <cmath>

namespace {

// The mark's frames in the icon atlas; frame 6 is also what every quad starts with.
constexpr float kMarkRects[CBigMapRouteOverlay::kMarkFrames][2] = {
    {968, 106}, {968, 146}, {968, 186}, {968, 226}, {968, 266}, {968, 306}, {965, 346}, {965, 386}, {965, 426},
    {965, 466}, {965, 506}, {965, 546}, {10, 470},  {50, 470},  {90, 470},  {130, 470}, {170, 470}};
// Side of a mark in atlas pixels.
constexpr float kMarkSize = 20;
// Frames a second: the 17 frames take 0.85 seconds to run through.
constexpr float kMarkClockRate = 20;
// Half the side of a quad in map units, so each quad is 36 wide and centred on its cell.
constexpr float kHalfCell = 18;

// Writes only the texture coordinates, so the frame can change without touching a cell's colour.
// Frame 0 starts at pixel 968 and spans 968/1024 to 988/1024. The corners must keep the order used
// in appendCellQuad.
void setTexture(TEffectVertex* quad, int frame)
{
    const float x0 = kMarkRects[frame][0] / 1024.f, y0 = kMarkRects[frame][1] / 1024.f;
    const float x1 = (kMarkRects[frame][0] + kMarkSize) / 1024.f, y1 = (kMarkRects[frame][1] + kMarkSize) / 1024.f;
    const float uv[6][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x1, y1}, {x0, y1}, {x0, y0}};
    for (int k = 0; k < 6; ++k) {
        quad[k].u = uv[k][0];
        quad[k].v = uv[k][1];
    }
}

void appendCellQuad(std::vector<TEffectVertex>& out, int c, int r)
{
    const float cx = kBigMapCell * static_cast<float>(c), cy = kBigMapCell * static_cast<float>(r);
    const float xy[6][2] = {{cx - kHalfCell, cy - kHalfCell}, {cx + kHalfCell, cy - kHalfCell},
                            {cx + kHalfCell, cy + kHalfCell}, {cx + kHalfCell, cy + kHalfCell},
                            {cx - kHalfCell, cy + kHalfCell}, {cx - kHalfCell, cy - kHalfCell}};
    const std::size_t first = out.size();
    for (const auto& p : xy) {
        TEffectVertex v;
        v.x = p[0];
        v.y = p[1];
        v.a = 0;
        out.push_back(v);
    }
    // The address is taken after the six vertices are added, because adding them may move the
    // vector's storage.
    setTexture(&out[first], 6);
}

} // namespace

CBigMapRouteOverlay* CBigMapRouteOverlay::getInstance()
{
    static CBigMapRouteOverlay* instance = new CBigMapRouteOverlay();
    return instance;
}

void CBigMapRouteOverlay::buildGrid()
{
    // Dropping the old grid first lets this be called again for another road map.
    release();
    m_work = nullptr;
    m_markClock = 0;
    m_markFrame = 0;
    const CWorldRoad* road = CWorldRoad::getInstance();
    for (int r = 0; r < road->height(); ++r)
        for (int c = 0; c < road->width(); ++c) {
            if (!road->isRoad(c, r))
                continue;
            // The index is noted before the quad is added, so it points to the first of its six
            // vertices: the third road cell gets 12.
            m_cellMap.emplace(cellKey(c, r), static_cast<int>(m_vertices.size()));
            appendCellQuad(m_vertices, c, r);
        }
    m_grid = createRegisteredGeometry(getBigMapGeometries());
    m_preview = createRegisteredGeometry(getBigMapGeometries());
    hide();
}

void CBigMapRouteOverlay::release()
{
    CGeometryRegistry::release(getBigMapGeometries(), m_grid);
    CGeometryRegistry::release(getBigMapGeometries(), m_preview);
    m_grid = m_preview = nullptr;
    m_vertices.clear();
    m_vertices.shrink_to_fit();
    m_cellMap.clear();
    m_destinations.clear();
    m_marked.clear();
    hide();
}

// Only the flags fall. Colours and destinations stay as they are, which is why draw, animate and
// clickChoice test m_shown first.
void CBigMapRouteOverlay::hide()
{
    m_shown = 0;
    m_previewShown = 0;
}

const TEffectVertex* CBigMapRouteOverlay::cellQuad(int column, int row) const
{
    const auto it = m_cellMap.find(cellKey(column, row));
    // The pointer holds until the next buildGrid or release, the calls that resize the vertex
    // array.
    return it == m_cellMap.end() ? nullptr : &m_vertices[static_cast<std::size_t>(it->second)];
}

void CBigMapRouteOverlay::clearHighlights()
{
    for (TEffectVertex& v : m_vertices)
        v.a = 0;
}

void CBigMapRouteOverlay::colourCells(const std::vector<Cell>& cells, float r, float g, float b)
{
    for (const Cell& cell : cells) {
        const auto it = m_cellMap.find(cellKey(cell.first, cell.second));
        // Cells that are not road have no quad and are passed over, so a list may contain them.
        if (it == m_cellMap.end())
            continue;
        for (int k = 0; k < 6; ++k) {
            TEffectVertex& v = m_vertices[static_cast<std::size_t>(it->second + k)];
            v.r = r;
            v.g = g;
            v.b = b;
            v.a = 1;
        }
    }
}

void CBigMapRouteOverlay::showChoice(int startColumn, int startRow, const std::vector<Cell>* destinations,
                                     const std::vector<Cell>* blueCells, const std::vector<Cell>* redCells)
{
    // The blue and red lists are never shown alone: without destinations there is nothing to pick.
    if (!destinations || destinations->empty()) {
        hide();
        return;
    }
    m_marked.clear();
    m_destinations.clear();
    clearHighlights();
    for (const Cell& cell : *destinations) {
        const float cx = kBigMapCell * static_cast<float>(cell.first);
        const float cy = kBigMapCell * static_cast<float>(cell.second);
        m_destinations.push_back(
            {cx - kHalfCell, cy - kHalfCell, cx + kHalfCell, cy + kHalfCell, cell.first, cell.second});
    }
    colourCells(*destinations, 0, 1, 0);
    // A cell in several lists keeps the last colour written, and stays clickable as a destination.
    if (blueCells)
        colourCells(*blueCells, 0, 0, 1);
    if (redCells)
        colourCells(*redCells, 1, 0, 0);
    // Only destinations carry the moving mark; a blue or red cell outside that list would be
    // coloured but keep a still frame.
    m_marked = *destinations;
    m_start = {startColumn, startRow};
    m_shown = 1;
    m_previewShown = 0;
}

void CBigMapRouteOverlay::showRoute(const std::vector<Cell>* cells)
{
    if (!cells || cells->empty()) {
        hide();
        return;
    }
    m_marked.clear();
    clearHighlights();
    colourCells(*cells, 0, 1, 0);
    m_marked = *cells;
    m_shown = 1;
    m_previewShown = 0;
}

std::optional<CBigMapRouteOverlay::Cell> CBigMapRouteOverlay::findChoiceCell(float sx, float sy) const
{
    const CBigMapDrawer* drawer = CBigMapDrawer::existingInstance();
    if (!drawer)
        return std::nullopt;
    float mx = 0, my = 0;
    drawer->screenToMap(static_cast<int>(sx), static_cast<int>(sy), mx, my);
    for (const DestinationCell& d : m_destinations)
        if (mx >= d.x0 && mx <= d.x1 && my >= d.y0 && my <= d.y1)
            return Cell{d.column, d.row};
    return std::nullopt;
}

void CBigMapRouteOverlay::clickChoice(float sx, float sy)
{
    if (!m_shown)
        return;
    const std::optional<Cell> cell = findChoiceCell(sx, sy);
    if (!cell)
        return;
    // Runs before the hide below, so whatever the receiver shows on the overlay is hidden again.
    // onRouteChosen hides it too, and doing so twice changes nothing.
    if (m_delegate)
        m_delegate->invoke(m_work, cell->first, cell->second);
    if (CBigMapDrawer* drawer = CBigMapDrawer::existingInstance())
        drawer->setPendingAction(CBigMapDrawer::kRoutePicked);
    hide();
}

void CBigMapRouteOverlay::animate(float dt)
{
    if (!m_shown)
        return;
    // At 16.5 a step of 0.05 seconds adds 1 and gives 17.5, which is past the last frame, so the
    // clock goes back to 0 and not to 0.5.
    m_markClock += kMarkClockRate * dt;
    // The excess past the last frame is dropped; a clock that is not a number or runs backwards starts over.
    if (!(m_markClock >= 0 && m_markClock < kMarkFrames))
        m_markClock = 0;
    const int frame = static_cast<int>(m_markClock);
    if (frame == m_markFrame)
        return;
    m_markFrame = frame;
    for (const Cell& cell : m_marked) {
        const auto it = m_cellMap.find(cellKey(cell.first, cell.second));
        if (it != m_cellMap.end())
            setTexture(&m_vertices[static_cast<std::size_t>(it->second)], frame);
    }
    // The whole array is handed over, so colours set since the last frame change go along with the
    // new marks.
    if (m_grid)
        m_grid->setVertices(m_vertices.data(), static_cast<int>(m_vertices.size()));
}

void CBigMapRouteOverlay::draw(CBigMapShader* shader) const
{
    if (!m_shown)
        return;
    CEffectTexture* icons = CBigMapDrawer::mapIconAtlas();
    drawBigMapGeometry(shader, icons, m_grid, CEffectGeometry::kTriangles);
    if (m_previewShown)
        drawBigMapGeometry(shader, icons, m_preview, CEffectGeometry::kTriangles);
}
