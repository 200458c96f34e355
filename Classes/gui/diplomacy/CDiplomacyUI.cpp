/*
 * Drives the screen on which an envoy offers goods, techs or demands to a target camp, one tab at
 * a time. Tabs, pickers and the number pad write the current offer into members; refreshOffers
 * redraws the pages from those and updateChance sets the tabs, the confirm button and the chance
 * bar. Confirming copies the offer into the caller's DiplomacyResult, which the screen holds by
 * raw pointer, and resolves it through the envoy's work. openForResult must have supplied that
 * record before anything can be confirmed. Closing hands the record back through the callback
 * given there.
 */
#include "gui/diplomacy/CDiplomacyUI.h"
#include "gui/diplomacy/DiplomacyScreenParts.h"
#include "gui/elements/TechnologyIcons.h"

#include "2d/CCSpriteFrameCache.h"
#include "base/CCEventMouse.h"
#include "gui/framework/CPublicLayer.h"
#include "city/MainScreenLinks.h"
#include "city/MilitaryLinks.h"
#include "gui/pages/PageOpener.h"
#include "common/BgMusicConfigManager.h"
#include "common/Delegate.h"
#include "common/IllustrationManager.h"
#include "common/ReportLog.h"
#include "common/SoundManager.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "game/CWorkDiplomacy.h"
#include "game/CampSelections.h"
#include "game/CampStrategiesTargets.h"
#include "game/DiplomacyChances.h"
#include "general/works/DiplomacyResult.h"
#include "game/DiplomacyVisit.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/ElementRecords.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WidgetTips.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/PageColumns.h"
#include "gui/pages/PageWidgets.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichText.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/elements/CGameListVertical2.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UISlider.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/TechnologyTable.h"

#include <algorithm>
#include <limits>
#include <new>
#include <string>

using namespace cocos2d;
namespace visit = diplomacyvisit;

namespace {

// The one instance, null until getInstance builds it. Only getInstance and destroyInstance pass it
// to the singleton helpers; the rest of the file works through this.
CDiplomacyUI* s_diplomacyUI = nullptr;

constexpr int kHeaderTag = 0;
constexpr int kTabBarTag = 1;
constexpr int kConfirmTag = 2;
// Both buttons run onClose, and initScreen fails if either is absent from the panel.
constexpr int kCloseTags[] = {3, 4};
constexpr int kBarTag = 5;
constexpr int kTipHolderTag = 789;
constexpr int kTipTag = 345;
constexpr int kActionsText = 8455;
constexpr int kBrokenText = 8450;
constexpr int kMonthsText = 8462;
// First of a run of text ids: the relation level is added to it, so level 2 reads text 8530. The
// run has to stay consecutive.
constexpr int kRelationLevelText = 8528;
constexpr int kMetText = 1027;
constexpr int kUnmetText = 1028;
constexpr int kMissionCaption = 8547;
constexpr int kMissionReport = 8628;
constexpr int kCapitulationRefused = 71989;
// The diplomatic action a capitulation demand is tested as.
constexpr int kCapitulationWork = 27;
constexpr int kEquipLayout = 18;
// Items of this class are left out of the table openInput offers, so they can't be picked as a
// gift or payment.
constexpr int kExcludedItemClass = 11;
constexpr int kCaptiveListTag = 413;
// Upper bound on how many captives can be ticked in the list. onConfirm applies its own limit,
// CDiplomacyWork::kMaxCaptives, when it fills the record.
constexpr int kMaxRansomed = 90;
// The personal state a general must be in to be listed as ransomable; see fillCaptiveList.
constexpr int kHeldInCity = 4;
// m_monthsOption is an index into this table, not a number of months. The check boxes tagged 50 to
// 55 follow the same order, so a change here has to match the page's six boxes and the clamp in
// onMonthsOption.
constexpr int kMonthsOptions[] = {3, 6, 12, 24, 36, 60};
constexpr const char* kNoItemPicture = "res/itemicon/0.jpg";
// Takes the present value, the arrow and the value to come, in that order. kWordsLine has the same
// shape for two texts.
constexpr const char* kNumberLine = "<codelist><code ts=\"4\">%d</code><code ts=\"4\"> %s </code><code ts=\"21\">%d</code></codelist>";
constexpr const char* kWordsLine = "<codelist><code ts=\"4\">%s</code><code ts=\"4\"> %s </code><code ts=\"21\">%s</code></codelist>";

void playOk()
{
    SoundManager::getInstance()->playUISound(0);
}

// Stands between the present value and the expected one on the gift and break-alliance lines.
std::string arrow()
{
    return "\xE2\x86\x92";
}

// A line of markup on its holder: right-aligned ones end 20 points inside the holder's right edge, centred
// ones stand in its middle.
MyRichText* addLine(Node* holder, int horizontal, int fontSize, float anchorX)
{
    // With a holder 400 wide, an anchor of 1 puts the line's right end at x = 380, and an anchor
    // of 0.5 puts its middle at x = 200.
    MyRichText* rich = addPageRichText(holder, horizontal, 1, fontSize, Color4B(243, 225, 182, 255), Vec2(anchorX, 0.5f));
    if (rich != nullptr) {
        const Size size = holder->getContentSize();
        rich->setPosition(Vec2(anchorX >= 1.f ? size.width - 20.f : anchorX * size.width, size.height / 2));
    }
    return rich;
}

} // namespace

std::string diplomacyscreen::campName(const CCamp* camp)
{
    // The returned std::string holds its own copy of the text, so the local buffer may go out of
    // scope. A null camp gives "---", which lets callers pass a camp without testing it.
    char buffer[256] = "";
    return camp ? camp->getName(buffer, sizeof buffer) : "---";
}

CDiplomacyUI* CDiplomacyUI::getInstance()
{
    // The nothrow form yields null on allocation failure instead of throwing. initScreen's result
    // tells the helper whether the layout held every widget the screen can't do without.
    return screenSingleton(
        s_diplomacyUI, [] { return new (std::nothrow) CDiplomacyUI(); },
        [](CDiplomacyUI* screen) { return screen->initScreen(); });
}

