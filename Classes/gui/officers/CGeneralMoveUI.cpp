#include "gui/officers/CGeneralMoveUI.h"

#include "city/MilitaryLinks.h"
#include "common/Delegate.h"
#include "common/SoundManager.h"
#include "gui/widgets/MyRichText.h"
#include "game/orders/Officers.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "gui/elements/CGameElementList.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/PageMarkup.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/PageColumns.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>

using namespace cocos2d;

namespace {

constexpr int kMovePanelTag = 0;
constexpr int kMoveDestinationTag = 10;
constexpr int kMoveSatrapTag = 0;
constexpr int kMoveOfficerTag = 1;
constexpr int kMoveOfficersThereTag = 13;
constexpr int kMoveListTag = 1;
constexpr int kMoveCountPanelTag = 2;
constexpr int kMoveCountTag = 2113;
constexpr int kMoveReportTag = 1;
constexpr int kMoveTableLayout = 89;
constexpr int kMoveCityTableLayout = 49;
constexpr int kMoveRowColumns[] = {18, 17, 12, 13};
constexpr int kMoveSatrapText = 71164;
constexpr int kMoveOfficerText = 71165;
constexpr int kMoveCountText = 71166;
constexpr int kMoveChangedCityText = 2301;
constexpr int kMoveNoDestinationText = 8299;
constexpr int kMoveAnnouncementText = 8745;
constexpr int kMoveMoreText = 8472;
constexpr const char* kMoveNone = "--";
// As many officers as a camp can have: the page sends any number at once.
constexpr int kMoveAnyNumber = 10000;

CCamp* moveCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

} // namespace

void CGeneralMoveUI::destroyInstance()
{
    if (CGeneralMoveUI* page = existingInstance())
        page->m_session.end();
    TabPageBase<CGeneralMoveUI>::destroyInstance();
}

int CGeneralMoveUI::residentCount(CCity* city)
{
    if (city == nullptr)
        return 0;
    const auto& officers = city->getOfficerList();
    return static_cast<int>(std::count_if(officers.begin(), officers.end(), [](const CGeneral* g) {
        return g != nullptr && g->getWork()->type != kGoToCityWork;
    }));
}

bool CGeneralMoveUI::buildPage()
{
    Node* root = pageRoot();
    m_destinationButton = pageWidgetAt<ui::Button>(root, {kMovePanelTag, kMoveDestinationTag});
    m_destinationName = pageWidgetAt<ui::Text>(root, {kMovePanelTag, kMoveDestinationTag, 0});
    m_satrapLine = pageWidgetAt<ui::Text>(root, {kMovePanelTag, kMoveSatrapTag});
    m_officerLine = pageWidgetAt<ui::Text>(root, {kMovePanelTag, kMoveOfficerTag});
    auto* officersThere = pageWidgetAt<ui::Button>(root, {kMovePanelTag, kMoveOfficersThereTag});
    Node* listHolder = pageNodeAt(root, {kMoveListTag});
    m_countLine = pageWidgetAt<ui::Text>(root, {kMoveCountPanelTag, kMoveCountTag});
    Node* reportHolder = pageNodeAt(root, {kMoveCountPanelTag, kMoveReportTag});
    if (m_destinationButton == nullptr || m_destinationName == nullptr || m_satrapLine == nullptr ||
        m_officerLine == nullptr || officersThere == nullptr || listHolder == nullptr || m_countLine == nullptr ||
        reportHolder == nullptr)
        return false;
    m_destinationButton->addClickEventListener([this](Ref*) { onDestinationClicked(); });
    officersThere->addClickEventListener([this](Ref*) { onOfficersThereClicked(); });

    m_list = createPageGeneralList(1, 0, this, listHolder, {18, 12});
    if (m_list == nullptr)
        return false;
    m_list->setFilterDelegate(new galehold::CFunctionDelegate<int, void*>([this](int, void*) { fillList(); }));
    m_list->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>([this](void*) { updateConfirmButton(); }));
    m_list->tableLayoutKind = kMoveTableLayout;
    m_list->rowTextProvider = [this](void* g, int kind, std::vector<RichTextSegment>& out) { writeRow(g, kind, out); };
    listHolder->addChild(m_list);

    m_report = MyRichScrollView2::create(reportHolder->getContentSize());
    if (m_report == nullptr)
        return false;
    m_report->setFontSize(24);
    m_report->setMaxLines(500);
    m_report->setItemSpacing(8);
    m_report->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_report->setPositionType(ui::Widget::PositionType::PERCENT);
    m_report->setPositionPercent(Vec2(0.5f, 0.5f));
    reportHolder->addChild(m_report);
    resetCounts();
    refresh();
    return true;
}

