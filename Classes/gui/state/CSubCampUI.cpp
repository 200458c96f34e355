#include "gui/state/CSubCampUI.h"

#include "city/MilitaryLinks.h"
#include "common/Delegate.h"
#include "common/GameFont.h"
#include "game/orders/Court.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/ElementCellText.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/PageTalk.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MySlider.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>

using namespace cocos2d;

namespace {

constexpr int kTabsTag = 243;
constexpr int kSlotViewTag = 0;
constexpr int kPolicyViewTag = 368;
constexpr int kHeadSection = 101;
constexpr int kLeaderLevel = 10;
constexpr int kCityCountText = 25009;
constexpr int kNumberLineText = 9991;
constexpr int kNoMoreText = 25005;
constexpr int kNoSlotsText = 25006;
constexpr int kNoPolicyText = 25007;
constexpr int kNoLeaderText = 25008;
constexpr int kPostsLostText = 25026;
constexpr int kSlotsDoneText = 25041;
constexpr int kPolicyDoneText = 25042;
constexpr int kFirstNameText = 25034;
constexpr int kSpeakerOffice = 1;
constexpr int kPostLayout = 13;
constexpr int kSeatLayout = 1003;
constexpr int kCampLayout = 1006;
constexpr int kSubcampLayout = 200;
constexpr const char* kNone = "---";
constexpr int kRowStep = 40;
constexpr int kSlotGap = 7;
// Per post 1..4 of a new sub-camp: the column its table sorts by (highest first).
constexpr int kPostSortColumns[] = {125, 114, 115, 112};
constexpr int kMilitaryColumn = 112;

CCamp* playerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

std::string fullName(const CGeneral* g)
{
    if (g == nullptr)
        return kNone;
    char buffer[128] = "";
    const char* name = g->getFullName(buffer, sizeof buffer);
    return name && *name ? name : kNone;
}

std::string subcampName(int id)
{
    return pagetext::formatPlain("%s", pagetext::text(kFirstNameText + id));
}

void setNodeText(Node* node, const std::string& words)
{
    setPageText(dynamic_cast<ui::Text*>(node), words);
}

void enableWidget(Node* node, bool on)
{
    if (auto* widget = dynamic_cast<ui::Widget*>(node)) {
        widget->setEnabled(on);
        widget->setBright(on);
    }
}

void setPolicyBox(ui::CheckBox* box, bool checked, bool enabled)
{
    if (box == nullptr)
        return;
    box->setEnabled(true);
    box->setSelected(checked);
    box->setEnabled(enabled);
}

bool contains(const std::vector<CCity*>& list, const CCity* city)
{
    return std::find(list.begin(), list.end(), city) != list.end();
}

template <class T> bool contains(const std::array<T, 4>& list, const T& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The officers of the cities, city by city in list order.
std::vector<CGeneral*> officersOf(const std::vector<CCity*>& cities)
{
    std::vector<CGeneral*> out;
    for (CCity* city : cities)
        if (city)
            for (CGeneral* g : city->getOfficerList())
                if (g)
                    out.push_back(g);
    return out;
}

bool canLead(const CGeneral* g)
{
    return g && g->getExpLevel() > kLeaderLevel && g->isIdle();
}

// Opens the main general table over the candidates with those marked that hold another post.
void openGeneralTable(std::vector<void*> candidates, int sortColumn, CGeneral* preselected,
                      const std::vector<void*>& marked, int tag, int rowSound,
                      std::function<void(CGameElementList*, int, int*)> onAnswer)
{
    CGameElementList* table = CGameElementList::getMain();
    if (table == nullptr)
        return;
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(std::move(onAnswer)));
    table->setTag(tag);
    CGameElementList::sortElements(candidates, sortColumn, false);
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kPostLayout, groups);
    std::vector<void*> chosen;
    if (preselected && std::find(candidates.begin(), candidates.end(), preselected) != candidates.end())
        chosen.push_back(preselected);
    table->openList(candidates, groups, 1, &chosen, &marked, 0, true, true, rowSound);
}

// A portrait scaled to fill the holder; its pieces are centred on its position.
void fitHead(CGeneralHead* head, const Node* holder)
{
    const Size box = holder->getContentSize();
    const Size frame = head->getFrameSize();
    if (frame.width > 0 && frame.height > 0)
        head->setScale(std::min(box.width / frame.width, box.height / frame.height));
    head->setPosition(Vec2(box.width / 2, box.height / 2));
}

CGeneral* firstSelectedGeneral(CGameElementList* table)
{
    return table && table->getSelectedCount() > 0 ? static_cast<CGeneral*>(table->getSelected(0)) : nullptr;
}

} // namespace

void CSubCampUI::destroyInstance()
{
    if (CSubCampUI* page = existingInstance())
        page->m_session.end();
    TabPageBase<CSubCampUI>::destroyInstance();
}

std::string CSubCampUI::textAt(std::initializer_list<int> path) const
{
    auto* text = pageWidgetAt<ui::Text>(pageRoot(), path);
    return text ? text->getString() : "";
}

ui::Button* CSubCampUI::buttonAt(std::initializer_list<int> path) const
{
    return pageWidgetAt<ui::Button>(pageRoot(), path);
}

ui::CheckBox* CSubCampUI::policyBox(int section, int tag) const
{
    return m_policyView ? pageWidgetAt<ui::CheckBox>(m_policyView, {section, tag}) : nullptr;
}

MySlider* CSubCampUI::policySlider(int section, int row) const
{
    return section >= 1 && section <= 3 ? m_sliders[static_cast<std::size_t>(section - 1)][static_cast<std::size_t>(row)]
                                        : nullptr;
}

std::string CSubCampUI::policyText(std::initializer_list<int> path) const
{
    auto* text = m_policyView ? pageWidgetAt<ui::Text>(m_policyView, path) : nullptr;
    return text ? text->getString() : "";
}

std::vector<std::string> CSubCampUI::newRowTexts() const
{
    std::vector<std::string> out;
    if (m_rows == nullptr || m_rows->getChildByTag(0) == nullptr)
        return out;
    for (Node* cell : m_rows->getChildByTag(0)->getChildren())
        if (auto* text = dynamic_cast<ui::Text*>(cell))
            out.push_back(text->getString());
    return out;
}

// ---- building

