/*
 * Drives a frame page on which the player picks an officer and one of four sums, then turns the
 * pair into a running work on confirm. initPage binds the layout once; after that open borrows the
 * world map and the city click handlers, and close gives both back, with m_holding pairing the
 * two. Choices go through selectGeneral and selectOption, which store them, restyle the widgets
 * and recheck the confirm button against m_openedOfficer and m_openedMoney, the pair last opened
 * or confirmed. confirmPage cancels the running work, starts the chosen one and moves that
 * baseline.
 */
#include "gui/guide/GuideHelp.h"
#include "gui/state/CIntelligenceUI.h"

#include "2d/CCClippingNode.h"
#include "2d/CCDrawNode.h"
#include "bigmap/CBigMapMiniMap.h"
#include "bigmap/CWorldMapNodes.h"
#include "gui/framework/CPublicLayer.h"
#include "bigmap/CWorldMapUI.h"
#include "common/Delegate.h"
#include "common/GameRandom.h"
#include "common/SoundManager.h"
#include "general/CWork.h"
#include "game/CityFormulas.h"
#include "general/works/WorkTypeData.h"
#include "general/CGeneral.h"
#include "gui/elements/CGameElementList.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/PageColumns.h"
#include "gui/pages/PageSingleton.h"
#include "gui/pages/PageWidgets.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/state/CCityDetailInfoUI.h"
#include "gui/widgets/CGeneralHead.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/PlayerCapital.h"
#include "world/RecordsChanged.h"

#include <new>

using namespace cocos2d;

namespace {

CIntelligenceUI* s_intelligenceUI = nullptr;

constexpr int kMapHolderTag = 1000;
// The part of the page the borrowed map shows through, in the page's own units: from the frame's left edge to
// the officer panel, and from the frame's foot to below its tabs. The whole map would cover the frame.
constexpr float kMapViewLeft = -220.f;
constexpr float kMapViewBottom = -208.f;
constexpr float kMapViewRight = 1280.f;
constexpr float kMapViewTop = 1100.f;
constexpr int kClearTag = 242;
// The option buttons are children of this holder with tags 0 to 3, so a button's tag is also its
// option index.
constexpr int kOptionHolderTag = 17;
constexpr int kMarkTag = 2;
constexpr int kIntelHeadHolderTag = 18;
constexpr int kIntelNameTag = 20;
constexpr int kAbility1Tag = 22;
constexpr int kAbility2Tag = 24;
constexpr int kGainTag = 25;
constexpr int kLabelTag = 30;
constexpr int kNameColumn = 1;
// The first column is also the key the officer list is sorted by in onGeneralHeadClicked.
constexpr int kAbilityColumns[] = {67, 74};
constexpr int kPickLayout = 32;
constexpr int kPercentText = 8099;
constexpr int kIntelGainText = 71369;
constexpr int kLeaderCaption = 25030;
constexpr int kOfficerCaptions[] = {25031, 25032};
constexpr const char* kIntelMissing = "---";

} // namespace

CIntelligenceUI* CIntelligenceUI::getInstance()
{
    return screenSingleton(
        s_intelligenceUI, [] { return new (std::nothrow) CIntelligenceUI(); },
        [](CIntelligenceUI* page) { return page->initPage(); });
}

void CIntelligenceUI::registerPage()
{
    registerTabPage<CIntelligenceUI>(true);
}

void CIntelligenceUI::unregisterPage()
{
    registerTabPage<CIntelligenceUI>(false);
}

void CIntelligenceUI::destroyInstance()
{
    // Closing first returns the map from the page's node tree and takes down the city handlers,
    // whose lambdas capture this page; dropping an open page would leave them pointing at a dead
    // object.
    if (s_intelligenceUI)
        s_intelligenceUI->close();
    dropScreenSingleton(s_intelligenceUI);
}

