/*
 * Runs two pages: one lists the player camp's summoning cards and brings a card's general into
 * service, the other answers a confirm with an information box. On the card page, refresh() turns
 * matching storehouse entries into row records, hands their raw pointers to the list and clears
 * the selection. A toggled row comes back through selectRow(), which fills the info panel and
 * switches the confirm button; confirmPage() then acts on that same selection. After a successful
 * summon the rows are rebuilt, so row pointers must not be kept across a refresh().
 */
#include "gui/buildings/CZhaoHuanKaUI.h"

#include "2d/CCLabel.h"
#include "common/Delegate.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "game/ItemRewards.h"
#include "game/orders/SummonCard.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/RelationRules.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/ElementCellText.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/lists/CItemListVertical.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/GeneralSixMap.h"
#include "gui/widgets/MyRichText.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <algorithm>
#include <cstdio>

using namespace cocos2d;

namespace {

constexpr int kCountCell = 2;
constexpr int kBirthCell = 3;
constexpr int kOriginCell = 298;
constexpr int kOriginColumn = 161;
constexpr int kTitleColumn = 157;
constexpr int kBiographyColumn = 159;
constexpr int kOfficeColumn = 158;
constexpr int kOfficeText = 6633;
constexpr int kCountText = 351;
constexpr int kBirthText = 6072;
constexpr int kOriginText = 8889;

CZhaoHuanKaUI* s_summonPage = nullptr;
CZhaoXianLingUI* s_edictPage = nullptr;

const char* summonText(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

CCamp* summoningCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

// Gives "---" for a null general, so callers can pass the result of a card lookup without checking
// it. The text goes through a 512-byte buffer, which bounds its length.
std::string generalColumn(CGeneral* general, int column)
{
    char buffer[512] = {};
    if (general == nullptr)
        return "---";
    getGeneralCellText(general, column, buffer, sizeof buffer);
    return buffer;
}

} // namespace

// The creation and init steps are lambdas inside this member because the constructor and
// initPage() are private and the shared helper could not call them itself.
CZhaoHuanKaUI* CZhaoHuanKaUI::getInstance()
{
    return screenSingleton(
        s_summonPage, [] { return new (std::nothrow) CZhaoHuanKaUI(); },
        [](CZhaoHuanKaUI* page) { return page->initPage(); });
}

void CZhaoHuanKaUI::destroyInstance()
{
    dropScreenSingleton(s_summonPage);
}

// Each lookup passes null on, so one check after the chain catches a missing node at any level. A
// non-null portrait also proves that the panel exists, which the lines after the check rely on.
bool CZhaoHuanKaUI::initPage()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    Node* root = loadScreenLayout(this, kScreenFile);
    Node* holder = root ? root->getChildByTag(kListHolderTag) : nullptr;
    Node* panel = root ? root->getChildByTag(kInfoPanelTag) : nullptr;
    Node* portrait = panel ? panel->getChildByTag(kPortraitTag) : nullptr;
    Node* chart = panel ? panel->getChildByTag(kChartTag) : nullptr;
    Node* biography = panel ? panel->getChildByTag(kBiographyTag) : nullptr;
    if (holder == nullptr || portrait == nullptr || chart == nullptr || biography == nullptr)
        return false;
    m_titlePanel = panel->getChildByTag(kTitlePanelTag);
    m_office = dynamic_cast<ui::Text*>(panel->getChildByTag(kTitleTag));
    m_title = m_titlePanel ? dynamic_cast<ui::Text*>(m_titlePanel->getChildByTag(0)) : nullptr;
    if (m_title == nullptr || m_office == nullptr)
        return false;
    const Rect rect = getSideListRect(0);
    m_list = CItemListVertical::create(static_cast<int>(rect.origin.x), 88, static_cast<int>(rect.size.width),
                                       static_cast<int>(rect.size.height), this, holder);
    m_portrait = CGeneralHead::createHead(5);
    m_chart = loadGeneralSixMap(chart);
    m_biography = createGameLabel(static_cast<int>(biography->getContentSize().width), 24);
    if (m_list == nullptr || m_portrait == nullptr || m_chart == nullptr || m_biography == nullptr)
        return false;
    portrait->addChild(m_portrait);
    applyTextStyle(m_biography, 4);
    m_biography->setPosition(Vec2(0, biography->getContentSize().height));
    biography->addChild(m_biography);
    // The list asks for its text cells by row text kind: 0 is cell 2, 1 cell 3 and 4 cell 298.
    m_list->rowTextProvider = [this](void* element, int kind, std::vector<RichTextSegment>& out) {
        // A kind outside 0, 1 and 4 becomes -1, for which cellText() returns an empty string, and
        // no segment is added to the row.
        const int tag = kind == 0 ? kCountCell : kind == 1 ? kBirthCell : kind == 4 ? kOriginCell : -1;
        std::string markup = cellText(static_cast<const TItemHolderRecord*>(element), tag);
        if (!markup.empty())
            out.push_back(RichTextSegment{std::move(markup), 0, true});
    };
    // A filter change rebuilds the whole list; both arguments are ignored because refresh() reads
    // the filter from the list itself.
    m_list->setFilterDelegate(new galehold::CFunctionDelegate<int, void*>([this](int, void*) { refresh(); }));
    m_list->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>(
        [this](void* element) { selectRow(static_cast<TItemHolderRecord*>(element)); }));
    return true;
}

