/*
 * Builds and draws the parts shared by generals on the map: a body frame from a sprite list, and
 * around it the plate, name, icon, flag and badge. Everything is laid out from the work's current
 * position, so the build steps are repeated as the work moves. The label's width drives the rest:
 * it fixes the plate, whose left end places the icon, flag and badge.
 */
#include "bigmap/CGeneralSpriteDrawer.h"

#include "bigmap/BigMapFrameRule.h"
#include "bigmap/BigMapScreen.h"
#include "bigmap/CMapCitySprite.h"
#include "bigmap/CMapCitySpriteList.h"
#include "bigmap/CWorkDrawerPool.h"
#include "general/CWork.h"
#include "render/CGeometryRegistry.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <string>

CGeneralSpriteDrawer::CGeneralSpriteDrawer(int kind) : CBigMapSprite(kind)
{
    m_body = createRegisteredGeometry(getBigMapGeometries());
    m_badge = createRegisteredGeometry(getBigMapGeometries());
}

CGeneralSpriteDrawer::~CGeneralSpriteDrawer()
{
    // The qualified name states that this class's version runs: virtual calls in a destructor no
    // longer reach a subclass.
    CGeneralSpriteDrawer::releaseGeometry();
}

void CGeneralSpriteDrawer::releaseGeometry()
{
    // The loop takes the members' addresses so that each is nulled after its release; buildBody
    // and layDetails then skip the missing quad.
    for (CEffectGeometry** g : {&m_body, &m_badge}) {
        CGeometryRegistry::release(getBigMapGeometries(), *g);
        *g = nullptr;
    }
    m_label.release();
    m_flag.release();
    CBigMapSprite::releaseGeometry();
}

void CGeneralSpriteDrawer::getMapPosition(float& x, float& y) const
{
    x = m_work ? m_work->curposx : 0;
    y = m_work ? m_work->curposy + 20 : 0;
}

void CGeneralSpriteDrawer::setPlateIcon(float x, float y, float xOffset, float yOffset)
{
    if (!m_plateIcon)
        return;
    TEffectVertex quad[4];
    makeBigMapQuad(quad, {x + xOffset - 25, y - yOffset - 25, x + xOffset + 25, y - yOffset + 26}, m_iconRect);
    m_plateIcon->setVertices(quad, 4);
}

void CGeneralSpriteDrawer::bindPlate(const char* shownName)
{
    // Without a city the label keeps its last name.
    if (shownName)
        m_shownName = shownName;
    // m_work must be set before this call. Without a valid camp the flag is given an empty text,
    // so the previous camp's character is not kept.
    CCamp* camp = m_work->getCamp();
    if (CCamp::isValid(camp))
        m_flag.setText(camp->color, camp->getFlagCharacter());
    else
        m_flag.setText(0, std::string());
    layDetails(m_place);
}

void CGeneralSpriteDrawer::layDetails(PlatePlace at)
{
    if (!m_work)
        return;
    m_place = at;
    const float x = m_work->curposx + at.shift, y = m_work->curposy - at.rise;
    // A march moves every frame: the label, icon and flag go with the plate, not where it stood when bound.
    m_label.setText(x, y - 90, m_shownName.c_str());
    // The half width is known only after setText, and plateLeft only after setNamePlate, so this
    // order matters.
    m_labelHalf = m_label.getHalfWidth();
    // The icon on the plate's left end, the flag before it.
    setNamePlate(x, y, 77, 2 * m_labelHalf + 50);
    // The x in the offset cancels out: the icon's centre lands 3 left of the plate's end and 76
    // above y.
    setPlateIcon(x, y, plateLeft() - x - 3, 76);
    m_flag.setPosition(plateLeft() - 50, y, 76);
    if (!m_badgeShown || !m_badge)
        return;
    TEffectVertex quad[4];
    makeBigMapQuad(quad, {plateLeft() - 94, y - 102, plateLeft() - 58, y - 54}, bigMapStatusIconRect(m_badgeIcon));
    m_badge->setVertices(quad, 4);
}

BigMapRect CGeneralSpriteDrawer::detailsHome() const
{
    if (!m_work)
        return {};
    // The plate as layDetails sets it, with the flag's 50 x 55 beside it and the badge before that.
    const float half = m_labelHalf + 25;
    const float left = m_work->curposx - half, y = m_work->curposy;
    // Shift and rise are left out, so this is the place before any move aside. With x 500 and a
    // half label of 40, the plate runs from 435 to 565, and the left edge is 341 with a badge or
    // 360 without.
    return {left - (m_badgeShown ? 94.f : 75.f), y - 104, left + 2 * half, y - 48};
}

bool CGeneralSpriteDrawer::buildBody(float dt)
{
    m_bodyDrawn = false;
    CWorkDrawerPool* pool = CWorkDrawerPool::getInstance();
    // A list number of zero or more picks a shared list; a negative one falls back to the
    // general's own.
    CSpriteRes* list =
        m_list >= 0 ? pool->getSharedFrameList(m_list) : pool->getGeneralDefaultFrameList(m_work->general);
    if (!list || !m_body)
        return false;
    CWork& work = *m_work;
    const bool inCity = CMapCitySpriteList::getInstance()->findAt(work.curposx, work.curposy) != nullptr;
    const BigMapFrameQuad q =
        buildBigMapFrameQuad(*list, work, dt, bigMapSpeedFactor(bigMapScreen()->speedStep()), inCity);
    // On failure m_bodyRect and m_texture keep their old values, so callers must go by the result
    // or m_bodyDrawn.
    if (!q.drawn)
        return false;
    TEffectVertex quad[4];
    makeBigMapQuad(quad, q.at, q.tex, q.alpha);
    m_body->setVertices(quad, 4);
    m_texture = q.texture;
    m_bodyRect = q.at;
    m_bodyDrawn = true;
    return true;
}

void CGeneralSpriteDrawer::buildBadge(const CCity* city)
{
    m_badgeShown = city && city->isPlayerCity();
    // Sub-camp 2 takes status icon 18. The number is left alone when no badge shows, as layDetails
    // then returns before using it.
    if (m_badgeShown)
        m_badgeIcon = 16 + city->subcampid;
}

void CGeneralSpriteDrawer::drawBody(CBigMapShader* shader)
{
    if (m_bodyDrawn)
        drawGeometry(shader, m_texture, m_body, CEffectGeometry::kTriangleStrip);
}
