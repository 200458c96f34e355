/*
 * Shows a general on a work away from a city, using the body, plate and badge steps of
 * CGeneralSpriteDrawer. bindWork settles the name for a work, updateForWork picks the frame list
 * and rebuilds body, badge and details at the current position, and draw issues what these left
 * behind.
 */
#include "bigmap/CGeneralCityOutWorkDrawer.h"

#include "bigmap/CBattleWorkGeneralDrawer.h"
#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapHotspots.h"
#include "general/CWork.h"
#include "render/CBigMapShader.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

namespace {

constexpr int kTransportList = 3;

// The city a work's general answers to: his own, or for a royal convoy the city it carries the stores of.
CCity* cityOf(const CWork& work)
{
    if (!work.general)
        return nullptr;
    if (work.type != CGeneralCityOutWorkDrawer::kRoyalConvoy)
        return work.general->getCity();
    const int id = work.general->id;
    // An id of 9805 gives city 605, while 9905 gives city 105.
    return CCityManager::getInstance()->findCity(id < 9900 ? id + 600 - 9800 : id - 9800);
}

} // namespace

bool isOutOfCityWork(int type)
{
    return type == 8 || (type >= 12 && type <= 14) || (type >= 17 && type <= 19) || (type >= 24 && type <= 31) ||
           (type >= 34 && type <= 39);
}

CGeneralCityOutWorkDrawer::CGeneralCityOutWorkDrawer() : CGeneralSpriteDrawer(kOutWork)
{
    // The picture is 50 by 51, the size of the quad setPlateIcon lays, so it isn't stretched.
    m_iconRect = atlasRect(550, 576, 600, 627);
}

void CGeneralCityOutWorkDrawer::bindWork(CWork* work)
{
    m_work = work;
    m_labelShown = 1;
    if (!work || !work->general)
        return;
    CCity* city = cityOf(*work);
    char name[128] = {};
    const char* full = work->general->getFullName(name, sizeof name);
    const bool known = city && (city->getIntelLevel() > 0 || city->isPlayerCity());
    // Three cases: no city passes null and leaves the last name, a city with intelligence or of
    // the player shows the full name, and any other shows asterisks.
    bindPlate(!city ? nullptr : known ? (full ? full : "") : "***");
}

void CGeneralCityOutWorkDrawer::updateForWork(float dt)
{
    m_bodyDrawn = false;
    if (!m_work)
        return;
    CWork& work = *m_work;
    m_labelShown = 1;
    const bool convoy = work.type == kRoyalConvoy;
    // Water is tested first, so a convoy on water takes the boat too. The -1 makes buildBody use
    // the general's own list.
    if (isWorkOnWater(work))
        m_list = kOrdinaryBoat;
    else
        m_list = convoy ? kTransportList : -1;
    if (convoy)
        m_labelShown = 0;
    const bool drawn = buildBody(dt);
    CCity* city = work.general ? work.general->getCity() : nullptr;
    buildBadge(city);
    // The badge is settled before this because layDetails reads m_badgeShown. Passing m_place back
    // keeps an earlier shift while the work moves.
    layDetails(m_place);
    // m_bodyRect belongs to this frame only if the body was built, hence the test on drawn.
    if (drawn && city && city->getIntelLevel() > 0)
        addHotSpot(BigMapHotspot::kSpriteSpot, m_bodyRect.left, m_bodyRect.top, m_bodyRect.right, m_bodyRect.bottom, 0);
}

void CGeneralCityOutWorkDrawer::draw(CBigMapShader* shader)
{
    if (!shader)
        return;
    drawBody(shader);
    CEffectTexture* icons = CBigMapDrawer::mapIconAtlas();
    if (icons) {
        drawGeometry(shader, icons, m_plate, CEffectGeometry::kTriangleStrip);
        drawGeometry(shader, icons, m_plateIcon, CEffectGeometry::kTriangleStrip);
    }
    const CCamp* camp = m_work ? m_work->getCamp() : nullptr;
    // buildBadge looks at the general's city; here the work's camp must be the player's as well.
    if (m_badgeShown && icons && CCamp::isValid(camp) && camp == CCampManager::getInstance()->getPlayerCamp())
        drawGeometry(shader, icons, m_badge, CEffectGeometry::kTriangleStrip);
    if (m_labelShown) {
        m_label.draw(shader);
        m_flag.draw(shader);
    }
}
