/*
 * Runs the page where the player picks a technology, a leader and an assistant, and starts
 * research in the capital. A click on a class tab, a technology button or the officer table
 * changes the shared selection (class, technology, leader, assistant), and the refresh methods
 * then redraw the page from it. Whether research is running, and who leads it, is read from the
 * capital's work, which overrides whatever team was picked. buildPage must succeed first, because
 * later methods use the widgets it finds without checking them again. The team is refreshed before
 * the technology detail, since the detail's money line depends on the current team.
 */
#include "gui/buildings/CTechnologyUI.h"

#include "base/CCConsole.h"
#include "common/Delegate.h"
#include "common/ElementColumns.h"
#include "common/GuideMode.h"
#include "common/IllustrationManager.h"
#include "general/CWork.h"
#include "general/works/WorkTypeData.h"
#include "game/DiplomacyChances.h"
#include "general/CGeneral.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/TechnologyIcons.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WidgetTips.h"
#include "gui/pages/PageCaptions.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichText.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/TechnologyTable.h"

#include <cmath>

using namespace cocos2d;

namespace {

constexpr int kTabBarTag = 0;
constexpr int kTabCount = 9;
// The panel of class c is the root's child with tag 100 + c, so class 3 has tag 103.
constexpr int kFirstPanelTag = 100;
constexpr int kScrollTag = 0;
constexpr int kDetailTag = 120;
constexpr int kTeamTag = 1;
constexpr int kTipBoxTag = 789;
constexpr int kTipImageTag = 345;
constexpr int kTechBackdropTag = 1000;
constexpr int kHeadKind = 4;
constexpr int kCostAbility = 23;
// An ability's caption is found in the column table at the ability number plus 50: ability 3 takes
// the caption of column 53.
constexpr int kCaptionColumnBase = 50;
constexpr int kResearchWork = 9;

// Button children.
constexpr int kResearchedMark = 0;
constexpr int kMonthsLabel = 1;
constexpr int kIconImage = 2;
constexpr int kLockMark = 3;
constexpr int kLabelNode = 4;

// Detail panel children.
constexpr int kDetailName = 0;
constexpr int kDetailIcon = 2086;
constexpr int kDetailDescription = 902;
constexpr int kDetailEffect = 2;
constexpr int kDetailStatus = 7;
constexpr int kDetailPrerequisites = 4;
constexpr int kDetailRequirements = 5;
constexpr int kDetailMoney = 6;

// Research section children: head holder, flag, name, two requirement lines and the cost-ability line of the
// leader and of the assistant.
struct MemberTags {
    int head, flag, name, line1, line2, costLine;
};
constexpr MemberTags kMembers[2] = {{0, 1, 12, 2, 3, 14}, {4, 5, 13, 6, 7, 15}};
constexpr int kCostBox = 9;
constexpr int kTimeNode = 11;
constexpr int kTimeButton = 838;

// The line that says why no research can start yet.
constexpr float kReasonX = 30.f;
constexpr float kReasonY = 45.f;
constexpr float kReasonWidth = 370.f;
constexpr int kReasonStyle = 21;
constexpr int kNoTeamInCapitalText = 102630;
constexpr int kPickTeamText = 102631;

// Heights of the cost-ability line, one text row of 33.76 apart. showMember picks the row by how
// many requirement lines stand above it.
constexpr float kCostLineBelow = 187.79f;
constexpr float kCostLineSecond = 221.55f;
constexpr float kCostLineFirst = 255.31f;
constexpr float kCostLineHidden = 221.79f;

constexpr int kAbilityLineText = 2317;
constexpr int kResearchedText = 71241;
constexpr int kUnresearchedText = 71242;
constexpr int kRunningText = 71243;
constexpr int kMonthsWord = 71104;
constexpr int kDescriptionCaption = 8712;
constexpr int kEffectCaption = 8713;

constexpr const char* kNoneCost = "<codelist><code ts=\"5\">---</code></codelist>";
constexpr const char* kNoneLine = "<codelist><code ts=\"1\">---</code></codelist>";
constexpr const char* kMonthsLine = "<codelist><code ts=\"21\">%d%s</code></codelist>";
// The two cost markups differ only in the style code of the second number, the money at hand: 21
// when it falls short of the price, 5 when it covers it.
constexpr const char* kShortCost =
    "<codelist><code ts=\"21\">-%d</code><code ts=\"5\">/</code><code ts=\"21\">%d</code></codelist>";
constexpr const char* kCoveredCost =
    "<codelist><code ts=\"21\">-%d</code><code ts=\"5\">/</code><code ts=\"5\">%d</code></codelist>";
constexpr const char* kTwoNeeds = "<codelist><code ts=\"1\">%s: %d    %s: %d</code> </codelist>";
constexpr const char* kOneNeed = "<codelist><code ts=\"1\">%s: %d</code></codelist>";
constexpr const char* kMoneySaving = "<codelist><code ts=\"1\">  %d</code><code ts=\"2\"> - %d   </code></codelist>";
constexpr const char* kMoneyPlain = "<codelist><code ts=\"1\">  %d</code></codelist>";

// Rounds up, so a part of a month counts as a whole one: 30 days give 1, 45 days give 2, and 0
// days give 0.
int monthsOf(int days)
{
    return static_cast<int>(std::ceil(static_cast<double>(days) / 30.0));
}

// Returns a std::string rather than a pointer, so the words outlive the local buffer they may have
// been written into.
std::string caption(int column)
{
    char buffer[128] = "";
    return getColumnCaption(column, buffer, sizeof buffer);
}

// A null node, or one that is not a text widget, fails the cast and is skipped. Callers can
// therefore pass the result of getChildByTag straight in.
void setText(Node* node, const std::string& words)
{
    if (auto* text = dynamic_cast<ui::Text*>(node))
        text->setString(words);
}

std::string textOf(const Node* node)
{
    const auto* text = dynamic_cast<const ui::Text*>(node);
    return text ? text->getString() : "";
}

// Gives null both for a missing panel and for a panel without a scroll view. buildPage uses this
// as its test that a class panel is usable.
ui::ScrollView* panelScroll(Node* panel)
{
    return panel ? dynamic_cast<ui::ScrollView*>(panel->getChildByTag(kScrollTag)) : nullptr;
}

// The technology buttons of a panel: every check box with a non-zero tag.
std::vector<ui::CheckBox*> panelButtons(Node* panel)
{
    // The tag doubles as the technology's id, which is why zero is left out: 0 means "no
    // technology" throughout the page. The list is collected afresh on each call, and only direct
    // children of the scroll view's inner container are looked at.
    std::vector<ui::CheckBox*> out;
    ui::ScrollView* scroll = panelScroll(panel);
    if (scroll == nullptr)
        return out;
    for (Node* child : scroll->getInnerContainer()->getChildren())
        if (auto* box = dynamic_cast<ui::CheckBox*>(child); box && box->getTag() != 0)
            out.push_back(box);
    return out;
}

// PLIST makes the image widget look the name up among the loaded sprite frames instead of opening
// a file, so the frame must be in the cache by then.
void showIcon(Node* node, int technology)
{
    char frame[64] = "";
    if (auto* image = dynamic_cast<ui::ImageView*>(node))
        image->loadTexture(technologyIconPath(frame, sizeof frame, technology), ui::Widget::TextureResType::PLIST);
}

} // namespace