bool CSubCampUI::buildPage()
{
    Node* root = pageRoot();
    for (int k = 0; k < 3; ++k) {
        auto* box = pageWidgetAt<ui::CheckBox>(root, {kTabsTag, k + 1});
        m_panels[static_cast<std::size_t>(k)] = pageNodeAt(root, {k});
        if (box == nullptr || m_panels[static_cast<std::size_t>(k)] == nullptr)
            return false;
        m_tabBoxes[static_cast<std::size_t>(k)] = box;
        box->addEventListener([this, k](Ref*, ui::CheckBox::EventType) {
            SoundManager::getInstance()->playUISound(0);
            selectTab(k);
        });
    }
    m_rows = pageWidgetAt<ui::ScrollView>(root, {0, 5, 1509, 100});
    auto* create = buttonAt({0, 0, 0});
    auto* seat = buttonAt({0, 0, 2});
    if (m_rows == nullptr || create == nullptr || seat == nullptr)
        return false;
    create->addClickEventListener([this](Ref*) { onCreateClicked(); });
    seat->addClickEventListener([this](Ref*) { onSeatButtonClicked(); });
    for (int k = 1; k <= 4; ++k) {
        auto* post = buttonAt({0, k, 0});
        if (post == nullptr)
            return false;
        post->addClickEventListener([this, k](Ref*) { onNewPostClicked(k); });
    }
    return buildSlots() && buildPolicy();
}

bool CSubCampUI::buildSlots()
{
    m_slotView = pageWidgetAt<ui::ScrollView>(pageRoot(), {1, kSlotViewTag});
    auto* item = m_slotView ? dynamic_cast<ui::Widget*>(m_slotView->getChildByTag(0)) : nullptr;
    if (item == nullptr)
        return false;
    const float height = item->getContentSize().height;
    const float bottom = item->getPositionY() - height;
    for (int i = 1; i < kSlots; ++i) {
        ui::Widget* clone = item->clone();
        clone->setTag(i);
        clone->setPosition(Vec2(18, bottom - kSlotGap - static_cast<float>(i - 1) * (height + kSlotGap)));
        m_slotView->addChild(clone);
    }
    for (int i = 0; i < kSlots; ++i) {
        Slot& s = slot(i);
        s.item = m_slotView->getChildByTag(i);
        Node* portrait = s.item ? s.item->getChildByTag(1) : nullptr;
        Node* flag = s.item ? s.item->getChildByTag(2) : nullptr;
        s.head = CGeneralHead::createHead(4);
        s.flag = CCampFlagIcon::create();
        if (portrait == nullptr || flag == nullptr || s.head == nullptr || s.flag == nullptr)
            return false;
        s.head->setTag(300);
        fitHead(s.head, portrait);
        portrait->addChild(s.head);
        s.flag->setPosition(Vec2(flag->getContentSize().width / 2, flag->getContentSize().height / 2));
        flag->addChild(s.flag);
        auto bind = [](Node* node, std::function<void()> call) {
            if (auto* button = dynamic_cast<ui::Button*>(node))
                button->addClickEventListener([call = std::move(call)](Ref*) { call(); });
        };
        bind(portrait, [this, i] { onSlotLeaderClicked(i); });
        bind(s.item->getChildByTag(4), [this, i] { onDissolveClicked(i); });
        bind(s.item->getChildByTag(7), [this, i] { onSlotCitiesClicked(i); });
        for (int k = 8; k <= 10; ++k)
            bind(pageNodeAt(s.item, {k, 1}), [this, i, k] { onSlotOfficerClicked(i, k - 7); });
    }
    return true;
}

bool CSubCampUI::buildPolicy()
{
    m_policyView = pageWidgetAt<ui::ScrollView>(pageRoot(), {2, kPolicyViewTag});
    if (m_policyView == nullptr)
        return false;
    auto* choose = pageWidgetAt<ui::Button>(m_policyView, {kHeadSection, 0});
    if (choose == nullptr)
        return false;
    choose->addClickEventListener([this](Ref*) { onChooseSubcampClicked(); });
    auto onBox = [this](int section, int tag, std::function<void(bool)> call) {
        ui::CheckBox* box = policyBox(section, tag);
        if (box == nullptr)
            return false;
        box->addEventListener([call = std::move(call)](Ref*, ui::CheckBox::EventType type) {
            call(type == ui::CheckBox::EventType::SELECTED);
        });
        return true;
    };
    bool ok = true;
    for (int k = 0; k <= kCustomKind; ++k)
        ok = onBox(kHeadSection, 200 + k, [this, k](bool) { onPolicyKindClicked(k); }) && ok;
    for (int tag : {200, 201, 202})
        ok = onBox(0, tag, [this, tag](bool) { onAttackBoxClicked(tag); }) && ok;
    ok = onBox(1, 200, [this](bool) { onAutoUpgradeClicked(); }) && ok;
    for (int tag : {200, 201})
        ok = onBox(2, tag, [this, tag](bool checked) { onFirstSoldierClicked(tag, checked); }) && ok;
    for (int tag : {200, 201, 202})
        ok = onBox(3, tag, [this, tag](bool) { onTransportBoxClicked(tag); }) && ok;
    ok = onBox(4, 200, [this](bool) { onEmployClicked(); }) && ok;
    const int rows[] = {5, 3, 2};
    for (int section = 1; section <= 3; ++section)
        for (int k = 0; k < rows[section - 1]; ++k) {
            Node* holder = pageNodeAt(m_policyView, {section, k, 1});
            MySlider* slider = MySlider::create(5);
            if (holder == nullptr || slider == nullptr)
                return false;
            slider->setScale9Enabled(true);
            slider->ignoreContentAdaptWithSize(false);
            slider->setContentSize(holder->getContentSize());
            slider->setPositionType(ui::Widget::PositionType::PERCENT);
            slider->setPositionPercent(Vec2(0.5f, 0.5f));
            slider->setStep(0);
            holder->addChild(slider, 30);
            slider->setCallback([this, section](MySlider* s, int step) {
                const int row = s->getParent() && s->getParent()->getParent() ? s->getParent()->getParent()->getTag() : 0;
                if (section == 1)
                    onDevelopSliderChanged(row, step);
                else if (section == 2)
                    onArmsSliderChanged(row, step);
                else
                    onTransportSliderChanged(row, step);
            });
            m_sliders[static_cast<std::size_t>(section - 1)][static_cast<std::size_t>(k)] = slider;
        }
    return ok;
}

// ---- showing and tabs

void CSubCampUI::refreshPage()
{
    clearPage();
    SoundManager::getInstance()->playUISound(0);
    selectTab(0);
}

void CSubCampUI::open()
{
    showPage(0);
}

void CSubCampUI::clearPage()
{
    m_session.end();
    m_selection.clear();
    clearNewTab();
    clearSlots();
    m_edited = nullptr;
    m_kindChanged = false;
    clearPolicyTab();
}

