/*
 * Seats grown children with a full tempered set in the hall and shows what the chosen seat brings.
 * The page works on its own copy, m_seats: loadSeatsFromHall() fills it, the pick table and the
 * remove buttons change it, and confirmAllowed() compares it with the hall. The hall changes only
 * when onConfirmAnswer() receives a yes and hands the copy to orders::seatHall(). m_selectedSeat
 * and m_selectedGeneral steer the detail panel, whose bonuses come from the seat and not from the
 * general. buildPage() has to succeed first, since the other methods use the nodes it stored.
 */
#include "gui/officers/CLfg_RuGeUI.h"

#include "common/Delegate.h"
#include "game/orders/Officers.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/PortraitPaths.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/framework/PageMarkup.h"
#include "gui/officers/CLfg_JiYuanUI.h"
#include "gui/pages/PageColumns.h"
#include "gui/pages/PageWidgets.h"
#include "gui/widgets/GeneralSixMap.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/widgets/MyRichText.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <algorithm>
#include <cstdio>

using namespace cocos2d;

namespace {

// The first five tags lie inside a seat node, those from kHallChartTag to kHallLogTag inside the
// detail node, and the badge directly below the page root. Small numbers therefore repeat: 1 is a
// seat's frame and also the detail's chart.
constexpr int kHallPortraitTag = 0;
constexpr int kHallFrameTag = 1;
constexpr int kHallNameTag = 2;
constexpr int kHallSignTag = 3;
constexpr int kHallRemoveTag = 4;
constexpr int kHallDetailTag = 1000;
constexpr int kHallChartTag = 1;
constexpr int kHallChangeTag = 2;
constexpr int kHallDetailNameTag = 3;
constexpr int kHallColumnTag = 4;
// The two bonus lines take tags 6 and 7 and the two check boxes 8 and 9, so a third line would run
// into the boxes.
constexpr int kHallFirstBonusTag = 6;
constexpr int kHallFirstBoxTag = 8;
constexpr int kHallLogTag = 10;
constexpr int kHallBadgeTag = 734;
constexpr int kHallPickLayout = 19;
constexpr int kHallQuestionText = 81175;
constexpr const char* kHallNone = "---";
constexpr const char* kHallEmptyPortrait = "res/generalicon/0.jpg";
constexpr const char* kHallBonus = "<codelist><code  ts=\"18\" >+%d</code></codelist>";

// Gives null for an unknown id, otherwise a pointer into the table that the caller must not free.
// Sign ids start at 1 for seat 0, so callers add 1 to the seat.
const TChildAnimalSign* signOf(int id)
{
    const auto& signs = CGameItemManager::getInstance()->getEquipmentTables().animalSigns;
    const auto found = signs.find(id);
    return found == signs.end() ? nullptr : &found->second;
}

const TChildConnection* connectionOf(int id)
{
    const auto& links = CGameItemManager::getInstance()->getEquipmentTables().connections;
    const auto found = links.find(id);
    return found == links.end() ? nullptr : &found->second;
}

void setHallText(Node* node, const std::string& words)
{
    if (auto* text = dynamic_cast<ui::Text*>(node))
        text->setString(words);
}

std::string generalIconPath(const CGeneral* g)
{
    // A null general gives number 0 and so the same picture as kHallEmptyPortrait. The array is
    // copied into the returned string, so it may end with the call.
    char path[64];
    std::snprintf(path, sizeof path, "res/generalicon/%d.jpg", g ? g->icon : 0);
    return path;
}

// The format goes straight to snprintf and must hold exactly one integer place:
// "elements/a1/Children_advance_1_%d.png" with 3 gives "elements/a1/Children_advance_1_3.png". A
// node that is missing or no image is passed over.
void loadSignFrame(Node* node, const char* format, int n)
{
    char frame[96];
    std::snprintf(frame, sizeof frame, format, n);
    if (auto* image = dynamic_cast<ui::ImageView*>(node))
        image->loadTexture(frame, ui::Widget::TextureResType::PLIST);
}

} // namespace