// Ids run from 1 to kMaxId. Anything else, including the 0 of an empty selection, gives null, and
// callers rely on that to handle "nothing selected".
const TTechnology* CTechnologyUI::row(int technology)
{
    if (technology < 1 || technology > CTechnologyTable::kMaxId)
        return nullptr;
    return CTechnologyTable::getInstance()->find(technology);
}

// Returns 0 for "no prerequisite". An id outside 0 to kMaxId is logged and also becomes 0, so a
// bad table row does not lock the technology for good.
int CTechnologyUI::parentOf(const TTechnology& tech, int which)
{
    const int parent = which == 0 ? tech.Parent0 : tech.Parent1;
    if (parent < 0 || parent > CTechnologyTable::kMaxId) {
        logWarning("technology %d: prerequisite %d is no technology; it counts as none", tech.ID, parent);
        return 0;
    }
    return parent;
}

// The result is used as an index into m_panels, so it must stay within 0 to kClassCount - 1. A bad
// class falls back to 0.
int CTechnologyUI::classOf(const TTechnology& tech)
{
    if (tech.Class < 0 || tech.Class >= kClassCount) {
        logWarning("technology %d: class %d is no class; it stands in class 0", tech.ID, tech.Class);
        return 0;
    }
    return tech.Class;
}

CCamp* CTechnologyUI::camp() const
{
    return CCampManager::getInstance()->getPlayerCamp();
}

CCity* CTechnologyUI::capital() const
{
    CCamp* c = camp();
    return c ? c->getCapital() : nullptr;
}

// The range is tested before hasTech is asked, so callers may pass 0 or a bad id and get false.
bool CTechnologyUI::researched(int technology) const
{
    CCamp* c = camp();
    return c != nullptr && technology >= 1 && technology <= CTechnologyTable::kMaxId && c->hasTech(technology) != 0;
}

// Checks the two direct prerequisites only, and both must be researched. With no technology
// selected the answer is false, not true, so an empty selection never counts as open for research.
bool CTechnologyUI::prerequisitesMet(int technology) const
{
    const TTechnology* tech = row(technology);
    if (tech == nullptr)
        return false;
    for (int which = 0; which < 2; ++which) {
        const int parent = parentOf(*tech, which);
        if (parent != 0 && !researched(parent))
            return false;
    }
    return true;
}

// True only when both the camp and its capital exist. The callers that use camp()-> without a null
// check do so only after this has returned true; keep that order.
bool CTechnologyUI::researchRunning() const
{
    CCamp* c = camp();
    return c != nullptr && c->getCapital() != nullptr && c->capitalHasWork(kResearchWork);
}

// Gives 0 when there is no camp, no capital, no research work or no research data. Since 0 is no
// technology's id, it can be compared with a selection once that is known to be a real one.
int CTechnologyUI::runningTechnology() const
{
    CCamp* c = camp();
    CWork* work = c && c->getCapital() ? c->getCapitalResearchWork() : nullptr;
    const TResearchData* data = work ? work->data<TResearchData>() : nullptr;
    return data ? data->techid : 0;
}

int CTechnologyUI::cost() const
{
    return researchCost(m_leader, m_assistant, m_selectedTech);
}

