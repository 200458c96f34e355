// The side list of the big-map screen: the player's cities or marches as a grid of name buttons; a click on
// one centres the map on it.
#include "bigmap/CBigMapUI.h"

#include "bigmap/BigMapUINodes.h"
#include "bigmap/CBigMapDrawer.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/MapWorks.h"
#include "general/CGeneral.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleCodes.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UILayout.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"

#include <cmath>

namespace {

using namespace cocos2d;

// Lists the player's cities or marches as pooled buttons in a four-column grid and centres the map
// on the one clicked. The mode boxes set m_sideMode, then refreshSideList hides the pooled rows,
// asks for the player's camp again and fills m_cities or m_armyWorks. Each row carries its index
// in that vector as its tag, and onSideListRow looks it up there, so rows and vector must be
// filled together. Opening disables the menu buttons and sets the drawer to kMenuOpen; closing
// undoes both.
constexpr int kSidePanelTag = 40;
constexpr int kSideListColumns = 4;
constexpr float kColumnWidth = 200.f;
constexpr float kRowPitch = 70.f;
// In cells of 200 by 70 this leaves 10 between columns and 4 between lines.
const Size kRowSize(190, 66);
constexpr float kInnerWidth = 996.f;
// The content node's height over the list when the rows fit in it.
constexpr float kShortListTop = 370.f;
// Past this many pooled rows the city list grows the scroll area to its last row.
constexpr size_t kShortListRows = 20;
constexpr int kRowButtonStyle = 1;
constexpr int kModeBoxStyle = 13;
// The works the army mode lists: marches and attacks.
constexpr int kMarchWork = 6;

CCamp* playerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

void nameOf(const CWork* work, char* buffer, size_t size)
{
    // Ended first, so a null work or one without a general gives an empty name; size must be at
    // least 1.
    buffer[0] = '\0';
    if (work && work->getGeneral())
        work->getGeneral()->getFullName(buffer, size);
}

using bigmapui::childAs;
using bigmapui::playSound;

} // namespace

void CBigMapUI::bindSideList(Node* panel)
{
    m_sidePanel = childAs<ui::Layout>(panel, kSidePanelTag);
    if (m_sidePanel == nullptr)
        return;
    m_sidePanel->setVisible(false);
    m_cityBox = childAs<ui::CheckBox>(m_sidePanel, 1);
    // The event type is ignored: a click on the box already selected unticks it, and
    // selectModeBoxes ticks it again, so the two boxes act as a pair of radio buttons.
    if (m_cityBox)
        m_cityBox->addEventListener([this](Ref* sender, ui::CheckBox::EventType) { onCityModeBox(sender); });
    m_armyBox = childAs<ui::CheckBox>(m_sidePanel, 2);
    if (m_armyBox)
        m_armyBox->addEventListener([this](Ref* sender, ui::CheckBox::EventType) { onArmyModeBox(sender); });
    m_sideClose = childAs<ui::Button>(m_sidePanel, 3);
    if (m_sideClose)
        m_sideClose->addClickEventListener([this](Ref* sender) { closeSideList(sender); });
    m_centreButton = childAs<ui::Button>(m_sidePanel, 4);
    if (m_centreButton) {
        // The look of the mode boxes beside it: on the panel's pale field frame the capital's name read as a
        // search box's hint, not as the button that goes there.
        applyButtonStyle(m_centreButton, kModeBoxStyle);
        m_centreButton->addClickEventListener([this](Ref* sender) { onCentreButton(sender); });
        m_centreText = childAs<ui::Text>(m_centreButton, 0);
    }
    m_sideScroll = childAs<ui::ScrollView>(m_sidePanel, 20);
    m_sideContent = m_sideScroll ? m_sideScroll->getChildByTag(0) : nullptr;
    m_sideMode = kCityMode;
}

void CBigMapUI::selectModeBoxes(bool city, bool army)
{
    if (m_cityBox) {
        // Setting the state from code does not call the box's event listener, so the mode handlers
        // can call this without calling themselves again.
        m_cityBox->setSelected(city);
        applyWidgetStyle(m_cityBox);
    }
    if (m_armyBox) {
        m_armyBox->setSelected(army);
        applyWidgetStyle(m_armyBox);
    }
}

void CBigMapUI::setMenuButtonsEnabled(bool enabled)
{
    if (m_infoMenuButton)
        m_infoMenuButton->setEnabled(enabled);
    if (m_systemMenuButton)
        m_systemMenuButton->setEnabled(enabled);
}

