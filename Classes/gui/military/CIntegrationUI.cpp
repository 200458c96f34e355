/*
 * Sends soldiers of one garrison unit back to the city's people, after a preview and a
 * confirmation query. open() fills the unit list; choosing a row sets m_unit, and the two buttons
 * set m_amount, either to the whole unit or to a number typed on the pad. Each change of unit or
 * amount goes through previewAmount and then refreshPanel, in that order, because the panel draws
 * from m_preview. confirmPage only asks; the order is given in onConfirmAnswered, which then drops
 * the choice and rebuilds list and panel.
 */
#include "gui/military/CIntegrationUI.h"

#include "2d/CCLabel.h"
#include "common/Delegate.h"
#include "common/SoundManager.h"
#include "common/TextConvert.h"
#include "game/orders/Garrison.h"
#include "general/CArmyUnit.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "gui/lists/CArmyListVertical.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/ElementCellText.h"
#include "common/ElementColumns.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/widgets/MyRichText.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/pages/PageColumns.h"
#include "gui/pages/PageSingleton.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/PageWidgets.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <new>

using namespace cocos2d;

namespace {

constexpr int kTypeNameHolderTag = 3;
constexpr int kTypeNameTag = 21;
constexpr int kListHolderTag = 2;
// The five value lines hang on holders tagged 100 to 104; the constants from 0 to 4 below are
// offsets from this tag and indexes into m_lines.
constexpr int kFirstLineTag = 100;
constexpr int kUnitsLine = 0;
constexpr int kWoundedLine = 1;
constexpr int kSoldiersLine = 2;
constexpr int kPeopleLine = 3;
constexpr int kAmountLine = 4;
// Each number is used twice: to look up the caption and as the column handed to addSortOption.
constexpr int kSortColumns[] = {437, 444, 445, 446, 441, 442};
constexpr int kPadIconKind = 3;
// Takes the present value, the arrow and the value afterwards, in that order: 12 units of which
// one leaves give 12, arrow, 11.
constexpr const char* kChangeLine = "<codelist><code ts=\"2\">%d %s </code><code ts=\"21\">%d</code></codelist>";

CIntegrationUI* s_integrationUI = nullptr;

std::string caption(int column)
{
    return pagetext::columnCaption(column);
}

} // namespace

CIntegrationUI* CIntegrationUI::getInstance()
{
    return screenSingleton(
        s_integrationUI, [] { return new (std::nothrow) CIntegrationUI(); },
        [](CIntegrationUI* page) { return page->initPage(); });
}

void CIntegrationUI::registerPage()
{
    registerTabPage<CIntegrationUI>(true);
}

void CIntegrationUI::unregisterPage()
{
    registerTabPage<CIntegrationUI>(false);
}

void CIntegrationUI::destroyInstance()
{
    dropScreenSingleton(s_integrationUI);
}

bool CIntegrationUI::initPage()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    m_root = loadScreenLayout(this, kScreenFile);
    // Both buttons must exist for the page to be usable: the loop below and refreshPanel call
    // through button() without a null test.
    if (m_root == nullptr || button(kWholeUnitTag) == nullptr || button(kNumberTag) == nullptr)
        return false;
    for (int tag : {kWholeUnitTag, kNumberTag})
        button(tag)->addClickEventListener([this](Ref* sender) { onButtonClicked(sender); });
    Node* typeHolder = m_root->getChildByTag(kTypeNameHolderTag);
    // The type label is optional: without it m_typeName stays null and the page still initialises.
    m_typeName = typeHolder ? dynamic_cast<ui::Text*>(typeHolder->getChildByTag(kTypeNameTag)) : nullptr;
    for (int n = 0; n < 5; ++n) {
        m_lines[static_cast<std::size_t>(n)] = addPageRichText(m_root->getChildByTag(kFirstLineTag + n), 2, 1, 24,
                                                               Color4B(0, 0, 0, 255), Vec2(0, 0));
        // A missing line fails the page, since valueLineText reads its entry of m_lines unchecked.
        if (m_lines[static_cast<std::size_t>(n)] == nullptr)
            return false;
    }
    const Rect rect = getPageListRect(0);
    m_list = CArmyListVertical::create(static_cast<int>(rect.origin.x), static_cast<int>(rect.origin.y),
                                       static_cast<int>(rect.size.width), static_cast<int>(rect.size.height), this,
                                       m_root->getChildByTag(kListHolderTag));
    if (m_list == nullptr)
        return false;
    for (int column : kSortColumns)
        m_list->addSortOption(caption(column), column);
    m_list->resetFilters();
    m_list->setFilterDelegate(new galehold::CFunctionDelegate<int, void*>([this](int, void*) { fillUnitList(); }));
    m_list->setItemToggledDelegate(
        new galehold::CFunctionDelegate<void*>([this](void* unit) { onUnitSelected(unit); }));
    // Row text is produced on demand through the page, so the callback must not be called once the
    // page is gone.
    m_list->rowTextProvider = [this](void* unit, int line, std::vector<RichTextSegment>& out) {
        writeRowText(unit, line, out);
    };
    m_list->tableLayoutKind = 16;
    addChild(m_list);
    return true;
}