void CZhaoHuanKaUI::showPage(int)
{
    m_list->resetFilters();
    refresh();
}

// Rebuilds the rows from the camp's current items. It always ends with nothing selected, even if
// the card chosen before is still there.
void CZhaoHuanKaUI::refresh()
{
    // Index and value are read before resetFilters(), and the loop below works from these saved
    // copies.
    const int filterIndex = m_list->getFilterIndex();
    const std::uint64_t filterValue = m_list->getFilterValue();
    m_list->resetFilters();
    // The list is emptied before m_rows is cleared, since clearing m_rows frees the records that
    // the list's elements point to.
    m_list->clearItems();
    m_rows.clear();
    std::vector<void*> shown;
    if (CCamp* camp = summoningCamp()) {
        for (const CampItemEntry& entry : camp->getItemList()) {
            if (entry.item == nullptr || !isSummonCardItem(entry.item->id))
                continue;
            // Index 0 lets every card through. With another index, say 2 with value 5, only cards
            // whose type is 5 stay.
            if (filterIndex != 0 && static_cast<std::uint64_t>(entry.item->getType()) != filterValue)
                continue;
            // Each record is allocated on its own, so the pointer put in shown stays valid when
            // m_rows grows and moves its unique_ptrs.
            auto row = std::make_unique<TItemHolderRecord>();
            row->item = entry.item;
            row->count = entry.count;
            shown.push_back(row.get());
            m_rows.push_back(std::move(row));
        }
    }
    CGameListVertical2::fillGameList(m_list, &shown, 1, nullptr, nullptr, false);
    // Until this call m_selected may still point to a record freed above; nothing before it may
    // read the selection.
    selectRow(nullptr);
}

// A null row and a card without a general both show "---" in the texts, but they differ at the
// button, which depends on the row alone.
void CZhaoHuanKaUI::selectRow(TItemHolderRecord* row)
{
    m_selected = row;
    CGeneral* general = row != nullptr ? getSummonCardGeneral(row->item->id) : nullptr;
    m_portrait->setGeneral(general, 0);
    m_title->setString(generalColumn(general, kTitleColumn));
    m_biography->setString(generalColumn(general, kBiographyColumn));
    // Caption and value as the page's other lines give them: "Strength: 80", not "Strength:80".
    char office[512];
    std::snprintf(office, sizeof office, "%s: %s", summonText(kOfficeText), generalColumn(general, kOfficeColumn).c_str());
    m_office->setString(general != nullptr ? office : "---");
    // Runs after the title has been set, because the panel is fitted to the text it holds now.
    fitPanelToChild(m_titlePanel, 150.f, 8.f);
    if (general != nullptr) {
        // The chart is drawn for a general at full health; the card's general is kept sick until he comes.
        general->worsenHealth(0);
        drawGeneralSixMap(m_chart, general, true, true);
        // Both health calls act on the card's own general, not on a copy, so a return added
        // between them would leave him without this second call.
        general->worsenHealth(13);
    } else {
        drawGeneralSixMap(m_chart, nullptr, false, false);
    }
    setFrameButton(0, row != nullptr ? 1 : 0);
}

