#include "bigmap/CBattleWorkGeneralDrawer.h"

#include "bigmap/BigMapFrameRule.h"
#include "bigmap/BigMapScreen.h"
#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CMapCitySpriteList.h"
#include "bigmap/CWorkDrawerPool.h"
#include "common/SpriteRes.h"
#include "game/CFightWork.h"
#include "game/CFightWorkData.h"
#include "game/CWork.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "render/CBigMapShader.h"
#include "render/CEffectTexture.h"
#include "render/CGeometryRegistry.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

namespace {

constexpr int kTransportWork = 11;
constexpr int kEngaged = 2;
constexpr int kReturning = 3;
constexpr int kFightCloud = 9;
constexpr int kTransportList = 11;

} // namespace

int marchFrameList(const CWork& work, bool playerCamp, bool validCamp)
{
    if (work.state == kEngaged && validCamp)
        return kFightCloud;
    if (work.type == kTransportWork)
        return kTransportList;
    if (work.state == kReturning || work.troops.getCount() == 0)
        return -1;
    // Rows large, medium, small; columns player, player fast, other, other fast.
    static constexpr int kLists[3][4] = {{8, 28, 6, 31}, {15, 27, 13, 30}, {16, 26, 14, 29}};
    const int soldiers = work.troops.getSoldierTotal();
    const int size = soldiers >= 50000 ? 0 : soldiers >= 30000 ? 1 : 2;
    const TFightData* fight = CFightWork::data(work);
    const bool fast = fight && fight->fastMarch != 0;
    return kLists[size][(playerCamp ? 0 : 2) + (fast ? 1 : 0)];
}

CBattleWorkGeneralDrawer::CBattleWorkGeneralDrawer() : CBigMapSprite(kMarch)
{
    m_body = createRegisteredGeometry(getBigMapGeometries());
}

CBattleWorkGeneralDrawer::~CBattleWorkGeneralDrawer()
{
    CBattleWorkGeneralDrawer::releaseGeometry();
}

void CBattleWorkGeneralDrawer::releaseGeometry()
{
    CGeometryRegistry::release(getBigMapGeometries(), m_body);
    m_body = nullptr;
    m_label.release();
    m_flag.release();
    CBigMapSprite::releaseGeometry();
}

void CBattleWorkGeneralDrawer::getMapPosition(float& x, float& y) const
{
    x = m_work ? m_work->curposx : 0;
    y = m_work ? m_work->curposy + 20 : 0;
}

void CBattleWorkGeneralDrawer::bindWork(CWork* work)
{
    m_work = work;
    if (!work || !work->general)
        return;
    const float x = work->curposx, y = work->curposy;
    CCity* city = work->general->getCity();
    if (city) {
        char name[128] = {};
        const char* shown = city->getIntelLevel() < 3 ? "***" : work->general->getFullName(name, sizeof name);
        m_label.setText(x, y - 90, shown ? shown : "");
        m_labelHalf = m_label.getHalfWidth();
    }
    setNamePlate(x - 25, y, 77, 2 * m_labelHalf + 70);
    CCamp* camp = work->getCamp();
    if (CCamp::isValid(camp))
        m_flag.setup(plateLeft() - 15, y, 76, camp->color, camp->getFlagCharacter());
    else
        m_flag.setup(plateLeft() - 15, y, 76, 0, std::string());
}

void CBattleWorkGeneralDrawer::updateForWork(float dt)
{
    m_bodyDrawn = false;
    if (!m_work)
        return;
    CWork& work = *m_work;
    CCamp* camp = work.getCamp();
    const bool valid = CCamp::isValid(camp);
    const bool player = camp && camp == CCampManager::getInstance()->getPlayerCamp();
    m_list = marchFrameList(work, player, valid);
    m_detailsShown = !(work.state == kEngaged && valid);
    if (m_detailsShown) {
        m_flag.show();
        m_label.show();
    } else {
        m_flag.hide();
        m_label.hide();
    }
    const float x = work.curposx, y = work.curposy;
    setNamePlate(x, y, 77, 2 * m_labelHalf + 50);
    CWorkDrawerPool* pool = CWorkDrawerPool::getInstance();
    CSpriteRes* list = m_list >= 0 ? pool->getSharedFrameList(m_list) : pool->getGeneralDefaultFrameList(work.general);
    if (!list || !m_body)
        return;
    const bool inCity = CMapCitySpriteList::getInstance()->findAt(x, y) != nullptr;
    const BigMapFrameQuad q =
        buildBigMapFrameQuad(*list, work, dt, bigMapSpeedFactor(bigMapScreen()->speedStep()), inCity);
    if (!q.drawn)
        return;
    TEffectVertex quad[4];
    makeBigMapQuad(quad, q.at, q.tex, q.alpha);
    m_body->setVertices(quad, 4);
    m_texture = q.texture;
    m_bodyDrawn = true;
    if (m_detailsShown) {
        CCity* city = work.general ? work.general->getCity() : nullptr;
        if (city && city->getIntelLevel() > 2)
            addHotSpot(kMarch, q.at.left, q.at.top, q.at.right, q.at.bottom, 0);
    }
}

void CBattleWorkGeneralDrawer::draw(CBigMapShader* shader)
{
    if (!shader)
        return;
    if (m_bodyDrawn)
        drawGeometry(shader, m_texture, m_body, CEffectGeometry::kTriangleStrip);
    if (!m_detailsShown)
        return;
    if (CEffectTexture* icons = CBigMapDrawer::mapIconAtlas())
        drawGeometry(shader, icons, m_plate, CEffectGeometry::kTriangleStrip);
    m_label.draw(shader);
    m_flag.draw(shader);
}
