#include "bigmap/CNPCWorkDrawer.h"

#include "bigmap/CBattleWorkGeneralDrawer.h"
#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapHotspots.h"
#include "bigmap/CGeneralCityInWorkDrawer.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "render/CBigMapShader.h"
#include "render/CGeometryRegistry.h"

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
    m_portrait = work->general->getPortraitTexture();
    char name[128] = {};
    const char* full = work->general->getFullName(name, sizeof name);
    const float lift = isImmortal(work->general->id) ? 125.f : 90.f;
    m_label.setText(work->curposx, work->curposy - lift, full ? full : "");
    m_labelHalf = m_label.getHalfWidth();
}

void CNPCWorkDrawer::updateForWork(float dt)
{
    m_bodyDrawn = false;
    if (!m_work || !m_work->general)
        return;
    CWork& work = *m_work;
    const int id = work.general->id;
    const float x = work.curposx, y = work.curposy, offset = plateOffset(id);
    m_list = isWorkOnWater(work) ? kOrdinaryBoat : npcVisitorFrameList(id, work.general->sex != 0);
    setNamePlate(x, y, offset, 2 * m_labelHalf + 80);
    if (m_portraitQuad) {
        const float cx = x - m_labelHalf - 40, cy = y - offset, h = CGeneralCityInWorkDrawer::kSize / 2;
        TEffectVertex quad[4];
        makeBigMapQuad(quad, {cx - h, cy - h, cx + h, cy + h}, {0, 0, 1, 1});
        m_portraitQuad->setVertices(quad, 4);
    }
    if (buildBody(dt))
        addHotSpot(BigMapHotspot::kSpriteSpot, m_bodyRect.left, m_bodyRect.top, m_bodyRect.right, m_bodyRect.bottom, 0);
}

void CNPCWorkDrawer::draw(CBigMapShader* shader)
{
    if (!shader)
        return;
    drawBody(shader);
    if (CEffectTexture* icons = CBigMapDrawer::mapIconAtlas())
        drawGeometry(shader, icons, m_plate, CEffectGeometry::kTriangleStrip);
    drawFramedPortrait(shader, m_portrait, m_portraitQuad);
    m_label.draw(shader);
}