bool CTechnologyUI::buildPage()
{
    Node* root = pageRoot();
    for (int c = 0; c < kClassCount; ++c) {
        m_panels[static_cast<std::size_t>(c)] = root->getChildByTag(kFirstPanelTag + c);
        // A false return here or further down means the layout lacks something the page needs. The
        // refresh methods use these pointers unchecked, so a required widget must be tested here.
        if (panelScroll(m_panels[static_cast<std::size_t>(c)]) == nullptr)
            return false;
        for (ui::CheckBox* button : panelButtons(m_panels[static_cast<std::size_t>(c)])) {
            const int tag = button->getTag();
            // The handler keeps the tag by value and ignores the event type. A check box flips
            // itself when clicked, so onTechButton sets the marks again from the selection; a
            // second click on the chosen technology leaves it marked.
            button->addEventListener([this, tag](Ref*, ui::CheckBox::EventType) { onTechButton(tag); });
            if (Node* label = button->getChildByTag(kLabelNode))
                label->setVisible(false);
            if (Node* months = button->getChildByTag(kMonthsLabel)) {
                months->setLocalZOrder(8);
                applyTextStyle(months, 6);
            }
        }
    }
    Node* tabs = root->getChildByTag(kTabBarTag);
    if (tabs == nullptr)
        return false;
    // A tab that is missing from the bar is skipped rather than failing the build.
    for (int t = 0; t < kTabCount; ++t)
        if (auto* tab = dynamic_cast<ui::CheckBox*>(tabs->getChildByTag(t)))
            tab->addEventListener([this, t](Ref*, ui::CheckBox::EventType) { onClassTab(t); });
    m_detail = root->getChildByTag(kDetailTag);
    m_team = root->getChildByTag(kTeamTag);
    if (m_detail == nullptr || m_team == nullptr)
        return false;
    m_tipPicture = pageWidgetAt<ui::ImageView>(root, {kTipBoxTag, kTipImageTag});
    for (int which = 0; which < 2; ++which) {
        const MemberTags& tags = kMembers[which];
        Node* holder = m_team->getChildByTag(tags.head);
        Node* flagHolder = m_team->getChildByTag(tags.flag);
        CGeneralHead* head = CGeneralHead::createHead(kHeadKind);
        CCampFlagIcon* flag = CCampFlagIcon::create();
        if (holder == nullptr || flagHolder == nullptr || head == nullptr || flag == nullptr)
            return false;
        // Both heads open the same table, which picks the leader and the assistant together.
        head->setClickCallback([this](Ref*) { onPickGenerals(); });
        holder->addChild(head);
        flagHolder->addChild(flag);
        m_heads[static_cast<std::size_t>(which)] = head;
        m_flags[static_cast<std::size_t>(which)] = flag;
    }
    const Color4B ink(243, 225, 182, 255);
    m_cost = addPageRichText(m_team->getChildByTag(kCostBox), 0, 1, 22, ink, Vec2(0, 0.5f));
    m_time = addPageRichText(m_team->getChildByTag(kTimeNode), 2, 1, 18, ink, Vec2(0, 0.5f));
    m_requirements = addPageRichText(m_detail->getChildByTag(kDetailRequirements), 0, 1, 22, ink, Vec2(0, 0.5f));
    m_money = addPageRichText(m_detail->getChildByTag(kDetailMoney), 0, 1, 22, ink, Vec2(0, 0.5f));
    Node* descriptionHolder = m_detail->getChildByTag(kDetailDescription);
    m_description = ui::Text::create("", "res/font/font0.ttf", 26);
    if (m_cost == nullptr || m_time == nullptr || m_requirements == nullptr || m_money == nullptr ||
        descriptionHolder == nullptr || m_description == nullptr)
        return false;
    // Why the OK stays greyed while a team is still wanted, below the cost line and left of the time.
    m_reason = ui::Text::create("", "res/font/font0.ttf", 18);
    if (m_reason == nullptr)
        return false;
    // A height of 0 lets the text wrap at the given width and grow as tall as it needs. The anchor
    // at half height keeps a reason of one or several lines centred on kReasonY.
    m_reason->setTextAreaSize(Size(kReasonWidth, 0));
    m_reason->setAnchorPoint(Vec2(0, 0.5f));
    m_reason->setPosition(Vec2(kReasonX, kReasonY));
    applyTextStyle(m_reason, kReasonStyle);
    m_team->addChild(m_reason);
    m_description->setTextAreaSize(Size(600, 0));
    applyTextStyle(m_description, 2);
    // Anchored at its top left corner, so a longer description grows downwards from the holder's
    // position.
    m_description->setAnchorPoint(Vec2(0, 1));
    descriptionHolder->addChild(m_description);
    return true;
}

// The icons are loaded first because the panels and the detail look their frames up by name. The
// marks are cleared before refreshResearchState, which marks the running technology again.
void CTechnologyUI::refresh()
{
    loadTechnologyIcons(true);
    for (int c = 0; c < kClassCount; ++c)
        refreshClassPanel(c);
    clearTechMarks();
    refreshResearchState();
}

void CTechnologyUI::refreshClassPanel(int techClass)
{
    if (techClass < 0 || techClass >= kClassCount)
        return;
    for (ui::CheckBox* button : panelButtons(m_panels[static_cast<std::size_t>(techClass)])) {
        const int id = button->getTag();
        const TTechnology* tech = row(id);
        if (tech == nullptr)
            continue;
        // The mark and the lock are set both ways on each refresh, so a button follows the camp's
        // present state and not that of an earlier visit.
        if (Node* mark = button->getChildByTag(kResearchedMark))
            mark->setVisible(researched(id));
        setText(button->getChildByTag(kMonthsLabel), pagetext::formatPlain("%d", tech->Day / 30));
        showIcon(button->getChildByTag(kIconImage), id);
        if (Node* lock = button->getChildByTag(kLockMark))
            lock->setVisible(!prerequisitesMet(id));
        setText(button->getChildByTag(kLabelNode), pagetext::text(tech->LabName));
    }
}

