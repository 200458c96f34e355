/*
 * Builds the sub-camp page, switches between its three tabs and holds the player's edits until
 * they are confirmed. The first tab gathers cities, a seat and officers for a new sub-camp, the
 * second edits copies of the existing ones in m_slots, and the third gets its controls bound here.
 * Choosing cities leads away from the page: beginPick hides it and starts a session on the world
 * map, and finishing or cancelling ends the session and shows the page again. applyChanges passes
 * the edits of the current tab on, after which the data is read back from the camp. The other
 * methods use the stored widgets unchecked, so buildPage must have succeeded first.
 */
#include "gui/guide/GuideHelp.h"
#include "gui/state/CSubCampUI.h"
#include "common/LanguageId.h"

#include "bigmap/CWorldMapNodes.h"
#include "city/MilitaryLinks.h"
#include "common/Delegate.h"
#include "common/GameFont.h"
#include "game/orders/Court.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/ElementCellText.h"
#include "gui/framework/PageMarkup.h"
#include "gui/state/SubCampPageParts.h"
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
constexpr int kLeaderLevel = 10;
constexpr int kCityCountText = 25009;
constexpr int kNumberLineText = 9991;
constexpr int kNoMoreText = 25005;
constexpr int kNoSlotsText = 25006;
constexpr int kNoPolicyText = 25007;
constexpr int kNoLeaderText = 25008;
constexpr int kPostsLostText = 25026;
constexpr int kSlotsDoneText = 25041;
constexpr int kSpeakerOffice = 1;
constexpr int kPostLayout = 13;
constexpr int kSeatLayout = 1003;
constexpr int kRowStep = 40;
constexpr int kSlotGap = 7;
// Per post 1..4 of a new sub-camp: the column its table sorts by (highest first).
constexpr int kPostSortColumns[] = {125, 114, 115, 112};
// Sort column for the posts of existing slots, the same one that post 4 of a new sub-camp uses.
constexpr int kMilitaryColumn = 112;

// A missing general and an empty name both give the placeholder, so a vacant post can be passed in
// directly.
std::string fullName(const CGeneral* g)
{
    if (g == nullptr)
        return subcamppage::kNone;
    char buffer[128] = "";
    const char* name = g->getFullName(buffer, sizeof buffer);
    return name && *name ? name : subcamppage::kNone;
}

// A null node or one that is no widget is ignored, so callers can pass the result of a lookup.
// Enabling and brightness are set together to make a locked button also look locked.
void enableWidget(Node* node, bool on)
{
    if (auto* widget = dynamic_cast<ui::Widget*>(node)) {
        widget->setEnabled(on);
        widget->setBright(on);
    }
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

// The level has to be above kLeaderLevel: level 10 is refused, 11 is accepted. The general must be
// idle as well, and null counts as unfit.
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
    // The tag travels with the table and is read back in the answer to tell which post was being
    // filled.
    table->setTag(tag);
    CGameElementList::sortElements(candidates, sortColumn, false);
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kPostLayout, groups);
    std::vector<void*> chosen;
    // A present holder who is no longer a candidate is not preselected, for example a leader who
    // is not idle at the moment.
    if (preselected && std::find(candidates.begin(), candidates.end(), preselected) != candidates.end())
        chosen.push_back(preselected);
    table->openList(candidates, groups, 1, &chosen, &marked, 0, true, true, rowSound);
}

// A portrait scaled to fill the holder; its pieces are centred on its position.
void fitHead(CGeneralHead* head, const Node* holder)
{
    // The smaller of the two ratios is used so that neither side sticks out: a 50 by 60 frame in a
    // 100 by 80 holder gives min(2, 1.33), so 1.33. A frame without a size keeps its scale, which
    // avoids dividing by zero.
    const Size box = holder->getContentSize();
    const Size frame = head->getFrameSize();
    if (frame.width > 0 && frame.height > 0)
        head->setScale(std::min(box.width / frame.width, box.height / frame.height));
    head->setPosition(Vec2(box.width / 2, box.height / 2));
}