std::vector<CGeneral*> CLfg_RuGeUI::candidates()
{
    std::vector<CGeneral*> out;
    CGeneralManager* generals = CGeneralManager::getInstance();
    // Takes the grown-child test and not isCandidate(), which drops a child once all his items
    // have four stars. Children already seated are included; openPickTable() marks them.
    for (int id = CLfg_JiYuanUI::kFirstChildId; id <= CLfg_JiYuanUI::kLastChildId; ++id)
        if (CGeneral* g = generals->getGeneral(id);
            g != nullptr && CLfg_JiYuanUI::isGrownChildOfPlayer(g) && g->hasFullTemperedSet())
            out.push_back(g);
    return out;
}

bool CLfg_RuGeUI::buildPage()
{
    Node* root = pageRoot();
    Node* first = root->getChildByTag(0);
    m_detail = root->getChildByTag(kHallDetailTag);
    if (first == nullptr || m_detail == nullptr)
        return false;
    for (int seat = 0; seat < kSeats; ++seat) {
        Node* node = root->getChildByTag(seat);
        if (node == nullptr)
            return false;
        // Seat 0 is the pattern, and the other seats get clones of its widgets. This has to come
        // before the lookups below, which find the copies by the tags they keep from the original.
        if (seat > 0)
            for (Node* child : first->getChildren())
                if (auto* widget = dynamic_cast<ui::Widget*>(child))
                    node->addChild(widget->clone());
        auto* portrait = dynamic_cast<ui::ImageView*>(node->getChildByTag(kHallPortraitTag));
        auto* remove = dynamic_cast<ui::Button*>(node->getChildByTag(kHallRemoveTag));
        // A seat cannot do without these four. The sign picture is not tested, since
        // loadSignFrame() passes over a missing node.
        if (portrait == nullptr || remove == nullptr || node->getChildByTag(kHallFrameTag) == nullptr ||
            node->getChildByTag(kHallNameTag) == nullptr)
            return false;
        portrait->setTouchEnabled(true);
        portrait->addClickEventListener([this, seat](Ref*) { onSeatClicked(seat); });
        remove->addClickEventListener([this, seat](Ref*) { onRemoveClicked(seat); });
        // Sign pictures count from 1 and seats from 0, so seat 0 takes Children_advance_1_1.png.
        loadSignFrame(node->getChildByTag(kHallSignTag), "elements/a1/Children_advance_1_%d.png", seat + 1);
        m_seatNodes[static_cast<std::size_t>(seat)] = node;
    }
    auto* change = dynamic_cast<ui::Button*>(m_detail->getChildByTag(kHallChangeTag));
    if (change == nullptr)
        return false;
    change->addClickEventListener([this](Ref*) { onChangeClicked(); });
    for (int line = 0; line < 2; ++line) {
        m_bonusValues[static_cast<std::size_t>(line)] = addPageRichText(
            pageNodeAt(m_detail, {kHallFirstBonusTag + line, 2}), 0, 1, 24, Color4B(243, 225, 182, 255), Vec2(0, 0));
        auto* box = dynamic_cast<ui::CheckBox*>(m_detail->getChildByTag(kHallFirstBoxTag + line));
        if (m_bonusValues[static_cast<std::size_t>(line)] == nullptr || box == nullptr)
            return false;
        box->addEventListener([this, line](Ref*, ui::CheckBox::EventType) { onConnectionClicked(line); });
    }
    Node* logHolder = pageNodeAt(m_detail, {kHallLogTag, 0});
    // The log is made in the size of its holder, so the holder is tested first; the assignment
    // inside the condition creates the log and tests it in one go.
    if (logHolder == nullptr || (m_log = MyRichScrollView2::create(logHolder->getContentSize())) == nullptr)
        return false;
    m_log->setFontSize(22);
    logHolder->addChild(m_log);
    // The chart is optional: without its holder the page still builds, and m_chart is tested
    // before each drawing.
    if (Node* chartHolder = m_detail->getChildByTag(kHallChartTag))
        m_chart = loadGeneralSixMap(chartHolder);
    return bindHelpPanel(root, 81168, 81173);
}

void CLfg_RuGeUI::refreshPage()
{
    // Emptied before the hall's list is copied in, so a seat that list did not reach would be free
    // rather than keep its former general.
    m_seats.fill(nullptr);
    resetDetail();
    loadSeatsFromHall();
}

ui::ImageView* CLfg_RuGeUI::seatPortrait(int seat) const
{
    // The index is not checked here or in the next two getters: it must lie between 0 and kSeats -
    // 1, and buildPage() must have stored the seat nodes.
    return dynamic_cast<ui::ImageView*>(m_seatNodes[static_cast<std::size_t>(seat)]->getChildByTag(kHallPortraitTag));
}