bool CIntelligenceUI::initPage()
{
    if (!Layer::init())
        return false;
    m_root = loadScreenLayout(this, kScreenFile);
    m_mapHolder = pageNodeAt(m_root, {kMapHolderTag});
    Node* headHolder = pageNodeAt(m_root, {kIntelHeadHolderTag});
    // The layout, the map holder and the head holder are required, as later code uses them
    // unchecked. The label and the clear button are optional, so each use of them tests for null.
    if (m_root == nullptr || m_mapHolder == nullptr || headHolder == nullptr)
        return false;
    bindHelpButton(m_root, kHelpGuide);
    clipMapHolder();
    if (auto* clear = pageWidgetAt<ui::Button>(m_root, {kClearTag}))
        clear->addClickEventListener([this](Ref*) { onClearClicked(); });
    for (int n = 0; n < kOptions; ++n) {
        auto* button = pageWidgetAt<ui::Button>(m_root, {kOptionHolderTag, n});
        if (button == nullptr)
            return false;
        button->addClickEventListener([this](Ref* sender) { onOptionClicked(sender); });
        m_options[static_cast<std::size_t>(n)] = button;
    }
    m_head = CGeneralHead::createHead(5);
    if (m_head == nullptr)
        return false;
    m_head->setGeneral(nullptr, 0);
    m_head->setClickCallback([this](Ref*) { onGeneralHeadClicked(); });
    m_head->setPosition(Vec2(headHolder->getContentSize().width / 2, headHolder->getContentSize().height / 2));
    headHolder->addChild(m_head);
    m_label = pageWidgetAt<ui::Text>(m_root, {kLabelTag});
    if (m_label)
        m_label->setVisible(false);
    setVisible(false);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CIntelligenceUI::clipMapHolder()
{
    // Moves the map holder under a clipping node whose stencil is one rectangle in the root's
    // units, 1500 wide (-220 to 1280) and 1308 high (-208 to 1100). If either node can't be
    // created, the holder stays where it was and the map shows unclipped.
    DrawNode* window = DrawNode::create();
    ClippingNode* view = ClippingNode::create(window);
    if (window == nullptr || view == nullptr)
        return;
    window->drawSolidRect(Vec2(kMapViewLeft, kMapViewBottom), Vec2(kMapViewRight, kMapViewTop), Color4F::WHITE);
    const int z = m_mapHolder->getLocalZOrder();
    // The parent may own the last reference, so the extra retain keeps the holder alive between
    // leaving the root and joining the clipping node. Passing false keeps its actions and
    // callbacks.
    m_mapHolder->retain();
    m_mapHolder->removeFromParentAndCleanup(false);
    view->addChild(m_mapHolder);
    m_mapHolder->release();
    // One step below the holder's former order, so siblings that shared that order draw over the
    // map.
    m_root->addChild(view, z - 1);
    m_mapView = view;
}

// Finds the standing order by scanning the capital's officers for the first busy one whose work
// has kWorkType. Idle officers are skipped before their work is read. Without a capital there is
// no running order and the result is null.
CGeneral* CIntelligenceUI::runningOfficer() const
{
    CCity* capital = playerCapital();
    if (capital == nullptr)
        return nullptr;
    for (CGeneral* officer : capital->getOfficerList())
        if (officer && !officer->isIdle() && officer->getWork()->getType() == kWorkType)
            return officer;
    return nullptr;
}

void CIntelligenceUI::open()
{
    startFirstVisitGuide(m_root, kHelpGuide);
    if (m_label)
        m_label->setVisible(false);
    if (CWorldMapUI* map = CWorldMapUI::getInstance()) {
        map->moveUnder(m_mapHolder, 0);
        map->setMapClickable(this);
        CBigMapMiniMap::getInstance()->setInputPaused(true);
    }
    CCityManager* cities = CCityManager::getInstance();
    CWorldMapNodes::getInstance()->hideAllAreas();
    CWorldMapNodes::getInstance()->showRelationIcons(false);
    CWorldMapNodes::getInstance()->showSubcampIcons(false);
    CWorldMapNodes::getInstance()->resetAreas();
    CWorldMapNodes::getInstance()->enableAllCities();
    // Start from the empty state, no officer and option 0 (100 money), so that choices left from
    // an earlier visit don't survive when no order is running.
    selectGeneral(nullptr);
    selectOption(0);
    if (CGeneral* running = runningOfficer()) {
        const auto* d = running->getWork()->data<TCityWorkData>();
        m_officer = running;
        selectGeneral(running);
        // The work's own data holds the option index; without it the index comes from the money,
        // the inverse of amount(): 300 / 100 - 1 gives option 2.
        selectOption(d ? d->workpos : running->getWork()->getMoney() / 100 - 1);
    }
    // selectOption doesn't recompute the gain, and selectGeneral ran while the amount was still
    // that of option 0, so the gain is worked out again for the final pair.
    refreshGain();
    // Takes the baseline for confirmAllowed. The select calls above compared against the previous
    // baseline and may have set the confirm button to 1, hence the explicit reset to 0 after it.
    m_openedOfficer = m_officer;
    m_openedMoney = amount();
    setFrameButton(0, 0);
    setVisible(true);
    raisePage(this);
    // A second open while the page holds the map's handlers keeps the ones it put aside: saving again would
    // put the page's own handlers aside and lose the world screen's.
    if (!m_holding) {
        cities->pushClickHandlers();
        m_holding = true;
    }
    cities->setWorldCityHandler(new galehold::CFunctionDelegate<CCity*>([this](CCity* city) { onCityChanged(city); }));
    cities->setMainCityHandler(new galehold::CFunctionDelegate<CCity*>([this](CCity* city) { onCityClicked(city); }));
    CWorldMapNodes::getInstance()->refreshHintMarkers(true);
    CWorldMapNodes::getInstance()->showKnownCityAreas();
}

void CIntelligenceUI::close()
{
    // hidePage, resetPage and destroyInstance can all lead here, so a repeated close must do
    // nothing: a second pop would have no matching push from this page.
    if (!m_holding)
        return;
    m_holding = false;
    CCityManager* cities = CCityManager::getInstance();
    cities->popClickHandlers();
    setVisible(false);
    if (m_label)
        m_label->setVisible(false);
    CWorldMapNodes::getInstance()->refreshHintMarkers(false);
    CWorldMapNodes::getInstance()->hideAllAreas();
    // The map goes home only while it still hangs under this page; if another node has taken it
    // since, it is left there.
    if (CWorldMapUI* map = CWorldMapUI::existing(); map && map->getParent() == m_mapHolder)
        map->returnHome();
    CBigMapMiniMap::getInstance()->setInputPaused(false);
    // The order given here started a work and may have called the running one off: the desk redraws.
    records::noteChanged();
}

void CIntelligenceUI::onCityChanged(CCity* city)
{
    if (m_label == nullptr)
        return;
    // A null city, or one with no node on the map, hides the label.
    if (city == nullptr || city->getMapNode() == nullptr) {
        m_label->setVisible(false);
        return;
    }
    Node* button = city->getMapNode();
    // The city's node and the label live under different parents, so the position goes through
    // world space. The label then sits 30 up and 20 to the left, or 55 to the left for the city
    // with id 1.
    Vec2 at = m_label->getParent()->convertToNodeSpace(button->getParent()->convertToWorldSpace(button->getPosition()));
    at += Vec2(-20.f - (city->getId() == 1 ? 35.f : 0.f), 30.f);
    m_label->setPosition(at);
    m_label->setString(pagetext::formatPlain("( %s ) %s %d%%", city->getName(), pagetext::text(kPercentText),
                                             city->getIntelPercent()));
    m_label->setVisible(true);
}

void CIntelligenceUI::onCityClicked(CCity* city)
{
    if (city == nullptr)
        return;
    if (CCityDetailInfoUI* details = CCityDetailInfoUI::getInstance())
        details->showCity({city}, city);
}

void CIntelligenceUI::onGeneralHeadClicked()
{
    SoundManager::getInstance()->playUISound(0);
    CCity* capital = playerCapital();
    CGameElementList* table = CGameElementList::getMain();
    if (capital == nullptr || table == nullptr)
        return;
    std::vector<void*> preselected;
    if (m_officer)
        preselected.push_back(m_officer);
    std::vector<void*> candidates;
    // Only idle officers are offered, so an officer already at work, the one on the standing order
    // included, is not among the candidates.
    for (CGeneral* officer : capital->getOfficerList())
        if (officer && officer->isIdle())
            candidates.push_back(officer);
    CGameElementList::sortElements(candidates, kAbilityColumns[0], false);
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int answer, int* keep) { onGeneralChosen(list, answer, keep); }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kPickLayout, groups);
    table->openList(candidates, groups, 1, &preselected, nullptr, 0, true, true, 2);
}

