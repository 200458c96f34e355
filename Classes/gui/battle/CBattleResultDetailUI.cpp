/*
 * Turns the figures of the fight last resolved into a scrolling table. showDetails has buildGroups
 * gather plain texts from the two works, the shared combat statistics and the besieged city;
 * layoutTable then draws them afresh into the content node, and after that the table is only
 * scrolled. A section's kind picks its header ids, which must line up with the cells of its rows.
 * The statistics must still be those of the fight whose works are passed in.
 */
#include "gui/battle/CBattleResultDetailUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "game/WarSpoils.h"
#include "game/CCombatStatistics.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "gui/elements/ElementCellText.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "world/CCity.h"

#include "base/CCEventMouse.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"

#include <algorithm>
#include <new>

using namespace cocos2d;

namespace {

CBattleResultDetailUI* s_details = nullptr;

constexpr int kSideTitleText = 71723;
constexpr int kCityTitleText = 8895;
constexpr int kCityDefenceWork = 7;
constexpr int kHealthColumn = 22;
// Column k starts at kLeft + 185 * k, so the sixth column of an army row starts at 50 + 925 = 975.
constexpr float kColumnStep = 185.f;
constexpr float kLeft = 50.f;
// The flag stands centred on x 75; its title starts clear of it.
constexpr float kFlagTitleX = 140.f;

std::string number(const char* format, int value)
{
    char text[32];
    return formatText(text, sizeof text, format, value);
}

// A null general gives an empty string, so a side without a leader can still be titled.
std::string fullName(const CGeneral* g)
{
    char name[256] = "";
    return g ? g->getFullName(name, sizeof name) : "";
}

// Looks at the general and the vice general of each unit and makes a row only for those with an
// experience entry in the statistics. Without such entries the section has no rows, but its
// headers are still drawn.
DetailSection generalsSection(const CWork* work)
{
    DetailSection section;
    section.kind = 0;
    CCombatStatistics& stats = battlespoils::lastCombatStatistics();
    for (int i = 0; i < work->troops.getCount(); ++i) {
        const CArmyUnit& unit = work->troops.units[i];
        for (CGeneral* g : {unit.general, unit.viceGeneral}) {
            const int* exp = g ? stats.findGeneralExp(g) : nullptr;
            if (!exp)
                continue;
            char health[256] = "";
            getGeneralCellText(g, kHealthColumn, health, sizeof health);
            section.rows.push_back({fullName(g), number("%d", *exp), health});
        }
    }
    return section;
}

// A unit is named after its general, or its vice general when it has none; a unit with neither, or
// without a statistics entry, gets no row. Losses are derived: a unit that began with 1000 and has
// 640 soldiers left shows 360.
DetailSection armiesSection(const CWork* work)
{
    DetailSection section;
    section.kind = 1;
    CCombatStatistics& stats = battlespoils::lastCombatStatistics();
    for (int i = 0; i < work->troops.getCount(); ++i) {
        const CArmyUnit& unit = work->troops.units[i];
        const CCombatStatistics::TArmyInfo* info = stats.findArmyInfo(&unit);
        const CGeneral* g = unit.general ? unit.general : unit.viceGeneral;
        if (!info || !g)
            continue;
        // This is the strength at the moment of building, so the groups must be built before
        // anything else changes the unit's soldiers.
        const int now = unit.soldiers;
        section.rows.push_back({fullName(g), number("%d", info->origin), number("%d", now),
                                number("%d", info->origin - now), number("%d", info->kill),
                                number("%d", info->prison)});
    }
    return section;
}

// A loss of 12 becomes "-12", while no loss stays a plain "0" without a sign.
std::string lossText(int loss)
{
    return number(loss > 0 ? "-%d" : "%d", loss);
}

} // namespace

CBattleResultDetailUI* CBattleResultDetailUI::getInstance()
{
    return screenSingleton(
        s_details, [] { return new (std::nothrow) CBattleResultDetailUI(); },
        [](CBattleResultDetailUI* screen) { return screen->initScreen(); });
}

CBattleResultDetailUI* CBattleResultDetailUI::existing()
{
    return s_details;
}

void CBattleResultDetailUI::destroyInstance()
{
    dropScreenSingleton(s_details);
}