void CGeneralMoveUI::attachPage(int, CCity* city, int)
{
    m_destination = nullptr;
    m_source = nullptr;
    refresh();
    m_destination = city;
}

void CGeneralMoveUI::refreshPage()
{
    refresh();
}

void CGeneralMoveUI::hidePage()
{
    m_destination = nullptr;
}

void CGeneralMoveUI::resetPage()
{
    m_destination = nullptr;
    m_session.end();
}

void CGeneralMoveUI::resetCounts()
{
    m_movedCount = 0;
    const int cities = CCityManager::getInstance()->baseCityCount();
    m_startCounts.assign(static_cast<std::size_t>(std::max(cities, 1)), 0);
    for (int i = 1; i < cities; ++i)
        m_startCounts[static_cast<std::size_t>(i)] = residentCount(CCityManager::getInstance()->findCity(i));
    m_currentCounts = m_startCounts;
}

int CGeneralMoveUI::startCount(int cityId) const
{
    return cityId >= 0 && cityId < static_cast<int>(m_startCounts.size()) ? m_startCounts[static_cast<std::size_t>(cityId)]
                                                                           : 0;
}

int CGeneralMoveUI::currentCount(int cityId) const
{
    return cityId >= 0 && cityId < static_cast<int>(m_currentCounts.size())
               ? m_currentCounts[static_cast<std::size_t>(cityId)]
               : 0;
}

void CGeneralMoveUI::refresh()
{
    CCamp* camp = moveCamp();
    m_destinationButton->setEnabled(camp == nullptr || camp->getCityCount() != 1);
    m_report->clearRows();
    m_reportLines.clear();
    if (m_destination == nullptr) {
        resetCounts();
        setPageText(m_destinationName, pagetext::text(kMoveNoDestinationText));
        setPageText(m_satrapLine, pagetext::formatTextPlain(kMoveSatrapText, kMoveNone));
        setPageText(m_officerLine, pagetext::formatTextPlain(kMoveOfficerText, 0));
        setPageText(m_countLine, pagetext::formatTextPlain(kMoveCountText, m_movedCount));
        m_list->resetFilters();
        fillList();
        updateConfirmButton();
        return;
    }
    setPageText(m_destinationName, m_destination->getName());
    CGeneral* satrap = m_destination->getSatrap();
    const bool shown = satrap != nullptr && satrap->isOnMap();
    setPageText(m_satrapLine, pagetext::formatTextPlain(kMoveSatrapText, shown ? pagetext::fullName(satrap) : kMoveNone));
    setPageText(m_officerLine, pagetext::formatTextPlain(kMoveOfficerText, m_destination->getOfficerCount()));
    setPageText(m_countLine, pagetext::formatTextPlain(kMoveCountText, m_movedCount));
    for (std::size_t i = 0; i < m_startCounts.size() && i < m_currentCounts.size(); ++i) {
        if (m_currentCounts[i] == m_startCounts[i])
            continue;
        CCity* city = CCityManager::getInstance()->findCity(static_cast<int>(i));
        const std::string line = pagetext::formatTextPlain(kMoveChangedCityText, city ? city->getName() : kMoveNone,
                                                           m_startCounts[i], m_currentCounts[i]);
        m_reportLines.push_back(line);
        m_report->appendText(line.c_str());
    }
    updateConfirmButton();
    m_list->resetFilters();
    fillList();
}

