/*
 * Lets the player send one idle officer of the capital, with soldiers of a garrison army, to
 * damage a city of another camp. The officer arrives from the list through onGeneralSelected, the
 * city from a world pick that chooseTarget opens and that onTargetChosen or onWorldClosed ends.
 * Both choices live in m_general and m_target, and the panel, the row texts and the confirm button
 * are derived from them. confirmPage needs both plus an army, then logs the order, starts the work
 * and empties the choice for the next one.
 */
#include "gui/diplomacy/CDestoryCityUI.h"

#include "city/MilitaryLinks.h"
#include "common/Delegate.h"
#include "common/ReportLog.h"
#include "common/SoundManager.h"
#include "general/CArmyUnit.h"
#include "general/CWork.h"
#include "game/CWorkDestroyCity.h"
#include "game/CampStrategiesTargets.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/PageColumns.h"
#include "gui/pages/PageSingleton.h"
#include "gui/pages/PageWidgets.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/widgets/MyRichText.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/PlayerCapital.h"
#include "general/RelationRules.h"

#include <algorithm>
#include <new>

using namespace cocos2d;

namespace {

CDestoryCityUI* s_destroyCityUI = nullptr;

constexpr int kTargetPanelTag = 0;
constexpr int kTargetButtonTag = 0;
constexpr int kStrikeListHolderTag = 1;
constexpr int kEffectTag = 2;
constexpr int kCampsLineTag = 3;
constexpr int kArmyLineTag = 7;
constexpr int kDistanceTag = 26;
// The hosts of the rich lines, in the order of lineText.
constexpr int kLineHosts[] = {11, 13, 14, 12, 15, 16};
// Each pair joins a widget tag under the target panel with the column whose cell text it shows:
// tag 20 gets column 173.
constexpr int kTargetTexts[][2] = {{20, 173}, {21, 174}, {22, 179}, {24, 192}};
constexpr int kNameColumn = 172;
constexpr int kStrikeCampNameColumn = 296;
constexpr int kArmyNameColumn = 440;
constexpr int kStrikeSortColumns[] = {58, 59, 66};
constexpr int kTableLayout = 9999;
constexpr int kStrikeChanceText = 2852;
constexpr int kNoTargetText = 8766;
constexpr int kCampsText = 71263;
constexpr int kArmyText = 9165;
constexpr int kStrikeCaptionText = 71905;
constexpr int kStrikeReportKind = 5;
constexpr int kRumourWork = 30;
constexpr float kLossFactor = 0.9f;
constexpr const char* kStrikeMissing = "---";
constexpr const char* kStrikeArrow = "\xE2\x86\x92";
// Takes the old number, the arrow and the new number in that order; the new one has a style code
// of its own.
constexpr const char* kBeforeAfter =
    "<codelist><code ts=\"2\">%d</code><code ts=\"2\">%s</code><code ts=\"21\">%d</code></codelist>";

CCamp* strikePlayerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

// No officer of the player's capital spreads a rumour in a city of the camp.
bool isRumourFreeTarget(const CCamp* player, const CCamp* camp)
{
    // Without a player camp or a capital there is no officer to look at, so the camp counts as
    // free.
    const CCity* capital = player ? player->getCapital() : nullptr;
    if (capital == nullptr)
        return true;
    for (const CGeneral* officer : capital->officers) {
        if (officer == nullptr || officer->getWork()->getType() != kRumourWork)
            continue;
        const CCity* city = officer->getWork()->getTargetCity();
        // One such officer shuts out all cities of that camp, not just the one he works in.
        if (city && city->getCityOwner() == camp)
            return false;
    }
    return true;
}

} // namespace

CDestoryCityUI* CDestoryCityUI::getInstance()
{
    return screenSingleton(
        s_destroyCityUI, [] { return new (std::nothrow) CDestoryCityUI(); },
        [](CDestoryCityUI* page) { return page->initPage(); });
}

void CDestoryCityUI::registerPage()
{
    registerTabPage<CDestoryCityUI>(true);
}

void CDestoryCityUI::unregisterPage()
{
    registerTabPage<CDestoryCityUI>(false);
}

void CDestoryCityUI::destroyInstance()
{
    // The session's callbacks capture this page, so the pick has to end while the page still
    // exists.
    if (s_destroyCityUI)
        s_destroyCityUI->m_session.end();
    dropScreenSingleton(s_destroyCityUI);
}

CArmyUnit* CDestoryCityUI::findStrikeArmy(CCity* city)
{
    // refreshPanel and confirmPage both ask through here, so the army shown and the army sent
    // follow one rule.
    return chooseDestroyCityTarget(city);
}