// Shows the panel of m_selectedClass and hides the others, and scrolls each panel back to its
// start. A class of -1, as clearPage leaves it, would match no panel, so a real class must be set
// before this is called.
void CTechnologyUI::refreshClassTabs()
{
    Node* tabs = pageRoot()->getChildByTag(kTabBarTag);
    for (int c = 0; c < kClassCount; ++c) {
        if (ui::ScrollView* scroll = panelScroll(m_panels[static_cast<std::size_t>(c)]))
            scroll->jumpToTopLeft();
        m_panels[static_cast<std::size_t>(c)]->setVisible(c == m_selectedClass);
        if (auto* tab = tabs ? dynamic_cast<ui::CheckBox*>(tabs->getChildByTag(c)) : nullptr) {
            tab->setSelected(c == m_selectedClass);
            applyWidgetStyle(tab);
        }
    }
}

// Goes through every class and not just the visible one, since a marked button may stand in a
// panel the player has already left.
void CTechnologyUI::clearTechMarks()
{
    for (Node* panel : m_panels)
        for (ui::CheckBox* button : panelButtons(panel)) {
            button->setSelected(false);
            for (Node* child : button->getChildren())
                if (auto* widget = dynamic_cast<ui::Widget*>(child))
                    applyWidgetStyle(widget);
        }
}

// Only sets marks and never removes any, so clearTechMarks has to come first. The selected and the
// running technology can both be marked at once, if they stand in this class. With a selection of
// 0 only the running one can match, because no listed button has tag 0.
void CTechnologyUI::markSelectedTech(int techClass)
{
    if (techClass < 0 || techClass >= kClassCount)
        return;
    const int running = researchRunning() ? runningTechnology() : 0;
    for (ui::CheckBox* button : panelButtons(m_panels[static_cast<std::size_t>(techClass)]))
        if (button->getTag() == m_selectedTech || (running != 0 && button->getTag() == running))
            button->setSelected(true);
}

ui::CheckBox* CTechnologyUI::techButton(int technology) const
{
    for (Node* panel : m_panels)
        for (ui::CheckBox* button : panelButtons(panel))
            if (button->getTag() == technology)
                return button;
    return nullptr;
}