std::vector<CGeneral*> CGeneralMoveUI::collectOfficers(int filterIndex, CCity* filterCity) const
{
    std::vector<CGeneral*> out;
    CCamp* camp = moveCamp();
    if (camp == nullptr)
        return out;
    std::vector<CCity*> cities;
    if (m_source != nullptr) {
        cities.push_back(m_source);
    } else {
        if (CCity* capital = camp->getCapital())
            cities.push_back(capital);
        for (CCity* city : camp->getCities())
            if (city != camp->getCapital())
                cities.push_back(city);
    }
    for (CCity* city : cities) {
        if (city == nullptr || city == m_destination || (filterIndex != 0 && filterCity != city))
            continue;
        for (CGeneral* officer : city->getOfficerList())
            if (officer != nullptr && officer != camp->getLeader() && officer->isIdle() && !officer->holdsSubcampPost(0))
                out.push_back(officer);
    }
    return out;
}

void CGeneralMoveUI::fillList()
{
    const int filter = m_list->getFilterIndex();
    auto* filterCity = reinterpret_cast<CCity*>(static_cast<std::uintptr_t>(m_list->getFilterValue()));
    CCamp* camp = moveCamp();
    if (camp != nullptr) {
        std::vector<CCity*> cities;
        if (m_source != nullptr)
            cities.push_back(m_source);
        else {
            if (camp->getCapital() != nullptr)
                cities.push_back(camp->getCapital());
            for (CCity* city : camp->getCities())
                if (city != camp->getCapital())
                    cities.push_back(city);
        }
        for (CCity* city : cities)
            if (city != nullptr && city != m_destination)
                m_list->addFilterOption(city->getName(), static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(city)));
    }
    std::vector<void*> listed;
    for (CGeneral* officer : collectOfficers(filter, filterCity))
        listed.push_back(officer);
    CGameListVertical2::fillGameList(m_list, &listed, kMoveAnyNumber, nullptr, nullptr, true);
    updateConfirmButton();
}

void CGeneralMoveUI::writeRow(void* element, int kind, std::vector<RichTextSegment>& out) const
{
    if (element == nullptr)
        return;
    if (kind == 0)
        out.push_back(RichTextSegment{pagetext::headPair(element, kMoveRowColumns[0]), 0, true});
    else if (kind == 1)
        out.push_back(RichTextSegment{pagetext::columnPairs(element, {kMoveRowColumns[1], kMoveRowColumns[2]}), 0, true});
    else if (kind == 4)
        out.push_back(RichTextSegment{pagetext::columnPairs(element, {kMoveRowColumns[3]}), 0, true});
}

bool CGeneralMoveUI::confirmAllowed() const
{
    return m_destination != nullptr && m_list != nullptr && m_list->getSelectedCount() > 0;
}

void CGeneralMoveUI::onConfirm()
{
    const std::vector<CGeneral*> sent = sendSelected();
    (void)sent;
}

std::vector<CGeneral*> CGeneralMoveUI::sendSelected()
{
    std::vector<CGeneral*> sent;
    if (!confirmAllowed())
        return sent;
    std::vector<void*> chosen;
    m_list->getSelectedItemsInOrder(chosen);
    orders::TOfficerMoveOrder order;
    order.destination = m_destination;
    for (void* element : chosen)
        order.officers.push_back(static_cast<CGeneral*>(element));
    const std::vector<CGeneral*>& named = order.officers;
    for (const orders::TOfficerMoved& moved : orders::moveOfficers(order)) {
        ++m_movedCount;
        const int id = moved.from->getId();
        if (id >= 0 && id < static_cast<int>(m_currentCounts.size()))
            --m_currentCounts[static_cast<std::size_t>(id)];
        sent.push_back(moved.officer);
    }
    m_lastAnnouncement = moveAnnouncement(named, m_destination);
    const std::string announcement = m_lastAnnouncement;
    showPageIllustration(kIllustration, [announcement](const TIllustrationInfo&) { return announcement; });
    refresh();
    return sent;
}