// Builds one cell as rich text markup, or an empty string for a null row or another tag. A count
// of 3 gives the caption with a colon in style 13, then "3 " in style 5. Without a general the
// birth cell shows 0 and the origin cell "---".
std::string CZhaoHuanKaUI::cellText(const TItemHolderRecord* row, int tag) const
{
    if (row == nullptr)
        return {};
    CGeneral* general = getSummonCardGeneral(row->item->id);
    char text[1024];
    switch (tag) {
    case kCountCell:
        std::snprintf(text, sizeof text, "<codelist><code ts=\"13\">%s:</code><code ts=\"5\">%d </code></codelist>",
                      summonText(kCountText), row->count);
        return text;
    case kBirthCell:
        std::snprintf(text, sizeof text, "<codelist><code ts = \"1\">%s: </code><code ts=\"2\">%d</code></codelist>",
                      summonText(kBirthText), general ? general->getBirthYear() : 0);
        return text;
    case kOriginCell:
        std::snprintf(text, sizeof text, "<codelist><code ts = \"1\">%s: </code><code ts=\"2\">%s</code></codelist>",
                      summonText(kOriginText), generalColumn(general, kOriginColumn).c_str());
        return text;
    default:
        return {};
    }
}

// The selection is checked here because summon() dereferences m_selected without a test of its
// own.
void CZhaoHuanKaUI::confirmPage(int)
{
    if (m_selected != nullptr)
        summon();
}

void CZhaoHuanKaUI::summon()
{
    CCamp* camp = summoningCamp();
    if (camp == nullptr)
        return;
    // A null result ends the summon with the list, the selection and m_summoned unchanged.
    CGeneral* general = orders::summonFromCard(camp, m_selected->item);
    if (general == nullptr)
        return;
    m_summoned = general;
    // Zeroed so that a camp without a leader yields an empty name in the caption instead of stray
    // bytes.
    char leaderName[256] = {};
    char generalName[256] = {};
    if (const CGeneral* leader = camp->getLeader())
        leader->getFullName(leaderName, sizeof leaderName);
    general->getFullName(generalName, sizeof generalName);
    char caption[1024];
    formatText(caption, sizeof caption, summonText(kSummonText), static_cast<const char*>(leaderName),
               static_cast<const char*>(generalName));
    // The caption buffer ends with this function, so the callback captures its own string and can
    // be run later.
    const std::string words = caption;
    showPageIllustration(kSummonIllustration, [words](const TIllustrationInfo&) { return words; });
    // Takes the rows from the storehouse as it stands after the order and drops the selection, so
    // another confirm does nothing until a card is picked again.
    refresh();
}

CZhaoXianLingUI* CZhaoXianLingUI::getInstance()
{
    return screenSingleton(
        s_edictPage, [] { return new (std::nothrow) CZhaoXianLingUI(); },
        [](CZhaoXianLingUI* page) { return page->initPage(); });
}

void CZhaoXianLingUI::destroyInstance()
{
    dropScreenSingleton(s_edictPage);
}

// Needs only the layout to load; no child nodes are looked up or kept.
bool CZhaoXianLingUI::initPage()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    return loadScreenLayout(this, kScreenFile) != nullptr;
}

// Works without any selection, and does nothing if the query box is unavailable.
void CZhaoXianLingUI::confirmPage(int)
{
    CQueryMissionUI* query = CQueryMissionUI::getInstance();
    if (query == nullptr)
        return;
    char text[512];
    formatText(text, sizeof text, summonText(kEdictText), 0);
    query->setQueryGeneral(nullptr, text, 1);
    query->showQuery();
    // The answer is ignored and the box just closes. The callback fetches the box again instead of
    // capturing this page or the local pointer, so it does not depend on either still being alive.
    query->setResultCallback([](int) { CQueryMissionUI::getInstance()->closeQuery(); });
}