int CDestoryCityUI::getStrikeSoldiers()
{
    return CDestoryCityWork::kTroops;
}

bool CDestoryCityUI::initPage()
{
    if (!Layer::init())
        return false;
    m_root = loadScreenLayout(this, kScreenFile);
    Node* listHolder = pageNodeAt(m_root, {kStrikeListHolderTag});
    m_targetButton = pageWidgetAt<ui::Button>(m_root, {kTargetPanelTag, kTargetButtonTag});
    // A layout without the list holder or the target button fails the page here, before either is
    // used.
    if (m_root == nullptr || listHolder == nullptr || m_targetButton == nullptr)
        return false;
    m_targetButton->addClickEventListener([this](Ref* sender) { chooseTarget(sender); });
    const Rect side = getSideListRect(0);
    m_list = CGeneralListVertical::create(static_cast<int>(side.origin.x), static_cast<int>(side.origin.y),
                                          static_cast<int>(side.size.width), static_cast<int>(side.size.height) - 180,
                                          this, listHolder);
    if (m_list == nullptr)
        return false;
    for (int column : kStrikeSortColumns)
        m_list->addSortOption(pagetext::columnCaption(column), column);
    m_list->resetFilters();
    m_list->setDefaultSortDirection(1);
    // A filter change comes back as a full refreshList, which decides afresh who is listed and
    // whether the chosen officer stays.
    m_list->setFilterDelegate(new galehold::CFunctionDelegate<int, void*>([this](int, void*) { refreshList(); }));
    m_list->setItemToggledDelegate(
        new galehold::CFunctionDelegate<void*>([this](void* g) { onGeneralSelected(static_cast<CGeneral*>(g)); }));
    m_list->tableLayoutKind = kTableLayout;
    listHolder->addChild(m_list);
    for (std::size_t n = 0; n < m_lines.size(); ++n) {
        m_lines[n] = addPageRichText(pageNodeAt(m_root, {kEffectTag, kLineHosts[n]}), 0, 1, 22,
                                     Color4B(243, 225, 182, 255), Vec2(0, 0));
        // One missing line fails the whole page; the direct write to m_lines[5] in refreshPanel
        // relies on that.
        if (m_lines[n] == nullptr)
            return false;
    }
    refreshPanel();
    return true;
}

void CDestoryCityUI::showPage(int)
{
    m_list->resetFilters();
    // The choice is cleared before refreshList, which would otherwise preselect the former officer
    // and leave the former city's name on the button.
    m_target = nullptr;
    m_general = nullptr;
    m_moneyCost = 0;
    refreshList();
    raisePage(this);
}

std::vector<CCity*> CDestoryCityUI::collectTargetCities() const
{
    std::vector<CCity*> cities;
    CCamp* player = strikePlayerCamp();
    for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay()) {
        if (!CCamp::isValid(camp) || camp == player || !isRumourFreeTarget(player, camp))
            continue;
        // A city counts only with an intel level of 2 or more and a satrap in office; level 1 or a
        // vacant post keeps it out.
        for (CCity* city : camp->getCities())
            if (city && city->getIntelLevel() >= 2 && city->getSatrap() != nullptr)
                cities.push_back(city);
    }
    return cities;
}

void CDestoryCityUI::refreshList()
{
    std::vector<void*> officers;
    std::vector<void*> preselected;
    // Tells whether the chosen officer still passes the test. If he has become busy or a satrap,
    // or the capital is gone, m_general is dropped after the fill, and only then are the panel and
    // the button redrawn, so neither keeps showing him.
    bool listed = false;
    if (CCity* capital = playerCapital())
        for (CGeneral* officer : capital->getOfficerList())
            if (officer && officer->isIdle() && !officer->isCitySatrap()) {
                officers.push_back(officer);
                if (officer == m_general) {
                    preselected.push_back(officer);
                    listed = true;
                }
            }
    // Set before the fill, so that the new rows already have their source of text.
    m_list->rowTextProvider = [this](void* g, int kind, std::vector<RichTextSegment>& out) {
        getRowTexts(g, kind, out);
    };
    m_list->setShowItemIcons(false);
    CGameListVertical2::fillGameList(m_list, &officers, 1, &preselected, nullptr, true);
    if (!listed)
        m_general = nullptr;
    refreshPanel();
    updateConfirmButton();
    // A chosen target keeps its name on the button: the refill changes who may go, not where.
    if (m_target == nullptr)
        setTargetButton(!collectTargetCities().empty());
}

void CDestoryCityUI::setTargetButton(bool enabled)
{
    // A disabled button carries the no-target text; an enabled one shows dashes until refreshPanel
    // writes the city's name.
    m_targetButton->setEnabled(enabled);
    setPageText(pageWidgetAt<ui::Text>(m_targetButton, {0}), enabled ? kStrikeMissing : pagetext::text(kNoTargetText));
}