void CSubCampUI::selectTab(int tab)
{
    CCamp* camp = playerCamp();
    if (camp && camp->getSubcampCountWithMain() == 1 && tab > 0) {
        // The box the player pressed stays as the shown tab has it.
        for (int k = 0; k < 3; ++k)
            m_tabBoxes[static_cast<std::size_t>(k)]->setSelected(k == m_tab);
        speakPageRefusalText(camp, kSpeakerOffice, tab == 1 ? kNoSlotsText : kNoPolicyText);
        return;
    }
    m_tab = tab;
    for (int k = 0; k < 3; ++k) {
        m_tabBoxes[static_cast<std::size_t>(k)]->setSelected(k == tab);
        applyWidgetStyle(m_tabBoxes[static_cast<std::size_t>(k)]);
        m_panels[static_cast<std::size_t>(k)]->setVisible(k == tab);
    }
    m_edited = nullptr;
    if (tab == 0) {
        clearNewTab();
        loadSlots();
        refreshNewTab();
    } else if (tab == 1) {
        clearSlots();
        loadSlots();
        refreshSlots();
        m_slotView->jumpToTop();
    } else {
        m_kindChanged = false;
        clearPolicyTab();
        m_policyView->jumpToTop();
    }
    updateConfirmButton();
}

bool CSubCampUI::confirmAllowed() const
{
    switch (m_tab) {
    case 0:
        return m_newSeat && m_newPosts[0] && !m_newCities.empty();
    case 1:
        return true;
    default:
        return isPolicyChanged();
    }
}

void CSubCampUI::applyChanges()
{
    if (m_tab == 0)
        applyNewTab();
    else if (m_tab == 1)
        applySlotsTab();
    else
        applyPolicyTab();
}

void CSubCampUI::confirmTalk(int textId)
{
    CCamp* camp = playerCamp();
    CGeneral* leader = m_edited ? m_edited->getSubcampOfficer(0) : nullptr;
    if (leader == nullptr) {
        speakPageRefusalText(camp, kSpeakerOffice, textId);
        return;
    }
    CCommonTalkUI* box = CCommonTalkUI::getInstance();
    if (box == nullptr)
        return speakPageRefusalText(camp, kSpeakerOffice, textId);
    box->setSpeaker(leader);
    box->setText(pagetext::formatTextPlain(textId, 0).c_str());
    box->show(nullptr, true);
}

// ---- tab 0

std::vector<CCity*> CSubCampUI::newSubcampCandidates()
{
    std::vector<CCity*> out;
    CCamp* camp = playerCamp();
    if (camp == nullptr)
        return out;
    for (CCity* city : camp->getCities())
        if (city && city != camp->getCapital() && city->subcampid == 1)
            out.push_back(city);
    return out;
}

std::string CSubCampUI::formatCityList(const std::vector<CCity*>& cities)
{
    if (cities.empty())
        return kNone;
    if (cities.size() == 1)
        return cities[0]->getName();
    std::string out = std::string(cities[0]->getName()) + "," + cities[1]->getName();
    if (cities.size() > 2)
        out += pagetext::formatTextPlain(kCityCountText, static_cast<int>(cities.size()));
    return out;
}

void CSubCampUI::clearNewTab()
{
    for (std::initializer_list<int> path : {std::initializer_list<int>{0, 0, 1, 0}, {0, 1, 1, 0}, {0, 2, 1, 0},
                                            {0, 3, 1, 0}, {0, 4, 1, 0}, {0, 0, 3, 0}, {0, 202, 0}})
        setNodeText(pageNodeAt(pageRoot(), path), kNone);
    m_newSeat = nullptr;
    m_newPosts = {};
    m_newCities.clear();
    if (Node* holder = m_rows->getChildByTag(0))
        holder->removeAllChildren();
}

void CSubCampUI::refreshNewTab()
{
    CCamp* camp = playerCamp();
    const int n = camp ? camp->nextFreeSubcampId() : 0;
    enableWidget(buttonAt({0, 0, 2}), !m_newCities.empty());
    for (int k = 1; k <= 4; ++k)
        enableWidget(buttonAt({0, k, 0}), !m_newCities.empty() && m_newSeat);
    enableWidget(buttonAt({0, 0, 0}), true);
    if (m_newCities.empty() || n == 0) {
        clearNewTab();
        enableWidget(buttonAt({0, 0, 2}), false);
        updateConfirmButton();
        return;
    }
    updateConfirmButton();
    Node* root = pageRoot();
    setNodeText(pageNodeAt(root, {0, 0, 1, 0}), formatCityList(m_newCities));
    for (int k = 1; k <= 4; ++k)
        setNodeText(pageNodeAt(root, {0, k, 1, 0}), fullName(m_newPosts[static_cast<std::size_t>(k - 1)]));
    setNodeText(pageNodeAt(root, {0, 0, 3, 0}), m_newSeat ? m_newSeat->getName() : kNone);
    setNodeText(pageNodeAt(root, {0, 202, 0}), pagetext::formatTextPlain(kNumberLineText, n, camp->getSubcampCountWithMain()));
    Node* holder = m_rows->getChildByTag(0);
    Node* headers = pageNodeAt(root, {0, 5, 1509});
    holder->removeAllChildren();
    float lowest = 0;
    float y = 0;
    for (CCity* city : m_newCities) {
        const std::string cells[] = {city->getName(),
                                     std::to_string(city->people),
                                     std::to_string(city->getOfficerList().size()),
                                     std::to_string(city->getTotalTroops()),
                                     std::to_string(city->getEffectiveMoney()),
                                     std::to_string(city->getEffectiveFood())};
        for (int c = 0; c < 6; ++c) {
            auto* cell = ui::Text::create(cells[c], getGameFontPath(), 28);
            cell->setAnchorPoint(Vec2(0.5f, 1.0f));
            cell->setTextColor(Color4B(243, 225, 182, 255));
            Node* header = headers ? headers->getChildByTag(c) : nullptr;
            cell->setPosition(Vec2(header ? header->getPositionX() : 0.f, y));
            holder->addChild(cell);
            lowest = std::max(lowest, -(y - cell->getContentSize().height));
        }
        y -= kRowStep;
    }
    const float viewHeight = m_rows->getContentSize().height;
    const float height = std::max(viewHeight, lowest + 12);
    m_rows->setInnerContainerSize(Size(m_rows->getContentSize().width, height));
    holder->setPosition(Vec2(0, height - 10));
}