void CDiplomacyUI::destroyInstance()
{
    dropScreenSingleton(s_diplomacyUI);
}

CDiplomacyUI::~CDiplomacyUI() = default;

// Builds the widget tree once; showDiplomacy later fills it for each visit. Header, confirm
// button, slider, close buttons, head holders and the pages are required, and the first one absent
// makes it return false. The gauge image and the tip are optional.
bool CDiplomacyUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    const ScreenNodes nodes = loadScreenNodes(this, kScreenFile);
    if (!nodes.complete())
        return false;
    Node* root = nodes.root;
    m_backdrop = nodes.backdrop;
    m_panel = nodes.panel;
    m_header = m_panel->getChildByTag(kHeaderTag);
    m_confirm = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kConfirmTag));
    m_bar = dynamic_cast<ui::Slider*>(m_panel->getChildByTag(kBarTag));
    // Later code uses these three without testing them, so the build has to stop here if one is
    // absent or of another type.
    if (m_header == nullptr || m_confirm == nullptr || m_bar == nullptr)
        return false;
    m_confirm->addClickEventListener([this](Ref*) { onConfirm(); });
    for (int tag : kCloseTags) {
        auto* button = dynamic_cast<ui::Button*>(m_panel->getChildByTag(tag));
        if (button == nullptr)
            return false;
        button->addClickEventListener([this](Ref*) { onClose(); });
    }
    for (int tag : {426, 427}) {
        auto* button = dynamic_cast<ui::Button*>(m_header->getChildByTag(tag));
        if (button == nullptr)
            return false;
        // The camp is looked up at click time, not when the listener is made, because the same
        // screen serves many missions. Button 426 shows the target's camp and 427 the envoy's.
        button->addClickEventListener([this, tag](Ref*) {
            playOk();
            CCamp* camp = tag == 426 ? m_target : envoyCamp();
            if (camp != nullptr)
                pages::openPage("CCampDetailUI::showCamp", {}, {camp}, {camp});
        });
    }
    if (Node* gauge = m_panel->getChildByTag(20))
        if (auto* image = dynamic_cast<ui::ImageView*>(gauge->getChildByTag(0)))
            image->ignoreContentAdaptWithSize(true);
    Node* tipHolder = root->getChildByTag(kTipHolderTag);
    m_tip = tipHolder ? tipHolder->getChildByTag(kTipTag) : nullptr;
    // Index 0 sits in holder 100 and shows the envoy; index 1 sits in holder 200 and shows the
    // target camp's leader. refreshHeader relies on this order.
    for (int k = 0; k < 2; ++k) {
        Node* holder = m_header->getChildByTag(k == 0 ? 100 : 200);
        m_heads[static_cast<std::size_t>(k)] = CGeneralHead::createHead(5);
        if (holder == nullptr || m_heads[static_cast<std::size_t>(k)] == nullptr)
            return false;
        holder->addChild(m_heads[static_cast<std::size_t>(k)]);
    }
    m_remaining = 0;
    // -1 stands for no page: pagePanel gives null, chance gives 0 and canConfirm gives false for
    // it.
    m_page = -1;
    if (!buildPages())
        return false;
    fitBackdropAndPanel(m_backdrop, m_panel);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

// Makes a widget open an input when clicked, where which is the code openInput understands: 4 for
// money, 5 for food, 6 for the item. A page or widget that isn't there is skipped without failing
// the build.
void CDiplomacyUI::bindTouch(Node* page, int tag, int which)
{
    auto* widget = page ? dynamic_cast<ui::Widget*>(page->getChildByTag(tag)) : nullptr;
    if (widget == nullptr)
        return;
    widget->setTouchEnabled(true);
    widget->addClickEventListener([this, which](Ref*) { openInput(which); });
}

