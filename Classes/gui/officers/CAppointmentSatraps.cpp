// The appointment page's satraps: a city of the camp and one of its officers, who becomes its satrap.
#include "gui/officers/CAppointmentUI.h"

#include "common/Delegate.h"
#include "common/IllustrationManager.h"
#include "general/CGeneral.h"
#include "gui/lists/CCityListVertical.h"
#include "gui/elements/CGameElementList.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/officers/AppointmentLists.h"
#include "gui/widgets/MyRichText.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/PageColumns.h"
#include "gui/framework/PageMarkup.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>

using namespace cocos2d;

namespace {

constexpr int kSatrapHolderTag = 327;
constexpr int kCityHolderTag = 326;
constexpr int kSatrapSortColumns[] = {137, 18, 138, 134, 136, 12};
constexpr int kCitySortColumns[] = {179, 193, 192};
constexpr int kGeneralTableLayout = 47;
constexpr int kCityTableLayout = 49;
constexpr int kCandidateSortColumn = 115;
constexpr int kSatrapColumn = 174;

} // namespace

// Builds the two lists under the satrap mode's node and wires them to the fill and choice methods.
// initPage has to store m_modeNodes first, and a false result here makes initPage fail too.
bool CAppointmentUI::initSatrapMode()
{
    Node* node = m_modeNodes[kSatrapMode];
    m_satrapGenerals = createAppointmentList<CGeneralListVertical>(1, node, kSatrapHolderTag);
    m_satrapCities = createAppointmentList<CCityListVertical>(0, node, kCityHolderTag);
    if (m_satrapGenerals == nullptr || m_satrapCities == nullptr)
        return false;
    for (int column : kSatrapSortColumns)
        m_satrapGenerals->addSortOption(pagetext::columnCaption(column), column);
    m_satrapGenerals->resetFilters();
    m_satrapGenerals->setFilterDelegate(
        new galehold::CFunctionDelegate<int, void*>([this](int, void*) { fillSatrapCandidates(); }));
    m_satrapGenerals->setItemToggledDelegate(
        new galehold::CFunctionDelegate<void*>([this](void* general) { onSatrapGeneralChosen(general); }));
    m_satrapGenerals->tableLayoutKind = kGeneralTableLayout;
    m_satrapGenerals->setShowItemIcons(false);
    for (int column : kCitySortColumns)
        m_satrapCities->addSortOption(pagetext::columnCaption(column), column);
    m_satrapCities->resetFilters();
    // The delegate's arguments are ignored, since fillSatrapCities reads the filter index and
    // value back from the list itself.
    m_satrapCities->setFilterDelegate(
        new galehold::CFunctionDelegate<int, void*>([this](int, void*) { fillSatrapCities(); }));
    m_satrapCities->setItemToggledDelegate(
        new galehold::CFunctionDelegate<void*>([this](void* city) { onSatrapCityChosen(city); }));
    m_satrapCities->tableLayoutKind = kCityTableLayout;
    return true;
}

// Drops both choices and empties the officer list, while the city list keeps its rows. The confirm
// button is updated last because it depends on both pointers.
void CAppointmentUI::clearSatrapChoice()
{
    m_satrapCity = nullptr;
    m_satrapGeneral = nullptr;
    if (m_satrapGenerals)
        m_satrapGenerals->clearItems();
    updateConfirmButton();
}

// Lists the player camp's cities that pass the area filter. Filter index 0 lets every city
// through; with any other index and, say, the value 5, only cities whose Area is 5 stay. Without a
// camp the list is filled from empty vectors.
void CAppointmentUI::fillSatrapCities()
{
    CCamp* camp = playerCamp();
    const int filter = m_satrapCities->getFilterIndex();
    const auto area = static_cast<int>(m_satrapCities->getFilterValue());
    std::vector<void*> cities;
    std::vector<void*> marked;
    if (camp != nullptr) {
        for (CCity* city : camp->getCities()) {
            if (city == nullptr || (filter != 0 && city->Area != area))
                continue;
            // Every city of the camp carries its own policy here; the capital is its leader's and stays his.
            if (city == camp->getCapital())
                marked.push_back(city);
            cities.push_back(city);
            char name[128] = "";
            const char* areaName = CCityManager::getInstance()->getAreaName(city, name, sizeof name);
            m_satrapCities->addFilterOption(areaName ? areaName : "", static_cast<std::uint64_t>(city->Area));
        }
    }
    m_satrapCities->rowTextProvider = [this](void* city, int line, std::vector<RichTextSegment>& out) {
        writeCityRowText(city, line, out);
    };
    CGameListVertical2::fillGameList(m_satrapCities, &cities, 1, nullptr, &marked, false);
    // The refilled list may no longer hold the chosen city, so the choice is dropped. It has to be
    // null before fillSatrapCandidates runs, which then finds no officers to list.
    m_satrapCity = nullptr;
    updateConfirmButton();
    fillSatrapCandidates();
}