// Takes the technology as a parameter because it need not be the selected one:
// refreshResearchState shows the running technology, or technology 1, while nothing is selected.
// The time line and the money line still depend on the page's selection and team.
void CTechnologyUI::showTechDetail(int technology)
{
    const TTechnology* tech = row(technology);
    if (tech == nullptr) {
        m_detail->setVisible(false);
        return;
    }
    m_detail->setVisible(true);
    const bool running = researchRunning();
    Node* status = m_detail->getChildByTag(kDetailStatus);
    // Researched is asked before running, so a technology that is already known shows as
    // researched whatever the capital is working on.
    if (researched(technology)) {
        setText(status, pagetext::text(kResearchedText));
        applyTextStyle(status, 22);
    } else if (running && runningTechnology() == technology) {
        setText(status, pagetext::text(kRunningText));
        applyTextStyle(status, 21);
    } else {
        setText(status, pagetext::text(kUnresearchedText));
        applyTextStyle(status, 1);
    }
    showIcon(m_detail->getChildByTag(kDetailIcon), technology);
    setText(m_detail->getChildByTag(kDetailName), pagetext::text(tech->Name));
    m_description->setString(pagetext::formatPlain("%s%s", pagetext::text(kDescriptionCaption), pagetext::text(tech->Describe1)));
    // Bonuses below 1 are fractions and are shown as percentages, while larger ones are shown as
    // they stand: 0.15 becomes 15, and 20 stays 20.
    const double plus = tech->PlusValue >= 1 ? tech->PlusValue : tech->PlusValue * 100.0;
    setText(m_detail->getChildByTag(kDetailEffect),
            pagetext::formatPlain("%s%s", pagetext::text(kEffectCaption), pagetext::formatTextPlain(tech->Describe, plus)));
    // While another research runs, refreshResearchTeam clears the members and leaves the time line
    // alone, so the selected technology's full duration is written here. With 100 days it shows 4
    // months.
    if (running && runningTechnology() != technology)
        if (const TTechnology* chosen = row(m_selectedTech))
            setPageMarkup(m_time, pagetext::formatMarkup(kMonthsLine, monthsOf(chosen->Day), pagetext::text(kMonthsWord)));

    Node* box = m_detail->getChildByTag(kDetailPrerequisites);
    // Prerequisites are packed to the front before they are given to icons. With Parent0 at 0 and
    // Parent1 at 7, technology 7 takes the first icon and the second is hidden, so no gap shows.
    std::vector<int> parents;
    for (int which = 0; which < 2; ++which)
        if (const int parent = parentOf(*tech, which); parent != 0)
            parents.push_back(parent);
    Node* previous = nullptr;
    for (int slot = 0; slot < 2; ++slot) {
        auto* icon = box ? dynamic_cast<ui::ImageView*>(box->getChildByTag(slot)) : nullptr;
        if (icon == nullptr)
            continue;
        const TTechnology* parent = slot < static_cast<int>(parents.size()) ? row(parents[static_cast<std::size_t>(slot)]) : nullptr;
        icon->setVisible(parent != nullptr);
        if (parent == nullptr)
            continue;
        // The last argument chooses the look of the icon: 0 for a researched prerequisite, 1 for
        // one still lacking.
        icon->loadTexture(CCampManager::getTechClassIcon(classOf(*parent), researched(parent->ID) ? 0 : 1),
                          ui::Widget::TextureResType::PLIST);
        Node* label = icon->getChildByTag(0);
        setText(label, pagetext::text(parent->Name));
        applyTextStyle(label, 4);
        // The icon has to be fitted to its new label before the next one is placed, because the
        // next position uses this width. An icon at x 20 that is 150 wide puts its neighbour at
        // 180.
        fitNodeToChild(icon, 12);
        if (previous != nullptr)
            icon->setPositionX(previous->getPositionX() + previous->getContentSize().width + 10);
        previous = icon;
    }
    if (box != nullptr)
        box->setVisible(!parents.empty());

    // A negative ability means no need, and 0 is a real ability. With no need at all the old text
    // is left in place, but the line and its holder are both hidden below.
    const bool first = tech->GeneralAbility0 >= 0;
    const bool second = tech->GeneralAbility1 >= 0;
    if (first && second)
        setPageMarkup(m_requirements, pagetext::formatMarkup(kTwoNeeds, caption(tech->GeneralAbility0 + kCaptionColumnBase),
                                                             tech->GeneralAbilityValue0,
                                                             caption(tech->GeneralAbility1 + kCaptionColumnBase),
                                                             tech->GeneralAbilityValue1));
    else if (first || second)
        setPageMarkup(m_requirements,
                      pagetext::formatMarkup(kOneNeed, caption((first ? tech->GeneralAbility0 : tech->GeneralAbility1) + kCaptionColumnBase),
                                             first ? tech->GeneralAbilityValue0 : tech->GeneralAbilityValue1));
    if (Node* needs = m_detail->getChildByTag(kDetailRequirements))
        needs->setVisible(first || second);
    m_requirements->setVisible(first || second);

    // Three cases. A full team with no research running shows the base price and what the team
    // saves: a price of 1000 that the team brings down to 850 reads "1000 - 150". A full team
    // during research is the one at work, already paid for, so dashes are shown. Without a full
    // team only the base price appears.
    if (m_leader != nullptr && m_assistant != nullptr && !running)
        setPageMarkup(m_money, pagetext::formatMarkup(kMoneySaving, tech->Money,
                                                      tech->Money - researchCost(m_leader, m_assistant, technology)));
    else if (m_leader != nullptr && m_assistant != nullptr)
        setPageMarkup(m_money, kNoneCost);
    else
        setPageMarkup(m_money, pagetext::formatMarkup(kMoneyPlain, tech->Money));
    if (Node* money = m_detail->getChildByTag(kDetailMoney))
        money->setVisible(true);
}

// The general must not be null; showMember returns before this for an empty place.
std::string CTechnologyUI::abilityLine(const CGeneral* general, int ability) const
{
    return pagetext::formatTextPlain(kAbilityLineText, caption(ability + kCaptionColumnBase), general->getAbility(ability));
}

// The ability lines follow the needs of m_selectedTech, so that must be set before the call.
// refreshResearchState sets it for a moment for just this reason. A null general empties the
// place's texts and hides the flag, but the head is left to the caller.
void CTechnologyUI::showMember(int which, CGeneral* general)
{
    const MemberTags& tags = kMembers[which];
    CCampFlagIcon* flag = m_flags[static_cast<std::size_t>(which)];
    Node* line1 = m_team->getChildByTag(tags.line1);
    Node* line2 = m_team->getChildByTag(tags.line2);
    Node* costLine = m_team->getChildByTag(tags.costLine);
    if (general == nullptr) {
        flag->setVisible(false);
        for (int tag : {tags.name, tags.line1, tags.line2, tags.costLine})
            setText(m_team->getChildByTag(tag), "");
        return;
    }
    const TTechnology* tech = row(m_selectedTech);
    const int a0 = tech ? tech->GeneralAbility0 : -1;
    const int a1 = tech ? tech->GeneralAbility1 : -1;
    flag->setCamp(general->getCamp());
    flag->setVisible(true);
    setText(m_team->getChildByTag(tags.name), pagetext::fullName(general));
    // An ability of -1 hides its line and empties it. This also covers an empty selection, where
    // both abilities are taken as -1.
    for (auto [line, ability] : {std::pair{line1, a0}, std::pair{line2, a1}}) {
        if (line == nullptr)
            continue;
        line->setVisible(ability != -1);
        setText(line, ability != -1 ? abilityLine(general, ability) : "");
    }
    if (costLine == nullptr)
        return;
    // The second requirement line already shows the cost ability in this case, so a separate line
    // would repeat it.
    if (a1 == kCostAbility) {
        costLine->setVisible(false);
        costLine->setPositionY(kCostLineHidden);
        return;
    }
    costLine->setVisible(true);
    setText(costLine, abilityLine(general, kCostAbility));
    // With a second need the cost line goes below both requirement lines. Without one it moves up
    // to the second row, or to the first row when the only need is the cost ability itself.
    costLine->setPositionY(a1 != -1 ? kCostLineBelow : a0 != kCostAbility ? kCostLineSecond : kCostLineFirst);
}