void CSubCampUI::onCreateClicked()
{
    SoundManager::getInstance()->playUISound(0);
    CCamp* camp = playerCamp();
    if (camp == nullptr)
        return;
    if (camp->getSubcampCountWithMain() >= kSlots) {
        speakPageRefusalText(camp, kSpeakerOffice, kNoMoreText);
        return;
    }
    m_selection.clear();
    for (CCity* city : m_newCities)
        m_selection[city->getId()] = city;
    beginPick(kNewPickMode, camp->nextFreeSubcampId(), newSubcampCandidates(), true);
}

void CSubCampUI::beginPick(int mode, int number, std::vector<CCity*> candidates, bool newPick)
{
    m_pickNumber = number;
    militaryui::IWorldPicks& picks = militaryui::worldPicks();
    picks.clearSelection();
    picks.disableFilterButton();
    WorldPickSession::PickRequest request;
    request.mode = mode;
    request.stepHint = 4;
    request.eligible = std::move(candidates);
    if (newPick)
        request.onCity = [this](CCity* city) { onNewCityClicked(city); };
    else
        request.onCity = [this](CCity* city) { onSlotCityClicked(city); };
    request.onClose = [this] { onPickCancelled(); };
    setVisible(false);
    if (!m_session.begin(std::move(request)))
        return;
    picks.setSubcampFinish([this, newPick](int code) { newPick ? onNewPickFinished(code) : onSlotPickFinished(code); });
    tintSlotCities();
    tintSelection(number);
    showHint(number, newPick ? static_cast<int>(m_selection.size()) : slotFixedCount() + static_cast<int>(m_selection.size()));
}

void CSubCampUI::showHint(int number, int count)
{
    militaryui::worldPicks().showSubcampHint(number, count);
}

void CSubCampUI::tintSlotCities()
{
    CCityManager* cities = CCityManager::getInstance();
    cities->showSubcampIcons(true);
    for (int i = 0; i < kSlots; ++i)
        for (CCity* city : slot(i).cities) {
            cities->showCityArea(city, i + 1);
            city->updateSubcampIcon(true, i + 1);
        }
}

void CSubCampUI::tintSelection(int number)
{
    for (const auto& [id, city] : m_selection) {
        CCityManager::getInstance()->showCityArea(city, number);
        city->updateSubcampIcon(true, number);
    }
}

std::vector<CCity*> CSubCampUI::selectedInIdOrder() const
{
    std::vector<CCity*> out;
    for (const auto& [id, city] : m_selection)
        out.push_back(city);
    return out;
}

void CSubCampUI::onNewCityClicked(CCity* city)
{
    if (city == nullptr)
        return;
    const auto found = m_selection.find(city->getId());
    if (found == m_selection.end()) {
        m_selection[city->getId()] = city;
    } else {
        CCityManager::getInstance()->showCityArea(city, 1);
        city->updateSubcampIcon(true, 1);
        m_selection.erase(found);
    }
    tintSelection(m_pickNumber);
    showHint(m_pickNumber, static_cast<int>(m_selection.size()));
}

void CSubCampUI::onNewPickFinished(int code)
{
    if (code == 1) {
        for (const auto& [id, city] : m_selection) {
            CCityManager::getInstance()->showCityArea(city, 1);
            city->updateSubcampIcon(true, 1);
        }
        tintSlotCities();
        m_selection.clear();
        showHint(m_pickNumber, 0);
        return;
    }
    const std::vector<CCity*> chosen = selectedInIdOrder();
    m_selection.clear();
    m_session.end();
    setVisible(true);
    setNewCities(chosen);
}

void CSubCampUI::onPickCancelled()
{
    SoundManager::getInstance()->playUISound(0);
    m_selection.clear();
    m_session.end();
    setVisible(true);
}

void CSubCampUI::setNewCities(const std::vector<CCity*>& cities)
{
    bool same = cities.size() == m_newCities.size();
    for (CCity* city : cities)
        same = same && contains(m_newCities, city);
    if (!same) {
        m_newSeat = nullptr;
        m_newPosts = {};
    }
    m_newCities = cities;
    refreshNewTab();
}

void CSubCampUI::setNewSeat(CCity* city)
{
    m_newSeat = city;
    refreshNewTab();
}

void CSubCampUI::setNewPost(int post, CGeneral* general)
{
    if (post >= 1 && post <= 4)
        m_newPosts[static_cast<std::size_t>(post - 1)] = general;
    refreshNewTab();
}

void CSubCampUI::onSeatButtonClicked()
{
    SoundManager::getInstance()->playUISound(0);
    CGameElementList* table = CGameElementList::getCityList();
    if (table == nullptr)
        return;
    std::vector<void*> cities;
    for (CCity* city : m_newCities)
        if (!city->isMinorSite())
            cities.push_back(city);
    CGameElementList::sortElements(cities, 171, true);
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* t, int result, int*) {
            if (result == 0 && t && t->getSelectedCount() > 0)
                setNewSeat(static_cast<CCity*>(t->getSelected(0)));
        }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kSeatLayout, groups);
    table->openList(cities, groups, 1, nullptr, nullptr, 0, true, true, 2);
}

void CSubCampUI::onNewPostClicked(int post)
{
    SoundManager::getInstance()->playUISound(0);
    std::vector<void*> candidates;
    for (CGeneral* g : officersOf(m_newCities))
        if (post != 1 || canLead(g))
            candidates.push_back(g);
    if (post == 1 && candidates.empty()) {
        speakPageRefusalText(playerCamp(), kSpeakerOffice, kNoLeaderText);
        return;
    }
    // The holders of the other posts are marked for every post, the leader's too, so no one holds two.
    std::vector<void*> marked;
    for (int k = 1; k <= 4; ++k)
        if (k != post && m_newPosts[static_cast<std::size_t>(k - 1)])
            marked.push_back(m_newPosts[static_cast<std::size_t>(k - 1)]);
    openGeneralTable(candidates, kPostSortColumns[post - 1], m_newPosts[static_cast<std::size_t>(post - 1)], marked,
                     post, 2, [this](CGameElementList* t, int result, int*) {
                         if (result == 0 && t)
                             setNewPost(t->getTag(), firstSelectedGeneral(t));
                     });
}

void CSubCampUI::applyNewTab()
{
    CCamp* camp = playerCamp();
    if (camp == nullptr || !confirmAllowed())
        return;
    CSubcamp* made = orders::createSubcamp(camp, {m_newSeat, m_newCities, m_newPosts});
    if (made == nullptr) {
        speakPageRefusalText(camp, kSpeakerOffice, kNoMoreText);
        return;
    }
    clearNewTab();
    loadSlots();
    refreshNewTab();
    m_edited = made;
    confirmTalk(kSlotsDoneText);
}