// Returns false as soon as a needed node is missing or has the wrong type. The later methods rely
// on this and use m_scroll and m_content without a null check.
bool CBattleResultDetailUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    if (!loadDialogLayout(this, kScreenFile, kBackdropTag, m_backdrop, m_panel))
        return false;
    m_scroll = dynamic_cast<ui::ScrollView*>(m_panel->getChildByTag(kScrollTag));
    auto* close = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kCloseTag));
    if (!m_scroll || !close)
        return false;
    m_content = m_scroll->getInnerContainer()->getChildByTag(kContentTag);
    if (!m_content)
        m_content = m_scroll->getChildByTag(kContentTag);
    if (!m_content)
        return false;
    close->addClickEventListener([this](Ref*) {
        SoundManager::getInstance()->playUISound(1);
        closeDetails();
    });
    // Attached last, so a screen that failed a check above is not put on the public layer.
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

// The number of ids must match the cells per row built for that kind: three for generals, six for
// units and six for the city. Any kind other than 0 and 1 gets the city's headers.
std::vector<int> CBattleResultDetailUI::sectionHeaders(int kind)
{
    switch (kind) {
    case 0:
        return {5614, 6007, 8139};
    case 1:
        return {1536, 6519, 8176, 8517, 8518, 8791};
    default:
        return {110, 8896, 8897, 8898, 8899, 8900};
    }
}

// Gives the attacker's group, then the defender's, then the city's. A null work is skipped, so the
// result may be empty.
std::vector<DetailGroup> CBattleResultDetailUI::buildGroups(CWork* attacker, CWork* defender, int isSiege)
{
    std::vector<DetailGroup> groups;
    for (CWork* work : {attacker, defender}) {
        if (!work)
            continue;
        DetailGroup group;
        group.camp = work->getCamp();
        const CGeneral* leader = work->troops.getLeader() ? work->troops.getLeader() : work->getGeneral();
        char title[256];
        group.title =
            formatText(title, sizeof title, CLanguageManager::getInstance()->getText(kSideTitleText), fullName(leader).c_str());
        group.sections.push_back(generalsSection(work));
        group.sections.push_back(armiesSection(work));
        groups.push_back(std::move(group));
    }
    CCity* city = attacker ? attacker->getTargetCity() : nullptr;
    // The city's losses are listed only when the defending work is of type 7; a siege met by
    // another type of work shows just the two sides.
    if (isSiege == 1 && attacker && defender && city && defender->getType() == kCityDefenceWork) {
        const CCombatStatistics& stats = battlespoils::lastCombatStatistics();
        DetailGroup group;
        group.camp = city->getCityOwner();
        group.title = CLanguageManager::getInstance()->getText(kCityTitleText);
        DetailSection section;
        section.kind = 2;
        // The order of the cells follows the city's header ids, so the two lists must be changed
        // together.
        section.rows.push_back({city->getName(), lossText(stats.agr), lossText(stats.bus), lossText(stats.irr),
                                lossText(stats.def), lossText(stats.saf)});
        group.sections.push_back(std::move(section));
        groups.push_back(std::move(group));
    }
    return groups;
}

// Without a tag the line is an ordinary child of the table and goes when the table is cleared.
// With kDividerTag it is drawn above its siblings and can be found again for removal.
void CBattleResultDetailUI::addDivider(Node* parent, const Vec2& at, const Size& size, int tag)
{
    ui::ImageView* line = ui::ImageView::create(kDividerFrame, ui::Widget::TextureResType::PLIST);
    if (!line)
        return;
    line->setAnchorPoint(Vec2(0, 0.5f));
    // Without this the widget would take the size of its picture and the size set below would not
    // hold.
    line->ignoreContentAdaptWithSize(false);
    line->setScale9Enabled(true);
    line->setContentSize(size);
    line->setPosition(at);
    if (tag >= 0)
        line->setTag(tag);
    parent->addChild(line, tag == kDividerTag ? 999 : 0);
}