// Collects the tabs and panels, then wires each page. The first loop has to finish before the
// rest, since pagePanel reads m_pages and the code below uses its result without a null test.
bool CDiplomacyUI::buildPages()
{
    Node* bar = m_panel->getChildByTag(kTabBarTag);
    // One index ties three things together: the check box tag on the bar, the panel tag counted
    // from kFirstPagePanel, and the page kind used by every switch on visit kinds.
    for (int k = 0; k < kPages; ++k) {
        auto* box = bar ? dynamic_cast<ui::CheckBox*>(bar->getChildByTag(k)) : nullptr;
        Node* panel = m_panel->getChildByTag(kFirstPagePanel + k);
        if (box == nullptr || panel == nullptr)
            return false;
        box->addEventListener([this, k](Ref*, ui::CheckBox::EventType) { selectPage(k); });
        m_pages[static_cast<std::size_t>(k)] = {box, panel};
    }
    Node* gift = pagePanel(visit::kGift);
    for (int tag : {4, 5, 6})
        bindTouch(gift, tag, tag);
    m_giftLine[0] = addLine(gift->getChildByTag(21), 2, 26, 1.f);
    Node* ransom = pagePanel(visit::kRansom);
    for (int tag : {20, 21, 22})
        bindTouch(ransom, tag, tag - 16);
    Node* listHolder = ransom->getChildByTag(kCaptiveListTag);
    if (listHolder == nullptr)
        return false;
    const Size listSize = listHolder->getContentSize();
    m_captives = CGeneralListVertical::create(0, 0, static_cast<int>(listSize.width), static_cast<int>(listSize.height),
                                              this, listHolder);
    if (m_captives == nullptr)
        return false;
    m_captives->addSortOption(pagetext::columnCaption(12), 12);
    m_captives->resetFilters();
    m_captives->setDefaultSortDirection(0);
    m_captives->tableLayoutKind = 46;
    m_captives->setShowItemIcons(false);
    // Ticking a captive changes both the count shown and the ransom chance, and may allow or
    // forbid confirming. The goods are untouched, so the other pages need no redraw.
    m_captives->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>([this](void*) {
        refreshCaptiveCount();
        updateChance();
    }));
    m_captives->rowTextProvider = [](void* element, int line, std::vector<RichTextSegment>& out) {
        auto* g = static_cast<CGeneral*>(element);
        if (g == nullptr)
            return;
        std::string markup;
        if (line == 0)
            markup = pagetext::formatMarkup("<codelist><code ts=\"13\">%s </code><code ts=\"5\">%s</code></codelist>",
                                            pagetext::columnCaption(6), pagetext::cellText(g, 6));
        else if (line == 1)
            markup = pagetext::formatMarkup(
                "<codelist><code ts=\"1\">%s </code><code ts=\"2\">%s  </code><code ts=\"1\">%s </code><code "
                "ts=\"2\">%s   </code><code ts=\"1\">%s </code><code ts=\"2\">%s    </code><code ts=\"1\">%s "
                "</code><code ts=\"2\">%s</code></codelist>",
                pagetext::columnCaption(12), pagetext::cellText(g, 12), pagetext::columnCaption(42),
                pagetext::cellText(g, 42), pagetext::columnCaption(13), pagetext::cellText(g, 13),
                pagetext::columnCaption(143), pagetext::cellText(g, 143));
        else
            return;
        out.push_back(RichTextSegment{markup, 0, true});
    };
    listHolder->addChild(m_captives, 999, 999);
    Node* alliance = pagePanel(visit::kAlliance);
    for (int tag : {10, 11, 12})
        bindTouch(alliance, tag, tag - 6);
    for (int k = 0; k < 6; ++k) {
        auto* box = dynamic_cast<ui::CheckBox*>(alliance->getChildByTag(50 + k));
        if (box == nullptr)
            return false;
        box->setSelected(false);
        // k is copied into the listener, so each box reports its own tag from 50 to 55.
        box->addEventListener([this, k](Ref*, ui::CheckBox::EventType) { onMonthsOption(50 + k); });
        setPageText(frameChild<ui::Text>(box, 0), pagetext::formatTextPlain(kMonthsText, kMonthsOptions[k]));
    }
    Node* breakOff = pagePanel(visit::kBreakAlliance);
    for (int k = 0; k < 4; ++k)
        m_breakLines[static_cast<std::size_t>(k)] =
            addLine(breakOff->getChildByTag(10 + k), 2, 26, 1.f);
    Node* capitulation = pagePanel(visit::kCapitulation);
    // Rows 31 to 40 match the ten entries of the lines array in refreshCapitulationPage by
    // position.
    for (int k = 0; k < 10; ++k)
        m_capitulationLines[static_cast<std::size_t>(k)] =
            addLine(capitulation->getChildByTag(31 + k), 1, 24, 0.5f);
    Node* tech = pagePanel(visit::kTechExchange);
    // This page takes money and food but no item, so codes 4 and 5 are bound and 6 is not.
    bindTouch(tech, 10, 4);
    bindTouch(tech, 20, 5);
    for (int side = 0; side < 2; ++side) {
        Node* slot = tech->getChildByTag(side == 0 ? 2 : 3);
        auto* button = slot ? dynamic_cast<ui::Button*>(slot->getChildByTag(1)) : nullptr;
        if (button == nullptr)
            return false;
        button->addClickEventListener([this, side](Ref*) {
            playOk();
            openTechList(side);
        });
    }
    Node* joint = pagePanel(visit::kJointAttack);
    bindTouch(joint, 10, 4);
    bindTouch(joint, 20, 5);
    // The item image has tag 31 here, which refreshGoods treats apart when it looks for the name
    // label.
    bindTouch(joint, 31, 6);
    Node* cityPanel = joint->getChildByTag(3);
    auto* pick = cityPanel ? dynamic_cast<ui::Button*>(cityPanel->getChildByTag(100)) : nullptr;
    if (pick == nullptr)
        return false;
    pick->addClickEventListener([this](Ref*) {
        playOk();
        pickTargetCity();
    });
    return true;
}

// ---- opening and closing

void CDiplomacyUI::prepareMission(CGeneral* envoy, CCamp* target)
{
    m_envoy = envoy;
    m_target = target;
    // The work is started only when both sides are known, but the members are set either way.
    // onConfirm later expects the envoy to be on diplomacy work, because resolve needs that work
    // object.
    if (envoy != nullptr && target != nullptr)
        envoy->startDiplomacyWork(target);
}

void CDiplomacyUI::announceMission()
{
    // The page is 0 until the illustration's callback runs, which puts it back to -1.
    m_page = 0;
    const std::string envoy = pagetext::fullName(m_envoy);
    const std::string camp = diplomacyscreen::campName(m_target);
    CCity* capital = envoyCapital();
    // The names and the capital are captured by value, so the report and caption describe this
    // mission even if the members change before the callback runs. The capital may be null when
    // the envoy's camp has no valid one.
    showPageIllustration(kMissionIllustration, [this, envoy, camp, capital](const TIllustrationInfo&) {
        const std::string report = pagetext::formatTextPlain(kMissionReport, envoy, camp);
        CReportLog::getInstance()->addReport(capital, 4, report.c_str(), false);
        m_page = -1;
        return pagetext::formatTextPlain(kMissionCaption, envoy, camp);
    });
}

// The way in that allows confirming. The record is kept as a raw pointer and written on each
// confirm, so it must stay alive until onClosed has been called. The page is set to 0 first
// because showDiplomacy opens whatever m_page names.
void CDiplomacyUI::openForResult(CGeneral* envoy, CCamp* target, DiplomacyResult* record,
                                 std::function<void(DiplomacyResult*)> onClosed)
{
    m_record = record;
    m_onClosed = std::move(onClosed);
    m_page = 0;
    showDiplomacy(envoy, target);
}

