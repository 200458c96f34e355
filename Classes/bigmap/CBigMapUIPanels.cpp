// The big-map screen's menu bar, right panel, chooser, tips and mouse wheel.
#include "bigmap/CBigMapUI.h"

#include "bigmap/BigMapPopmenuLink.h"
#include "bigmap/BigMapUINodes.h"
#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapSprite.h"
#include "bigmap/CBigMapTipsInfo.h"
#include "bigmap/CWorldMessageInfo.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "gui/battle/CFormationUI.h"
#include "gui/framework/WindowFit.h"
#include "world/CCity.h"

#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventListenerMouse.h"
#include "base/CCEventMouse.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"

#include <cstring>

namespace {

using namespace cocos2d;

// Wires the menu bar, right panel, chooser and mouse wheel to their handlers, and fills the
// chooser with one button per spot hit. The bind methods find nodes by tag and may leave pointers
// null. Several hits go through showTargetChooser and showChooserList, and onChooserEntry hands
// the picked one to CBigMapHotspots. Opening and closing the chooser also moves the drawer's
// pending action between kMenuOpen and kClosed, which the wheel handler reads before it zooms.
const Size kEntrySize(310, 103);
constexpr float kEntryGap = 20.f;
constexpr int kEntryButtonStyle = 109;
constexpr float kWheelZoomRate = 0.02f;

using bigmapui::childAs;
using bigmapui::playSound;

// What a chooser entry says of its hit: the city, or the general of the march or work.
std::string hitLabel(const BigMapHotspot& hit)
{
    // Stays empty when neither branch below applies, for example for a march whose work has no
    // general, so the entry then has no text.
    char name[128] = "";
    const CBigMapSprite* sprite = hit.sprite;
    const CWork* work = sprite ? sprite->getWork() : nullptr;
    // The city is tested first: a sprite with both a city and a work is labelled with the city.
    if (hit.kind == BigMapHotspot::kSpriteSpot && sprite && sprite->getCity())
        sprite->getCity()->formatName(name, sizeof name);
    else if ((hit.kind == BigMapHotspot::kSpriteSpot || hit.kind == BigMapHotspot::kVersusPanelSpot) && work &&
             work->getGeneral())
        work->getGeneral()->getFullName(name, sizeof name);
    return name;
}

} // namespace

void CBigMapUI::bindMenuBar(Node* panel)
{
    Node* bar = panel->getChildByTag(2);
    m_infoMenuButton = childAs<ui::Button>(bar, 5);
    if (m_infoMenuButton)
        m_infoMenuButton->addClickEventListener([this](Ref* sender) { onInfoMenuButton(sender); });
    m_systemMenuButton = childAs<ui::Button>(bar, 16);
    if (m_systemMenuButton)
        m_systemMenuButton->addClickEventListener([this](Ref* sender) { onSystemMenuButton(sender); });
    m_openListButton = childAs<ui::Button>(bar, 1400);
    if (m_openListButton)
        m_openListButton->addClickEventListener([this](Ref* sender) { onOpenSideList(sender); });
}

void CBigMapUI::bindRightPanel(Node* panel)
{
    m_rightPanel = panel->getChildByTag(4);
    m_rightBody = childAs<ui::Layout>(m_rightPanel, 0);
    m_rightExpand = childAs<ui::Button>(m_rightPanel, 1);
    m_rightCollapse = childAs<ui::Button>(m_rightPanel, 2);
    if (m_rightBody)
        m_rightBody->setVisible(true);
    if (m_rightExpand) {
        // The panel starts open. Just one of the two buttons shows at a time, and the expand and
        // collapse handlers swap them together with the body.
        m_rightExpand->setVisible(false);
        m_rightExpand->addClickEventListener([this](Ref* sender) { onExpandRightPanel(sender); });
    }
    if (m_rightCollapse) {
        m_rightCollapse->setVisible(true);
        m_rightCollapse->addClickEventListener([this](Ref* sender) { onCollapseRightPanel(sender); });
    }
}

void CBigMapUI::bindChooser(Node* panel)
{
    m_chooser = panel->getChildByTag(30);
    // m_chooserList is looked up only past this test, so showChooserList can test the list alone
    // before it uses m_chooser.
    if (m_chooser == nullptr)
        return;
    m_chooser->setVisible(false);
    m_chooserList = childAs<ui::ScrollView>(m_chooser, 0);
    m_chooserTitle = childAs<ui::Text>(m_chooser, 2);
    m_chooserBack = childAs<ui::Button>(m_chooser, 3);
    if (m_chooserBack)
        m_chooserBack->addClickEventListener([](Ref*) { bigMapPopmenu().onBackButton(); });
    if (auto* background = childAs<ui::Layout>(m_chooser, 100)) {
        // A layout takes no touches by default; without this the listener below would never be
        // called.
        background->setTouchEnabled(true);
        background->addClickEventListener([this](Ref* sender) { onChooserBackground(sender); });
    }
    m_chooserPicture = childAs<ui::ImageView>(m_chooser, 606);
}