ui::Button* CLfg_RuGeUI::removeButton(int seat) const
{
    return dynamic_cast<ui::Button*>(m_seatNodes[static_cast<std::size_t>(seat)]->getChildByTag(kHallRemoveTag));
}

std::string CLfg_RuGeUI::seatName(int seat) const
{
    auto* text = dynamic_cast<ui::Text*>(m_seatNodes[static_cast<std::size_t>(seat)]->getChildByTag(kHallNameTag));
    return text ? text->getString() : "";
}

std::string CLfg_RuGeUI::bonusText(int line) const
{
    auto* caption = dynamic_cast<ui::Text*>(pageNodeAt(m_detail, {kHallFirstBonusTag + line, 1}));
    // The value comes from m_bonusWords because on the screen it sits in rich text. A value of 5
    // gives the caption, a space and +5.
    return (caption ? caption->getString() : "") + " " + m_bonusWords[static_cast<std::size_t>(line)];
}

std::string CLfg_RuGeUI::connectionText(int box) const
{
    auto* text = dynamic_cast<ui::Text*>(pageNodeAt(m_detail, {kHallFirstBoxTag + box, 0}));
    return text ? text->getString() : "";
}

void CLfg_RuGeUI::showOnlyFrame(int seat)
{
    // A seat of -1 matches none and so hides every frame, which loadSeatsFromHall() uses.
    for (int s = 0; s < kSeats; ++s)
        m_seatNodes[static_cast<std::size_t>(s)]->getChildByTag(kHallFrameTag)->setVisible(s == seat);
}

void CLfg_RuGeUI::openPickTable()
{
    CGameElementList* table = CGameElementList::getMain();
    if (table == nullptr)
        return;
    // The table comes from getMain() and is not made by this page, so the page's result handler is
    // set at each opening.
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* t, int result, int* keepOpen) { onPickResult(t, result, keepOpen); }));
    std::vector<void*> listed;
    for (CGeneral* g : candidates())
        listed.push_back(g);
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kHallPickLayout, groups);
    // Two lists go along with the candidates: the general now on the chosen seat, if there is one,
    // as the selection, and those on all seats as marked.
    std::vector<void*> preselected;
    if (CGeneral* current = m_seats[static_cast<std::size_t>(m_selectedSeat)])
        preselected.push_back(current);
    std::vector<void*> marked;
    for (CGeneral* g : m_seats)
        if (g != nullptr)
            marked.push_back(g);
    table->openList(listed, groups, 1, &preselected, &marked, 0, true, true, 0);
}

void CLfg_RuGeUI::onSeatClicked(int seat)
{
    if (seat < 0 || seat >= kSeats)
        return;
    // Stored before the table can open, because onPickResult() puts the pick on m_selectedSeat.
    m_selectedSeat = seat;
    // The panel is emptied first, so an empty seat does not go on showing the former general when
    // the table closes without a pick.
    resetDetail();
    showOnlyFrame(seat);
    if (m_seats[static_cast<std::size_t>(seat)] == nullptr) {
        openPickTable();
        return;
    }
    m_selectedGeneral = m_seats[static_cast<std::size_t>(seat)];
    showDetail();
}

void CLfg_RuGeUI::onChangeClicked()
{
    if (m_selectedGeneral != nullptr)
        openPickTable();
}

void CLfg_RuGeUI::onPickResult(CGameElementList* table, int result, int* keepOpen)
{
    // Zero is written ahead of the early return, so the table gets its answer on every path.
    if (keepOpen)
        *keepOpen = 0;
    // Result 1 or an empty selection leaves the seats as they were.
    if (table == nullptr || result == 1 || table->getSelectedCount() == 0)
        return;
    if (auto* chosen = static_cast<CGeneral*>(table->getSelected(0))) {
        m_seats[static_cast<std::size_t>(m_selectedSeat)] = chosen;
        m_selectedGeneral = chosen;
        refreshSeats();
    }
    showDetail();
    updateConfirmButton();
    table->clearSelection();
}

void CLfg_RuGeUI::onRemoveClicked(int seat)
{
    if (seat < 0 || seat >= kSeats)
        return;
    // Frees the seat in the page's copy alone; the hall keeps the general until the change is
    // confirmed. With m_selectedGeneral null, showDetail() ends in resetDetail().
    m_seats[static_cast<std::size_t>(seat)] = nullptr;
    m_selectedGeneral = nullptr;
    refreshSeats();
    showDetail();
    updateConfirmButton();
}