void CDiplomacyUI::showDiplomacy(CGeneral* envoy, CCamp* target)
{
    // Paired with the call passing false in hideScreen, so an opening should be ended through that
    // method.
    loadTechnologyIcons(true);
    std::string music;
    CBgMusicConfigManager::getInstance()->getRandomMusic("diplomacyBg", music);
    if (!music.empty())
        SoundManager::getInstance()->playMusic(music, true);
    clearOffers();
    m_envoy = envoy;
    // Reset per visit: m_attempted helps decide which tabs are open, so a joint attack tried on an
    // earlier visit must not carry over.
    m_attempted = false;
    m_success = false;
    setRemainingActions(visit::actionsOf(envoy));
    const bool special = target != nullptr && target->isSpecialCamp();
    // The loop starts at 1, so a special camp leaves only the first tab visible while an ordinary
    // camp shows them all. The visibility is set both ways because the previous visit may have
    // hidden them.
    for (int k = 1; k < kPages; ++k)
        m_pages[static_cast<std::size_t>(k)].first->setVisible(!special);
    // Voice 10 is for an envoy who leads the camp, 43 for anyone else. envoyCamp reads m_envoy, so
    // this has to follow its assignment above.
    if (envoy != nullptr)
        envoy->playVoice(envoyCamp() && envoyCamp()->getLeader() == envoy ? 10 : 43);
    // The target has to be in place before selectPage, which redraws every page and computes the
    // chance from it. That also settles the confirm button, whose state setRemainingActions worked
    // out before the target was stored.
    m_target = target;
    selectPage(m_page);
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

void CDiplomacyUI::onClose()
{
    SoundManager::getInstance()->playUISound(1);
    hideScreen();
    if (m_onClosed) {
        // The callback is moved to a local before it is called, and the member is cleared
        // explicitly because a moved-from std::function isn't guaranteed to be empty. Without that
        // a later close could call it again.
        auto callback = std::move(m_onClosed);
        m_onClosed = nullptr;
        DiplomacyResult* record = m_record;
        m_record = nullptr;
        // Replaces the 1 that onConfirm writes, so the callback reads 0 however the visit went.
        if (record != nullptr)
            record->answer = 0;
        callback(record);
    }
    m_record = nullptr;
}

// Takes the screen down and restores the map's music and view. It leaves m_record and m_onClosed
// alone; onClose deals with those afterwards.
void CDiplomacyUI::hideScreen()
{
    onCityPickClosed();
    m_page = -1;
    CTurnBased::getInstance()->refreshBigMapMusic();
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    mainscreen::bigMap().setSatrapPanelLockBack(player ? player->getCapital() : nullptr);
    closeScreen(this);
    loadTechnologyIcons(false);
}

// A right click on the backdrop closes the screen, its edges included; one outside is ignored.
// With no event or no backdrop there is no position to test, and the screen closes.
void CDiplomacyUI::onMouseRightUp(EventMouse* event, int)
{
    if (!isVisible())
        return;
    if (event != nullptr && m_backdrop != nullptr) {
        const Vec2 at = m_backdrop->convertToNodeSpace(event->getLocationInView());
        const Size size = m_backdrop->getContentSize();
        if (at.x < 0 || at.y < 0 || at.x > size.width || at.y > size.height)
            return;
    }
    onClose();
}

void CDiplomacyUI::onMouseEnter(Ref* widget, EventMouse*)
{
    showWidgetTip(dynamic_cast<ui::Widget*>(widget), m_tip);
}

void CDiplomacyUI::onMouseLeave(Ref* widget, EventMouse*)
{
    hideWidgetTip(dynamic_cast<ui::Widget*>(widget), m_tip);
}

// ---- pages

ui::CheckBox* CDiplomacyUI::tab(int kind) const
{
    return kind >= 0 && kind < kPages ? m_pages[static_cast<std::size_t>(kind)].first : nullptr;
}

Node* CDiplomacyUI::pagePanel(int kind) const
{
    return kind >= 0 && kind < kPages ? m_pages[static_cast<std::size_t>(kind)].second : nullptr;
}

// Switches page and starts an empty offer. Clicking the current tab again therefore also clears
// what was entered. A kind of -1 deselects every tab and hides every panel.
void CDiplomacyUI::selectPage(int kind)
{
    for (int k = 0; k < kPages; ++k) {
        auto& [box, panel] = m_pages[static_cast<std::size_t>(k)];
        // A check box toggles itself when clicked, so the state is forced here; otherwise clicking
        // the current tab would leave it unticked.
        box->setSelected(k == kind);
        panel->setVisible(k == kind);
        applyWidgetStyle(box);
    }
    // Offers are cleared before the redraw so the new page never shows amounts or an item entered
    // on the last one. The page is set before updateChance, which computes for m_page.
    clearOffers();
    m_page = kind;
    refreshAll();
    updateChance();
    playOk();
}

void CDiplomacyUI::clearOffers()
{
    m_money = 0;
    m_food = 0;
    m_item = nullptr;
    m_offeredTech = 0;
    m_requestedTech = 0;
    m_targetCity = nullptr;
    m_launchingCity = nullptr;
    // -1 means no term chosen. It isn't a valid index, so each use of kMonthsOptions tests for it
    // first.
    m_monthsOption = -1;
}

// Stores the amounts as given, with no floor at 0 and no check against the capital, unlike the
// number pad's path through onMoneyEntered and onFoodEntered.
void CDiplomacyUI::setOffer(int money, int food)
{
    m_money = money;
    m_food = food;
    refreshOffers();
    updateChance();
}

void CDiplomacyUI::setTechs(int offered, int requested)
{
    m_offeredTech = offered;
    m_requestedTech = requested;
    refreshTechExchangePage();
}

CCamp* CDiplomacyUI::envoyCamp() const
{
    return m_envoy ? m_envoy->getCamp() : nullptr;
}

// Gives null when there is no envoy, no camp or no valid capital, so callers have a single case to
// test. refreshGoods and openInput then treat the holdings as 0.
CCity* CDiplomacyUI::envoyCapital() const
{
    CCity* capital = envoyCamp() ? envoyCamp()->getCapital() : nullptr;
    return CCity::isValid(capital) ? capital : nullptr;
}

// An id of 0 stands for no item, both in the chance formulas and in the record.
int CDiplomacyUI::chosenItemId() const
{
    return m_item ? m_item->id : 0;
}

int CDiplomacyUI::allianceState() const
{
    return CCampRelationManager::getInstance()->getAllianceState(envoyCamp(), m_target);
}

// Enables tabs according to the alliance state and whether a joint attack was tried. This is
// separate from the hiding done in showDiplomacy for special camps.
void CDiplomacyUI::updatePageTabs()
{
    const std::array<bool, visit::kKinds> open = visit::openTabs(allianceState(), m_attempted);
    for (int k = 0; k < kPages; ++k) {
        ui::CheckBox* box = m_pages[static_cast<std::size_t>(k)].first;
        box->setEnabled(open[static_cast<std::size_t>(k)]);
        if (!open[static_cast<std::size_t>(k)])
            box->setSelected(false);
        applyWidgetStyle(box);
    }
}

// The chance of the current page's offer as a fraction, where 1 is certain; percentOf turns it
// into the bar's percentage. It goes by m_page, so the page must be set before it is called.
float CDiplomacyUI::chance() const
{
    const auto items = static_cast<unsigned>(chosenItemCount());
    const float money = static_cast<float>(m_money);
    const float food = static_cast<float>(m_food);
    switch (m_page) {
    case visit::kGift: {
        const float gain = getDiplomaticGiftGain(m_envoy, m_target, money, food, chosenItemId(), items);
        // The gain is cut to a whole number before the rate is taken: a gain of 12.9 counts as 12.
        return getDiplomaticAcceptRate(m_envoy, m_target, static_cast<int>(gain));
    }
    case visit::kRansom:
        return getRansomRate(m_envoy, m_target, money, food, chosenItemId(), items, chosenCaptives());
    case visit::kAlliance:
        // Without a term there is nothing to look up in kMonthsOptions, and the chance is 0.
        return m_monthsOption < 0 ? 0.f
                                  : getTruceOfferRate(m_envoy, m_target, money, food, chosenItemId(), items,
                                                      kMonthsOptions[m_monthsOption]);
    case visit::kBreakAlliance:
        return 1.f;
    case visit::kCapitulation:
        // All or nothing: the bar shows either no chance or certainty, depending on whether every
        // term is met.
        return visit::capitulationTerms(envoyCamp(), m_target).allMet() ? 1.f : 0.f;
    case visit::kTechExchange:
        return visit::techOfferChance(m_money, m_food, m_offeredTech, m_requestedTech);
    case visit::kJointAttack:
        return visit::jointAttackChance(envoyCamp(), m_launchingCity, m_targetCity, m_money, m_food, chosenItemId(),
                                        chosenItemCount());
    default:
        return 0.f;
    }
}

// Tells whether the confirm button may be used. The tech case calls chance, which goes by m_page,
// so kind has to be the current page, as it is in the calls here. Money or food above 0, or an
// item, counts as an offer.
bool CDiplomacyUI::canConfirm(int kind) const
{
    // Opened without a record (the tutorial's direct call) there is nothing to write the action into.
    if (m_record == nullptr || m_remaining <= 0)
        return false;
    const bool offered = m_money > 0 || m_food > 0 || m_item != nullptr;
    switch (kind) {
    case visit::kGift:
        return offered;
    case visit::kRansom:
        return offered && m_captives->getSelectedCount() > 0;
    case visit::kAlliance:
        return offered && m_monthsOption >= 0;
    case visit::kBreakAlliance:
        return allianceState() == 0;
    case visit::kCapitulation:
        // Allowed even with terms unmet, because onConfirm tests the demand itself and answers
        // with a spoken refusal.
        return true;
    case visit::kTechExchange:
        // An exchange whose chance comes out as 0 percent can't be confirmed, even with a tech
        // requested.
        return m_requestedTech != 0 && visit::percentOf(chance()) > 0;
    case visit::kJointAttack:
        return m_targetCity != nullptr && m_launchingCity != nullptr;
    default:
        return false;
    }
}

void CDiplomacyUI::updateChance()
{
    updatePageTabs();
    m_confirm->setEnabled(canConfirm(m_page));
    applyWidgetStyle(m_confirm);
    m_bar->setPercent(0);
    m_bar->setPercent(visit::percentOf(chance()));
    // The single slider is shared by all pages. A page that wants it has a visible node named
    // Node_slider, and the bar is moved there by way of world coordinates, since page and bar have
    // different parents. On other pages the bar is hidden.
    Node* panel = pagePanel(m_page);
    Node* mark = panel ? panel->getChildByName("Node_slider") : nullptr;
    if (mark != nullptr && mark->isVisible()) {
        m_bar->setPosition(m_panel->convertToNodeSpace(panel->convertToWorldSpace(mark->getPosition())));
        m_bar->setVisible(true);
    } else {
        m_bar->setVisible(false);
    }
}

void CDiplomacyUI::setRemainingActions(int n)
{
    // Never goes below 0; at 0 canConfirm refuses every page.
    m_remaining = std::max(n, 0);
    setPageText(headerText(kRemainingTag), pagetext::formatPlain("%s: %d", pagetext::text(kActionsText), m_remaining));
    m_confirm->setEnabled(canConfirm(m_page));
    applyWidgetStyle(m_confirm);
}

ui::Text* CDiplomacyUI::headerText(int tag) const
{
    // These two tags are frames whose text is child 0; the other header tags are the texts
    // themselves.
    if (tag == 101 || tag == 201)
        return frameChild<ui::Text>(m_header->getChildByTag(tag), 0);
    return frameChild<ui::Text>(m_header, tag);
}

// Follows the tags down from the page's panel, one child per tag. A step that finds nothing, or an
// end node that isn't a text, gives an empty string.
std::string CDiplomacyUI::pageText(int kind, std::initializer_list<int> path) const
{
    Node* node = pagePanel(kind);
    for (int tag : path)
        node = node ? node->getChildByTag(tag) : nullptr;
    auto* text = dynamic_cast<ui::Text*>(node);
    return text ? text->getString() : "";
}

// Reads back the words of a rich text line. The gift page has a single line, so row is ignored
// there; on the other two pages a row out of range gives an empty string.
std::string CDiplomacyUI::richWords(int kind, int row) const
{
    switch (kind) {
    case visit::kGift:
        return richTextWords(m_giftLine[0]);
    case visit::kBreakAlliance:
        return row >= 0 && row < 4 ? richTextWords(m_breakLines[static_cast<std::size_t>(row)]) : "";
    case visit::kCapitulation:
        return row >= 0 && row < 10 ? richTextWords(m_capitulationLines[static_cast<std::size_t>(row)]) : "";
    default:
        return "";
    }
}

void CDiplomacyUI::refreshAll()
{
    refreshHeader();
    // Refilling rebuilds the captive list, so it belongs to a change of page or target. It comes
    // before refreshOffers, whose ransom page prints the list's counts.
    fillCaptiveList();
    refreshOffers();
}

// A new offer leaves the captives chosen as they are.
void CDiplomacyUI::refreshOffers()
{
    refreshGiftPage();
    refreshRansomPage();
    refreshAlliancePage();
    refreshBreakAlliancePage();
    refreshCapitulationPage();
    refreshTechExchangePage();
    refreshJointAttackPage();
}

void CDiplomacyUI::refreshHeader()
{
    m_heads[0]->setGeneral(m_envoy, 0);
    m_heads[1]->setGeneral(m_target ? m_target->getLeader() : nullptr, 0);
    setPageText(headerText(101), diplomacyscreen::campName(envoyCamp()));
    for (const auto& [tag, column] : {std::pair{102, 77}, std::pair{103, 76}})
        setPageText(headerText(tag), m_envoy ? pagetext::formatPlain("%s: %s", pagetext::columnCaption(column),
                                                                     pagetext::cellText(m_envoy, column))
                                             : "---");
    setPageText(headerText(104), pagetext::formatPlain("%s: %d", pagetext::text(kActionsText), 21));
    setPageText(headerText(201), diplomacyscreen::campName(m_target));
    for (const auto& [tag, column] : {std::pair{202, 396}, std::pair{203, 397}, std::pair{204, 398}})
        setPageText(headerText(tag), m_target ? pagetext::cellText(m_target, column) : "---");
}

// Every page that offers goods shows the offer against what the capital holds, and the chosen item.
void CDiplomacyUI::refreshGoods(Node* page, int moneyRow, int foodRow, int itemImage)
{
    if (page == nullptr)
        return;
    CCity* capital = envoyCapital();
    const int held[] = {capital ? capital->getEffectiveMoney() : 0, capital ? capital->getEffectiveFood() : 0};
    const int offer[] = {m_money, m_food};
    const int rows[] = {moneyRow, foodRow};
    for (int k = 0; k < 2; ++k) {
        Node* row = page->getChildByTag(rows[k]);
        setPageText(frameChild<ui::Text>(row, 0), pagetext::formatPlain("%d", offer[k]));
        setPageText(frameChild<ui::Text>(row, 1), pagetext::formatPlain("%d", held[k]));
    }
    auto* image = dynamic_cast<ui::ImageView*>(page->getChildByTag(itemImage));
    if (image == nullptr)
        return;
    char path[512] = "";
    char name[256] = "";
    image->loadTexture(m_item ? m_item->getIconPath(path, sizeof path) : kNoItemPicture);
    // The name label is child 1 under the image tagged 31 and child 0 under the others.
    setPageText(frameChild<ui::Text>(image, itemImage == 31 ? 1 : 0),
                m_item ? m_item->getName(name, sizeof name) : pagetext::text(diplomacyscreen::kNoItemText));
}

void CDiplomacyUI::refreshGiftPage()
{
    refreshGoods(pagePanel(visit::kGift), 10, 11, 6);
    const bool special = m_target != nullptr && m_target->isSpecialCamp();
    // A special camp has no relation value to show here; its capital progress takes that place.
    const int now = special ? CCampManager::getInstance()->getSpecialCapitalProgress(m_target)
                            : CCampRelationManager::getInstance()->getRelationValue(envoyCamp(), m_target);
    const float gain = getDiplomaticGiftGain(m_envoy, m_target, static_cast<float>(m_money),
                                             static_cast<float>(m_food), chosenItemId(),
                                             static_cast<unsigned>(chosenItemCount()));
    // The sum is cut to a whole number, not the gain alone. From 95 with a gain of 12.5 it gives
    // 107, which a special camp shows as 100 because its progress is capped; an ordinary camp
    // shows 107.
    int after = static_cast<int>(static_cast<float>(now) + gain);
    if (special)
        after = std::min(after, 100);
    setPageMarkup(m_giftLine[0],
                  pagetext::formatMarkup("<codelist><code ts=\"4\">%d %s</code><code ts=\"21\">%d</code></codelist>",
                                         now, arrow(), after));
}

// The captives of the envoy's camp held in the target's cities, city by city in each city's order.
void CDiplomacyUI::fillCaptiveList()
{
    m_captives->clearItems();
    std::vector<void*> held;
    if (m_target != nullptr)
        for (CCity* city : m_target->getCities())
            if (CCity::isValid(city))
                for (CGeneral* g : city->getCaptiveList())
                    if (g && g->getPersonalState() == kHeldInCity && g->getCamp() == envoyCamp())
                        held.push_back(g);
    // Column 12 is also the sort option offered on the list, so the first display agrees with it.
    CGameElementList::sortElements(held, 12, true);
    // With 120 captives 90 can be ticked, with 3 all three. An empty list still passes 1 as the
    // limit.
    const int selectable = std::min(static_cast<int>(held.size()), kMaxRansomed);
    CGameListVertical2::fillGameList(m_captives, &held, std::max(selectable, 1), nullptr, nullptr, true);
}

// The casts hold because fillCaptiveList puts nothing but CGeneral pointers into the list.
std::vector<CGeneral*> CDiplomacyUI::chosenCaptives() const
{
    std::vector<void*> chosen;
    m_captives->getSelectedItemsInOrder(chosen);
    std::vector<CGeneral*> out;
    for (void* g : chosen)
        out.push_back(static_cast<CGeneral*>(g));
    return out;
}

void CDiplomacyUI::refreshCaptiveCount()
{
    setPageText(frameChild<ui::Text>(pagePanel(visit::kRansom)->getChildByTag(33), 0),
                pagetext::formatPlain("%d/%d", m_captives->getSelectedCount(), m_captives->getItemCount()));
}

void CDiplomacyUI::refreshRansomPage()
{
    refreshCaptiveCount();
    refreshGoods(pagePanel(visit::kRansom), 30, 31, 22);
}

void CDiplomacyUI::refreshAlliancePage()
{
    Node* page = pagePanel(visit::kAlliance);
    refreshGoods(page, 20, 21, 12);
    // Makes the six boxes act as one choice. Ticking follows m_monthsOption, so clicking the
    // chosen box again leaves it ticked, and -1 clears them all.
    for (int k = 0; k < 6; ++k)
        if (auto* box = dynamic_cast<ui::CheckBox*>(page->getChildByTag(50 + k)))
            box->setSelected(k == m_monthsOption);
}

// A preview only: it writes the expected costs as text and changes nothing. The figures 50, 2000
// and 1000 are written out here, so they need to agree with what breaking the alliance really
// does.
void CDiplomacyUI::refreshBreakAlliancePage()
{
    const CCamp* own = envoyCamp();
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    const int value = relations->getRelationValue(own, m_target);
    setPageMarkup(m_breakLines[0],
                  pagetext::formatMarkup(kWordsLine,
                                         pagetext::text(diplomacyscreen::kAllianceStateText + allianceState()), arrow(),
                                         pagetext::text(kBrokenText)));
    // The level to come is worked out from the present value less 50. Both levels index the same
    // run of texts.
    setPageMarkup(m_breakLines[1],
                  pagetext::formatMarkup(kWordsLine, pagetext::text(kRelationLevelText + relations->getRelationLevel(own, m_target)),
                                         arrow(),
                                         pagetext::text(kRelationLevelText +
                                                        CCampRelationManager::relationLevelOfValue(value - 50))));
    const CGeneral* leader = own ? own->getLeader() : nullptr;
    const int prestige = leader ? leader->getTotalPrestige() : 0;
    const int notoriety = leader ? leader->getTotalNotoriety() : 0;
    // Prestige stops at 0: 5000 becomes 3000, while 1500 becomes 0. A camp without a leader counts
    // as having 0 of both figures.
    setPageMarkup(m_breakLines[2], pagetext::formatMarkup(kNumberLine, prestige, arrow(), prestige > 2000 ? prestige - 2000 : 0));
    setPageMarkup(m_breakLines[3], pagetext::formatMarkup(kNumberLine, notoriety, arrow(), notoriety + 1000));
}

void CDiplomacyUI::refreshCapitulationPage()
{
    // The same terms that chance tests with allMet, computed afresh so that page and bar agree.
    const visit::CapitulationTerms t = visit::capitulationTerms(envoyCamp(), m_target);
    const auto condition = [](bool met) {
        return pagetext::formatMarkup(met ? "<codelist><code ts=\"18\">%s</code></codelist>"
                                          : "<codelist><code ts=\"21\">%s</code></codelist>",
                                      pagetext::text(met ? kMetText : kUnmetText));
    };
    // Shows a value against its bound. Whether it is met is passed in, not derived from the two
    // numbers, since the rule differs from line to line.
    const auto against = [](bool met, int value, int bound) {
        return pagetext::formatMarkup(met ? "<codelist><code ts=\"18\">%d</code><code ts=\"4\"> /%d </code></codelist>"
                                          : "<codelist><code ts=\"21\">%d</code><code ts=\"4\"> /%d </code></codelist>",
                                      value, bound);
    };
    // Plain numbers with no met or unmet style: they tell the player about the target and aren't
    // judged here.
    const auto figure = [](int value) { return pagetext::formatMarkup("<codelist><code ts=\"4\">%d</code></codelist>", value); };
    // The position in this array decides the row on the page, so entries can't be reordered
    // without changing the layout.
    const std::string lines[10] = {
        against(t.oneTown, t.towns, 1),
        condition(t.borders),
        condition(t.notAllied),
        condition(t.noneMarching),
        against(t.ownStrength >= t.neededStrength, t.ownStrength, t.neededStrength),
        figure(t.officers),
        figure(t.troops),
        pagetext::formatMarkup("<codelist><code ts=\"4\">%s</code></codelist>",
                               pagetext::fullName(m_target ? m_target->getLeader() : nullptr)),
        figure(t.distinctItems),
        condition(t.leaderHome)};
    for (int k = 0; k < 10; ++k)
        setPageMarkup(m_capitulationLines[static_cast<std::size_t>(k)], lines[k]);
}

// ---- the offer's inputs

void CDiplomacyUI::openInput(int which)
{
    playOk();
    if (which == 4 || which == 5) {
        CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance();
        if (pad == nullptr)
            return;
        CCity* capital = envoyCapital();
        const bool money = which == 4;
        // The offer is limited to what the envoy's capital holds now, and to 0 when there is no
        // capital or the stock is negative.
        const int most = capital ? std::max(0, money ? capital->getEffectiveMoney() : capital->getEffectiveFood()) : 0;
        pad->setResultDelegate(new galehold::CFunctionDelegate<CNumberInputdlgUI*, int>(
            [this, money](CNumberInputdlgUI*, int value) { money ? onMoneyEntered(value) : onFoodEntered(value); }));
        // The pad is a shared instance, so a cancel delegate set by another user would otherwise
        // still be in place.
        pad->clearCancelDelegate();
        // An earlier offer may exceed the present stock: with 500 entered and 300 held, the pad
        // starts at 300.
        pad->showNumberInput(0, most, std::min(money ? m_money : m_food, most), money ? 1 : 2, 0);
        return;
    }
    if (which != 6)
        return;
    CCamp* camp = envoyCamp();
    CGameElementList* table = CGameElementList::getEquipList();
    if (camp == nullptr || table == nullptr)
        return;
    // The table is given pointers into this vector and onItemChosen reads one back later, so the
    // records live in a member and must stay unchanged while the table is open.
    m_itemChoices.clear();
    for (const CampItemEntry& entry : camp->getItemList())
        if (entry.item != nullptr && entry.item->getClass() != kExcludedItemClass)
            m_itemChoices.push_back(TItemHolderRecord{entry.item, entry.count, nullptr, nullptr});
    std::vector<void*> elements;
    std::vector<void*> preselected;
    // A second loop, because push_back may move the records. Their addresses can be taken only
    // once the vector is complete.
    for (TItemHolderRecord& record : m_itemChoices) {
        elements.push_back(&record);
        if (record.item == m_item)
            preselected.push_back(&record);
    }
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int answer, int* keep) { onItemChosen(list, answer, keep); }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kEquipLayout, groups);
    table->openList(elements, groups, 1, &preselected, nullptr, 0, true, false, 0);
}