void CBigMapUI::listenForTheWheel()
{
    m_mouse = EventListenerMouse::create();
    m_mouse->onMouseScroll = [this](EventMouse* event) { onMouseScroll(event); };
    // The dispatcher retains the listener and ties it to this node, so it goes when the node is
    // destroyed.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_mouse, this);
}

void CBigMapUI::setTurnPaused(int paused)
{
    CTurnBased::getInstance()->setPaused(paused);
}

void CBigMapUI::onInfoMenuButton(Ref*)
{
    playSound(bigmapui::kConfirmSound);
    bigMapPopmenu().openMenuBar(1);
}

void CBigMapUI::onSystemMenuButton(Ref*)
{
    bigMapPopmenu().openMenuBar(0);
    playSound(bigmapui::kConfirmSound);
}

void CBigMapUI::onExpandRightPanel(Ref*)
{
    if (m_rightBody)
        m_rightBody->setVisible(true);
    if (m_rightExpand)
        m_rightExpand->setVisible(false);
    if (m_rightCollapse)
        m_rightCollapse->setVisible(true);
    playSound(bigmapui::kConfirmSound);
}

void CBigMapUI::onCollapseRightPanel(Ref*)
{
    if (m_rightBody)
        m_rightBody->setVisible(false);
    if (m_rightExpand)
        m_rightExpand->setVisible(true);
    if (m_rightCollapse)
        m_rightCollapse->setVisible(false);
    playSound(bigmapui::kConfirmSound);
}

void CBigMapUI::addWorldMessage(const char* markup)
{
    // Without a message panel the message is dropped, not kept for later.
    if (m_messages)
        m_messages->addMessage(markup);
}

void CBigMapUI::addWorldText(const char* text)
{
    if (m_messages)
        m_messages->addText(text);
}

void CBigMapUI::clearWorldMessages()
{
    if (m_messages)
        m_messages->clear();
}

void CBigMapUI::showTips(float x, float y, const char* text, int kind)
{
    if (!m_tips)
        return;
    // Any kind but 0 and 1 shows nothing and leaves a tip already on screen as it is.
    if (kind == 0)
        m_tips->showMarkup(x, y, text);
    else if (kind == 1)
        m_tips->showText(x, y, text);
}

void CBigMapUI::hideTips()
{
    if (m_tips)
        m_tips->hide(nullptr);
    // The selection is forgotten even when there is no tip box to hide.
    CBigMapHotspots::getInstance()->forgetSelected();
}

bool CBigMapUI::isChooserShown() const
{
    return m_chooser && m_chooser->isVisible();
}

// Hides the node only. Whoever ends the choice must also set the drawer's pending action to
// kClosed, as onChooserBackground and onChooserEntry do.
void CBigMapUI::hideChooser()
{
    if (m_chooser)
        m_chooser->setVisible(false);
}

void CBigMapUI::onChooserBackground(Ref* sender)
{
    // A null sender means a call from code, which closes without the sound.
    if (sender)
        playSound(bigmapui::kConfirmSound);
    hideChooser();
    CBigMapDrawer::getInstance()->setPendingAction(CBigMapDrawer::kClosed);
}

void CBigMapUI::showChooserList(const std::vector<ChooserEntry>& entries)
{
    if (m_chooserList == nullptr)
        return;
    const Size view = m_chooserList->getContentSize();
    m_chooserList->removeAllChildrenWithCleanup(true);
    m_chooserList->setBounceEnabled(true);
    CBigMapDrawer::getInstance()->setPendingAction(CBigMapDrawer::kMenuOpen);
    m_chooser->setVisible(true);
    const float n = static_cast<float>(entries.size());
    // Three entries need 3 * 103 + 2 * 20 = 349. The empty case is apart because n - 1 would give
    // a height of -20.
    const float height = entries.empty() ? 0.f : n * kEntrySize.height + (n - 1) * kEntryGap;
    m_chooserList->setInnerContainerSize(Size(view.width, height));
    m_chooserList->setScrollBarEnabled(false);
    m_chooserList->jumpToTop();
    // Read back rather than taken from height: a scroll view never makes its inner container
    // smaller than itself. In a view 400 high, one entry asks for 103 and gets 400, and must start
    // from 400 to stand at the top.
    float y = m_chooserList->getInnerContainerSize().height;
    for (const ChooserEntry& entry : entries) {
        ui::Button* button = entry.button;
        // A missing button takes no slot, so the next entry closes up to the one before.
        if (button == nullptr)
            continue;
        if (auto* label = dynamic_cast<ui::Text*>(button->getChildByTag(0)))
            label->setString(entry.label);
        button->setScale9Enabled(true);
        // Must come before setContentSize: while a widget adapts to its content, it takes its
        // picture's size and ignores the one given.
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize(kEntrySize);
        button->setEnabled(entry.enabled);
        // y is the entry's top edge here and becomes its centre. From a top of 349 a centred
        // button stands at 297.5 with its foot at 246, and the next top is 226.
        y -= button->getContentSize().height / 2;
        button->setPosition(Vec2(view.width / 2, y));
        m_chooserList->addChild(button);
        y = button->getBottomBoundary() - kEntryGap;
    }
}