// ---- tab 1

void CSubCampUI::clearSlots()
{
    for (int i = 0; i < kSlots; ++i) {
        Slot& s = slot(i);
        s.seat = nullptr;
        s.cities.clear();
        s.officers = {};
        clearSlotView(i);
        setNodeText(s.item->getChildByTag(0), kNone);
    }
    updateSlotButtons();
}

void CSubCampUI::clearSlotView(int n)
{
    Slot& s = slot(n);
    // An empty slot shows no portrait or flag at all rather than their empty looks.
    s.head->setGeneral(nullptr, 0);
    s.head->setVisible(false);
    s.flag->setCamp(nullptr);
    s.flag->setVisible(false);
    for (int tag : {3, 5})
        setNodeText(s.item->getChildByTag(tag), kNone);
    for (int k = 8; k <= 10; ++k)
        setNodeText(pageNodeAt(s.item, {k, 0}), kNone);
}

void CSubCampUI::loadSlots()
{
    for (Slot& s : m_slots) {
        s.seat = nullptr;
        s.cities.clear();
        s.officers = {};
    }
    CCamp* camp = playerCamp();
    if (camp == nullptr)
        return;
    for (int id = 1; id <= kSlots; ++id) {
        CSubcamp* subcamp = camp->findSubcamp(id);
        if (subcamp == nullptr)
            continue;
        Slot& s = slot(id - 1);
        s.seat = subcamp->getSeat();
        camp->collectSubcampCities(id, s.cities);
        for (int k = 0; k < 4; ++k)
            s.officers[static_cast<std::size_t>(k)] = subcamp->getSubcampOfficer(k);
    }
}

void CSubCampUI::updateSlotButtons()
{
    for (int i = 0; i < kSlots; ++i) {
        Slot& s = slot(i);
        const bool set = s.seat != nullptr;
        enableWidget(s.item->getChildByTag(7), set);
        for (int k = 8; k <= 10; ++k)
            enableWidget(pageNodeAt(s.item, {k, 1}), set);
        enableWidget(s.item->getChildByTag(4), set && i > 0);
        enableWidget(s.item->getChildByTag(1), set && i > 0);
    }
}

void CSubCampUI::refreshSlot(int n)
{
    Slot& s = slot(n);
    if (s.seat == nullptr || s.officers[0] == nullptr)
        return;
    s.head->setGeneral(s.officers[0], 0);
    s.head->setVisible(true);
    s.flag->setCamp(playerCamp());
    s.flag->setVisible(true);
    setNodeText(s.item->getChildByTag(0), subcampName(n + 1));
    setNodeText(s.item->getChildByTag(5), pagetext::formatPlain("%d", static_cast<int>(s.cities.size())));
    setNodeText(s.item->getChildByTag(3), fullName(s.officers[0]));
    for (int k = 1; k <= 3; ++k)
        setNodeText(pageNodeAt(s.item, {7 + k, 0}), fullName(s.officers[static_cast<std::size_t>(k)]));
}

void CSubCampUI::refreshSlots()
{
    updateSlotButtons();
    updateConfirmButton();
    for (int i = 0; i < kSlots; ++i) {
        if (slot(i).seat == nullptr || slot(i).officers[0] == nullptr)
            clearSlotView(i);
        refreshSlot(i);
    }
}

void CSubCampUI::onSlotLeaderClicked(int n)
{
    SoundManager::getInstance()->playUISound(0);
    if (n == 0)
        return;
    m_currentSlot = n;
    Slot& s = slot(n);
    std::vector<void*> candidates;
    for (CGeneral* g : officersOf(s.cities))
        if (canLead(g))
            candidates.push_back(g);
    // Whoever holds another post of the slot is marked, so no one holds two.
    std::vector<void*> marked;
    for (int k = 1; k <= 3; ++k)
        if (s.officers[static_cast<std::size_t>(k)])
            marked.push_back(s.officers[static_cast<std::size_t>(k)]);
    openGeneralTable(candidates, kMilitaryColumn, s.officers[0], marked, 0, 2,
                     [this](CGameElementList* t, int result, int*) {
                         if (result != 0 || t == nullptr)
                             return;
                         slot(m_currentSlot).officers[0] = firstSelectedGeneral(t);
                         refreshSlots();
                     });
}

void CSubCampUI::onSlotOfficerClicked(int n, int officer)
{
    SoundManager::getInstance()->playUISound(0);
    m_currentSlot = n;
    Slot& s = slot(n);
    std::vector<CGeneral*> generals;
    CCamp* camp = playerCamp();
    if (n == 0 && officer == 1 && camp && camp->getCapital())
        generals = officersOf({camp->getCapital()});
    else
        generals = officersOf(s.cities);
    std::vector<void*> candidates(generals.begin(), generals.end());
    std::vector<void*> marked;
    for (int k = 0; k <= 3; ++k) {
        CGeneral* holder = s.officers[static_cast<std::size_t>(k)];
        if (k != officer && holder && std::find(generals.begin(), generals.end(), holder) != generals.end())
            marked.push_back(holder);
    }
    openGeneralTable(candidates, kMilitaryColumn, s.officers[static_cast<std::size_t>(officer)], marked, 7 + officer, 0,
                     [this](CGameElementList* t, int result, int*) {
                         if (result != 0 || t == nullptr)
                             return;
                         const int k = t->getTag() - 7;
                         if (k >= 1 && k <= 3)
                             slot(m_currentSlot).officers[static_cast<std::size_t>(k)] = firstSelectedGeneral(t);
                         refreshSlots();
                     });
}

int CSubCampUI::slotFixedCount() const
{
    const Slot& s = m_slots[static_cast<std::size_t>(m_currentSlot)];
    const CCity* leaderCity = s.officers[0] ? s.officers[0]->getCity() : nullptr;
    return static_cast<int>(std::count_if(s.cities.begin(), s.cities.end(), [&](const CCity* c) {
        return c == s.seat || c == leaderCity;
    }));
}

void CSubCampUI::rebuildSlotSelection()
{
    m_selection.clear();
    const Slot& s = m_slots[static_cast<std::size_t>(m_currentSlot)];
    const CCity* leaderCity = s.officers[0] ? s.officers[0]->getCity() : nullptr;
    for (CCity* city : s.cities)
        if (city != s.seat && city != leaderCity)
            m_selection[city->getId()] = city;
}

