/*
 * Shows the player's entrants in up to three panels and passes the chosen rider on to the
 * tournament. showEntrants splits the given list in two: m_entrants keeps it whole for the
 * tournament, while m_playerEntrants holds the player's own generals in panel order. A panel's
 * button leads to onRiderChosen, which turns the panel tag back into an index into
 * m_playerEntrants. The static s_select holds the current screen; closing leaves it set, a choice
 * clears it.
 */
#include "gui/horserace/HorseSelectUI.h"

#include "common/SoundManager.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/WindowFit.h"
#include "gui/horserace/HorseRaceTree.h"
#include "gui/horserace/HorseRankListUI.h"

#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "ui/UITextBMFont.h"

using namespace cocos2d;
using horserace::nodeAt;
using horserace::widgetAt;

namespace {

HorseSelectUI* s_select = nullptr;

void setNumber(Node* panel, int tag, int value)
{
    horserace::setAnyText(nodeAt(panel, {tag}), std::to_string(value));
}

} // namespace

HorseSelectUI* HorseSelectUI::getInstance()
{
    return screenSingleton(
        s_select, [] { return new (std::nothrow) HorseSelectUI(); },
        [](HorseSelectUI* screen) { return screen->initScreen(); });
}

HorseSelectUI* HorseSelectUI::peekInstance()
{
    return s_select;
}

HorseSelectUI::~HorseSelectUI()
{
    // After a choice s_select is already null, and a new screen may have taken the slot before
    // this one is destroyed. The check keeps a late destructor from wiping out that newer screen.
    if (s_select == this)
        s_select = nullptr;
}

bool HorseSelectUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    ScreenNodes nodes = loadScreenNodes(this, "hr_selecthero.csb");
    if (!nodes.complete())
        return false;
    centerOnScreen(nodes.backdrop, true);
    centerOnScreen(nodes.panel, false);
    auto* close = widgetAt<ui::Button>(nodes.panel, {514});
    // The layout must have the close button and all three panels, or the screen fails to build; a
    // missing choose button is tolerated.
    if (close == nullptr)
        return false;
    close->addClickEventListener([this](Ref*) { onCloseClicked(); });
    for (int i = 0; i < kPanels; ++i) {
        m_panels[i] = nodes.panel->getChildByTag(101 + i);
        if (m_panels[i] == nullptr)
            return false;
        const int tag = 101 + i;
        if (auto* choose = widgetAt<ui::Button>(m_panels[i], {4}))
            choose->addClickEventListener([this, tag](Ref*) { onRiderChosen(tag); });
    }
    // Attached last, so a screen that failed above was never added to the public layer.
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void HorseSelectUI::showEntrants(const std::vector<CGeneral*>& entrants)
{
    m_entrants.clear();
    m_playerEntrants.clear();
    for (CGeneral* general : entrants) {
        // Null entries stay in m_entrants but never reach m_playerEntrants, so the panel loop can
        // use its riders unchecked.
        m_entrants.push_back(general);
        if (general != nullptr && general->isInPlayerCamp())
            m_playerEntrants.push_back(general);
    }
    for (int i = 0; i < kPanels; ++i) {
        Node* panel = m_panels[i];
        // With two player entrants, panels 0 and 1 show and panel 2 is hidden; a fourth player
        // entrant would get no panel.
        const bool used = i < static_cast<int>(m_playerEntrants.size());
        panel->setVisible(used);
        if (!used)
            continue;
        CGeneral* rider = m_playerEntrants[static_cast<std::size_t>(i)];
        horserace::setText(widgetAt<ui::Text>(panel, {1, 2}), horserace::fullName(rider));
        horserace::showPortrait(widgetAt<ui::ImageView>(panel, {1, 1}), rider);
        horserace::setText(widgetAt<ui::Text>(panel, {2, 2}), horserace::horseName(rider->raceHorse));
        horserace::showItemIcon(widgetAt<ui::ImageView>(panel, {2, 1}), rider->raceHorse);
        setNumber(panel, 101, rider->getAbility(10));
        if (rider->raceHorse != nullptr) {
            setNumber(panel, 102, rider->raceHorse->getHorseValue(1));
            // Tags and value numbers do not run in step here: tag 104 takes value 2 and tag 103
            // takes value 3.
            setNumber(panel, 104, rider->raceHorse->getHorseValue(2));
            setNumber(panel, 103, rider->raceHorse->getHorseValue(3));
        }
    }
    showScreen(this, this);
}

void HorseSelectUI::onCloseClicked()
{
    SoundManager::getInstance()->playUISound(1);
    closeScreen(this);
}

void HorseSelectUI::onRiderChosen(int panelTag)
{
    SoundManager::getInstance()->playUISound(0);
    const std::size_t index = panelTag == 101 ? 0 : panelTag == 102 ? 1 : 2;
    // Tag 103 gives index 2, which is refused when the player has only two entrants.
    if (index >= m_playerEntrants.size())
        return;
    CGeneral* rider = m_playerEntrants[index];
    const std::vector<CGeneral*> entrants = m_entrants;
    // The handler runs inside this screen's button: the getter forgets the screen at once and its last
    // reference goes with the frame's pool.
    closeScreen(this);
    if (s_select == this)
        s_select = nullptr;
    autorelease();
    removeFromParent();
    if (HorseRankListUI* tournament = HorseRankListUI::getInstance())
        tournament->setEntrants(entrants, rider);
}