// Clears only what is shown. m_leader and m_assistant keep their values, and showTechDetail relies
// on that to print dashes for the money while another research runs.
void CTechnologyUI::clearMembers()
{
    for (int which = 0; which < 2; ++which) {
        m_heads[static_cast<std::size_t>(which)]->setUnknownShown(true);
        showMember(which, nullptr);
    }
}

// Draws the team that is already in m_leader and m_assistant. It is reached through
// refreshResearchTeam, which first replaces the pair with the working team if research is running.
void CTechnologyUI::showResearchTeam()
{
    // While the selected technology is locked, or none is selected, the heads show as unknown,
    // since no team can be chosen for it.
    const bool open = prerequisitesMet(m_selectedTech);
    for (int which = 0; which < 2; ++which) {
        CGeneralHead* head = m_heads[static_cast<std::size_t>(which)];
        if (open)
            head->setGeneral(which == 0 ? m_leader : m_assistant, 0);
        else
            head->setUnknownShown(true);
    }
    showMember(0, m_leader);
    showMember(1, m_assistant);
    const int price = cost();
    CCity* city = capital();
    const int money = city ? city->getEffectiveMoney() : 0;
    const bool running = researchRunning();
    const TTechnology* tech = row(m_selectedTech);
    // The cost and time appear for a technology that can still be researched or is being
    // researched now. For a finished one, or with none selected, both become dashes.
    if (tech != nullptr && ((!researched(m_selectedTech)) || (running && runningTechnology() == m_selectedTech))) {
        int months = monthsOf(tech->Day);
        if (!running) {
            // Having exactly the price counts as enough, as it does in confirmAllowed. A price of
            // 800 with 500 at hand reads "-800/500" in the short style.
            setPageMarkup(m_cost, pagetext::formatMarkup(money < price ? kShortCost : kCoveredCost, price, money));
        } else {
            // Paid at the start: a cost beside the money left would read as a second charge, and the money
            // beside it was the treasury's before the payment; the page shows the running research as it
            // does when reopened.
            setPageMarkup(m_cost, kNoneCost);
            CWork* work = camp()->getCapitalResearchWork();
            months = work ? work->getResearchMonthsLeft() : 0;
        }
        setPageMarkup(m_time, pagetext::formatMarkup(kMonthsLine, months, pagetext::text(kMonthsWord)));
    } else {
        setPageMarkup(m_cost, kNoneCost);
        setPageMarkup(m_time, kNoneLine);
    }
    // Has to follow the time text, as the button's place depends on how wide that text is.
    placeTimeButton();
    updateConfirmButton();
    showTeamReason();
}

void CTechnologyUI::placeTimeButton()
{
    Node* button = m_team->getChildByTag(kTimeButton);
    Node* time = m_team->getChildByTag(kTimeNode);
    // Keeps the button 6 units clear of the time text: with the time node at x 300 and a text 50
    // wide, the button stands at 244. Call this again after the time text changes.
    if (button != nullptr && time != nullptr)
        button->setPositionX(time->getPositionX() - m_time->getContentSize().width - 6);
}

// The running work decides the team: while it exists, the leader and assistant are taken from it
// and any picked pair is lost. If the selected technology is the running one it is drawn in full.
// If not, the places are emptied, because that team belongs to another technology.
void CTechnologyUI::refreshResearchTeam()
{
    if (researchRunning()) {
        CWork* work = camp()->getCapitalResearchWork();
        const TResearchData* data = work ? work->data<TResearchData>() : nullptr;
        m_leader = work ? work->getGeneral() : nullptr;
        m_assistant = data ? data->assistant : nullptr;
        if (runningTechnology() == m_selectedTech) {
            showResearchTeam();
            return;
        }
        clearMembers();
        updateConfirmButton();
    showTeamReason();
        return;
    }
    showResearchTeam();
}

// Puts the page into its opening state, with nothing selected. If research is running, the page
// turns to its class and shows its detail, team and months left; otherwise it shows the first
// class, an empty team and technology 1 as a sample.
void CTechnologyUI::refreshResearchState()
{
    m_selectedTech = 0;
    if (researchRunning()) {
        CWork* work = camp()->getCapitalResearchWork();
        const TResearchData* data = work ? work->data<TResearchData>() : nullptr;
        m_leader = work ? work->getGeneral() : nullptr;
        m_assistant = data ? data->assistant : nullptr;
        const int running = runningTechnology();
        const TTechnology* tech = row(running);
        m_selectedClass = tech ? classOf(*tech) : 0;
        refreshClassTabs();
        // m_leader and m_assistant are already those of the work here, so the detail prints dashes
        // for the money and not a price.
        showTechDetail(running);
        clearTechMarks();
        markSelectedTech(m_selectedClass);
        const int keep = m_selectedTech;
        m_selectedTech = running; // the members' lines follow the running technology's needs
        for (int which = 0; which < 2; ++which) {
            m_heads[static_cast<std::size_t>(which)]->setGeneral(which == 0 ? m_leader : m_assistant, 0);
            showMember(which, which == 0 ? m_leader : m_assistant);
        }
        // Back to 0: the running technology is marked and described but does not count as the
        // player's selection.
        m_selectedTech = keep;
        setPageMarkup(m_cost, kNoneCost);
        setPageMarkup(m_time, pagetext::formatMarkup(kMonthsLine, work ? work->getResearchMonthsLeft() : 0,
                                                     pagetext::text(kMonthsWord)));
    } else {
        m_selectedClass = 0;
        refreshClassTabs();
        m_leader = nullptr;
        m_assistant = nullptr;
        // Must come before the dashes below, because it writes technology 1's needs and price into
        // the same lines.
        showTechDetail(1);
        for (int which = 0; which < 2; ++which) {
            m_heads[static_cast<std::size_t>(which)]->setGeneral(nullptr, 0);
            showMember(which, nullptr);
        }
        setPageMarkup(m_cost, kNoneCost);
        setPageMarkup(m_requirements, kNoneLine);
        setPageMarkup(m_money, kNoneLine);
        setPageMarkup(m_time, kNoneLine);
    }
    placeTimeButton();
    updateConfirmButton();
    showTeamReason();
}