void CSubCampUI::onSlotCitiesClicked(int n)
{
    m_currentSlot = n;
    SoundManager::getInstance()->playUISound(0);
    rebuildSlotSelection();
    std::vector<CCity*> candidates;
    for (const Slot& s : m_slots) {
        const CCity* leaderCity = s.officers[0] ? s.officers[0]->getCity() : nullptr;
        for (CCity* city : s.cities)
            if (city != s.seat && city != leaderCity)
                candidates.push_back(city);
    }
    beginPick(kSlotPickMode, n + 1, candidates, false);
}

void CSubCampUI::onSlotCityClicked(CCity* city)
{
    if (city == nullptr)
        return;
    const auto found = m_selection.find(city->getId());
    if (found == m_selection.end()) {
        m_selection[city->getId()] = city;
    } else if (city->subcampid != m_pickNumber) {
        CCityManager::getInstance()->showCityArea(city, city->subcampid);
        city->updateSubcampIcon(true, city->subcampid);
        m_selection.erase(found);
    }
    tintSelection(m_pickNumber);
    showHint(m_pickNumber, slotFixedCount() + static_cast<int>(m_selection.size()));
}

void CSubCampUI::onSlotPickFinished(int code)
{
    if (code == 1) {
        tintSlotCities();
        rebuildSlotSelection();
        showHint(m_pickNumber, slotFixedCount() + static_cast<int>(m_selection.size()));
        return;
    }
    const std::vector<CCity*> chosen = selectedInIdOrder();
    m_selection.clear();
    m_session.end();
    setVisible(true);
    setSlotCities(chosen);
}

void CSubCampUI::setSlotCities(const std::vector<CCity*>& list)
{
    Slot& edited = slot(m_currentSlot);
    const CCity* leaderCity = edited.officers[0] ? edited.officers[0]->getCity() : nullptr;
    bool removed = false;
    auto dropResidents = [&removed](Slot& s, const CCity* city) {
        for (int k = 1; k <= 3; ++k) {
            CGeneral*& officer = s.officers[static_cast<std::size_t>(k)];
            if (officer && officer->getCity() == city) {
                officer = nullptr;
                removed = true;
            }
        }
    };
    for (CCity* city : edited.cities) {
        if (city == edited.seat || city == leaderCity || contains(list, city))
            continue;
        dropResidents(edited, city);
        if (m_currentSlot != 0)
            slot(0).cities.push_back(city);
    }
    edited.cities.clear();
    for (CCity* city : list) {
        edited.cities.push_back(city);
        for (int i = 0; i < kSlots; ++i) {
            if (i == m_currentSlot)
                continue;
            Slot& other = slot(i);
            const auto at = std::find(other.cities.begin(), other.cities.end(), city);
            if (at == other.cities.end())
                continue;
            other.cities.erase(at);
            dropResidents(other, city);
        }
    }
    if (edited.seat && !contains(edited.cities, edited.seat))
        edited.cities.push_back(edited.seat);
    if (leaderCity && leaderCity != edited.seat && !contains(edited.cities, leaderCity))
        edited.cities.push_back(const_cast<CCity*>(leaderCity));
    if (removed)
        speakPageRefusalText(playerCamp(), kSpeakerOffice, kPostsLostText);
    refreshSlots();
}

void CSubCampUI::onDissolveClicked(int n)
{
    SoundManager::getInstance()->playUISound(0);
    if (n == 0)
        return;
    Slot& s = slot(n);
    s.seat = nullptr;
    s.cities.clear();
    s.officers = {};
    clearSlotView(n);
    refreshSlots();
}

void CSubCampUI::applySlotsTab()
{
    CCamp* camp = playerCamp();
    if (camp == nullptr)
        return;
    orders::TSubcampSlotsOrder order;
    order.camp = camp;
    for (int id = 1; id <= kSlots; ++id) {
        const Slot& s = slot(id - 1);
        order.slots.push_back({s.seat, s.cities, s.officers});
    }
    orders::setSubcampSlots(order);
    loadSlots();
    refreshSlots();
    confirmTalk(kSlotsDoneText);
}

// ---- tab 2

CSubcamp* CSubCampUI::findPlayerSubcamp(int id) const
{
    CCamp* camp = playerCamp();
    return camp && id > 0 ? camp->findSubcamp(id) : nullptr;
}

void CSubCampUI::clearPolicyTab()
{
    for (std::initializer_list<int> path : {std::initializer_list<int>{kHeadSection, 1}, {kHeadSection, 2},
                                            {kHeadSection, 3, 0}, {0, 203, 0}, {3, 203, 0}})
        setNodeText(pageNodeAt(m_policyView, path), kNone);
    const int rows[] = {5, 3, 2};
    for (int section = 1; section <= 3; ++section)
        for (int k = 0; k < rows[section - 1]; ++k) {
            setNodeText(pageNodeAt(m_policyView, {section, k, 2, 0}), kNone);
            MySlider* slider = policySlider(section, k);
            slider->setEnabled(true);
            slider->setStep(0);
            slider->setEnabled(false);
        }
    for (int k = 0; k <= kCustomKind; ++k)
        setPolicyBox(policyBox(kHeadSection, 200 + k), false, false);
    for (auto [section, tag] : {std::pair{0, 200}, {0, 201}, {0, 202}, {1, 200}, {2, 200}, {2, 201}, {3, 200},
                                {3, 201}, {3, 202}, {4, 200}})
        setPolicyBox(policyBox(section, tag), false, false);
}

void CSubCampUI::loadPolicy(const CSubcamp* subcamp)
{
    m_policy = CSubcampPolicy{};
    if (subcamp == nullptr)
        return;
    for (int n = 0; n < CSubcampPolicy::kTransportFieldsFrom; ++n)
        m_policy.field(n) = subcamp->policy.field(n);
}

bool CSubCampUI::isPolicyChanged() const
{
    if (m_edited == nullptr)
        return false;
    for (int n = 0; n < CSubcampPolicy::kTransportFieldsFrom; ++n)
        if (m_policy.field(n) != m_edited->policy.field(n))
            return true;
    return m_kindChanged;
}

void CSubCampUI::refreshPolicyTab()
{
    updateConfirmButton();
    if (m_edited == nullptr)
        return;
    showPolicyControls();
    showPolicyFigures();
}

