/*
 * Plays a banquet as a timed log and then gives the guests their gains. The open call draws the
 * scenes up front, and step walks through them by scheduling itself again until none is left and
 * settle pays out. Guests used in a scene leave m_available, while m_guests stays whole as the
 * list for the gains. A close can come at any moment, so m_settled records whether the gains were
 * given and keeps them from being given twice.
 */
#include "gui/buildings/CBanquetReportUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/GameRandom.h"
#include "common/SoundManager.h"
#include "general/RelationRules.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "game/BanquetRules.h"
#include "game/orders/Treasury.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/PageSingleton.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/WindowFit.h"
#include "ui/UIButton.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/RecordsChanged.h"

#include <algorithm>
#include <iterator>
#include <new>

using namespace cocos2d;

namespace {

constexpr int kCloseTag = 3;
constexpr int kLogHostTag = 100;
// Pairs of these kinds quarrel when their natures lie 30 or more apart; the others need to be at least on
// cold terms (relation level 2) to drink or toast together.
constexpr int kQuarrelDistance = 30;
constexpr int kFriendlyLevel = 2;
// A scene's text is this id plus its kind, so kinds 0 to 7 take 9192 to 9199 and end just below
// the sober text.
constexpr int kFirstSceneText = 9192;
constexpr int kSoberText = 9200;
constexpr int kDrunkText = 9201;
// The wait and the hop started inside it have a key each, so that the node treats them as two
// separate timers.
constexpr const char* kStepKey = "banquet_step";
constexpr const char* kHopKey = "banquet_hop";

CBanquetReportUI* s_banquetReportUI = nullptr;

// Gives null when there is no player camp, so a comparison with the result then excludes nobody.
CGeneral* playerLeader()
{
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    return camp ? camp->getLeader() : nullptr;
}

// Kinds 0 and 1 want natures far apart: a distance of 29 fails and 30 passes. The other kinds look
// only at how a regards b, so the order in which the two were drawn can matter.
bool pairMeetsCondition(int kind, const CGeneral& a, const CGeneral& b)
{
    if (kind <= 1)
        return compatibilityDistance(&a, &b) >= kQuarrelDistance;
    return relationLevel(a.getRelation(b.id)) >= kFriendlyLevel;
}

} // namespace

CBanquetReportUI* CBanquetReportUI::getInstance()
{
    return screenSingleton(
        s_banquetReportUI, [] { return new (std::nothrow) CBanquetReportUI(); },
        [](CBanquetReportUI* screen) { return screen->initScreen(); });
}

void CBanquetReportUI::destroyInstance()
{
    // The pending callbacks hold a pointer to this screen, so they are stopped before it is
    // dropped.
    if (s_banquetReportUI)
        s_banquetReportUI->unscheduleAllCallbacks();
    dropScreenSingleton(s_banquetReportUI);
}

CBanquetReportUI::~CBanquetReportUI() = default;