// Changing class drops the selection and the picked team. If research is running,
// refreshResearchTeam fills the pair again from the work, which is why the two are set to null
// before that call.
void CTechnologyUI::onClassTab(int tab)
{
    m_selectedClass = tab;
    refreshClassTabs();
    m_leader = nullptr;
    m_assistant = nullptr;
    m_selectedTech = 0;
    refreshResearchTeam();
    clearTechMarks();
    // Has an effect only if the running technology belongs to the class just opened, as only that
    // panel is searched.
    if (researchRunning())
        markSelectedTech(m_selectedClass);
    SoundManager::getInstance()->playUISound(0);
}

// The picked pair is dropped because it was chosen to meet the former technology's needs.
void CTechnologyUI::onTechButton(int technology)
{
    m_selectedTech = technology;
    m_leader = nullptr;
    m_assistant = nullptr;
    clearTechMarks();
    markSelectedTech(m_selectedClass);
    // Comes before the detail, which reads m_leader and m_assistant for the money line and may
    // then write the time line.
    refreshResearchTeam();
    showTechDetail(m_selectedTech);
    SoundManager::getInstance()->playUISound(2);
}

std::string CTechnologyUI::teamReason() const
{
    // A research needs a leader and an assistant; the page asks for them only where a start is otherwise
    // open: a technology chosen, not researched, its prerequisites met and no research running.
    if (m_selectedTech == 0 || researchRunning() || researched(m_selectedTech) || !prerequisitesMet(m_selectedTech))
        return std::string();
    if (m_leader != nullptr && m_assistant != nullptr)
        return std::string();
    // The candidates include a member already chosen. A leader plus one other fit officer makes 2,
    // so the player is asked to pick; if the leader is the only one, the text for too few officers
    // appears.
    return pagetext::text(pickCandidates().size() < 2 ? kNoTeamInCapitalText : kPickTeamText);
}

void CTechnologyUI::showTeamReason()
{
    if (m_reason == nullptr)
        return;
    const std::string reason = teamReason();
    m_reason->setString(reason);
    m_reason->setVisible(!reason.empty());
}

// Looks only at officers in the capital and keeps the order of its list. An officer must be idle
// and meet both needs, where -1 asks for nothing. The result is empty when no technology is
// selected or there is no capital.
std::vector<CGeneral*> CTechnologyUI::pickCandidates() const
{
    std::vector<CGeneral*> out;
    const TTechnology* tech = row(m_selectedTech);
    CCity* city = capital();
    if (tech == nullptr || city == nullptr)
        return out;
    auto meets = [](const CGeneral* g, int ability, int minimum) { return ability == -1 || g->getAbility(ability) >= minimum; };
    for (CGeneral* officer : city->getOfficerList()) {
        if (officer == nullptr)
            continue;
        // Officers already chosen pass without further tests, so the pair that onPickGenerals
        // preselects is also among the rows as long as both are in the capital.
        if (officer == m_leader || officer == m_assistant || (meets(officer, tech->GeneralAbility0, tech->GeneralAbilityValue0) &&
                                                              meets(officer, tech->GeneralAbility1, tech->GeneralAbilityValue1) &&
                                                              officer->isIdle()))
            out.push_back(officer);
    }
    return out;
}

void CTechnologyUI::onPickGenerals()
{
    SoundManager::getInstance()->playUISound(0);
    // The heads can be clicked in any state, so the conditions for a start are asked here. The
    // click still makes its sound when the table stays closed.
    if (researchRunning() || m_selectedTech == 0 || researched(m_selectedTech) || !prerequisitesMet(m_selectedTech))
        return;
    const TTechnology* tech = row(m_selectedTech);
    CGameElementList* table = CGameElementList::getMain();
    if (tech == nullptr || table == nullptr)
        return;
    std::vector<void*> elements;
    std::vector<void*> preselected;
    // The table holds untyped pointers and onGeneralsPicked casts them straight back to CGeneral*,
    // so they must go in as exactly that type.
    for (CGeneral* g : pickCandidates())
        elements.push_back(g);
    for (CGeneral* g : {m_leader, m_assistant})
        if (g != nullptr)
            preselected.push_back(g);
    CGameElementList::sortElements(elements, tech->GeneralSortName, false);
    // The choice arrives later through this delegate, so it is set before the table opens.
    table->setResultDelegate(galehold::newDelegate(this, &CTechnologyUI::onGeneralsPicked));
    std::vector<ColumnGroup> groups;
    // The pick table lists generals: a row of the shipped table that names another kind of layout is read
    // with the plain general layout rather than showing each general as a city.
    CGameElementList::setupColumns(isGeneralLayoutKind(tech->SelGeneralType) ? tech->SelGeneralType : 0, groups);
    const std::vector<void*> none;
    table->openList(elements, groups, 2, &preselected, &none, 0, true, true, 2);
}