void CSubCampUI::showPolicyControls()
{
    clearPolicyTab();
    const int kind = m_policy.subcamppolicytype;
    for (int k = 0; k <= kCustomKind; ++k)
        setPolicyBox(policyBox(kHeadSection, 200 + k), k == kind, true);
    const CSubcampPolicy& p = m_policy;
    const bool attackEdit = kind == 1 || kind == kCustomKind;
    setPolicyBox(policyBox(0, 200), p.isopenattack != 0, attackEdit);
    if (attackEdit && p.isopenattack == 0) {
        setPolicyBox(policyBox(0, 201), false, false);
        setPolicyBox(policyBox(0, 202), false, false);
    } else {
        setPolicyBox(policyBox(0, 201), p.selectattackcampid == -1, attackEdit);
        setPolicyBox(policyBox(0, 202), p.selectattackcampid != -1, attackEdit);
    }
    const bool developEdit = kind == 2 || kind == kCustomKind;
    for (int k = 0; k < 5; ++k) {
        MySlider* slider = policySlider(1, k);
        slider->setEnabled(true);
        slider->setStep(p.developmentLevel(k));
        slider->setEnabled(developEdit);
    }
    setPolicyBox(policyBox(1, 200), p.isautoupcity != 0, developEdit);
    const bool armsEdit = kind == 3 || kind == kCustomKind;
    for (int k = 0; k < 3; ++k) {
        MySlider* slider = policySlider(2, k);
        slider->setEnabled(true);
        slider->setStep(p.storeLevel(k));
        slider->setEnabled(armsEdit);
    }
    setPolicyBox(policyBox(2, 200), p.firstseniorsoldier != 0, armsEdit);
    setPolicyBox(policyBox(2, 201), p.firstspecialsoldier != 0, armsEdit);
    const bool custom = kind == kCustomKind;
    setPolicyBox(policyBox(3, 200), p.isarmstransport != 0, custom);
    const bool transportEdit = custom && p.isarmstransport != 0;
    for (int k = 0; k < 2; ++k) {
        MySlider* slider = policySlider(3, k);
        slider->setEnabled(true);
        slider->setStep(p.transportLevel(k));
        slider->setEnabled(transportEdit);
    }
    bool toSubcamp = p.isarmstransport != 0 && p.transportsubcampId > 0;
    if (custom)
        toSubcamp = p.isarmstransport != 0 && findPlayerSubcamp(p.transportsubcampId) != nullptr;
    if (custom && p.isarmstransport == 0) {
        setPolicyBox(policyBox(3, 201), false, false);
        setPolicyBox(policyBox(3, 202), false, false);
    } else {
        setPolicyBox(policyBox(3, 201), p.isarmstransport != 0 && !toSubcamp, transportEdit);
        setPolicyBox(policyBox(3, 202), toSubcamp, transportEdit);
    }
    // The presets decide employing too: their box shows what the preset does, and only the own orders edit it.
    CSubcampPolicy preset;
    CSubcamp::applyPolicyPreset(preset, kind);
    setPolicyBox(policyBox(4, 200), (custom ? p.isopenemploy : preset.isopenemploy) != 0, custom);
}

void CSubCampUI::showPolicyFigures()
{
    CSubcamp* s = m_edited;
    CCamp* camp = playerCamp();
    TSubcampRecord record{camp, s->getSubcampPolicy(), s->getId(), s->getSeat()};
    const int columns[] = {831, 851, 845};
    const std::initializer_list<int> paths[] = {{kHeadSection, 1}, {kHeadSection, 2}, {kHeadSection, 3, 0}};
    for (int n = 0; n < 3; ++n) {
        char buffer[256] = "";
        const char* words = getElementCellText(&record, columns[n], buffer, sizeof buffer, nullptr);
        setNodeText(pageNodeAt(m_policyView, paths[n]), words && *words ? words : kNone);
    }
    if (m_policy.selectattackcampid >= 0) {
        // A camp that has fallen since (or an id a save carries) has no name to show.
        CCamp* target = CCampManager::getInstance()->findCampById(m_policy.selectattackcampid);
        char buffer[256] = "";
        const char* name = target ? target->getName(buffer, sizeof buffer) : nullptr;
        setNodeText(pageNodeAt(m_policyView, {0, 203, 0}), name && *name ? name : kNone);
    }
    const bool preview = isPolicyChanged();
    for (int k = 0; k < 5; ++k)
        setNodeText(pageNodeAt(m_policyView, {1, k, 2, 0}),
                pagetext::formatPlain("%d", CSubcamp::getDevelopmentGoal(k, s->getId(), m_policy, camp, preview)));
    for (int k = 0; k < 3; ++k)
        setNodeText(pageNodeAt(m_policyView, {2, k, 2, 0}),
                pagetext::formatPlain("%d", CSubcamp::getStoreGoal(k, s->getId(), m_policy, camp, preview)));
    for (int k = 0; k < 2; ++k)
        setNodeText(pageNodeAt(m_policyView, {3, k, 2, 0}),
                pagetext::formatPlain("%d", CSubcamp::getTransportGoal(k, s->getId(), m_policy, camp, preview)));
    if (m_policy.transportsubcampId != 0 && findPlayerSubcamp(m_policy.transportsubcampId) == nullptr) {
        m_policy.isarmstransport = 0;
        m_policy.transportsubcampId = 0;
        s->policy.isarmstransport = 0;
        s->policy.transportsubcampId = 0;
        return;
    }
    if (m_policy.transportsubcampId > 0)
        setNodeText(pageNodeAt(m_policyView, {3, 203, 0}), subcampName(m_policy.transportsubcampId));
}

void CSubCampUI::openSubcampTable(const std::vector<CSubcamp*>& list, CSubcamp* preselected, bool transport)
{
    CGameElementList* table = CGameElementList::getSubCampList();
    if (table == nullptr)
        return;
    m_records.clear();
    std::vector<void*> elements;
    std::vector<void*> chosen;
    for (CSubcamp* s : list) {
        m_records.push_back(TSubcampRecord{s->getOwner() ? s->getOwner() : playerCamp(), s->getSubcampPolicy(),
                                           s->getId(), s->getSeat()});
        elements.push_back(&m_records.back());
        if (s == preselected)
            chosen.push_back(&m_records.back());
    }
    CGameElementList::sortElements(elements, 831, true);
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this, transport](CGameElementList* t, int, int*) {
            if (t == nullptr || t->getSelectedCount() == 0)
                return;
            const auto* record = static_cast<const TSubcampRecord*>(t->getSelected(0));
            CSubcamp* picked = findPlayerSubcamp(record->subcampId);
            if (picked == nullptr)
                return;
            if (transport)
                onTransportSubcampPicked(picked);
            else
                choosePolicySubcamp(picked);
        }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kSubcampLayout, groups);
    table->openList(elements, groups, 1, &chosen, nullptr, 0, true, false, 0);
}

void CSubCampUI::onChooseSubcampClicked()
{
    SoundManager::getInstance()->playUISound(0);
    CCamp* camp = playerCamp();
    if (camp == nullptr)
        return;
    std::vector<CSubcamp*> others;
    camp->copySubcampList(others);
    openSubcampTable(others, nullptr, false);
}