// Rows run downwards from the content node's origin, so y is negative throughout. A side with two
// generals and one unit has its title at about -30, headers at -90, rows at -130 and -163, the
// unit headers at -208 and the unit's row at -248.
void CBattleResultDetailUI::layoutTable()
{
    // The bottom divider hangs on the screen and not on the content node, so clearing the content
    // would leave the old one behind.
    removeChildByTag(kDividerTag);
    m_content->removeAllChildren();
    const Size view = m_scroll->getContentSize();
    // A cell wider than its column is drawn smaller, so a long name stays clear of the next column.
    auto addText = [this](const std::string& s, const Vec2& at, const Vec2& anchor, int style, float room) {
        ui::Text* t = ui::Text::create();
        applyTextStyle(t, style);
        t->setString(s);
        t->setAnchorPoint(anchor);
        t->setPosition(at);
        const float width = t->getContentSize().width;
        // With 177 of room, a text 236 wide is scaled to 0.75. Titles pass 0 and are not limited.
        if (room > 0 && width > room)
            t->setScale(room / width);
        m_content->addChild(t);
    };
    const float cell = kColumnStep - 8;
    float y = -30;
    for (std::size_t g = 0; g < m_groups.size(); ++g) {
        const DetailGroup& group = m_groups[g];
        float titleX = kLeft;
        if (CCampFlagIcon* flag = CCampFlagIcon::create()) {
            flag->setCamp(group.camp);
            flag->setPosition(Vec2(75, y + 5));
            m_content->addChild(flag);
            // The title stands right of the flag, not under it.
            titleX = kFlagTitleX;
        }
        addText(group.title, Vec2(titleX, y + 2), Vec2(0, 0.5f), 5, 0);
        y -= 60;
        for (std::size_t s = 0; s < group.sections.size(); ++s) {
            const DetailSection& section = group.sections[s];
            const std::vector<int> headers = sectionHeaders(section.kind);
            for (std::size_t k = 0; k < headers.size(); ++k)
                addText(CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(headers[k])),
                        Vec2(kLeft + kColumnStep * static_cast<float>(k), y), Vec2::ZERO, 42, cell);
            y -= 40;
            for (std::size_t r = 0; r < section.rows.size(); ++r) {
                const std::vector<std::string>& row = section.rows[r];
                for (std::size_t k = 0; k < row.size(); ++k)
                    addText(row[k], Vec2(kLeft + kColumnStep * static_cast<float>(k), y), Vec2::ZERO, 4, cell);
                if (r + 1 < section.rows.size())
                    y -= 33;
            }
            if (s + 1 < group.sections.size())
                y -= 45;
        }
        // After a last row at -248 the next title line is at -333 and the divider at -279, between
        // the two groups.
        if (g + 1 < m_groups.size()) {
            y -= 85;
            addDivider(m_content, Vec2(40, y + 54), Size(view.width * 0.9f, 2));
        }
    }
    // At least the height of the view, so a short table still starts at the top edge instead of
    // sinking to the bottom.
    m_contentHeight = static_cast<float>(static_cast<int>(std::max(-y, view.height))) + 5;
    m_scroll->setInnerContainerSize(Size(view.width, m_contentHeight));
    m_scroll->scrollToTop(0.01f, false);
    // The origin goes to the top of the inner container, which brings the negative rows into its
    // range.
    m_content->setPosition(Vec2(0, m_contentHeight));
    // The bottom divider belongs to the screen. It runs just below the table's lower edge: above it, inside the
    // view, it would cross the last rows shown.
    const Vec2 corner = convertToNodeSpace(m_scroll->convertToWorldSpace(Vec2::ZERO));
    // The divider is not a child of the scaled panel, so its offsets and length must take over the
    // panel's scale by hand.
    const float scale = m_scroll->getParent() ? m_scroll->getParent()->getScale() : 1.f;
    addDivider(this, Vec2(corner.x + 50 * scale, corner.y - 12 * scale), Size(view.width * 0.8f * scale, 2),
               kDividerTag);
}

void CBattleResultDetailUI::showDetails(CWork* attacker, CWork* defender, int isSiege)
{
    m_groups = buildGroups(attacker, defender, isSiege);
    layoutTable();
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    // The wheel reaches only the screen on top of the stack: it stands there while shown.
    showScreen(this, this);
    m_scroll->jumpToTop();
}

void CBattleResultDetailUI::closeDetails()
{
    if (!isVisible())
        return;
    closeScreen(this);
}

// Only the sign of the wheel counts. The container's y runs from -r at the top to 0 at the bottom:
// with r = 600 and y = -300, a step up gives -312, which is 48 percent.
void CBattleResultDetailUI::scrollBy(float wheel)
{
    // The lower bound of 1 avoids dividing by zero or a negative range, as before the first
    // layout, when the height is 0.
    const float r = std::max(1.f, m_contentHeight - m_scroll->getContentSize().height);
    const float y = m_scroll->getInnerContainer()->getPositionY() + (wheel > 0 ? -kWheelStep : kWheelStep);
    m_scroll->scrollToPercentVertical((y + r) / r * 100, 0.01f, false);
}

void CBattleResultDetailUI::onMouseScroll(Ref*, EventMouse* event)
{
    if (event && event->getScrollY() != 0)
        scrollBy(event->getScrollY());
}
