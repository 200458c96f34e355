/*
 * Keeps a list of map rectangles and answers pointer queries against it. Window points are first
 * turned into map pixels by the drawer, so the answers depend on the view's current centre and
 * zoom. Hovering settles on one rectangle, while a tap gathers the matches for the screen's
 * chooser, and selectHit then carries out the choice. Sprites are held as plain pointers that
 * nothing here deletes.
 */
#include "bigmap/CBigMapHotspots.h"

#include "bigmap/BigMapScreen.h"
#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapSprite.h"
#include "render/CEffectGeometry.h"
#include "render/CGeometryRegistry.h"

namespace {

bool contains(const BigMapHotspot& r, float x, float y)
{
    // All four edges count as inside, so a point on the border shared by two rectangles matches
    // both.
    return x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1;
}

} // namespace

CBigMapHotspots::CBigMapHotspots()
{
    // A frame's sprites fit without growing the list again.
    m_regions.reserve(512);
    m_hits.reserve(16);
}

CBigMapHotspots* CBigMapHotspots::getInstance()
{
    static CBigMapHotspots* instance = new CBigMapHotspots();
    return instance;
}

void CBigMapHotspots::addRegion(const BigMapHotspot& record)
{
    m_regions.push_back(record);
}

void CBigMapHotspots::clearRegions()
{
    m_regions.clear();
}

void CBigMapHotspots::hoverTest(float sx, float sy)
{
    float mx = 0, my = 0;
    CBigMapDrawer::getInstance()->screenToMap(static_cast<int>(sx), static_cast<int>(sy), mx, my);
    // Reset before the scan, so a point over nothing leaves null and -1 instead of the previous
    // hover.
    m_hovered = nullptr;
    m_hoveredKind = -1;
    // Registration order decides between overlapping regions: the earliest match wins.
    for (const BigMapHotspot& r : m_regions)
        if (r.skipHover == 0 && contains(r, mx, my)) {
            m_hovered = r.sprite;
            m_hoveredKind = r.kind;
            return;
        }
}

void CBigMapHotspots::collectHits(float sx, float sy)
{
    IBigMapScreen* screen = bigMapScreen();
    if (screen->isChooserShown())
        return;
    float mx = 0, my = 0;
    CBigMapDrawer::getInstance()->screenToMap(static_cast<int>(sx), static_cast<int>(sy), mx, my);
    m_hovered = nullptr;
    m_hoveredKind = -1;
    // While the chooser is up, the early return above keeps the hits it was given.
    m_hits.clear();
    for (const BigMapHotspot& r : m_regions)
        if (r.sprite && r.sprite->kind() != CBigMapSprite::kRefugee && contains(r, mx, my))
            m_hits.push_back(r);
    screen->showTargetChooser(m_hits);
}

void CBigMapHotspots::selectHit(const BigMapHotspot& record)
{
    if (!record.sprite || record.sprite->kind() == CBigMapSprite::kRefugee)
        return;
    // Stored before the screen is called, so selected() already gives this sprite during that
    // call.
    m_hovered = record.sprite;
    m_hoveredKind = record.kind;
    m_selected = record.sprite;
    if (record.kind == 0)
        bigMapScreen()->openPopmenuFor(record.sprite);
    else if (record.kind == 1)
        bigMapScreen()->clickVersusPanel(record.sprite);
}

void CBigMapHotspots::createOutlineGeometry()
{
    // Kept for the outlines of the hot spots, which no layer draws yet.
    if (!m_outline)
        m_outline = createRegisteredGeometry(getBigMapGeometries());
}

void CBigMapHotspots::release()
{
    CGeometryRegistry::release(getBigMapGeometries(), m_outline);
    // Nulling the pointer lets createOutlineGeometry make a new one later.
    m_outline = nullptr;
    m_regions.clear();
    m_hits.clear();
    m_selected = nullptr;
    m_hovered = nullptr;
    m_hoveredKind = -1;
}