// Null stands for an empty selection. The post handlers store that null, which is how a post is
// vacated.
CGeneral* firstSelectedGeneral(CGameElementList* table)
{
    return table && table->getSelectedCount() > 0 ? static_cast<CGeneral*>(table->getSelected(0)) : nullptr;
}

} // namespace

void CSubCampUI::destroyInstance()
{
    // The session holds callbacks that capture the page, so it has to end before the page is
    // destroyed.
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

// Sections 1 to 3 have sliders, others give null. The row is not checked, so callers must stay
// within the 5, 3 and 2 rows of those sections.
MySlider* CSubCampUI::policySlider(int section, int row) const
{
    return section >= 1 && section <= 3
               ? m_sliders[static_cast<std::size_t>(section - 1)][static_cast<std::size_t>(row)]
               : nullptr;
}

std::string CSubCampUI::policyText(std::initializer_list<int> path) const
{
    auto* text = m_policyView ? pageWidgetAt<ui::Text>(m_policyView, path) : nullptr;
    return text ? text->getString() : "";
}

// Returns the cells of the city table as one flat list, six texts for each city in the order
// refreshNewTab added them.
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
    // Finds the widgets, keeps those needed later and binds the handlers. A missing widget makes
    // it return false at once. The tab boxes carry tags 1 to 3 while their panels carry 0 to 2,
    // hence k + 1 for the box.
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
    // The policy tab is built only if the slots could be built.
    return buildSlots() && buildPolicy();
}

// The layout holds one slot item; the others are cloned from it. Each item then gets its own
// portrait, flag and handlers, with the slot index captured by value.
bool CSubCampUI::buildSlots()
{
    m_slotView = pageWidgetAt<ui::ScrollView>(pageRoot(), {1, kSlotViewTag});
    auto* item = m_slotView ? dynamic_cast<ui::Widget*>(m_slotView->getChildByTag(0)) : nullptr;
    if (item == nullptr)
        return false;
    const float height = item->getContentSize().height;
    const float bottom = item->getPositionY() - height;
    // Cloning comes before portraits, flags and handlers are attached, so each copy starts from
    // the bare layout item.
    for (int i = 1; i < kSlots; ++i) {
        ui::Widget* clone = item->clone();
        clone->setTag(i);
        // Stacks the copies below the first item. With that item at y 500 and a height of 100,
        // bottom is 400, so copy 1 lands at 393 and copy 2 at 286, each kSlotGap below the one
        // before.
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
        // A node that is missing or is no button is left without a handler and does not make the
        // build fail.
        auto bind = [](Node* node, std::function<void()> call) {
            if (auto* button = dynamic_cast<ui::Button*>(node))
                button->addClickEventListener([call = std::move(call)](Ref*) { call(); });
        };
        bind(portrait, [this, i] { onSlotLeaderClicked(i); });
        bind(s.item->getChildByTag(4), [this, i] { onDissolveClicked(i); });
        bind(s.item->getChildByTag(7), [this, i] { onSlotCitiesClicked(i); });
        // Children 8 to 10 are the rows of officers 1 to 3, so k - 7 turns child 9 into officer 2.
        for (int k = 8; k <= 10; ++k)
            bind(pageNodeAt(s.item, {k, 1}), [this, i, k] { onSlotOfficerClicked(i, k - 7); });
    }
    return true;
}