void CDiplomacyUI::onMoneyEntered(int value)
{
    m_money = std::max(0, value);
    refreshOffers();
    updateChance();
}

void CDiplomacyUI::onFoodEntered(int value)
{
    m_food = std::max(0, value);
    refreshOffers();
    updateChance();
}

void CDiplomacyUI::onItemChosen(CGameElementList* table, int answer, int* keepOpen)
{
    // Written before the early return, so the table gets an answer on cancel as well as on
    // confirm.
    if (keepOpen)
        *keepOpen = 0;
    if (answer != CGameElementList::kConfirm || table == nullptr)
        return;
    // Confirming with nothing ticked removes the item from the offer; any answer other than
    // confirm leaves the former choice.
    const auto* record = table->getSelectedCount() > 0 ? static_cast<const TItemHolderRecord*>(table->getSelected(0))
                                                       : nullptr;
    m_item = record ? record->item : nullptr;
    refreshOffers();
    updateChance();
}

void CDiplomacyUI::onMonthsOption(int tag)
{
    SoundManager::getInstance()->playUISound(2);
    // Turns a tag into an index: 52 becomes 2, which stands for 12 months. The clamp keeps a stray
    // tag inside the table of six.
    m_monthsOption = std::clamp(tag - 50, 0, 5);
    refreshAlliancePage();
    updateChance();
}