void CAppointmentUI::writeCityRowText(void* element, int line, std::vector<RichTextSegment>& out) const
{
    auto* city = static_cast<CCity*>(element);
    if (city == nullptr)
        return;
    std::string markup;
    if (line == 0) {
        const CGeneral* satrap = city->getSatrap();
        markup = pagetext::formatMarkup("<codelist><code ts=\"13\">%s </code><code ts=\"5\">%s</code></codelist>",
                                        pagetext::columnCaption(kSatrapColumn),
                                        satrap ? pagetext::fullName(satrap) : std::string("---"));
    } else if (line == 1) {
        markup = pagetext::columnPairs(city, {179, 193, 192});
    } else {
        return;
    }
    out.push_back(RichTextSegment{markup, 0, true});
}

// A null city is accepted and leaves no candidates. The refill also resets m_satrapGeneral, so an
// officer picked for one city can't be confirmed for another.
void CAppointmentUI::onSatrapCityChosen(void* city)
{
    m_satrapCity = static_cast<CCity*>(city);
    updateConfirmButton();
    fillSatrapCandidates();
}

// Candidates are the chosen city's own officers, less whoever holds one of the camp's three
// offices.
void CAppointmentUI::fillSatrapCandidates()
{
    const CCamp* camp = playerCamp();
    std::vector<void*> officers;
    std::vector<void*> marked;
    if (m_satrapCity != nullptr) {
        for (CGeneral* officer : m_satrapCity->getOfficerList()) {
            const bool campOfficer =
                camp && (officer == camp->getDs() || officer == camp->getIm() || officer == camp->getGov());
            if (officer != nullptr && !campOfficer)
                officers.push_back(officer);
        }
        CGameElementList::sortElements(officers, kCandidateSortColumn, false);
        CGeneral* satrap = m_satrapCity->getSatrap();
        // A satrap who was left out above, for example because he holds the gov office, is not
        // among the rows and so is not marked.
        if (satrap && std::find(officers.begin(), officers.end(), satrap) != officers.end())
            marked.push_back(satrap);
    }
    m_satrapGenerals->rowTextProvider = [this](void* general, int line, std::vector<RichTextSegment>& out) {
        writeSatrapRowText(general, line, out);
    };
    m_satrapGenerals->setShowItemIcons(false);
    CGameListVertical2::fillGameList(m_satrapGenerals, &officers, 1, nullptr, &marked, false);
    // Reset after the fill, so a marked satrap doesn't count as a choice: the confirm button stays
    // off until an officer is toggled in the list.
    m_satrapGeneral = nullptr;
    updateConfirmButton();
}

void CAppointmentUI::writeSatrapRowText(void* element, int line, std::vector<RichTextSegment>& out) const
{
    if (element == nullptr)
        return;
    std::string markup;
    if (line == 0)
        markup = pagetext::formatMarkup("<codelist><code ts=\"13\">%s  </code><code ts=\"5\">%s</code></codelist>",
                                        pagetext::columnCaption(18), pagetext::cellText(element, 18));
    else if (line == 1)
        markup = pagetext::columnPairs(element, {137, 138, 134, 136});
    else
        return;
    out.push_back(RichTextSegment{markup, 0, true});
}

void CAppointmentUI::onSatrapGeneralChosen(void* general)
{
    m_satrapGeneral = static_cast<CGeneral*>(general);
    updateConfirmButton();
}

// Stays empty until both a city and an officer are chosen.
std::string CAppointmentUI::satrapCaption() const
{
    if (m_satrapCity == nullptr || m_satrapGeneral == nullptr)
        return std::string();
    const char* cityName = m_satrapCity->getName();
    return pagetext::formatTextMarkup(kCaptionText, pagetext::fullName(m_satrapGeneral), cityName ? cityName : "");
}

void CAppointmentUI::confirmSatrap()
{
    if (m_satrapCity == nullptr || m_satrapGeneral == nullptr)
        return;
    orders::TAppointmentOrder order;
    order.kind = orders::AppointmentKind::kSatrap;
    order.camp = m_satrapCity->getCityOwner();
    order.city = m_satrapCity;
    order.general = m_satrapGeneral;
    orders::appoint(order);
    // Built while both choices still stand, because clearSatrapChoice below nulls them and
    // satrapCaption would then return an empty string. The lambda keeps its own copy, so it
    // doesn't depend on the members.
    const std::string caption = satrapCaption();
    showPageIllustration(kAnnouncement, [caption](const TIllustrationInfo& page) {
        return page.TextID == kCaptionText ? caption : std::string();
    });
    clearSatrapChoice();
    // Entering the mode again refills the city list after the order. The rank node is hidden in
    // this mode, so canLeaveMode lets the call through without a question.
    selectMode(kSatrapMode, false);
}