// Null before the layout is loaded, for an unknown tag, and for a node that is not a button.
ui::Button* CIntegrationUI::button(int tag) const
{
    return m_root ? dynamic_cast<ui::Button*>(m_root->getChildByTag(tag)) : nullptr;
}

std::string CIntegrationUI::valueLineText(int node) const
{
    std::string words;
    // The argument is a node tag, not an index: 103 gives 3, the people line, while 99 and 105
    // fall outside and give an empty string.
    const int n = node - kFirstLineTag;
    if (n < 0 || n >= 5)
        return words;
    for (const Label* run : m_lines[static_cast<std::size_t>(n)]->getRunLabels())
        words += run->getString();
    return words;
}

// Only stores the city; list, unit and preview still belong to the previous one until open() runs.
void CIntegrationUI::attachPage(int, CCity* city, int)
{
    m_city = city;
}

void CIntegrationUI::open()
{
    // Command 202 may come without a city: the player's capital is the one meant.
    if (m_city == nullptr) {
        CCamp* player = CCampManager::getInstance()->getPlayerCamp();
        m_city = player ? player->getCapital() : nullptr;
    }
    m_list->setCity(m_city);
    // open() runs at each showing, so the filters are reset before the class names are added
    // again.
    m_list->resetFilters();
    for (int armyClass = 1; armyClass <= 3; ++armyClass) {
        const char* name = CArmyTypeManager::getClassName(armyClass);
        // The classes go in as 1, 2, 3 because fillUnitList reads the filter index as the class. A
        // class without a name still gets an entry, which keeps the later indexes in step.
        m_list->addFilterOption(name ? name : "", 0);
    }
    // Cleared before the fill, or the unit of the last visit could be preselected.
    m_unit = nullptr;
    m_list->clearItems();
    fillUnitList();
    // m_amount may still hold an earlier number; with no unit the preview is empty and the panel
    // shows 0, and choosing a unit sets it to 0.
    previewAmount(m_amount);
    refreshPanel();
    raisePage(this);
}

void CIntegrationUI::fillUnitList()
{
    if (m_city == nullptr)
        return;
    const int filter = m_list->getFilterIndex();
    // An index outside 1 to 3 is passed on as class 0.
    const int armyClass = filter >= 1 && filter <= 3 ? filter : 0;
    std::vector<void*> units;
    CArmyListVertical::collectCityArmies(m_city, units, armyClass, m_list->getSortKey(), m_list->getSortDirection());
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    std::vector<void*> preselected;
    std::vector<void*> marked;
    for (void* element : units) {
        auto* unit = static_cast<CArmyUnit*>(element);
        // Writes to the garrison unit itself, not to a copy for the list; the camp id is -1 when
        // there is no player camp.
        unit->campId = player ? player->id : -1;
        unit->cityId = m_city->id;
        // Keeps the chosen unit selected when a filter change refills the list.
        if (unit == m_unit)
            preselected.push_back(unit);
        // A unit in training cannot be disbanded: it is listed, marked and cannot be chosen.
        if (!CArmyListVertical::trainersOf(m_city, unit).empty())
            marked.push_back(unit);
    }
    CGameListVertical2::fillGameList(m_list, &units, 1, &preselected, &marked, false);
}

void CIntegrationUI::writeRowText(void* element, int line, std::vector<RichTextSegment>& out) const
{
    const std::string markup = pagetext::garrisonRowLine(static_cast<const CArmyUnit*>(element), line);
    if (!markup.empty())
        out.push_back(RichTextSegment{markup, 0, true});
}

// A new choice starts again at 0, so an amount entered for one unit is never applied to another. A
// null unit is allowed and empties the preview.
void CIntegrationUI::onUnitSelected(void* unit)
{
    m_unit = static_cast<CArmyUnit*>(unit);
    m_amount = 0;
    previewAmount(0);
    refreshPanel();
}

void CIntegrationUI::previewAmount(int n)
{
    // The unit is identified by city and army type; nothing is changed in the city here.
    m_preview = m_unit ? previewGarrisonDismissal(m_city, m_unit->armyType, n) : GarrisonDismissal{};
    // The count of units drops by one only if the dismissal takes the whole unit.
    m_previewUnits = m_preview.wholeUnit ? 1 : 0;
}