// ---- confirming

void CDiplomacyUI::onConfirm()
{
    playOk();
    const int kind = m_page;
    if (!canConfirm(kind))
        return;
    // canConfirm has just made sure that m_record isn't null.
    DiplomacyResult& record = *m_record;
    record.answer = 1;
    switch (kind) {
    case visit::kGift:
    case visit::kRansom:
    case visit::kAlliance:
        record.money = m_money;
        record.food = m_food;
        // The option is an index, so the record gets the months themselves, or 0 when no term was
        // chosen, as on the gift and ransom pages.
        record.diplomacymonth = m_monthsOption >= 0 ? kMonthsOptions[m_monthsOption] : 0;
        record.itemId = chosenItemId();
        record.itemCount = chosenItemCount();
        // The list is rebuilt from scratch, because one record serves every confirm of the visit.
        // Captives beyond kMaxCaptives are dropped in selection order, and the count is taken from
        // what was kept.
        if (kind == visit::kRansom) {
            record.captiveIds.clear();
            for (const CGeneral* g : chosenCaptives())
                if (static_cast<int>(record.captiveIds.size()) < CDiplomacyWork::kMaxCaptives)
                    record.captiveIds.push_back(g->getId());
            record.captiveCount = static_cast<int>(record.captiveIds.size());
        }
        break;
    case visit::kCapitulation:
        // The demand is the rule's own test, which also keeps the player's camp from being asked.
        if (!canDoDiplomacy(envoyCamp(), m_target, kCapitulationWork, m_envoy)) {
            record.captiveCount = 0;
            if (CCommonTalkUI* talk = CCommonTalkUI::getInstance()) {
                talk->setSpeakerByOffice(CCampManager::getInstance()->getPlayerCamp(), 0);
                talk->setText(pagetext::text(kCapitulationRefused));
                talk->show(new galehold::CFunctionDelegate<>([] {}), true);
            }
            return;
        }
        break;
    case visit::kTechExchange:
        record.money = m_money;
        record.food = m_food;
        record.techGiven = m_offeredTech;
        record.techAsked = m_requestedTech;
        break;
    case visit::kJointAttack:
        record.money = m_money;
        record.food = m_food;
        record.itemId = chosenItemId();
        requestJointAttack();
        if (!m_attempted)
            return;
        break;
    default:
        break;
    }
    CWork* work = m_envoy ? m_envoy->getWork() : nullptr;
    // A joint attack is left out because requestJointAttack has already dealt with it above. The
    // type test guards resolve against an envoy whose current work is of another kind.
    if (work != nullptr && work->getType() == CDiplomacyWork::kType && kind != visit::kJointAttack) {
        const bool accepted = CDiplomacyWork::resolve(*work, kind, &record);
        // A camp that has given in leaves nothing more to negotiate, so the visit ends here
        // without going on to another page.
        if (kind == visit::kCapitulation && accepted) {
            onClose();
            return;
        }
    }
    // Spent whether the offer was accepted or refused.
    setRemainingActions(m_remaining - 1);
    clearOffers();
    // These three can change what openTabs allows, through the alliance state or m_attempted, so
    // the page just used may be closed now. The other kinds stay on their page with an empty
    // offer.
    const bool toGift = kind == visit::kAlliance || kind == visit::kBreakAlliance || kind == visit::kJointAttack;
    selectPage(toGift ? visit::kGift : kind);
}