void CLfg_RuGeUI::showDetail()
{
    CGeneral* g = m_selectedGeneral;
    if (g == nullptr) {
        resetDetail();
        return;
    }
    if (auto* change = dynamic_cast<ui::Button*>(m_detail->getChildByTag(kHallChangeTag)))
        change->setEnabled(m_seats[static_cast<std::size_t>(m_selectedSeat)] != nullptr);
    if (auto* portrait = dynamic_cast<ui::ImageView*>(m_detail->getChildByTag(0)))
        portrait->loadTexture(getPortraitPathOf(g->getPortraitId(false)));
    setHallText(m_detail->getChildByTag(kHallDetailNameTag), pagetext::fullName(g));
    setHallText(m_detail->getChildByTag(kHallColumnTag), pagetext::cellText(g, 153));
    if (m_chart)
        drawGeneralSixMap(m_chart, g, true, true);
    // The sign depends on the seat alone: seat 3 reads sign 4, whoever sits there. Without a sign
    // the general's portrait, name and chart are still shown.
    const TChildAnimalSign* sign = signOf(m_selectedSeat + 1);
    if (sign == nullptr)
        return;
    const int abilities[2] = {sign->ability, sign->ability1};
    const int values[2] = {sign->abilityValue, sign->abilityValue1};
    for (int line = 0; line < 2; ++line) {
        // Ability captions start at column 50, so ability 2 reads column 52. The value is written
        // twice below, as markup for the screen and as plain words for bonusText().
        setHallText(pageNodeAt(m_detail, {kHallFirstBonusTag + line, 1}), pagetext::columnCaption(abilities[line] + 50));
        setPageMarkup(m_bonusValues[static_cast<std::size_t>(line)], pagetext::formatMarkup(kHallBonus, values[line]));
        m_bonusWords[static_cast<std::size_t>(line)] = "+" + std::to_string(values[line]);
    }
    if (const TChildConnection* link = connectionOf(sign->connections[0]))
        setHallText(pageNodeAt(m_detail, {kHallFirstBoxTag, 0}), pagetext::text(link->name));
    if (const TChildConnection* link = connectionOf(sign->connections[1])) {
        setHallText(pageNodeAt(m_detail, {kHallFirstBoxTag + 1, 0}), pagetext::text(link->name));
        loadSignFrame(pageRoot()->getChildByTag(kHallBadgeTag), "elements/a1/Children_advance_2_%d.png", sign->id);
    }
}

// Changes the display alone and leaves m_selectedSeat and m_selectedGeneral as they are, so
// onSeatClicked() can store the seat before calling it.
void CLfg_RuGeUI::resetDetail()
{
    if (auto* portrait = dynamic_cast<ui::ImageView*>(m_detail->getChildByTag(0)))
        portrait->loadTexture(kHallEmptyPortrait);
    setHallText(m_detail->getChildByTag(kHallDetailNameTag), kHallNone);
    setHallText(m_detail->getChildByTag(kHallColumnTag), kHallNone);
    for (int line = 0; line < 2; ++line) {
        setHallText(pageNodeAt(m_detail, {kHallFirstBonusTag + line, 1}), kHallNone);
        m_bonusValues[static_cast<std::size_t>(line)]->setText(kHallNone);
        m_bonusWords[static_cast<std::size_t>(line)] = kHallNone;
        setHallText(pageNodeAt(m_detail, {kHallFirstBoxTag + line, 0}), kHallNone);
        if (auto* box = dynamic_cast<ui::CheckBox*>(m_detail->getChildByTag(kHallFirstBoxTag + line)))
            box->setSelected(false);
    }
    if (auto* change = dynamic_cast<ui::Button*>(m_detail->getChildByTag(kHallChangeTag)))
        change->setEnabled(false);
    m_log->clearRows();
    if (m_chart)
        drawGeneralSixMap(m_chart, nullptr, false, false);
    loadSignFrame(pageRoot()->getChildByTag(kHallBadgeTag), "elements/a1/Children_advance_2_%d.png", 1);
}