// Binds every box of the policy view and creates its sliders in code, because the layout has just
// empty holders for them.
bool CSubCampUI::buildPolicy()
{
    m_policyView = pageWidgetAt<ui::ScrollView>(pageRoot(), {2, kPolicyViewTag});
    if (m_policyView == nullptr)
        return false;
    auto* choose = pageWidgetAt<ui::Button>(m_policyView, {subcamppage::kHeadSection, 0});
    if (choose == nullptr)
        return false;
    choose->addClickEventListener([this](Ref*) { onChooseSubcampClicked(); });
    // The handler receives whether the box is marked after the click. Most callers ignore this and
    // work from m_policy instead.
    auto onBox = [this](int section, int tag, std::function<void(bool)> call) {
        ui::CheckBox* box = policyBox(section, tag);
        if (box == nullptr)
            return false;
        box->addEventListener([call = std::move(call)](Ref*, ui::CheckBox::EventType type) {
            call(type == ui::CheckBox::EventType::SELECTED);
        });
        return true;
    };
    // In the lines below the call stands left of && ok, so the remaining boxes are still bound
    // after one was missing, and the failure is reported at the end.
    bool ok = true;
    for (int k = 0; k <= kCustomKind; ++k)
        ok = onBox(subcamppage::kHeadSection, 200 + k, [this, k](bool) { onPolicyKindClicked(k); }) && ok;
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
            // A percent position of one half on both axes keeps the slider centred in its holder.
            slider->setPositionType(ui::Widget::PositionType::PERCENT);
            slider->setPositionPercent(Vec2(0.5f, 0.5f));
            slider->setStep(0);
            holder->addChild(slider, 30);
            slider->setCallback([this, section](MySlider* s, int step) {
                // The row is read from the tree when the slider moves: its parent is the holder,
                // and the holder's parent is the row node, whose tag is the row number.
                const int row =
                    s->getParent() && s->getParent()->getParent() ? s->getParent()->getParent()->getTag() : 0;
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
    // Leftovers of an earlier visit are removed before the first tab is filled.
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
    // Ended first, so no click on the map can reach the page while its state is being emptied.
    m_session.end();
    m_selection.clear();
    clearNewTab();
    clearSlots();
    m_edited = nullptr;
    m_kindChanged = false;
    clearPolicyTab();
}

// Shows a tab and loads it afresh, so unconfirmed edits are lost on each switch, also when the
// current tab is pressed again.
void CSubCampUI::selectTab(int tab)
{
    CCamp* camp = subcamppage::playerCamp();
    // A count of 1 means the camp has nothing but its main part, so there are no slots to manage
    // and no policy to set. The first tab stays open, since that is where a sub-camp is made.
    if (camp && camp->getSubcampCountWithMain() == 1 && tab > 0) {
        // The box the player pressed stays as the shown tab has it.
        for (int k = 0; k < 3; ++k)
            m_tabBoxes[static_cast<std::size_t>(k)]->setSelected(k == m_tab);
        speakPageRefusalText(camp, kSpeakerOffice, tab == 1 ? kNoSlotsText : kNoPolicyText);
        return;
    }
    m_tab = tab;
    constexpr int kTabGuides[3] = {63, 65, 66};
    bindHelpButton(pageRoot(), kTabGuides[tab]);
    startFirstVisitGuide(pageRoot(), kTabGuides[tab]);
    for (int k = 0; k < 3; ++k) {
        m_tabBoxes[static_cast<std::size_t>(k)]->setSelected(k == tab);
        applyWidgetStyle(m_tabBoxes[static_cast<std::size_t>(k)]);
        m_panels[static_cast<std::size_t>(k)]->setVisible(k == tab);
    }
    // Also makes confirmTalk fall back to the office as speaker until a sub-camp is chosen or
    // made.
    m_edited = nullptr;
    if (tab == 0) {
        clearNewTab();
        // The first tab does not show the slots but needs them loaded: tintSlotCities colours the
        // map by them during the city pick.
        loadSlots();
        refreshNewTab();
    } else if (tab == 1) {
        // clearSlots also resets the widgets, which loadSlots does not touch, so a slot without a
        // sub-camp does not keep old texts.
        clearSlots();
        loadSlots();
        refreshSlots();
        m_slotView->jumpToTop();
    } else {
        m_kindChanged = false;
        clearPolicyTab();
        m_policyView->jumpToTop();
    }
    // Comes last, because confirmAllowed depends on the new m_tab and on the state reset above.
    updateConfirmButton();
}

// A new sub-camp needs a seat, a leader and at least one city; the other three posts may stay
// vacant. The slots tab can be confirmed without a change.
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

// Lets the leader of m_edited speak, or the office when there is no such leader. Callers that want
// the leader must set m_edited beforehand.
void CSubCampUI::confirmTalk(int textId)
{
    CCamp* camp = subcamppage::playerCamp();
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
    // Free to join are cities still under the main part, number 1, except the capital, which
    // cannot be given away.
    std::vector<CCity*> out;
    CCamp* camp = subcamppage::playerCamp();
    if (camp == nullptr)
        return out;
    for (CCity* city : camp->getCities())
        if (city && city != camp->getCapital() && city->subcampid == 1)
            out.push_back(city);
    return out;
}

// Names at most two cities. For five the text is the first two names followed by the count text
// with 5, which is the total and not the remainder.
std::string CSubCampUI::formatCityList(const std::vector<CCity*>& cities)
{
    if (cities.empty())
        return subcamppage::kNone;
    if (cities.size() == 1)
        return cities[0]->getName();
    std::string out = std::string(cities[0]->getName()) + listSeparator() + cities[1]->getName();
    if (cities.size() > 2)
        out += pagetext::formatTextPlain(kCityCountText, static_cast<int>(cities.size()));
    return out;
}

// Resets both the texts and the choices behind them, so the view cannot show a seat or officer
// that is no longer held.
void CSubCampUI::clearNewTab()
{
    for (std::initializer_list<int> path : {std::initializer_list<int>{0, 0, 1, 0}, {0, 1, 1, 0}, {0, 2, 1, 0},
                                            {0, 3, 1, 0}, {0, 4, 1, 0}, {0, 0, 3, 0}, {0, 202, 0}})
        subcamppage::setNodeText(pageNodeAt(pageRoot(), path), subcamppage::kNone);
    m_newSeat = nullptr;
    m_newPosts = {};
    m_newCities.clear();
    if (Node* holder = m_rows->getChildByTag(0))
        holder->removeAllChildren();
}

void CSubCampUI::refreshNewTab()
{
    CCamp* camp = subcamppage::playerCamp();
    // 0 means there is no free number left, or no camp at all.
    const int n = camp ? camp->nextFreeSubcampId() : 0;
    // The choices unlock in order: cities first, then the seat, then the posts, since each step
    // chooses from what the one before has fixed.
    enableWidget(buttonAt({0, 0, 2}), !m_newCities.empty());
    for (int k = 1; k <= 4; ++k)
        enableWidget(buttonAt({0, k, 0}), !m_newCities.empty() && m_newSeat);
    enableWidget(buttonAt({0, 0, 0}), true);
    if (m_newCities.empty() || n == 0) {
        clearNewTab();
        // Needed when no number is free although cities were chosen, because the line further up
        // has then enabled this button.
        enableWidget(buttonAt({0, 0, 2}), false);
        updateConfirmButton();
        return;
    }
    updateConfirmButton();
    Node* root = pageRoot();
    subcamppage::setNodeText(pageNodeAt(root, {0, 0, 1, 0}), formatCityList(m_newCities));
    for (int k = 1; k <= 4; ++k)
        subcamppage::setNodeText(pageNodeAt(root, {0, k, 1, 0}), fullName(m_newPosts[static_cast<std::size_t>(k - 1)]));
    subcamppage::setNodeText(pageNodeAt(root, {0, 0, 3, 0}), m_newSeat ? m_newSeat->getName() : subcamppage::kNone);
    subcamppage::setNodeText(pageNodeAt(root, {0, 202, 0}),
                             pagetext::formatTextPlain(kNumberLineText, n, camp->getSubcampCountWithMain()));
    Node* holder = m_rows->getChildByTag(0);
    Node* headers = pageNodeAt(root, {0, 5, 1509});
    // The rows are built anew each time, so the old cells must go first or they would lie under
    // the new ones.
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
            // Cells take their horizontal place from the header with the same tag, which keeps the
            // columns aligned with the layout; without a header the cell goes to 0.
            Node* header = headers ? headers->getChildByTag(c) : nullptr;
            cell->setPosition(Vec2(header ? header->getPositionX() : 0.f, y));
            holder->addChild(cell);
            // Rows run downwards into negative y, and this keeps the depth of the lowest edge as a
            // positive number. A cell 34 high in the second row at y -40 gives 74.
            lowest = std::max(lowest, -(y - cell->getContentSize().height));
        }
        y -= kRowStep;
    }
    const float viewHeight = m_rows->getContentSize().height;
    // The container is never lower than the view, so few rows still start at the top. A depth of
    // 74 in a view of 300 gives 300 and puts the holder at 290. A depth of 400 gives 412 with the
    // holder at 402, leaving 2 below the last row.
    const float height = std::max(viewHeight, lowest + 12);
    m_rows->setInnerContainerSize(Size(m_rows->getContentSize().width, height));
    holder->setPosition(Vec2(0, height - 10));
}

