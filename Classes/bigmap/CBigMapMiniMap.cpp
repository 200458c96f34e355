/*
 * Builds, draws and steers the corner overview of the big map. init sizes it from the drawer's
 * land and creates the geometries; update then refills the dots and the view frame and steps the
 * disaster marks, and draw submits what these steps left behind. Input runs the other way:
 * contains turns a window point into overview units, and moveViewTo turns those into a centre for
 * the drawer. Geometries created here go back to the shared registry in release, while those of
 * the fight marks are only borrowed.
 */
#include "bigmap/CBigMapMiniMap.h"

#include "bigmap/BigMapFrameRule.h"
#include "bigmap/BigMapView.h"
#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapSprite.h"
#include "bigmap/CWorkDrawerList.h"
#include "bigmap/CWorkDrawerPool.h"
#include "platform/FileIO.h"
#include "common/SpriteRes.h"
#include "general/CWork.h"
#include "render/CGeometryRegistry.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <cstdint>

namespace {

constexpr int kLastCity = 130;

// The minimap's pieces in the icon atlas, by row.
BigMapRect iconRow(int row)
{
    // The code below picks rows by number: 0 to 3 and 7 for city dots, 2 also for marches, 4 for
    // the view frame and 5 for the capital. Reordering the table changes those pictures.
    static constexpr float kRows[8][4] = {{604, 430, 620, 446}, {640, 430, 650, 446}, {640, 466, 650, 476},
                                          {604, 466, 616, 478}, {670, 92, 798, 220},  {970, 10, 1000, 40},
                                          {690, 595, 740, 645}, {604, 492, 614, 502}};
    // A row outside 0..7 falls back to row 0, so the table is not read past its end.
    const auto& r = kRows[row >= 0 && row < 8 ? row : 0];
    return atlasRect(r[0], r[1], r[2], r[3]);
}

struct Tint {
    float r = 1, g = 1, b = 1;
};

// A camp's colour, white without a camp or for camp id 0.
Tint campTint(const CCamp* camp)
{
    Tint t;
    if (!camp || camp->id == 0)
        return t;
    // The first three bytes are scaled from 0..255 to 0..1, so 51 becomes 0.2; the fourth is not
    // used.
    std::uint8_t bytes[4] = {};
    camp->getColor(bytes);
    return {bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f};
}

// The six vertices of a dot of the atlas rectangle `tex` into `out`.
void tintedRectangle(TEffectVertex* out, float cx, float cy, float half, const Tint& tint, const BigMapRect& tex)
{
    makeBigMapRectangle(out, {cx - half, cy - half, cx + half, cy + half}, tex);
    for (int k = 0; k < 6; ++k) {
        out[k].r = tint.r;
        out[k].g = tint.g;
        out[k].b = tint.b;
    }
}

void appendRectangle(std::vector<TEffectVertex>& out, float cx, float cy, float half, const Tint& tint, int row)
{
    // The vector grows before the address is taken, because resize may move the vertices.
    out.resize(out.size() + 6);
    tintedRectangle(&out[out.size() - 6], cx, cy, half, tint, iconRow(row));
}

void setQuad(CEffectGeometry* geometry, const BigMapRect& at, const BigMapRect& tex)
{
    if (!geometry)
        return;
    TEffectVertex quad[4];
    makeBigMapQuad(quad, at, tex);
    geometry->setVertices(quad, 4);
}

// A city's dot: the owner's colour and the row of its kind, with the fixed colours of the special cities.
void cityDotStyle(const CCity& city, Tint& tint, int& row)
{
    const CCamp* owner = city.getCityOwner();
    tint = campTint(owner);
    const int id = city.getId();
    // A disabled city gets row 3 whatever its kind. The special ranges below come last and replace
    // both tint and row, so city 120 is red with row 7 even when it is disabled or owned.
    row = !city.isEnabled() ? 3 : (id >= 59 && id <= 108) ? 1 : 0;
    if (id >= 108 && id <= 114) {
        tint = {0, 1, 0};
        row = 3;
    } else if (id >= 115 && id <= 126) {
        tint = {1, 0, 0};
        row = 7;
    } else if (id >= 127 && id <= 130) {
        tint = {0, 0, 0};
        row = 2;
    }
}

} // namespace