void CIntelligenceUI::onGeneralChosen(CGameElementList* table, int answer, int* keepOpen)
{
    if (keepOpen)
        *keepOpen = 0;
    if (answer != CGameElementList::kConfirm || table == nullptr)
        return;
    // Read the choice before clearSelection empties the list. Confirming with nothing selected
    // gives null, which clears the officer just as the clear button does.
    auto* chosen = table->getSelectedCount() > 0 ? static_cast<CGeneral*>(table->getSelected(0)) : nullptr;
    table->clearSelection();
    selectGeneral(chosen);
}

void CIntelligenceUI::onClearClicked()
{
    selectGeneral(nullptr);
    SoundManager::getInstance()->playUISound(0);
}

void CIntelligenceUI::onOptionClicked(Ref* button)
{
    SoundManager::getInstance()->playUISound(3);
    auto* node = dynamic_cast<Node*>(button);
    // A sender that is not a node falls back to option 0.
    selectOption(node ? node->getTag() : 0);
    refreshGain();
}

void CIntelligenceUI::selectOption(int option)
{
    // An index outside 0 to 3 matches no button: all four take the unchosen style and m_option
    // stays 0, so amount() remains within 100 to 400.
    m_option = 0;
    for (int n = 0; n < kOptions; ++n) {
        ui::Button* button = m_options[static_cast<std::size_t>(n)];
        const bool chosen = n == option;
        if (chosen)
            m_option = n;
        applyButtonStyle(button, chosen ? 4 : 5);
        applyPictureStyle(pageWidgetAt<ui::ImageView>(button, {kMarkTag}), chosen ? 0 : 1);
    }
    updateConfirmButton();
}