bool CBanquetReportUI::initScreen()
{
    if (!Layer::init())
        return false;
    // Stays hidden until open shows it.
    setVisible(false);
    m_root = loadScreenLayout(this, kScreenFile);
    m_backdrop = m_root ? m_root->getChildByTag(kBackdropTag) : nullptr;
    m_panel = m_root ? m_root->getChildByTag(kPanelTag) : nullptr;
    auto* closeButton = m_panel ? dynamic_cast<ui::Button*>(m_panel->getChildByTag(kCloseTag)) : nullptr;
    Node* host = m_panel ? m_panel->getChildByTag(kLogHostTag) : nullptr;
    // The panel needs no test of its own, because without it the close button and the host are
    // null too.
    if (m_backdrop == nullptr || closeButton == nullptr || host == nullptr)
        return false;
    centerOnScreen(m_backdrop, true);
    centerOnScreen(m_panel, false);
    closeButton->addClickEventListener([this](Ref* sender) { close(sender); });
    m_log = MyRichScrollView2::create(host->getContentSize());
    if (m_log == nullptr)
        return false;
    m_log->setFontSize(28);
    m_log->setMaxLines(500);
    m_log->setItemSpacing(8);
    m_log->setBackGroundImageScale9Enabled(true);
    m_log->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_log->setPositionType(ui::Widget::PositionType::PERCENT);
    m_log->setPositionPercent(Vec2(0.5f, 0.5f));
    host->addChild(m_log);
    // Attached last, once every widget it needs has been found and the log exists.
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CBanquetReportUI::setCloseDelegate(galehold::IDelegate1<unsigned>* delegate)
{
    m_closeDelegate.reset(delegate);
}

void CBanquetReportUI::open(const std::list<int>& guests, int grade)
{
    // A timer left from an earlier report would otherwise step through the scenes of the new one.
    unscheduleAllCallbacks();
    m_grade = grade;
    // Each step raises the index before using it: the first call makes it -1 and only waits, the
    // second makes it 0 and plays the first scene.
    m_sceneIndex = -2;
    m_settled = false;
    m_log->clearRows();
    m_linesWritten = 0;
    m_guests = guests;
    m_available = guests;
    m_scenes.clear();
    // This is the number of tries, not of scenes: a try that can draw no guest adds nothing, so
    // m_scenes may end up shorter.
    const int count = banquet::sceneCount(static_cast<int>(m_guests.size()));
    for (int n = 0; n < count; ++n) {
        const int kind = randomBelow(8);
        // Of the eight equally likely kinds, 0 to 4 need a pair and 5 to 7 a single guest.
        if (kind <= 4)
            addPairScene(kind);
        else
            addGuestScene(kind, nullptr);
    }
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
    step();
}

CGeneral* CBanquetReportUI::drawGuest(const CGeneral* other)
{
    const CGeneral* leader = playerLeader();
    const bool someoneLeft = std::any_of(m_available.begin(), m_available.end(), [&](int id) {
        const CGeneral* g = CGeneralManager::getInstance()->getGeneral(id);
        return g != nullptr && g != leader && g != other;
    });
    // The page's three to ten guests always leave someone; a report opened on fewer draws nobody.
    if (!someoneLeft)
        return nullptr;
    // Draws again until a guest fits, which ends only because the test above found at least one.
    // With ids 4, 7 and 9 left, 4 the leader and 7 the other guest, only a draw of 9 is accepted.
    for (;;) {
        auto it = m_available.begin();
        std::advance(it, randomBelow(static_cast<int>(m_available.size())));
        CGeneral* g = CGeneralManager::getInstance()->getGeneral(*it);
        if (g != nullptr && g != leader && g != other)
            return g;
    }
}

// Takes the guest out of the pool for later scenes only; he stays in m_guests and still receives
// his gains.
void CBanquetReportUI::removeAvailable(const CGeneral* guest)
{
    if (guest == nullptr)
        return;
    auto it = std::find(m_available.begin(), m_available.end(), guest->id);
    if (it != m_available.end())
        m_available.erase(it);
}

void CBanquetReportUI::addPairScene(int kind)
{
    CGeneral* a = drawGuest(nullptr);
    // The first guest is still in the pool at this point, so he is passed along to keep him from
    // being paired with himself.
    CGeneral* b = a ? drawGuest(a) : nullptr;
    if (a == nullptr || b == nullptr)
        return;
    // A pair that does not suit the kind becomes a scene for the first guest alone; the second
    // stays available for later scenes.
    if (!pairMeetsCondition(kind, *a, *b)) {
        addFallbackScene(a);
        return;
    }
    m_scenes.push_back(BanquetScene{kind, {a, b}});
    removeAvailable(a);
    removeAvailable(b);
}

// A guest passed in is used as he is; with null one is drawn.
void CBanquetReportUI::addGuestScene(int kind, CGeneral* guest)
{
    CGeneral* g = guest ? guest : drawGuest(nullptr);
    if (g == nullptr)
        return;
    m_scenes.push_back(BanquetScene{kind, {g}});
    removeAvailable(g);
}

void CBanquetReportUI::addFallbackScene(CGeneral* guest)
{
    CGeneral* g = guest ? guest : drawGuest(nullptr);
    if (g == nullptr)
        return;
    // A value of 2 gives kind 6 and a value of 1 gives kind 7, the drunken leaving. The guest is
    // passed on so that no new one is drawn.
    addGuestScene(g->interest[8] >= 2 ? 6 : 7, g);
}

void CBanquetReportUI::scheduleStep(float delay)
{
    // The step itself runs a hop after the wait, as the report always has.
    scheduleOnce([this](float) { scheduleOnce([this](float) { step(); }, kHop, kHopKey); }, delay, kStepKey);
}

// With two scenes the index runs -1, 0, 1, 2: the opening wait, both scenes, then the settlement.
// The last scene is followed by a full wait as well, so its line can be read before the gains
// appear.
void CBanquetReportUI::step()
{
    ++m_sceneIndex;
    // The size is cast to int because -1 compared with an unsigned size would count as a huge
    // number and end the report before its first scene.
    if (m_sceneIndex < static_cast<int>(m_scenes.size())) {
        if (m_sceneIndex < 0) {
            scheduleStep(kFirstWait);
            return;
        }
        playScene(m_scenes[static_cast<std::size_t>(m_sceneIndex)]);
        scheduleStep(kSceneWait);
        return;
    }
    unscheduleAllCallbacks();
    settle();
}

// The argument count must match the placeholders of the text: 3 passes both names and the value, 2
// the first name and the value, anything else the first name alone.
void CBanquetReportUI::appendLine(int textId, const CGeneral* a, const CGeneral* b, int value, int argumentCount)
{
    const std::string first = pagetext::fullName(a);
    const std::string second = pagetext::fullName(b);
    std::string line;
    if (argumentCount == 3)
        line = pagetext::formatTextPlain(textId, first, second, value);
    else if (argumentCount == 2)
        line = pagetext::formatTextPlain(textId, first, value);
    else
        line = pagetext::formatTextPlain(textId, first);
    appendLog(line);
}

// Scene lines and gain lines both end up here, which keeps m_linesWritten in step with the log.
void CBanquetReportUI::appendLog(const std::string& line)
{
    std::string runs;
    pagetext::appendCode(runs, 2, line);
    m_log->appendMarkup(pagetext::codelist(runs).c_str());
    ++m_linesWritten;
}

void CBanquetReportUI::playScene(const BanquetScene& scene)
{
    const int text = kFirstSceneText + scene.kind;
    orders::TBanquetSceneOrder order;
    order.kind = scene.kind;
    order.participants = scene.participants;
    // The order receives the addresses of the report's own lists, not copies, so they must outlive
    // the call.
    order.guests = &m_guests;
    order.available = &m_available;
    // The scene is carried out before its line is written, because kinds 6 and 7 name the guest
    // this call returns; on null they write no line.
    CGeneral* drawn = orders::playBanquetScene(order);
    if (scene.kind <= 4 && scene.participants.size() == 2)
        appendLine(text, scene.participants[0], scene.participants[1], orders::kBanquetSceneRegard, 3);
    else if (scene.kind == 5 && !scene.participants.empty())
        appendLine(text, scene.participants.back(), nullptr, orders::kBanquetSceneRegard, 2);
    else if ((scene.kind == 6 || scene.kind == 7) && drawn != nullptr)
        appendLine(text, drawn, nullptr, 0, 1);
}

void CBanquetReportUI::giveGains(bool withLines)
{
    // The gains are given by this one call whether or not lines are wanted; the flag decides only
    // about the logging.
    for (const orders::TBanquetGain& gained : orders::giveBanquetGains(m_guests, playerLeader(), m_grade))
        if (withLines)
            appendLog(pagetext::formatTextPlain(gained.drunk ? kDrunkText : kSoberText, pagetext::fullName(gained.guest),
                                                gained.relation, gained.loyalty));
}

void CBanquetReportUI::settle()
{
    // Marks the gains as given, so that the close that follows does not give them again.
    m_settled = true;
    giveGains(true);
    m_log->updateRows();
    m_log->scrollToBottom(kSceneWait, true);
}

void CBanquetReportUI::close(Ref*)
{
    // Without this a step still waiting could run on the closed report.
    unscheduleAllCallbacks();
    // The gains are given once: a close after the settlement, or a second close, adds nothing.
    if (!m_settled) {
        giveGains(false);
        m_settled = true;
    }
    // Called after the gains, so that a listener refreshing its lists already finds them applied.
    m_closeDelegate.call(1u);
    closeScreen(this);
    SoundManager::getInstance()->playUISound(1);
    records::noteChanged();
}