CBigMapMiniMap* CBigMapMiniMap::getInstance()
{
    static CBigMapMiniMap* instance = new CBigMapMiniMap();
    return instance;
}

void CBigMapMiniMap::init()
{
    // Releasing first lets init run again for another land without losing track of the earlier
    // geometries and animation.
    release();
    CGeometryRegistry* registry = getBigMapGeometries();
    for (CEffectGeometry** g :
         {&m_background, &m_shadowGeometry, &m_dotGeometry, &m_viewFrame, &m_marchGeometry, &m_capital})
        *g = createRegisteredGeometry(registry);
    const CBigMapDrawer* drawer = CBigMapDrawer::existingInstance();
    const float land = drawer ? drawer->landWidth() : kBigMapWidth;
    const float landHigh = drawer ? drawer->landHeight() : kBigMapHeight;
    // Land of 5760 x 3240 map pixels gives 320 x 180 units, and the background then takes (0,
    // 10)-(325, 190) of the atlas, half of the overview each way.
    m_rect = {0, 0, land / kMapPixelsPerUnit, landHigh / kMapPixelsPerUnit};
    // The atlas keeps the full overview at (0, 10)-(650, 370); the land's part is its top-left share.
    setQuad(m_background, m_rect,
            atlasRect(0, 10, 650 * m_rect.right / kWidth, 10 + 360 * m_rect.bottom / kHeight));
    // Without the file the animation stays null: stepDisasterMarks gives no mark a texture and
    // draw leaves them out, though disasterCities still lists the cities.
    if (resourceFileExists(kDisasterFile))
        m_disasterAnimation = acquireBigMapSpriteRes(kDisasterFile);
    m_dragging = 0;
    m_marchesShown = 1;
}

void CBigMapMiniMap::release()
{
    CGeometryRegistry* registry = getBigMapGeometries();
    for (CEffectGeometry** g :
         {&m_background, &m_shadowGeometry, &m_dotGeometry, &m_viewFrame, &m_marchGeometry, &m_capital}) {
        CGeometryRegistry::release(registry, *g);
        *g = nullptr;
    }
    // The whole pool is walked, not just the active marks, because entries beyond m_nextFree keep
    // their geometries too.
    for (DisasterMark& mark : m_pool)
        CGeometryRegistry::release(registry, mark.geometry);
    m_pool.clear();
    m_active.clear();
    m_disasterFrames.clear();
    m_nextFree = 0;
    // Only the pairs are dropped; the geometries and textures in them are not released here.
    m_fightMarks.clear();
    if (m_disasterAnimation)
        releaseBigMapSpriteRes(m_disasterAnimation);
    m_disasterAnimation = nullptr;
}

void CBigMapMiniMap::addFightMark(CEffectGeometry* geometry, CEffectTexture* texture)
{
    m_fightMarks.emplace_back(geometry, texture);
}

// Takes the next pool entry and creates a geometry only when the pool is used up. After three
// marks and a clear, two new marks reuse entries 0 and 1 and the pool stays at three. A city added
// twice gets two marks.
void CBigMapMiniMap::addDisasterMark(CCity* city)
{
    if (!city)
        return;
    if (m_nextFree >= static_cast<int>(m_pool.size())) {
        DisasterMark mark;
        mark.geometry = createRegisteredGeometry(getBigMapGeometries());
        m_pool.push_back(mark);
    }
    DisasterMark& mark = m_pool[static_cast<std::size_t>(m_nextFree)];
    mark.city = city;
    // A reused entry still holds the picture of its former city; with a null texture draw skips it
    // until stepDisasterMarks has filled it anew.
    mark.texture = nullptr;
    mark.clock = 0;
    // Indexes are stored rather than pointers, since a growing pool may move its entries.
    m_active.push_back(m_nextFree++);
}

// Rewinds the pool without releasing anything, so the geometries serve the next marks.
void CBigMapMiniMap::clearDisasterMarks()
{
    m_active.clear();
    m_disasterFrames.clear();
    m_nextFree = 0;
}

std::vector<CCity*> CBigMapMiniMap::disasterCities() const
{
    std::vector<CCity*> cities;
    for (int index : m_active)
        cities.push_back(m_pool[static_cast<std::size_t>(index)].city);
    return cities;
}