std::string CGeneralMoveUI::moveAnnouncement(const std::vector<CGeneral*>& sent, const CCity* destination)
{
    std::string names = pagetext::firstTwoNames(sent.data(), static_cast<int>(std::min<std::size_t>(sent.size(), 2)));
    if (sent.size() >= 3)
        names += pagetext::formatTextPlain(kMoveMoreText, static_cast<int>(sent.size()));
    return pagetext::formatTextPlain(kMoveAnnouncementText, names, destination ? destination->getName() : kMoveNone);
}

std::vector<CCity*> CGeneralMoveUI::destinationCandidates() const
{
    std::vector<CCity*> out;
    if (CCamp* camp = moveCamp())
        for (CCity* city : camp->getCities())
            if (city != nullptr && city != m_source)
                out.push_back(city);
    return out;
}

void CGeneralMoveUI::onDestinationClicked()
{
    SoundManager::getInstance()->playUISound(0);
    militaryui::worldPicks().clearSelection();
    WorldPickSession::PickRequest request;
    request.mode = kPickMode;
    request.stepHint = 3;
    request.eligible = destinationCandidates();
    request.onList = [this] { openCityTable(); };
    request.onCity = [this](CCity* city) { onDestinationPicked(city); };
    request.onClose = [this] { onPickCancelled(); };
    request.mapClickable = false;
    setVisible(false);
    m_session.begin(std::move(request));
}

void CGeneralMoveUI::onDestinationPicked(CCity* city)
{
    if (!CCity::isValid(city))
        return;
    m_destination = city;
    refresh();
    m_session.end();
    setVisible(true);
}

void CGeneralMoveUI::onPickCancelled()
{
    m_session.end();
    setVisible(true);
}

void CGeneralMoveUI::openCityTable()
{
    CGameElementList* table = CGameElementList::getCityList();
    if (table == nullptr)
        return;
    const std::vector<CCity*> cities = destinationCandidates();
    std::vector<void*> elements(cities.begin(), cities.end());
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* t, int, int*) {
            if (t != nullptr && t->getSelectedCount() > 0)
                onDestinationPicked(static_cast<CCity*>(t->getSelected(0)));
        }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kMoveCityTableLayout, groups);
    table->openList(elements, groups, 1, nullptr, nullptr, 0, true, true, 0);
}

void CGeneralMoveUI::onOfficersThereClicked()
{
    CGameElementList* table = CGameElementList::getMain();
    if (m_destination == nullptr || table == nullptr)
        return;
    SoundManager::getInstance()->playUISound(0);
    std::vector<void*> officers(m_destination->getOfficerList().begin(), m_destination->getOfficerList().end());
    CGameElementList::sortElements(officers, 0, true);
    table->setResultDelegate(nullptr);
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(0, groups);
    table->openList(officers, groups, 1, nullptr, nullptr, 0, false, false, 0);
}

void CGeneralMoveUI::onMouseRightUp(EventMouse*, int)
{
    onBackdropRightClick();
}

void CGeneralMoveUI::onBackdropRightClick()
{
    SoundManager::getInstance()->playUISound(1);
    const std::vector<void*> none;
    CGameListVertical2::fillGameList(m_list, &none, 0, nullptr, nullptr, false);
    // Only a running pick holds the city manager's handlers; a second give-back would drop someone else's.
    if (m_session.running()) {
        m_session.end();
        setVisible(true);
    }
}

std::string CGeneralMoveUI::lineText(int line) const
{
    const ui::Text* texts[] = {m_destinationName, m_satrapLine, m_officerLine, m_countLine};
    return line >= 0 && line < 4 && texts[line] ? texts[line]->getString() : "";
}
