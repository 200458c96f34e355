/*
 * Shows one visiting general on the map: a walking figure or a boat, and above it a plate with
 * portrait and name. bindWork caches the portrait and the name, updateForWork picks the frame list
 * and builds the body each frame, and layDetails puts label, plate and portrait at the current
 * position. The list of drawers may call layDetails again afterwards with another place, which is
 * remembered in m_place and used for the next update.
 */
#include "bigmap/CNPCWorkDrawer.h"

#include "bigmap/CBattleWorkGeneralDrawer.h"
#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapHotspots.h"
#include "bigmap/CGeneralCityInWorkDrawer.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "render/CBigMapShader.h"
#include "render/CGeometryRegistry.h"

#include <algorithm>

namespace {

bool isImmortal(int id)
{
    return id == 9051 || id == 9052 || id == 9054;
}

float plateOffset(int id)
{
    return isImmortal(id) ? 112.f : 77.f;
}

} // namespace

// The ranges are tested in turn, and ids outside them fall back to the sex. 9053 lies between
// immortal ids but has a list of its own: 9052 and 9054 give 17, 9053 gives 20.
int npcVisitorFrameList(int id, bool male)
{
    if (id >= 9038 && id <= 9044)
        return 21;
    if (id >= 9045 && id <= 9050)
        return 19;
    if (isImmortal(id))
        return 17;
    if (id == 9053 || (id >= 9055 && id <= 9060))
        return 20;
    if (id >= 9061 && id <= 9064)
        return 18;
    if (id >= 9065 && id <= 9068)
        return 25;
    return male ? 23 : 24;
}

CNPCWorkDrawer::CNPCWorkDrawer() : CGeneralSpriteDrawer(kNpcVisitor)
{
    m_portraitQuad = createRegisteredGeometry(getBigMapGeometries());
}

CNPCWorkDrawer::~CNPCWorkDrawer()
{
    CNPCWorkDrawer::releaseGeometry();
}

void CNPCWorkDrawer::releaseGeometry()
{
    CGeometryRegistry::release(getBigMapGeometries(), m_portraitQuad);
    m_portraitQuad = nullptr;
    CGeneralSpriteDrawer::releaseGeometry();
}

void CNPCWorkDrawer::bindWork(CWork* work)
{
    m_work = work;
    if (!work || !work->general)
        return;
    // Portrait and name are read only here, so a change to either shows after the next binding.
    m_portrait = work->general->getPortraitTexture();
    char name[128] = {};
    const char* full = work->general->getFullName(name, sizeof name);
    m_shownName = full ? full : "";
    layDetails(m_place);
}

void CNPCWorkDrawer::updateForWork(float dt)
{
    m_bodyDrawn = false;
    if (!m_work || !m_work->general)
        return;
    CWork& work = *m_work;
    m_list = isWorkOnWater(work) ? kOrdinaryBoat : npcVisitorFrameList(work.general->id, work.general->sex != 0);
    // The visitor walks: the name and portrait go with the plate.
    layDetails(m_place);
    // The hot spot takes the rectangle of the body, so there is none in a frame where no body was
    // built.
    if (buildBody(dt))
        addHotSpot(BigMapHotspot::kSpriteSpot, m_bodyRect.left, m_bodyRect.top, m_bodyRect.right, m_bodyRect.bottom, 0);
}

void CNPCWorkDrawer::layDetails(PlatePlace at)
{
    if (!m_work || !m_work->general)
        return;
    m_place = at;
    const float x = m_work->curposx + at.shift, y = m_work->curposy - at.rise,
                offset = plateOffset(m_work->general->id);
    // The label comes first because its half width sets the size of the plate and the place of the
    // portrait. With a half width of 52 the plate is 184 wide and the portrait is centred 92 left
    // of x, on the plate's left end.
    m_label.setText(x, y - offset - 13, m_shownName.c_str());
    m_labelHalf = m_label.getHalfWidth();
    setNamePlate(x, y, offset, 2 * m_labelHalf + 80);
    if (m_portraitQuad) {
        const float cx = x - m_labelHalf - 40, cy = y - offset, h = CGeneralCityInWorkDrawer::kSize / 2;
        TEffectVertex quad[4];
        makeBigMapQuad(quad, {cx - h, cy - h, cx + h, cy + h}, {0, 0, 1, 1});
        m_portraitQuad->setVertices(quad, 4);
    }
}

BigMapRect CNPCWorkDrawer::detailsHome() const
{
    if (!m_work || !m_work->general)
        return {};
    // The plate, with the portrait standing over its left end and above and below it.
    const float x = m_work->curposx, y = m_work->curposy - plateOffset(m_work->general->id);
    // The shift and rise of the current place are left out, so that a new place is reckoned from
    // the same home every frame. The height is the larger of the plate's 19 and half the portrait.
    const float half = m_labelHalf + 40, h = std::max(19.f, CGeneralCityInWorkDrawer::kSize / 2);
    return {x - half - CGeneralCityInWorkDrawer::kSize / 2, y - h, x + half, y + h};
}

void CNPCWorkDrawer::draw(CBigMapShader* shader)
{
    if (!shader)
        return;
    drawBody(shader);
    // The plate goes before portrait and name, which lie on top of it.
    if (CEffectTexture* icons = CBigMapDrawer::mapIconAtlas())
        drawGeometry(shader, icons, m_plate, CEffectGeometry::kTriangleStrip);
    drawFramedPortrait(shader, m_portrait, m_portraitQuad);
    m_label.draw(shader);
}
