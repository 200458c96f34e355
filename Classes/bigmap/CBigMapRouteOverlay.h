#pragma once

#include "common/Delegate.h"
#include "render/CEffectGeometry.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CBigMapShader;
class CWork;

// The world cells coloured on the big map: the destinations a march may be sent to while one is picked
// (green, with a second list blue and a third red) and the cells of a work's route. One prebuilt quad per
// passable cell of the road grid, transparent until coloured, so showing cells only rewrites colours; the
// highlighted cells carry an animated mark. Drawn as the last map layer.
class CBigMapRouteOverlay {
public:
    using Cell = std::pair<int, int>; // column, row
    using ChoiceDelegate = galehold::IDelegate3<CWork*, int, int>;
    static constexpr int kMarkFrames = 17;

    struct DestinationCell {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int column = 0, row = 0;
    };

    static CBigMapRouteOverlay* getInstance();

    void buildGrid();
    void release();
    // The marching work whose destination is being picked and the receiver of the pick (the overlay takes it).
    void setWork(CWork* work) { m_work = work; }
    void setChoiceDelegate(ChoiceDelegate* delegate) { m_delegate.reset(delegate); }
    void showChoice(int startColumn, int startRow, const std::vector<Cell>* destinations,
                    const std::vector<Cell>* blueCells, const std::vector<Cell>* redCells);
    // A route shown green and marked, without making its cells clickable; none or empty hides the overlay.
    void showRoute(const std::vector<Cell>* cells);
    // A tap during a destination choice (window pixels, y from the top).
    void clickChoice(float sx, float sy);
    std::optional<Cell> findChoiceCell(float sx, float sy) const;
    void animate(float dt);
    void draw(CBigMapShader* shader) const;
    void clearHighlights();

    bool shown() const { return m_shown != 0; }
    int markFrame() const { return m_markFrame; }
    float markClock() const { return m_markClock; }
    const std::vector<DestinationCell>& destinations() const { return m_destinations; }
    // The first vertex of a cell's quad, null for a cell without one.
    const TEffectVertex* cellQuad(int column, int row) const;
    const CEffectGeometry* gridGeometry() const { return m_grid; }
    static int cellKey(int column, int row) { return row * 65536 + column; }

private:
    CBigMapRouteOverlay() = default;
    void colourCells(const std::vector<Cell>& cells, float r, float g, float b);
    void hide();

    std::unique_ptr<ChoiceDelegate> m_delegate;
    std::vector<TEffectVertex> m_vertices;
    CEffectGeometry* m_grid = nullptr;
    CEffectGeometry* m_preview = nullptr;
    int m_shown = 0;
    int m_previewShown = 0;
    CWork* m_work = nullptr;
    std::map<int, int> m_cellMap;
    std::vector<DestinationCell> m_destinations;
    float m_markClock = 0;
    int m_markFrame = 0;
    std::vector<Cell> m_marked;
    Cell m_start{0, 0};
};