void CSubCampUI::onCreateClicked()
{
    SoundManager::getInstance()->playUISound(0);
    CCamp* camp = subcamppage::playerCamp();
    if (camp == nullptr)
        return;
    // Counts the main part as well, so kSlots is the limit for all parts together.
    if (camp->getSubcampCountWithMain() >= kSlots) {
        speakPageRefusalText(camp, kSpeakerOffice, kNoMoreText);
        return;
    }
    // The pick starts with the cities chosen earlier, so opening the map again continues the
    // choice instead of starting over.
    m_selection.clear();
    for (CCity* city : m_newCities)
        m_selection[city->getId()] = city;
    beginPick(kNewPickMode, camp->nextFreeSubcampId(), newSubcampCandidates(), true);
}

// Starts choosing cities on the map for both tabs. The number is the sub-camp's id and also the
// colour its cities get. From here the page stays hidden until a finish or cancel handler shows
// it.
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
    // The selection is painted after the slots, because later paint covers earlier: a chosen city
    // must show the picked number and not that of its present slot.
    tintSlotCities();
    tintSelection(number);
    // For an existing slot the cities that cannot be given away are not in m_selection, so they
    // are added to the count.
    showHint(number,
             newPick ? static_cast<int>(m_selection.size()) : slotFixedCount() + static_cast<int>(m_selection.size()));
}

