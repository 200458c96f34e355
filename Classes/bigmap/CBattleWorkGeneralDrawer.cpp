/*
 * Turns one march or transport into what the big map shows of it. Binding a work fixes the text of
 * its name plate; each update then picks the frame list from the work's state, decides whether
 * plate, flag and badge show, sets up the versus panel and builds the body. Drawing only reads the
 * results of that update, so an update has to come first. The minimap mark has its own update and
 * does not depend on the body being built.
 */
#include "bigmap/CBattleWorkGeneralDrawer.h"

#include "bigmap/BigMapCodes.h"
#include "bigmap/BigMapFrameRule.h"
#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapHotspots.h"
#include "bigmap/CBigMapMiniMap.h"
#include "bigmap/CWorkDrawerPool.h"
#include "game/CFightWork.h"
#include "game/CFightWorkPending.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "render/CBigMapShader.h"
#include "render/CGeometryRegistry.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CWorldRoad.h"

namespace {

constexpr int kFightBoat = 7;
constexpr int kFightCloud = 9;
constexpr int kFightMarkList = 10;
constexpr int kTransportList = 11;

} // namespace

bool isWorkOnWater(const CWork& work)
{
    return CWorldRoad::getInstance()->isWater(work.posx / 36, work.posy / 36);
}

// The order of the tests decides: an engaged march of a valid camp shows the cloud even on water,
// and a transport on water shows the boat. An engaged march without a valid camp falls through to
// the later cases.
int marchFrameList(const CWork& work, bool playerCamp, bool validCamp, bool onWater)
{
    if (work.state == bigmapcode::kEngaged && validCamp)
        return kFightCloud;
    if (onWater)
        return kFightBoat;
    if (work.type == bigmapcode::kTransportWork)
        return kTransportList;
    if (work.state == bigmapcode::kReturning || work.troops.getCount() == 0)
        return -1;
    // Rows large, medium, small; columns player, player fast, other, other fast.
    static constexpr int kLists[3][4] = {{8, 28, 6, 31}, {15, 27, 13, 30}, {16, 26, 14, 29}};
    // For example, 35000 soldiers of another camp on a fast march give row 1 and column 2 + 1, so
    // list 30; exactly 50000 already counts as large.
    const int soldiers = work.troops.getSoldierTotal();
    const int size = soldiers >= 50000 ? 0 : soldiers >= 30000 ? 1 : 2;
    const TFightData* fight = CFightWork::data(work);
    const bool fast = fight && fight->fastMarch != 0;
    return kLists[size][(playerCamp ? 0 : 2) + (fast ? 1 : 0)];
}

CBattleWorkGeneralDrawer::CBattleWorkGeneralDrawer() : CGeneralSpriteDrawer(kMarch)
{
    m_mark = createRegisteredGeometry(getBigMapGeometries());
    m_iconRect = atlasRect(620, 585, 670, 636);
}

CBattleWorkGeneralDrawer::~CBattleWorkGeneralDrawer()
{
    CBattleWorkGeneralDrawer::releaseGeometry();
}

void CBattleWorkGeneralDrawer::releaseGeometry()
{
    CGeometryRegistry::release(getBigMapGeometries(), m_mark);
    m_mark = nullptr;
    m_versus.release();
    CGeneralSpriteDrawer::releaseGeometry();
}

void CBattleWorkGeneralDrawer::bindWork(CWork* work)
{
    m_work = work;
    if (!work || !work->general)
        return;
    CCity* city = work->general->getCity();
    char name[128] = {};
    const char* full = work->general->getFullName(name, sizeof name);
    // Without a city the plate gets null rather than an empty text. The information level is read
    // here, at binding, so a later change of level reaches the plate only through another bind.
    bindPlate(!city ? nullptr : city->getIntelLevel() < 3 ? "***" : full ? full : "");
}

void CBattleWorkGeneralDrawer::updateVersusPanel(CWork& work)
{
    // Hidden first, so that every early return below leaves no panel from an earlier update.
    m_versus.hide();
    if (work.type == bigmapcode::kTransportWork)
        return;
    CWork* opponent = CFightWork::getOpponent(work);
    const TFightData* fight = CFightWork::data(work);
    if (!opponent || !fight || !fight->pending || !fight->pending->autoFight)
        return;
    // The build sets the panel's rectangle, which the hot spot below reads, so it must come first.
    m_versus.build(&work);
    m_versus.show();
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    if (player && (work.getCamp() == player || opponent->getCamp() == player)) {
        const BigMapRect& r = m_versus.rect();
        addHotSpot(BigMapHotspot::kVersusPanelSpot, r.left, r.top, r.right, r.bottom, 0);
    }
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
    m_list = marchFrameList(work, player, valid, isWorkOnWater(work));
    // The same condition that selects the fight cloud, so the details vanish exactly when the
    // cloud shows.
    m_detailsShown = !(work.state == bigmapcode::kEngaged && valid);
    if (m_detailsShown) {
        m_flag.show();
        m_label.show();
    } else {
        m_flag.hide();
        m_label.hide();
    }
    updateVersusPanel(work);
    CCity* home = work.general ? work.general->getCity() : nullptr;
    buildBadge(home);
    layDetails(m_place);
    // Without a body there is no rectangle to click; the versus panel's spot has already been
    // added by then.
    if (!buildBody(dt))
        return;
    // The same threshold as the name on the plate: a general whose name is masked cannot be
    // clicked.
    if (m_detailsShown && home && home->getIntelLevel() > 2)
        addHotSpot(BigMapHotspot::kSpriteSpot, m_bodyRect.left, m_bodyRect.top, m_bodyRect.right, m_bodyRect.bottom, 0);
}

void CBattleWorkGeneralDrawer::updateMiniMapMark(float dt)
{
    if (!m_work || !m_mark)
        return;
    CSpriteRes* list = CWorkDrawerPool::getInstance()->getSharedFrameList(kFightMarkList);
    if (!list)
        return;
    const float unit = CBigMapMiniMap::kMapPixelsPerUnit;
    const BigMapFrameQuad q =
        buildBigMapMarkQuad(*list, 0, m_markClock, m_work->curposx / unit, m_work->curposy / unit, dt);
    if (!q.drawn)
        return;
    TEffectVertex quad[4];
    makeBigMapQuad(quad, q.at, q.tex);
    m_mark->setVertices(quad, 4);
    m_markTexture = q.texture;
    // The map's frame update clears the fight marks, so the mark has to be added again each frame
    // to stay on the minimap.
    CBigMapMiniMap::getInstance()->addFightMark(m_mark, m_markTexture);
}

void CBattleWorkGeneralDrawer::draw(CBigMapShader* shader)
{
    if (!shader)
        return;
    drawBody(shader);
    if (m_detailsShown) {
        CEffectTexture* icons = CBigMapDrawer::mapIconAtlas();
        if (icons)
            drawGeometry(shader, icons, m_plate, CEffectGeometry::kTriangleStrip);
        // The badge gives way while the versus panel is up.
        if (m_badgeShown && !m_versus.visible())
            drawGeometry(shader, icons, m_badge, CEffectGeometry::kTriangleStrip);
        m_label.draw(shader);
        if (icons)
            drawGeometry(shader, icons, m_plateIcon, CEffectGeometry::kTriangleStrip);
        m_flag.draw(shader);
    }
    // Drawn last and outside the details test, so the panel lies over the body and still shows
    // when the details are hidden.
    m_versus.draw(shader);
}