void CBigMapUI::setCentreText()
{
    CCity* capital = m_sideCamp ? m_sideCamp->getCapital() : nullptr;
    // Stays empty when the mode's capital or leader is missing, which clears the button's old
    // text.
    char name[128] = "";
    if (m_sideMode == kCityMode && capital)
        capital->formatName(name, sizeof name);
    else if (m_sideMode == kArmyMode && m_sideCamp && m_sideCamp->getLeader())
        m_sideCamp->getLeader()->getFullName(name, sizeof name);
    if (m_centreText)
        m_centreText->setString(name);
    // A camp without a capital has nowhere to go back to.
    if (m_centreButton)
        m_centreButton->setEnabled(capital != nullptr);
}

void CBigMapUI::onOpenSideList(Ref*)
{
    // Needs a camp already in m_sideCamp; the player's camp is asked for again only in
    // refreshSideList, further down.
    if (m_sideCamp == nullptr || m_sidePanel == nullptr)
        return;
    m_sideShown = 1;
    m_sideMode = kCityMode;
    m_sidePanel->setVisible(true);
    setCentreText();
    CBigMapDrawer::getInstance()->setPendingAction(CBigMapDrawer::kMenuOpen);
    // Must come before refreshSideList: placeSideListRow reads the city box's state to choose the
    // scroll layout. The mode box handlers keep the same order.
    selectModeBoxes(true, false);
    setMenuButtonsEnabled(false);
    refreshSideList();
    playSound(0);
    // Paired with removeOpenScreen in closeSideList, which must be given the same panel.
    pushOpenScreen(m_sidePanel, this);
}

void CBigMapUI::onCityModeBox(Ref*)
{
    m_sideMode = kCityMode;
    m_sideCamp = playerCamp();
    setCentreText();
    selectModeBoxes(true, false);
    refreshSideList();
    playSound(0);
}

void CBigMapUI::onArmyModeBox(Ref*)
{
    m_sideMode = kArmyMode;
    m_sideCamp = playerCamp();
    setCentreText();
    selectModeBoxes(false, true);
    refreshSideList();
    playSound(0);
}

// A null sender, as from the right mouse button, closes without a sound.
void CBigMapUI::closeSideList(Ref* sender)
{
    if (m_sidePanel)
        m_sidePanel->setVisible(false);
    m_sideMode = kCityMode;
    m_sideShown = 0;
    selectModeBoxes(false, false);
    setMenuButtonsEnabled(true);
    // Closing has to work without a drawer too, so this asks only for one that already exists.
    if (CBigMapDrawer* drawer = CBigMapDrawer::existingInstance())
        drawer->setPendingAction(CBigMapDrawer::kClosed);
    removeOpenScreen(m_sidePanel);
    if (sender)
        playSound(1);
}

void CBigMapUI::emptyRowPool()
{
    for (ui::Button* row : m_rowPool)
        row->removeFromParentAndCleanup(true);
    // The pool holds plain pointers and the rows belong to their parent node, so once removed they
    // must not stay listed here.
    m_rowPool.clear();
}

void CBigMapUI::refreshSideList()
{
    // Hidden means free: placeSideListRow takes hidden rows, so all must be hidden before the list
    // is filled again. With no valid camp the list then simply shows empty.
    for (ui::Button* row : m_rowPool)
        row->setVisible(false);
    m_sideCamp = playerCamp();
    if (!CCamp::isValid(m_sideCamp))
        return;
    if (m_sideMode == kCityMode)
        refreshCityRows(m_sideCamp);
    else
        refreshArmyRows(m_sideCamp);
}

void CBigMapUI::refreshCityRows(CCamp* camp)
{
    m_cities.clear();
    setCentreText();
    for (CCity* city : camp->getCities())
        m_cities.push_back(city);
    char name[128];
    for (size_t j = 0; j < m_cities.size(); ++j) {
        m_cities[j]->formatName(name, sizeof name);
        placeSideListRow(static_cast<int>(j), name);
    }
}

void CBigMapUI::refreshArmyRows(CCamp* camp)
{
    m_workScratch.clear();
    m_armyWorks.clear();
    setCentreText();
    collectWorks(kMarchWork, m_workScratch);
    // The works collected are not limited to one camp, so only those of the given camp are kept.
    for (CWork* work : m_workScratch)
        if (work->getCamp() == camp)
            m_armyWorks.push_back(work);
    char name[128];
    for (size_t i = 0; i < m_armyWorks.size(); ++i) {
        nameOf(m_armyWorks[i], name, sizeof name);
        placeSideListRow(static_cast<int>(i), name);
    }
}