void CBigMapMiniMap::update(float dt)
{
    buildCities();
    buildMarches();
    refreshViewFrame();
    stepDisasterMarks(dt);
}

void CBigMapMiniMap::buildCities()
{
    m_shadows.clear();
    m_dots.clear();
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    CCityManager* cities = CCityManager::getInstance();
    for (int i = 1; i <= kLastCity; ++i) {
        const CCity* city = cities->findCity(i);
        if (!city)
            continue;
        // One step of PosX or PosY is 2 units, which is 36 map pixels. A city at PosX 100 has its
        // centre at 200, and its dot spans 194 to 206.
        const float e = 2.f * static_cast<float>(city->PosX), f = 2.f * static_cast<float>(city->PosY);
        if (player && player->getCapital() == city)
            setQuad(m_capital, {e - 15, f - 15, e + 15, f + 15}, iconRow(5));
        Tint tint;
        int row = 0;
        cityDotStyle(*city, tint, row);
        // The grey rectangle has the same picture and centre as the dot but reaches 2 units
        // further on each side, which leaves a rim around it.
        appendRectangle(m_shadows, e, f, 8, {0.6f, 0.6f, 0.6f}, row);
        appendRectangle(m_dots, e, f, 6, tint, row);
    }
    if (m_shadowGeometry)
        m_shadowGeometry->setVertices(m_shadows.data(), static_cast<int>(m_shadows.size()));
    if (m_dotGeometry)
        m_dotGeometry->setVertices(m_dots.data(), static_cast<int>(m_dots.size()));
}

void CBigMapMiniMap::buildMarches()
{
    // Thousands of marches a frame: the dots are written in place, the camps' tints worked out once a run.
    const std::vector<CWork*>& marches = CWorkDrawerList::getInstance()->marches();
    // Sized for six vertices a march before the pointer is taken, so nothing moves while the loop
    // writes. The loop expects no null march in the list.
    m_marchDots.resize(6 * marches.size());
    const BigMapRect tex = iconRow(2);
    // Null and the white tint match each other, so a run of marches without a camp at the start
    // needs no lookup.
    const CCamp* tinted = nullptr;
    Tint tint = campTint(nullptr);
    TEffectVertex* out = m_marchDots.data();
    for (const CWork* work : marches) {
        if (const CCamp* camp = work->getCamp(); camp != tinted) {
            tinted = camp;
            tint = campTint(camp);
        }
        tintedRectangle(out, work->curposx / kMapPixelsPerUnit, work->curposy / kMapPixelsPerUnit, 8, tint, tex);
        out += 6;
    }
    // With no marches draw skips the geometry altogether.
    m_marchesShown = m_marchDots.empty() ? 0 : 1;
    if (m_marchGeometry)
        m_marchGeometry->setVertices(m_marchDots.data(), static_cast<int>(m_marchDots.size()));
}

// Places the frame from the drawer's centre, which is in scaled map pixels: dividing by the scale
// gives map pixels, and by kMapPixelsPerUnit overview units. Without a drawer or a positive scale
// the frame keeps its last place.
void CBigMapMiniMap::refreshViewFrame()
{
    const CBigMapDrawer* d = CBigMapDrawer::existingInstance();
    if (!d || d->scale() <= 0)
        return;
    const float cx = d->centreX() / d->scale() / kMapPixelsPerUnit;
    const float cy = d->centreY() / d->scale() / kMapPixelsPerUnit;
    // These are half sizes: a 1920 x 1080 window at zoom 1 gets a frame of 80 x 54 units, and zoom
    // 2 doubles both.
    const float hw = 40.f * d->windowWidth() / 1920.f * d->zoom();
    const float hh = 27.f * d->windowHeight() / 1080.f * d->zoom();
    setQuad(m_viewFrame, {cx - hw, cy - hh, cx + hw, cy + hh}, iconRow(4));
}