// Cancelling leaves the present team as it was. Otherwise the first selected row becomes the
// leader and the second the assistant. One row leaves the assistant empty, and none leaves both
// empty.
void CTechnologyUI::onGeneralsPicked(CGameElementList* table, int result, int* keepOpen)
{
    if (keepOpen != nullptr)
        *keepOpen = 0;
    if (result == CGameElementList::kCancel || table == nullptr)
        return;
    m_leader = table->getSelectedCount() > 0 ? static_cast<CGeneral*>(table->getSelected(0)) : nullptr;
    m_assistant = table->getSelectedCount() > 1 ? static_cast<CGeneral*>(table->getSelected(1)) : nullptr;
    // Comes only after both picks are read, since it empties the selection they are read from.
    table->clearSelection();
    refreshResearchTeam();
    showTechDetail(m_selectedTech);
}

// Sets the pair without testing it; confirmAllowed does the tests before a start. While research
// is running the given pair is replaced at once by the one at work.
void CTechnologyUI::setTeam(CGeneral* leader, CGeneral* assistant)
{
    m_leader = leader;
    m_assistant = assistant;
    refreshResearchTeam();
    showTechDetail(m_selectedTech);
}

bool CTechnologyUI::confirmAllowed() const
{
    // Everything the button's state stood for is asked again: the choice may have gone stale since.
    CCity* city = capital();
    // The null tests must come first, because the lines below call isIdle on both officers. One
    // officer cannot fill both places.
    if (city == nullptr || researchRunning() || m_selectedTech == 0 || m_leader == nullptr || m_assistant == nullptr ||
        m_leader == m_assistant)
        return false;
    if (!m_leader->isIdle() || !m_assistant->isIdle() || researched(m_selectedTech) || !prerequisitesMet(m_selectedTech))
        return false;
    return city->getEffectiveMoney() >= cost();
}

// Needs both officers to be set, as confirmAllowed demands, because the leader is used here
// without a test.
void CTechnologyUI::onConfirm()
{
    const std::string leaderName = pagetext::fullName(m_leader);
    const std::string assistantName = pagetext::fullName(m_assistant);
    m_leader->startResearchWork(m_assistant, m_selectedTech, 0);
    // The capital now has the work, so this redraw turns the page to its running state: dashes for
    // the cost and the months left for the time.
    refreshResearchTeam();
    showTechDetail(m_selectedTech);
    if (guideRunning)
        return;
    // The callback keeps only the page pointer, so the text is made from the page's leader,
    // assistant and technology at the time it is called, not from copies taken here.
    showPageIllustration(kStartIllustration, [this](const TIllustrationInfo& entry) { return formatStartText(entry); });
}

std::string CTechnologyUI::formatStartText(const TIllustrationInfo& entry) const
{
    const TTechnology* tech = row(m_selectedTech);
    return pagetext::formatTextPlain(entry.TextID, pagetext::fullName(m_leader), pagetext::fullName(m_assistant),
                                     tech ? pagetext::text(tech->Name) : "");
}

// Resets the scroll positions and the selection. The class is kept while research runs; otherwise
// it becomes -1 until the next refresh sets a real one. The icon call is the counterpart of the
// one in refresh.
void CTechnologyUI::clearPage()
{
    for (Node* panel : m_panels)
        if (ui::ScrollView* scroll = panelScroll(panel))
            scroll->jumpToTopLeft();
    m_selectedTech = 0;
    if (!researchRunning())
        m_selectedClass = -1;
    loadTechnologyIcons(false);
}

void CTechnologyUI::onMouseRightUp(EventMouse*, int kind)
{
    // Only a right click on the backdrop clears the page; one with another kind is ignored here.
    if (kind != kTechBackdropTag)
        return;
    SoundManager::getInstance()->playUISound(1);
    clearPage();
}

void CTechnologyUI::onMouseEnter(Ref* widget, EventMouse*)
{
    showWidgetTip(dynamic_cast<ui::Widget*>(widget), m_tipPicture);
}

void CTechnologyUI::onMouseLeave(Ref* widget, EventMouse*)
{
    hideWidgetTip(dynamic_cast<ui::Widget*>(widget), m_tipPicture);
}

// These return the words now on the page, not values worked out again, so they are only as fresh
// as the last refresh. Those that read m_detail or m_team need a page that was built successfully.
std::string CTechnologyUI::costWords() const { return richTextWords(m_cost); }
std::string CTechnologyUI::timeWords() const { return richTextWords(m_time); }
std::string CTechnologyUI::moneyWords() const { return richTextWords(m_money); }
std::string CTechnologyUI::requirementWords() const { return richTextWords(m_requirements); }
std::string CTechnologyUI::statusWords() const { return textOf(m_detail->getChildByTag(kDetailStatus)); }
std::string CTechnologyUI::detailName() const { return textOf(m_detail->getChildByTag(kDetailName)); }
std::string CTechnologyUI::effectWords() const { return textOf(m_detail->getChildByTag(kDetailEffect)); }
std::string CTechnologyUI::descriptionWords() const { return m_description ? m_description->getString() : ""; }
std::string CTechnologyUI::teamLine(int tag) const { return textOf(m_team->getChildByTag(tag)); }