void CBigMapUI::placeSideListRow(int index, const char* text)
{
    if (m_sideContent == nullptr)
        return;
    ui::Button* row = nullptr;
    for (ui::Button* pooled : m_rowPool)
        if (!pooled->isVisible()) {
            // The first hidden row is reused. A new one is made only when all are showing, so the
            // pool grows to the longest list shown so far.
            row = pooled;
            break;
        }
    if (row == nullptr) {
        row = bigmapui::newNameButton(kRowButtonStyle, "b1", 20);
        row->ignoreContentAdaptWithSize(false);
        row->setContentSize(kRowSize);
        row->addClickEventListener([this](Ref* sender) { onSideListRow(sender); });
        m_sideContent->addChild(row);
        m_rowPool.push_back(row);
    }
    const int column = index % kSideListColumns;
    const int line = index / kSideListColumns;
    row->setTag(index);
    row->setVisible(true);
    row->setPosition(Vec2(column * kColumnWidth + kColumnWidth, -50.f - line * kRowPitch));
    if (auto* label = dynamic_cast<ui::Text*>(row->getChildByTag(0)))
        label->setString(text ? text : "");
    // The row's foot lies under the origin, hence the absolute value: a centred row 66 high at y =
    // -120 ends at -153, giving 153.
    const float bottom = std::fabs(row->getBottomBoundary());
    if (m_cityBox && m_cityBox->isSelected() && m_rowPool.size() > kShortListRows) {
        m_sideContent->setPosition(Vec2(0, bottom));
        if (m_sideScroll)
            m_sideScroll->setInnerContainerSize(Size(kInnerWidth, bottom));
    } else {
        m_sideContent->setPosition(Vec2(0, kShortListTop));
        if (m_sideScroll)
            m_sideScroll->setInnerContainerSize(Size(kInnerWidth, (line + 1) * kRowPitch - 125.f));
    }
}

bool CBigMapUI::capitalCentre(float& x, float& y) const
{
    const CCity* capital = m_sideCamp ? m_sideCamp->getCapital() : nullptr;
    const CBigMapDrawer* drawer = CBigMapDrawer::existingInstance();
    // On false, x and y are left untouched, so the caller must test the result.
    if (!capital || !drawer)
        return false;
    const auto [px, py] = capital->getMapPosition();
    // Map positions are scaled to the drawer's units: 300 at a scale of 0.5 becomes 150.
    x = static_cast<float>(px) * drawer->scale();
    y = static_cast<float>(py) * drawer->scale();
    return true;
}

void CBigMapUI::onCentreButton(Ref*)
{
    CBigMapDrawer* drawer = CBigMapDrawer::getInstance();
    float x = 0, y = 0;
    const CGeneral* leader = m_sideCamp ? m_sideCamp->getLeader() : nullptr;
    // In army mode a leader whose work is not idle is centred where he is now. Otherwise the
    // capital is used, in either mode, and without one the view stays put.
    if (m_sideMode == kArmyMode && leader && !leader->getWork()->isIdle()) {
        drawer->setCentre(leader->getWork()->curposx * drawer->scale(), leader->getWork()->curposy * drawer->scale());
    } else if (capitalCentre(x, y)) {
        drawer->setCentre(x, y);
    }
    playSound(0);
}

void CBigMapUI::onSideListRow(Ref* sender)
{
    auto* row = dynamic_cast<Node*>(sender);
    CBigMapDrawer* drawer = CBigMapDrawer::getInstance();
    // A sender that is no node gives -1, which fails both range tests below.
    const int index = row ? row->getTag() : -1;
    if (m_sideMode == kCityMode && index >= 0 && index < static_cast<int>(m_cities.size())) {
        const auto [px, py] = m_cities[static_cast<size_t>(index)]->getMapPosition();
        drawer->setCentre(static_cast<float>(px) * drawer->scale(), static_cast<float>(py) * drawer->scale());
    } else if (m_sideMode == kArmyMode && index >= 0 && index < static_cast<int>(m_armyWorks.size())) {
        const CWork* work = m_armyWorks[static_cast<size_t>(index)];
        // The position is read at the click, not when the list was filled, so a march that has
        // moved since is still centred correctly.
        drawer->setCentre(work->curposx * drawer->scale(), work->curposy * drawer->scale());
    }
    playSound(0);
}