void CLfg_RuGeUI::onConnectionClicked(int box)
{
    auto* boxes = m_detail;
    auto boxAt = [boxes](int b) { return dynamic_cast<ui::CheckBox*>(boxes->getChildByTag(kHallFirstBoxTag + b)); };
    // The clicked box has already ticked itself, so on an empty seat both are set back.
    if (m_seats[static_cast<std::size_t>(m_selectedSeat)] == nullptr) {
        for (int b = 0; b < 2; ++b)
            if (boxAt(b))
                boxAt(b)->setSelected(false);
        return;
    }
    SoundManager::getInstance()->playUISound(0);
    // Setting both boxes makes them one choice and keeps the chosen one ticked when it is clicked
    // again.
    for (int b = 0; b < 2; ++b)
        if (boxAt(b))
            boxAt(b)->setSelected(b == box);
    const TChildAnimalSign* sign = signOf(m_selectedSeat + 1);
    // The box number picks the sign's connection. The rows are cleared first so that its
    // description replaces the last one instead of following it.
    if (const TChildConnection* link = sign ? connectionOf(sign->connections[box]) : nullptr) {
        m_log->clearRows();
        m_log->appendText(pagetext::text(link->decs));
    }
}

void CLfg_RuGeUI::refreshSeats()
{
    for (int seat = 0; seat < kSeats; ++seat) {
        Node* node = m_seatNodes[static_cast<std::size_t>(seat)];
        CGeneral* g = m_seats[static_cast<std::size_t>(seat)];
        if (auto* portrait = dynamic_cast<ui::ImageView*>(node->getChildByTag(kHallPortraitTag)))
            portrait->loadTexture(g ? generalIconPath(g) : kHallEmptyPortrait);
        setHallText(node->getChildByTag(kHallNameTag), g ? pagetext::fullName(g) : kHallNone);
        // Only a taken seat can be cleared, so the button follows the general on it.
        if (auto* remove = dynamic_cast<ui::Button*>(node->getChildByTag(kHallRemoveTag)))
            remove->setEnabled(g != nullptr);
    }
}

void CLfg_RuGeUI::loadSeatsFromHall()
{
    const auto& hall = CGeneralManager::getInstance()->getLfgGenerals();
    // Copies the hall's whole list, so m_seats must be at least as long. confirmAllowed() walks
    // m_seats against the hall and needs the reverse, so the two lengths have to agree.
    std::copy(hall.begin(), hall.end(), m_seats.begin());
    refreshSeats();
    showOnlyFrame(-1);
}

bool CLfg_RuGeUI::confirmAllowed() const
{
    const auto& hall = CGeneralManager::getInstance()->getLfgGenerals();
    // Compared place by place: two generals who swapped seats count as a change, while a change
    // that was taken back does not.
    return !std::equal(m_seats.begin(), m_seats.end(), hall.begin());
}

void CLfg_RuGeUI::askConfirm()
{
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    if (box == nullptr)
        return;
    box->setQueryMarkup(nullptr, pagetext::formatMarkup("<codelist><code ts=\"5\">%s</code></codelist>",
                                                        pagetext::text(kHallQuestionText))
                                     .c_str(),
                        0);
    box->showQuery();
    // The handler holds this and runs when the player answers, so the page must still exist then.
    // The query is closed before the answer is acted on.
    box->setResultCallback([this, box](int answer) {
        box->closeQuery();
        onConfirmAnswer(answer);
    });
}

void CLfg_RuGeUI::onConfirmAnswer(int answer)
{
    // Only 1 is a yes. Any other answer leaves the changes in m_seats, so the player can go on
    // from there.
    if (answer != 1) {
        SoundManager::getInstance()->playUISound(1);
        return;
    }
    // Free seats are passed too, as null, so a place in the list stays the number of the seat.
    orders::seatHall({m_seats.begin(), m_seats.end()});
    // Loaded anew rather than kept, so the page shows what the hall holds after the order. The
    // copy then equals the hall and confirmAllowed() is false again.
    m_seats.fill(nullptr);
    resetDetail();
    loadSeatsFromHall();
    updateConfirmButton();
    SoundManager::getInstance()->playUISound(0);
}

void CLfg_RuGeUI::closePage(Ref*, int)
{
    // The page is hidden, not destroyed, so its state is cleared by hand. Changes not confirmed go
    // with the copy, and the hall is not touched.
    m_selectedGeneral = nullptr;
    m_selectedSeat = 0;
    m_seats.fill(nullptr);
    setVisible(false);
}