void CIntegrationUI::onButtonClicked(Ref* sender)
{
    SoundManager::getInstance()->playUISound(0);
    auto* node = dynamic_cast<Node*>(sender);
    if (node == nullptr || m_unit == nullptr)
        return;
    if (node->getTag() == kWholeUnitTag) {
        // The whole unit is its soldiers and its wounded, as the dismissal counts them.
        m_amount = m_unit->getTotalSoldiers();
        previewAmount(m_amount);
        refreshPanel();
        return;
    }
    CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance();
    if (pad == nullptr)
        return;
    // The pad is a shared instance, so a cancel handler set by an earlier user is removed before
    // this page asks for a number.
    pad->clearCancelDelegate();
    pad->setResultDelegate(new galehold::CFunctionDelegate<CNumberInputdlgUI*, int>(
        [this](CNumberInputdlgUI* from, int n) { onAmountEntered(from, n); }));
    pad->showNumberInput(0, m_unit->getTotalSoldiers(), 0, kPadIconKind, 0);
}

// Zero or less leaves the earlier amount as it was. The unit is tested again because the answer
// comes after the click that opened the pad.
void CIntegrationUI::onAmountEntered(CNumberInputdlgUI*, int n)
{
    if (n <= 0 || m_unit == nullptr)
        return;
    // Caps the entry at the unit's men: 1200 typed for a unit of 800 becomes 800.
    m_amount = std::min(n, m_unit->getTotalSoldiers());
    previewAmount(m_amount);
    refreshPanel();
}

void CIntegrationUI::refreshPanel()
{
    const bool chosen = m_unit != nullptr;
    // The confirm button follows the same condition that confirmPage tests: a unit and an amount
    // above 0.
    setFrameButton(0, chosen && m_amount > 0 ? 1 : 0);
    button(kWholeUnitTag)->setEnabled(chosen);
    button(kNumberTag)->setEnabled(chosen);
    int units = 0;
    int soldiers = 0;
    int wounded = 0;
    if (m_city) {
        CArmyUnit* slots = m_city->getArmySlots();
        // Slots are numbered from 1, so index 0 is skipped and index 31 is still read.
        for (int slot = 1; slot <= 31; ++slot) {
            // Counts a slot by its total, so a unit with nothing but wounded is still a unit.
            units += slots[slot].getTotalSoldiers() > 0 ? 1 : 0;
            soldiers += slots[slot].getSoldiers();
            wounded += slots[slot].getWounded();
        }
    }
    char arrow[128] = "";
    const std::string to = copyArrowSymbol(arrow, sizeof arrow);
    auto line = [&](int n, int now, int after) {
        setPageMarkup(m_lines[static_cast<std::size_t>(n)], pagetext::formatMarkup(kChangeLine, now, to, after));
    };
    line(kUnitsLine, units, units - m_previewUnits);
    // With a preview of 600 soldiers and 400 wounded, 9000 soldiers become 8400, 400 wounded
    // become 0, and 50000 people become 51000, as both groups go home.
    line(kSoldiersLine, soldiers, soldiers - m_preview.soldiers);
    line(kWoundedLine, wounded, wounded - m_preview.wounded);
    const int people = m_city ? m_city->getPeople() : 0;
    const int leaving = m_preview.soldiers + m_preview.wounded;
    line(kPeopleLine, people, people + leaving);
    setPageMarkup(m_lines[kAmountLine],
                  pagetext::formatMarkup("<codelist><code ts=\"2\">%d</code></codelist>", chosen ? m_amount : 0));
    const CArmyType* type = m_unit ? m_unit->getArmyType() : nullptr;
    setPageText(m_typeName, type && type->getName() ? type->getName() : "---");
}

void CIntegrationUI::confirmPage(int)
{
    SoundManager::getInstance()->playUISound(0);
    CQueryMissionUI* query = CQueryMissionUI::getInstance();
    // Without a unit or an amount there is nothing to ask, so no query opens.
    if (query == nullptr || m_unit == nullptr || m_amount <= 0)
        return;
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    const CArmyType* type = m_unit->getArmyType();
    const std::string words =
        pagetext::formatTextPlain(kQueryText, m_amount, type && type->getName() ? type->getName() : "---");
    query->setQueryGeneral(player ? player->getGov() : nullptr, words.c_str(), 0);
    query->showQuery();
    // The dismissal waits for this callback; confirmPage itself changes nothing in the garrison.
    query->setResultCallback([this](int answer) { onConfirmAnswered(answer); });
}

void CIntegrationUI::onConfirmAnswered(int answer)
{
    // The query is closed whatever the answer, before the checks that may return early.
    if (CQueryMissionUI* query = CQueryMissionUI::getInstance())
        query->closeQuery();
    // Only answer 1 carries the order out. Unit and city are tested again since the answer arrives
    // later than the question.
    if (answer != 1 || m_unit == nullptr || m_city == nullptr)
        return;
    orders::releaseSoldiers({m_city, m_unit->armyType, m_amount, CCampManager::getInstance()->getPlayerCamp()});
    m_list->clearItems();
    // The choice is dropped before the refill so that the dismissed unit is not preselected; the
    // empty preview then makes the panel show the city's new totals on both sides of the arrow.
    m_unit = nullptr;
    m_amount = 0;
    fillUnitList();
    previewAmount(0);
    refreshPanel();
}
