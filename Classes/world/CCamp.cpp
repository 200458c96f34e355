/*
 * Gives a new camp its starting values, returns its cities on destruction and keeps the leader's
 * id and the country's colour in step with their fields.
 */
#include "world/CCamp.h"

#include "common/CampPalette.h"
#include "common/GameRandom.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <cstring>

namespace {

// Country title n (1..63) is shown in colour 79 + n.
constexpr int kCountryColourBase = 79;

} // namespace

CCamp::CCamp()
{
    color = randomRange(0, 80);
    techs[0] = 1;
}

CCamp::~CCamp()
{
    // The further sub-camps hand their cities back to the camp's own domain.
    for (const std::unique_ptr<CSubcamp>& subcamp : subcamps)
        for (CCity* city : citys)
            if (city && city->subcampid == subcamp->id)
                city->joinMainDomain();
}

static_assert(CCamp::kColourCount == kCampColourCount, "a camp's colour is an entry of the camp palette");

void CCamp::getCampColor(int index, std::uint8_t out[4])
{
    campPaletteEntry(index, out);
}

void CCamp::setLeader(CGeneral* general)
{
    // A null leader clears the pointer but leaves leaderId, which getLeaderOrKept uses to look the
    // last leader up.
    leader = general;
    if (general)
        leaderId = general->getId();
}

void CCamp::keepLeaderId(const CGeneral* general)
{
    if (general)
        leaderId = general->getId();
}

CGeneral* CCamp::getLeaderOrKept() const
{
    return leader ? leader : CGeneralManager::getInstance()->getGeneral(leaderId);
}

void CCamp::clearTeachers()
{
    for (CGeneral*& slot : teacher)
        slot = nullptr;
}

void CCamp::clearInheritOrder()
{
    std::memset(inheritorder, 0, sizeof inheritorder);
}

void CCamp::setCountry(int countryId)
{
    contryid = countryId;
    // Title 1 gives colour 80 and title 63 gives 142, the last palette entry; any other id, 0
    // included, leaves the colour as it was.
    if (countryId >= 1 && countryId <= 63)
        color = kCountryColourBase + countryId;
}