void CBigMapUI::showTargetChooser(const std::vector<BigMapHotspot>& hits)
{
    bigMapPopmenu().setState(0);
    // A single hit needs no question and is selected at once. With no hit, m_chooserHits and the
    // chooser stay as they were.
    if (hits.size() == 1) {
        CBigMapHotspots::getInstance()->selectHit(hits.front());
        return;
    }
    if (hits.empty())
        return;
    // The buttons point into this copy, which lives until the next chooser.
    m_chooserHits = hits;
    std::vector<ChooserEntry> entries;
    // Must loop by reference: the address stored as user data has to be that of the element in
    // m_chooserHits, not of a loop copy.
    for (BigMapHotspot& hit : m_chooserHits) {
        ChooserEntry entry;
        entry.button = bigmapui::newNameButton(kEntryButtonStyle, "b109", 24);
        entry.label = hitLabel(hit);
        entry.button->setUserData(&hit);
        entry.button->addClickEventListener([this](Ref* sender) { onChooserEntry(sender); });
        entries.push_back(entry);
    }
    showChooserList(entries);
}

void CBigMapUI::onChooserEntry(Ref* sender)
{
    hideChooser();
    // Set before selectHit, so that a pending action set during that call is not overwritten with
    // kClosed.
    CBigMapDrawer::getInstance()->setPendingAction(CBigMapDrawer::kClosed);
    auto* button = dynamic_cast<Node*>(sender);
    const auto* hit = button ? static_cast<const BigMapHotspot*>(button->getUserData()) : nullptr;
    if (hit) {
        // Copied because hit points into m_chooserHits, which another showTargetChooser would
        // replace while the selection was still using it.
        const BigMapHotspot chosen = *hit;
        CBigMapHotspots::getInstance()->selectHit(chosen);
    }
    playSound(bigmapui::kConfirmSound);
}

void CBigMapUI::onMouseScroll(EventMouse* event)
{
    // The formation screen stands over the map: the wheel is not the map's then.
    if (event == nullptr || !isVisible() || CFormationUI::isShown())
        return;
    const Size window = Director::getInstance()->getWinSize();
    const float mx = event->getCursorX();
    const float my = event->getCursorY();
    // Panel sizes are in design units and the cursor is compared in window units. In a window 1.5
    // times the design width, a list 400 wide covers 600.
    const float sx = window.width / kDesignWidth;
    const float sy = window.height / kDesignHeight;
    // A missing node counts as size zero, so it covers practically nothing and the wheel zooms
    // there.
    const Size list = m_chooserList ? m_chooserList->getContentSize() : Size::ZERO;
    const Size right = m_rightBody ? m_rightBody->getContentSize() : Size::ZERO;
    const float midX = window.width / 2;
    const float midY = window.height / 2;
    // Takes the panel as flush with the window's right edge and centred vertically.
    const bool overRight =
        mx > window.width - right.width * sx && midY - right.height * sy / 2 < my && my < midY + right.height * sy / 2;
    const bool overList = midX - list.width * sx / 2 <= mx && mx <= midX + list.width * sx / 2 &&
                          midY - list.height * sy / 2 <= my && my <= midY + list.height * sy / 2;
    CBigMapDrawer* drawer = CBigMapDrawer::getInstance();
    // The wheel belongs to the chooser's list while the cursor is over it. The side list sets
    // kMenuOpen too, so the same middle area holds off zooming then.
    if (drawer->pendingAction() == CBigMapDrawer::kMenuOpen && overList)
        return;
    if (overRight && my >= midY - list.height * sy / 2)
        return;
    // A scroll of 1 changes the zoom by 0.02, from 1.0 to 1.02. The view is clamped afterwards
    // because the zoom changes how much of the map fits.
    drawer->setZoom(drawer->zoom() + event->getScrollY() * kWheelZoomRate);
    drawer->clampView();
}

void CBigMapUI::onMouseRightUp(EventMouse*, int)
{
    // The null sender keeps closeSideList silent, so only the cancel sound below is heard.
    if (m_sideShown)
        closeSideList(nullptr);
    playSound(bigmapui::kCancelSound);
}