void CSubCampUI::showHint(int number, int count)
{
    militaryui::worldPicks().showSubcampHint(number, count);
}

void CSubCampUI::tintSlotCities()
{
    CWorldMapNodes::getInstance()->showSubcampIcons(true);
    // Uses the working slots, not the numbers stored in the cities, so unconfirmed moves show on
    // the map too. Slot index i is sub-camp i + 1.
    for (int i = 0; i < kSlots; ++i)
        for (CCity* city : slot(i).cities) {
            CWorldMapNodes::getInstance()->showCityArea(city, i + 1);
            CWorldMapNodes::getInstance()->showSubcampIcon(city, i + 1);
        }
}

void CSubCampUI::tintSelection(int number)
{
    for (const auto& [id, city] : m_selection) {
        CWorldMapNodes::getInstance()->showCityArea(city, number);
        CWorldMapNodes::getInstance()->showSubcampIcon(city, number);
    }
}

std::vector<CCity*> CSubCampUI::selectedInIdOrder() const
{
    std::vector<CCity*> out;
    for (const auto& [id, city] : m_selection)
        out.push_back(city);
    return out;
}

// A click adds the city or takes it out again, then the map and the count follow.
void CSubCampUI::onNewCityClicked(CCity* city)
{
    if (city == nullptr)
        return;
    const auto found = m_selection.find(city->getId());
    if (found == m_selection.end()) {
        m_selection[city->getId()] = city;
    } else {
        // Every candidate belongs to the main part, so a city taken out goes back to colour 1.
        CWorldMapNodes::getInstance()->showCityArea(city, 1);
        CWorldMapNodes::getInstance()->showSubcampIcon(city, 1);
        m_selection.erase(found);
    }
    tintSelection(m_pickNumber);
    showHint(m_pickNumber, static_cast<int>(m_selection.size()));
}