void CBigMapMiniMap::stepDisasterMarks(float dt)
{
    m_disasterFrames.clear();
    for (int index : m_active) {
        DisasterMark& mark = m_pool[static_cast<std::size_t>(index)];
        // The slot is added before any early continue, so m_disasterFrames keeps one entry for
        // each active mark in the same order.
        m_disasterFrames.push_back(-1);
        if (!m_disasterAnimation || m_disasterAnimation->empty() || !mark.city)
            continue;
        const float e = 2.f * static_cast<float>(mark.city->PosX), f = 2.f * static_cast<float>(mark.city->PosY);
        const BigMapFrameQuad q = buildBigMapMarkQuad(*m_disasterAnimation, 0, mark.clock, e, f, dt);
        if (!q.drawn)
            continue;
        mark.texture = q.texture;
        setQuad(mark.geometry, q.at, q.tex);
        m_disasterFrames.back() = q.frame;
    }
}

// Goes from back to front, shadows ahead of the dots they surround. Single quads are strips of
// four vertices, while the dot lists hold six vertices a dot as separate triangles.
void CBigMapMiniMap::draw(CBigMapShader* shader) const
{
    CEffectTexture* icons = CBigMapDrawer::mapIconAtlas();
    drawBigMapGeometry(shader, icons, m_background, CEffectGeometry::kTriangleStrip);
    drawBigMapGeometry(shader, icons, m_capital, CEffectGeometry::kTriangleStrip);
    drawBigMapGeometry(shader, icons, m_shadowGeometry, CEffectGeometry::kTriangles);
    drawBigMapGeometry(shader, icons, m_dotGeometry, CEffectGeometry::kTriangles);
    if (m_marchesShown)
        drawBigMapGeometry(shader, icons, m_marchGeometry, CEffectGeometry::kTriangles);
    drawBigMapGeometry(shader, icons, m_viewFrame, CEffectGeometry::kTriangleStrip);
    for (const auto& mark : m_fightMarks)
        drawBigMapGeometry(shader, mark.second, mark.first, CEffectGeometry::kTriangleStrip);
    for (int index : m_active) {
        const DisasterMark& mark = m_pool[static_cast<std::size_t>(index)];
        if (mark.texture)
            drawBigMapGeometry(shader, mark.texture, mark.geometry, CEffectGeometry::kTriangleStrip);
    }
}

// Converts a window point to overview units and tells whether it lies on the overview, edges
// included. With a 1920 x 1080 window, scale 0.5 and 640 x 360 units the left edge is at 1600, and
// point (1760, 990) gives (320, 180). The early returns leave mx and my unwritten.
bool CBigMapMiniMap::contains(float px, float py, float& mx, float& my) const
{
    const CBigMapDrawer* d = CBigMapDrawer::existingInstance();
    if (!d || d->miniMapScale() <= 0)
        return false;
    const float m = d->miniMapScale();
    const float left = d->windowWidth() - m_rect.right * m;
    if (px < left || py < 0)
        return false;
    mx = (px - left) / m;
    // Window y grows upwards and overview y downwards, hence the subtraction from the window
    // height.
    my = (d->windowHeight() - py) / m;
    return mx >= m_rect.left && mx <= m_rect.right && my >= m_rect.top && my <= m_rect.bottom;
}

void CBigMapMiniMap::moveViewTo(float px, float py)
{
    CBigMapDrawer* d = CBigMapDrawer::existingInstance();
    float mx = 0, my = 0;
    if (!d || !contains(px, py, mx, my))
        return;
    // The reverse of refreshViewFrame: 320 units at scale 0.5 become 320 * 18 * 0.5 = 2880.
    d->setCentre(mx * kMapPixelsPerUnit * d->scale(), my * kMapPixelsPerUnit * d->scale());
    d->clampView();
    // Runs after clampView so the frame shows the corrected centre at once, without waiting for
    // the next update.
    refreshViewFrame();
}

void CBigMapMiniMap::touchBegan(float px, float py)
{
    float mx = 0, my = 0;
    // A drag can start only on the overview; a press elsewhere leaves the flag alone, and
    // moveViewTo ignores the point.
    if (contains(px, py, mx, my))
        m_dragging = 1;
    moveViewTo(px, py);
}

void CBigMapMiniMap::touchMoved(float px, float py)
{
    // Leaving the overview does not end the drag: moveViewTo does nothing outside, and the view
    // follows again once the pointer is back.
    if (m_dragging)
        moveViewTo(px, py);
}

void CBigMapMiniMap::onMouse(int kind, float px, float py)
{
    if (kind == 1)
        touchBegan(px, py);
    else if (kind == 2)
        m_dragging = 0;
    else if (kind == 4)
        touchMoved(px, py);
}