void CIntelligenceUI::selectGeneral(CGeneral* general)
{
    m_officer = general;
    m_head->setGeneral(general, 0);
    auto text = [this](int tag) { return pageWidgetAt<ui::Text>(m_root, {tag}); };
    setPageText(text(kIntelNameTag), general ? pagetext::cellText(general, kNameColumn) : kIntelMissing);
    const int tags[] = {kAbility1Tag, kAbility2Tag};
    for (int n = 0; n < 2; ++n)
        setPageText(text(tags[n]), pagetext::formatPlain("%s: %s", pagetext::columnCaption(kAbilityColumns[n]),
                                                         general ? pagetext::cellText(general, kAbilityColumns[n])
                                                                 : std::string(kIntelMissing)));
    // The gain depends on the officer as well as the sum, so it is refreshed here and by the
    // callers of selectOption.
    refreshGain();
    updateConfirmButton();
}

void CIntelligenceUI::refreshGain()
{
    // With no officer chosen the gain shows as 0 and the formula is not called, so it never
    // receives a null officer.
    m_gain = m_officer && amount() > 0 ? getIntelGain(m_officer, amount()) : 0;
    setPageText(pageWidgetAt<ui::Text>(m_root, {kGainTag}), pagetext::formatTextPlain(kIntelGainText, m_gain));
}

bool CIntelligenceUI::confirmAllowed() const
{
    if (amount() <= 0)
        return false;
    // A different officer is always a change, and so is clearing a running one, which confirms as
    // a plain cancel. A new sum counts only when an order was running: with no officer before or
    // now, going from 100 to 300 leaves nothing to confirm.
    return m_officer != m_openedOfficer || (m_openedOfficer != nullptr && amount() != m_openedMoney);
}

void CIntelligenceUI::updateConfirmButton()
{
    setFrameButton(0, confirmAllowed() ? 1 : 0);
}

std::string CIntelligenceUI::captionText() const
{
    const CCamp* camp = m_officer ? m_officer->getCamp() : nullptr;
    // The camp's leader has a fixed caption; other officers, and one without a camp, get one of
    // two at random.
    if (camp && camp->getLeader() == m_officer)
        return pagetext::formatTextPlain(kLeaderCaption);
    return pagetext::formatTextPlain(kOfficerCaptions[randomBelow(2)]);
}

void CIntelligenceUI::confirmPage(int)
{
    SoundManager::getInstance()->playUISound(0);
    // One standing order per camp: the running one goes first (refunded while not under way).
    if (CGeneral* running = runningOfficer())
        running->getWork()->cancel();
    // With no officer chosen, the confirm ends at the cancel above and no new work starts.
    if (m_officer) {
        m_officer->startIntelligenceWork(m_option, 1);
        // The caption is drawn once and copied into the callback, so the text stays the same
        // however often the callback runs, despite the random pick.
        const std::string caption = captionText();
        showPageIllustration(kIllustration, [caption](const TIllustrationInfo&) { return caption; });
        const CCamp* camp = m_officer->getCamp();
        m_officer->playVoice(camp && camp->getLeader() == m_officer ? 11 : 44);
    }
    // The confirmed pair becomes the new baseline, so the button stays at 0 until the officer or
    // the sum changes again.
    m_openedOfficer = m_officer;
    m_openedMoney = amount();
    setFrameButton(0, 0);
}

std::string CIntelligenceUI::panelText(int tag) const
{
    auto* text = pageWidgetAt<ui::Text>(m_root, {tag});
    // A tag with no text widget reads as an empty string.
    return text ? text->getString() : "";
}