void CSubCampUI::onNewPickFinished(int code)
{
    // Code 1 starts the choice over and stays on the map; every other code accepts the selection
    // and returns to the page.
    if (code == 1) {
        for (const auto& [id, city] : m_selection) {
            CWorldMapNodes::getInstance()->showCityArea(city, 1);
            CWorldMapNodes::getInstance()->showSubcampIcon(city, 1);
        }
        tintSlotCities();
        m_selection.clear();
        showHint(m_pickNumber, 0);
        return;
    }
    // Copied before m_selection is emptied, as it is the one place that holds the choice.
    const std::vector<CCity*> chosen = selectedInIdOrder();
    m_selection.clear();
    m_session.end();
    setVisible(true);
    setNewCities(chosen);
}

// Drops the selection of this pick alone. m_newCities and the slots keep what they had before the
// map was opened.
void CSubCampUI::onPickCancelled()
{
    SoundManager::getInstance()->playUISound(0);
    m_selection.clear();
    m_session.end();
    setVisible(true);
}

void CSubCampUI::setNewCities(const std::vector<CCity*>& cities)
{
    // Equal size and every city found means the same set in whatever order, given that no city is
    // listed twice.
    bool same = cities.size() == m_newCities.size();
    for (CCity* city : cities)
        same = same && contains(m_newCities, city);
    // A seat or officer may belong to a city that has just been left out, so another set of cities
    // drops them all. Confirming the same set keeps them.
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
    // Posts 1 to 4 are stored at index 0 to 3, with the leader first. A null general vacates the
    // post.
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
            // Closing the table without a choice keeps the earlier seat, unlike the posts, where
            // an accepted empty choice vacates.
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
    // Officers come from the chosen cities. Post 1 also demands what canLead asks for, the other
    // posts take everyone.
    for (CGeneral* g : officersOf(m_newCities))
        if (post != 1 || canLead(g))
            candidates.push_back(g);
    // Only the leader is worth a refusal, since the sub-camp cannot be made without one. For the
    // optional posts an empty table is opened.
    if (post == 1 && candidates.empty()) {
        speakPageRefusalText(subcamppage::playerCamp(), kSpeakerOffice, kNoLeaderText);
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

// Creates the sub-camp from the three choices of the tab. If the order yields none, the player is
// told and the choices stay for another try.
void CSubCampUI::applyNewTab()
{
    CCamp* camp = subcamppage::playerCamp();
    if (camp == nullptr || !confirmAllowed())
        return;
    CSubcamp* made = orders::createSubcamp(camp, {m_newSeat, m_newCities, m_newPosts});
    if (made == nullptr) {
        speakPageRefusalText(camp, kSpeakerOffice, kNoMoreText);
        return;
    }
    clearNewTab();
    // The camp now has one more part, and the next city pick must colour it too.
    loadSlots();
    refreshNewTab();
    // Set after the refresh and before the talk, so the new leader is the one who speaks.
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
        subcamppage::setNodeText(s.item->getChildByTag(0), subcamppage::kNone);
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
        subcamppage::setNodeText(s.item->getChildByTag(tag), subcamppage::kNone);
    for (int k = 8; k <= 10; ++k)
        subcamppage::setNodeText(pageNodeAt(s.item, {k, 0}), subcamppage::kNone);
}

// Copies the camp's present sub-camps into the working slots, id 1 into slot 0 and so on. An id
// without a sub-camp leaves its slot empty. Nothing is drawn here; that is left to refreshSlots.
void CSubCampUI::loadSlots()
{
    for (Slot& s : m_slots) {
        s.seat = nullptr;
        s.cities.clear();
        s.officers = {};
    }
    CCamp* camp = subcamppage::playerCamp();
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
        // A seat is the sign that a slot is in use. Slot 0 is the main part, so its leader cannot
        // be replaced here and it cannot be dissolved.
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
    // Without seat or leader there is nothing to draw; refreshSlots has already blanked such a
    // slot.
    if (s.seat == nullptr || s.officers[0] == nullptr)
        return;
    s.head->setGeneral(s.officers[0], 0);
    s.head->setVisible(true);
    s.flag->setCamp(subcamppage::playerCamp());
    s.flag->setVisible(true);
    subcamppage::setNodeText(s.item->getChildByTag(0), subcamppage::subcampName(n + 1));
    subcamppage::setNodeText(s.item->getChildByTag(5), pagetext::formatPlain("%d", static_cast<int>(s.cities.size())));
    subcamppage::setNodeText(s.item->getChildByTag(3), fullName(s.officers[0]));
    for (int k = 1; k <= 3; ++k)
        subcamppage::setNodeText(pageNodeAt(s.item, {7 + k, 0}), fullName(s.officers[static_cast<std::size_t>(k)]));
}

void CSubCampUI::refreshSlots()
{
    updateSlotButtons();
    updateConfirmButton();
    for (int i = 0; i < kSlots; ++i) {
        // A slot that has lost its leader is drawn blank too, but its seat keeps the buttons on,
        // so a new leader can still be picked.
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
    // The answer arrives after this method has returned and finds its slot through m_currentSlot.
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
                         // Changes the working slot alone; an accepted empty choice leaves the
                         // slot without a leader.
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
    CCamp* camp = subcamppage::playerCamp();
    // The first officer of the main part is chosen among the officers of the capital, all others
    // among those of the slot's own cities.
    if (n == 0 && officer == 1 && camp && camp->getCapital())
        generals = officersOf({camp->getCapital()});
    else
        generals = officersOf(s.cities);
    std::vector<void*> candidates(generals.begin(), generals.end());
    std::vector<void*> marked;
    for (int k = 0; k <= 3; ++k) {
        CGeneral* holder = s.officers[static_cast<std::size_t>(k)];
        // Holders of the slot's other posts are marked, the leader included, but only those who
        // appear in this table.
        if (k != officer && holder && std::find(generals.begin(), generals.end(), holder) != generals.end())
            marked.push_back(holder);
    }
    openGeneralTable(candidates, kMilitaryColumn, s.officers[static_cast<std::size_t>(officer)], marked, 7 + officer, 0,
                     [this](CGameElementList* t, int result, int*) {
                         if (result != 0 || t == nullptr)
                             return;
                         // Turns the tag back into the officer number, 9 into 2. The range check
                         // keeps a foreign tag from overwriting the leader at index 0.
                         const int k = t->getTag() - 7;
                         if (k >= 1 && k <= 3)
                             slot(m_currentSlot).officers[static_cast<std::size_t>(k)] = firstSelectedGeneral(t);
                         refreshSlots();
                     });
}

// Counts the cities the slot cannot give up: its seat and the city its leader is in. With cities
// A, B, C and D, seat A and the leader in B, this is 2, and with C and D selected the hint shows
// 4. If both are the same city it counts once.
int CSubCampUI::slotFixedCount() const
{
    const Slot& s = m_slots[static_cast<std::size_t>(m_currentSlot)];
    const CCity* leaderCity = s.officers[0] ? s.officers[0]->getCity() : nullptr;
    return static_cast<int>(std::count_if(s.cities.begin(), s.cities.end(), [&](const CCity* c) {
        return c == s.seat || c == leaderCity;
    }));
}

// Sets the selection back to what the slot holds now, without the seat and the leader's city. It
// must follow the same rule as slotFixedCount, or a city would be counted twice or not at all.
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
    // Offers the cities of all slots, so one can be taken over from another sub-camp. Seats and
    // the cities of leaders are left out, since moving them would break the slot they belong to.
    for (const Slot& s : m_slots) {
        const CCity* leaderCity = s.officers[0] ? s.officers[0]->getCity() : nullptr;
        for (CCity* city : s.cities)
            if (city != s.seat && city != leaderCity)
                candidates.push_back(city);
    }
    beginPick(kSlotPickMode, n + 1, candidates, false);
}

// Adds a city to the slot or takes back one added. While number 3 is picked, a city stored under 1
// turns to 3 on the first click and back to 1 on the second, whereas a selected city already
// stored under 3 stays selected.
void CSubCampUI::onSlotCityClicked(CCity* city)
{
    if (city == nullptr)
        return;
    const auto found = m_selection.find(city->getId());
    if (found == m_selection.end()) {
        m_selection[city->getId()] = city;
    } else if (city->subcampid != m_pickNumber) {
        CWorldMapNodes::getInstance()->showCityArea(city, city->subcampid);
        CWorldMapNodes::getInstance()->showSubcampIcon(city, city->subcampid);
        m_selection.erase(found);
    }
    tintSelection(m_pickNumber);
    showHint(m_pickNumber, slotFixedCount() + static_cast<int>(m_selection.size()));
}

void CSubCampUI::onSlotPickFinished(int code)
{
    if (code == 1) {
        // Paints every city in the colour of its working slot, which undoes the clicks. The
        // rebuilt selection is part of those cities, so it needs no paint of its own.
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

// Moves cities between the working slots so that each taken city ends up in one slot. Say slot 2
// has seat A, its leader in B, and also C, and the list is just D from slot 0: C goes to slot 0, D
// leaves it, and slot 2 ends as D, A, B.
void CSubCampUI::setSlotCities(const std::vector<CCity*>& list)
{
    Slot& edited = slot(m_currentSlot);
    const CCity* leaderCity = edited.officers[0] ? edited.officers[0]->getCity() : nullptr;
    bool removed = false;
    // An officer may not hold a post in a slot that has lost his city. Index 0 is left out because
    // the leader's city is kept in the slot.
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
        // Cities left out fall back to the main part. The check also protects the loop, because
        // appending to slot 0 while walking through that same list would invalidate the iteration.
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
            // Taken out of the former slot at once, together with the posts held by officers of
            // that city.
            other.cities.erase(at);
            dropResidents(other, city);
        }
    }
    // Seat and leader's city are never offered in the pick, so the list lacks them and they have
    // to be put back after the rebuild.
    if (edited.seat && !contains(edited.cities, edited.seat))
        edited.cities.push_back(edited.seat);
    if (leaderCity && leaderCity != edited.seat && !contains(edited.cities, leaderCity))
        edited.cities.push_back(const_cast<CCity*>(leaderCity));
    // One message is enough however many posts were lost.
    if (removed)
        speakPageRefusalText(subcamppage::playerCamp(), kSpeakerOffice, kPostsLostText);
    refreshSlots();
}

// Empties the working slot; the camp itself stays as it is until the confirm. The main part in
// slot 0 cannot be dissolved.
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
    CCamp* camp = subcamppage::playerCamp();
    if (camp == nullptr)
        return;
    orders::TSubcampSlotsOrder order;
    order.camp = camp;
    // All slots are passed on, empty ones too, so that the position in the list stays equal to id
    // - 1. A dissolved sub-camp arrives as an entry without a seat.
    for (int id = 1; id <= kSlots; ++id) {
        const Slot& s = slot(id - 1);
        order.slots.push_back({s.seat, s.cities, s.officers});
    }
    orders::setSubcampSlots(order);
    // Shows what the camp holds after the order instead of assuming that the edits were taken over
    // unchanged.
    loadSlots();
    refreshSlots();
    confirmTalk(kSlotsDoneText);
}