bool CDestoryCityUI::confirmAllowed() const
{
    const CCity* capital = playerCapital();
    // The cost is 0 wherever this class sets it, so the money test turns down only a capital whose
    // balance is negative.
    return m_general && m_target && capital && capital->getEffectiveMoney() >= m_moneyCost;
}

void CDestoryCityUI::updateConfirmButton()
{
    setFrameButton(0, confirmAllowed() ? 1 : 0);
}

void CDestoryCityUI::getRowTexts(void* element, int kind, std::vector<RichTextSegment>& out) const
{
    auto* g = static_cast<CGeneral*>(element);
    if (g == nullptr)
        return;
    std::string markup;
    // Kind 0 is the chance line and kind 1 the officer's values for the sort columns; another kind
    // adds nothing to out.
    if (kind == 0)
        markup = pagetext::chanceRowLine(kStrikeChanceText,
                                         m_target ? pagetext::formatPlain(" %.1f%%", getDestroyCityChance(g) * 100.0f)
                                                  : kStrikeMissing);
    else if (kind == 1)
        markup = pagetext::agentRowPairs(g, kStrikeSortColumns);
    else
        return;
    out.push_back(RichTextSegment{markup, 0, true});
}

void CDestoryCityUI::refreshPanel()
{
    auto text = [this](std::initializer_list<int> path) { return pageWidgetAt<ui::Text>(m_root, path); };
    CCity* capital = playerCapital();
    // The target's own lines show as soon as it is chosen; the order's lines need the general too.
    if (m_target) {
        setPageText(pageWidgetAt<ui::Text>(m_targetButton, {0}), pagetext::cellText(m_target, kNameColumn));
        for (const auto& [tag, column] : kTargetTexts)
            setPageText(text({kTargetPanelTag, tag}), pagetext::cellText(m_target, column));
        // Having no capital is treated like having no route: the distance becomes kNoRoute, and a
        // value at or above that limit is shown as dashes and not as a number.
        const int distance = capital ? CCityManager::getInstance()->getDistance(m_target, capital) : CCityManager::kNoRoute;
        setPageText(text({kTargetPanelTag, kDistanceTag}),
                    distance < CCityManager::kNoRoute ? pagetext::formatPlain("%d", distance) : kStrikeMissing);
    } else {
        for (const auto& [tag, column] : kTargetTexts)
            setPageText(text({kTargetPanelTag, tag}), kStrikeMissing);
        setPageText(text({kTargetPanelTag, kDistanceTag}), kStrikeMissing);
    }
    CCamp* owner = m_target ? m_target->getCityOwner() : nullptr;
    CCamp* player = strikePlayerCamp();
    // What follows needs the city, its owner, the officer and the player's camp together. If one
    // is absent the order's lines go back to dashes, while the target's own lines written above
    // stay.
    if (m_target == nullptr || m_general == nullptr || owner == nullptr || player == nullptr) {
        for (MyRichText* line : m_lines)
            if (line)
                line->setText(kStrikeMissing);
        setPageText(text({kEffectTag, kCampsLineTag}), kStrikeMissing);
        setPageText(text({kEffectTag, kArmyLineTag}), kStrikeMissing);
        return;
    }
    // The strike lowers the target's own development by a tenth on success.
    const int values[] = {m_target->getAgriculture(), m_target->getBusiness(), m_target->getIrrigation()};
    for (int n = 0; n < 3; ++n)
        setPageMarkup(m_lines[static_cast<std::size_t>(n)],
                      pagetext::formatMarkup(kBeforeAfter, values[n], kStrikeArrow,
                                             static_cast<int>(static_cast<float>(values[n]) * kLossFactor)));
    setPageText(text({kEffectTag, kCampsLineTag}),
                pagetext::formatTextPlain(kCampsText, pagetext::cellText(owner, kStrikeCampNameColumn),
                                          pagetext::cellText(player, kStrikeCampNameColumn)));
    const int r = CCampRelationManager::getInstance()->getRelationValue(owner, player);
    // A relation of 25 is shown going to 15; the lowered value passes through clampRelation before
    // it is printed.
    setPageMarkup(m_lines[3], pagetext::formatMarkup(kBeforeAfter, r, kStrikeArrow, clampRelation(r - 10)));
    // The chance the list shows is the one the work rolls against.
    setPageMarkup(m_lines[4], pagetext::formatMarkup("<codelist><code ts=\"2\">%.1f%%</code></codelist>",
                                                     getDestroyCityChance(m_general) * 100.0f));
    // The army is sought in the capital and not in the target city. With none, both army lines
    // show dashes, and confirmPage refuses the order by the same test.
    if (CArmyUnit* army = findStrikeArmy(capital)) {
        setPageText(text({kEffectTag, kArmyLineTag}),
                    std::string(pagetext::text(kArmyText)) + pagetext::cellText(army, kArmyNameColumn));
        // The part taken comes first, then the army's whole strength: 300 out of 1200 reads
        // 300/1200.
        setPageMarkup(m_lines[5],
                      pagetext::formatMarkup("<codelist><code ts=\"2\">%d</code><code ts=\"21\">/%d</code></codelist>",
                                             getStrikeSoldiers(), army->getSoldiers()));
    } else {
        setPageText(text({kEffectTag, kArmyLineTag}), kStrikeMissing);
        m_lines[5]->setText(kStrikeMissing);
    }
}