void CSubCampUI::choosePolicySubcamp(CSubcamp* subcamp)
{
    if (subcamp == nullptr)
        return;
    if (m_edited != nullptr)
        m_kindChanged = false;
    loadPolicy(subcamp);
    // Looking at a policy changes nothing: its plans are written into the cities only by the confirm.
    m_edited = subcamp;
    clearPolicyTab();
    refreshPolicyTab();
}

void CSubCampUI::onPolicyKindClicked(int kind)
{
    SoundManager::getInstance()->playUISound(0);
    if (kind != m_policy.subcamppolicytype)
        m_kindChanged = true;
    if (kind < kCustomKind)
        CSubcamp::applyPolicyPreset(m_policy, kind);
    setKind(kind);
    refreshPolicyTab();
}

void CSubCampUI::onAttackBoxClicked(int tag)
{
    SoundManager::getInstance()->playUISound(0);
    if (tag == 200) {
        setKind(kCustomKind);
        m_policy.isopenattack = m_policy.isopenattack ? 0 : 1;
        if (m_policy.isopenattack == 0)
            m_policy.selectattackcampid = -1;
    } else if (tag == 201) {
        if (m_policy.selectattackcampid != -1)
            setKind(kCustomKind);
        m_policy.selectattackcampid = -1;
    } else {
        setPolicyBox(policyBox(0, 201), false, true);
        setPolicyBox(policyBox(0, 202), true, true);
        CGameElementList* table = CGameElementList::getCampList();
        if (table == nullptr)
            return;
        std::vector<void*> camps;
        CCamp* player = playerCamp();
        for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay())
            if (camp && camp != player)
                camps.push_back(camp);
        CGameElementList::sortElements(camps, 285, true);
        std::vector<void*> chosen;
        if (CCamp* current = CCampManager::getInstance()->findCampById(m_policy.selectattackcampid))
            if (std::find(camps.begin(), camps.end(), current) != camps.end())
                chosen.push_back(current);
        table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
            [this](CGameElementList* t, int, int*) {
                if (t && t->getSelectedCount() > 0)
                    onAttackCampPicked(static_cast<CCamp*>(t->getSelected(0)));
                else
                    refreshPolicyTab();
            }));
        std::vector<ColumnGroup> groups;
        CGameElementList::setupColumns(kCampLayout, groups);
        table->openList(camps, groups, 1, &chosen, nullptr, 0, false, true, 0);
        return;
    }
    refreshPolicyTab();
}

void CSubCampUI::onAttackCampPicked(CCamp* camp)
{
    if (camp == nullptr)
        return;
    if (camp->id != m_policy.selectattackcampid)
        setKind(kCustomKind);
    m_policy.selectattackcampid = camp->id;
    refreshPolicyTab();
}

void CSubCampUI::setPolicyStep(int first, int count, int k, int step, bool ownOrders)
{
    if (k < 0 || k >= count)
        return;
    if (ownOrders && m_policy.field(first + k) != step)
        setKind(kCustomKind);
    m_policy.field(first + k) = step;
    refreshPolicyTab();
}

void CSubCampUI::onDevelopSliderChanged(int k, int step)
{
    setPolicyStep(3, CSubcamp::kDevelopmentKinds, k, step, true);
}

void CSubCampUI::onArmsSliderChanged(int k, int step)
{
    setPolicyStep(9, CSubcamp::kStoreKinds, k, step, true);
}

// Transport steps are no preset's business: the kind stays.
void CSubCampUI::onTransportSliderChanged(int k, int step)
{
    setPolicyStep(14, 2, k, step, false);
}

void CSubCampUI::onAutoUpgradeClicked()
{
    SoundManager::getInstance()->playUISound(0);
    setKind(kCustomKind);
    m_policy.isautoupcity = m_policy.isautoupcity ? 0 : 1;
    refreshPolicyTab();
}

void CSubCampUI::onFirstSoldierClicked(int tag, bool checked)
{
    CSubcampPolicy& p = m_policy;
    if (tag == 200) {
        if (p.firstseniorsoldier == 0 && p.firstspecialsoldier != 0)
            setKind(kCustomKind);
        if (checked) {
            p.firstspecialsoldier = 0;
            p.firstseniorsoldier = 1;
        } else {
            p.firstseniorsoldier = 0;
        }
    } else {
        if (p.firstseniorsoldier != 0 && p.firstspecialsoldier == 0)
            setKind(kCustomKind);
        if (checked) {
            p.firstseniorsoldier = 0;
            p.firstspecialsoldier = 1;
        } else {
            p.firstspecialsoldier = 0;
        }
    }
    refreshPolicyTab();
}

std::vector<CSubcamp*> CSubCampUI::transportTargets() const
{
    std::vector<CSubcamp*> out;
    CCamp* camp = playerCamp();
    if (camp == nullptr)
        return out;
    std::vector<CSubcamp*> all;
    camp->collectSubcamps(all);
    for (CSubcamp* s : all)
        if (s != m_edited)
            out.push_back(s);
    return out;
}

void CSubCampUI::onTransportBoxClicked(int tag)
{
    SoundManager::getInstance()->playUISound(0);
    if (tag == 200) {
        m_policy.isarmstransport = m_policy.isarmstransport ? 0 : 1;
        if (m_policy.isarmstransport == 0)
            m_policy.transportsubcampId = 0;
    } else if (tag == 201) {
        m_policy.transportsubcampId = 0;
    } else {
        setPolicyBox(policyBox(3, 201), false, true);
        setPolicyBox(policyBox(3, 202), true, true);
        openSubcampTable(transportTargets(), findPlayerSubcamp(m_policy.transportsubcampId), true);
        return;
    }
    refreshPolicyTab();
}

void CSubCampUI::onTransportSubcampPicked(CSubcamp* target)
{
    if (target == nullptr || target == m_edited)
        return;
    m_policy.transportsubcampId = target->getId();
    refreshPolicyTab();
}

void CSubCampUI::onEmployClicked()
{
    SoundManager::getInstance()->playUISound(0);
    m_policy.isopenemploy = m_policy.isopenemploy ? 0 : 1;
    refreshPolicyTab();
}

void CSubCampUI::applyPolicyTab()
{
    if (m_edited == nullptr)
        return;
    m_edited->applyPolicy(m_policy);
    loadPolicy(m_edited);
    m_kindChanged = false;
    refreshPolicyTab();
    confirmTalk(kPolicyDoneText);
}