void CDestoryCityUI::chooseTarget(Ref* sender)
{
    // The click sound belongs to a real button press; a call without a sender stays silent.
    if (sender)
        SoundManager::getInstance()->playUISound(0);
    militaryui::worldPicks().clearSelection();
    WorldPickSession::PickRequest request;
    request.mode = kPickMode;
    request.stepHint = 3;
    // Worked out at the moment of the click, with the same rule that enables the button in
    // refreshList.
    request.eligible = collectTargetCities();
    request.onCity = [this](CCity* city) { onTargetChosen(city); };
    request.onClose = [this] { onWorldClosed(); };
    m_session.begin(std::move(request));
}

void CDestoryCityUI::onTargetChosen(CCity* city)
{
    // An unsuitable city is ignored with the session still running, so the player can pick
    // another.
    if (!CCity::isValid(city) || !CCamp::isValid(city->getCityOwner()))
        return;
    // Stored before the session ends: should ending it lead to onWorldClosed, that method finds a
    // target and leaves the officer alone. refreshList also needs it now, since the rows show a
    // chance only once there is a target.
    m_target = city;
    refreshList();
    m_session.end();
    setVisible(true);
}

void CDestoryCityUI::onWorldClosed()
{
    // A target kept from an earlier pick counts as chosen too, so reopening the world screen and
    // closing it again changes nothing. Only a close with no target at all is treated as a cancel,
    // which drops the officer.
    const bool chosen = m_target != nullptr;
    m_session.end();
    setVisible(true);
    if (chosen)
        return;
    SoundManager::getInstance()->playUISound(1);
    m_general = nullptr;
    updateConfirmButton();
}

void CDestoryCityUI::onGeneralSelected(CGeneral* general)
{
    m_general = general;
    refreshPanel();
    updateConfirmButton();
}

std::string CDestoryCityUI::captionText() const
{
    return pagetext::formatTextPlain(kStrikeCaptionText, pagetext::fullName(m_general),
                                     m_target ? m_target->getName() : kStrikeMissing);
}

void CDestoryCityUI::confirmPage(int)
{
    if (m_general == nullptr || m_target == nullptr)
        return;
    SoundManager::getInstance()->playUISound(0);
    // The army is looked up again on confirming. If there is none, the chosen officer says so and
    // the page keeps both choices.
    CArmyUnit* army = findStrikeArmy(playerCapital());
    if (army == nullptr) {
        if (CCommonTalkUI* talk = CCommonTalkUI::getInstance()) {
            talk->setText(pagetext::text(kNoArmyText));
            talk->setSpeaker(m_general);
            talk->show(nullptr, true);
        }
        return;
    }
    // Logged from here: the caption writer runs only when the picture can be shown.
    const std::string caption = captionText();
    CReportLog::getInstance()->addReport(playerCapital(), kStrikeReportKind, caption.c_str(), false);
    // The caption is captured by value, so the picture does not depend on m_general and m_target,
    // which are cleared a few steps later.
    showPageIllustration(kIllustration, [caption](const TIllustrationInfo&) { return caption; });
    // Must come before the members are cleared, as it reads both of them. The closing refreshList
    // then leaves the officer out once his work makes him no longer idle.
    m_general->startDestroyCityWork(m_target, army);
    m_list->resetFilters();
    m_target = nullptr;
    m_general = nullptr;
    m_moneyCost = 0;
    refreshList();
}

std::string CDestoryCityUI::panelText(std::initializer_list<int> path) const
{
    auto* text = pageWidgetAt<ui::Text>(m_root, path);
    // A path that leads to no text widget gives an empty string.
    return text ? text->getString() : "";
}

std::string CDestoryCityUI::lineText(int line) const
{
    return line >= 0 && line < static_cast<int>(m_lines.size()) ? richTextWords(m_lines[static_cast<std::size_t>(line)])
                                                                 : "";
}
