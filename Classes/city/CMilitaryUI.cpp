/*
 * Builds the dispatch screen, finds its nodes by tag path and runs its opening, closing, tabs and
 * tips. Set-up is all or nothing: one missing node makes initScreen() fail, which is why show()
 * and selectTab() use the bound pointers without null checks. An opener first prepares the source
 * and mode, then installs the result delegate, then sets a close return if it wants one, and last
 * calls show(), which wipes the previous composition. The player's own close goes through
 * onClose(), which runs that return; close() and forgetCampaign() do not.
 */
#include "city/CMilitaryUI.h"

#include "gui/framework/CPublicLayer.h"
#include "city/CMainUI.h"
#include "common/SoundManager.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/widgets/MyRichText.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/pages/PageWidgets.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WidgetTips.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"
#include "world/CCity.h"

#include "base/CCConsole.h"

#include <cstdlib>
#include <cstring>
#include <new>

using namespace cocos2d;

namespace {

constexpr float kFittedMinimum = 170;
constexpr float kFittedMargin = 30;
constexpr float kViewButtonGap = 12;

// Null until the screen has been built; existing() hands it out as it stands, so its callers must
// expect null.
CMilitaryUI* s_instance = nullptr;

// Each number in the path is a child tag, one level per slash: "2000/0/1" goes to child 2000, its
// child 0, then that one's child 1. An empty path gives the start node itself. A missing child or
// a part that is not a number gives null.
Node* walk(Node* from, const char* path)
{
    Node* node = from;
    const char* p = path;
    while (node && *p) {
        char* end = nullptr;
        const long tag = std::strtol(p, &end, 10);
        if (end == p)
            return nullptr;
        node = node->getChildByTag(static_cast<int>(tag));
        p = *end == '/' ? end + 1 : end;
    }
    return node;
}

// Looks the screen's nodes up by tag path and remembers the first one missing, so a broken screen file
// is named once in the log.
struct Finder {
    Node* root;
    std::string missing;
    // A node of another type than T counts as missing, just like an absent one. Only the first
    // failing path is kept, so lookups can go on after a miss and the caller tests `missing` once
    // at the end.
    template <class T> T* at(const char* path)
    {
        T* found = dynamic_cast<T*>(walk(root, path));
        if (found == nullptr && missing.empty())
            missing = path;
        return found;
    }
};

// The flag holder's camp banner.
CCampFlagIcon* addFlag(Node* holder)
{
    // A null holder has already been noted by the Finder, so here it only skips the adding, and
    // bindNodes() ends in false.
    CCampFlagIcon* flag = CCampFlagIcon::create();
    if (flag && holder)
        holder->addChild(flag);
    return flag;
}

} // namespace

CMilitaryUI* CMilitaryUI::getInstance()
{
    return screenSingleton(
        s_instance, [] { return new (std::nothrow) CMilitaryUI(); },
        [](CMilitaryUI* screen) { return screen->initScreen(); });
}

CMilitaryUI* CMilitaryUI::existing()
{
    return s_instance;
}

void CMilitaryUI::destroyInstance()
{
    dropScreenSingleton(s_instance);
}

CMilitaryUI::~CMilitaryUI() = default;

// The order matters: bindNodes() supplies the backdrop and panel that are fitted next, and the
// leader button copies the panel's scale and place, so it comes after the fitting. The screen
// joins the public layer last, so a failed set-up leaves nothing attached there.
bool CMilitaryUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    m_root = loadScreenLayout(this, kScreenFile);
    if (m_root == nullptr) {
        cocos2d::logWarning("dispatch screen: %s cannot be loaded", kScreenFile);
        return false;
    }
    if (!createRows() || !bindNodes())
        return false;
    fitBackdropAndPanel(m_backdrop, m_panel);
    placeLeaderButton();
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

// The leader button is a child of the root, not of the panel the screen fits to the window: left at its own
// place it sat over the city slots' frames. It takes the panel's scale and the free foot of every tab, below
// the slots and between the Summary tab's buttons.
void CMilitaryUI::placeLeaderButton()
{
    Node* leader = m_root ? m_root->getChildByTag(kLeaderNodeTag) : nullptr;
    if (leader == nullptr || m_panel == nullptr)
        return;
    const float width = leader->getContentSize().width;
    // In the panel's units, where the button keeps its plain width because it takes the same
    // scale. A panel 1000 wide and a button 200 wide give x = 400, which centres the button when
    // its anchor is at its left edge.
    const Vec2 foot(m_panel->getContentSize().width / 2 - width / 2, kLeaderFootY);
    // The button's position counts in the root's space, so the point goes from the panel through
    // world space into the root.
    leader->setPosition(m_root->convertToNodeSpace(m_panel->convertToWorldSpace(foot)));
    leader->setScaleX(m_panel->getScaleX());
    leader->setScaleY(m_panel->getScaleY());
}

// Tab i pairs the box "2000/0/i" with the page "2000/(100 + i)", so tab 2 has page 102. The box's
// tag is therefore the tab index, which onTabEvent() relies on.
bool CMilitaryUI::bindTabs()
{
    Finder find{m_root, {}};
    for (int i = 0; i < kTabCount; ++i) {
        const std::string box = "2000/0/" + std::to_string(i);
        const std::string page = "2000/" + std::to_string(100 + i);
        m_tabBoxes[std::size_t(i)] = find.at<ui::CheckBox>(box.c_str());
        m_tabPages[std::size_t(i)] = find.at<ui::Layout>(page.c_str());
        if (m_tabBoxes[std::size_t(i)])
            m_tabBoxes[std::size_t(i)]->addEventListener(
                [this](Ref* sender, ui::CheckBox::EventType) { onTabEvent(sender); });
    }
    if (!find.missing.empty())
        cocos2d::logWarning("dispatch screen: %s lacks the node %s", kScreenFile, find.missing.c_str());
    return find.missing.empty();
}

bool CMilitaryUI::bindNodes()
{
    if (!bindTabs())
        return false;
    Finder find{m_root, {}};
    // Skips a null widget, so the binding can run on to its end after a miss.
    const auto click = [](ui::Widget* widget, void (CMilitaryUI::*handler)(Ref*), CMilitaryUI* self) {
        if (widget)
            widget->addClickEventListener([self, handler](Ref* sender) { (self->*handler)(sender); });
    };
    m_backdrop = find.at<Node>("1000");
    m_panel = find.at<Node>("2000");
    if (auto* title = find.at<ui::ImageView>("2000/1/0"))
        title->ignoreContentAdaptWithSize(true);
    click(find.at<ui::Button>("2000/10"), &CMilitaryUI::onClose, this);
    m_sourceButton = find.at<ui::Button>("2000/100/1/0");
    m_targetButton = find.at<ui::Button>("2000/100/1/10/1");
    click(m_sourceButton, &CMilitaryUI::onChooseSourceCity, this);
    click(m_targetButton, &CMilitaryUI::onChooseTargetCity, this);
    m_targetPanel = find.at<Node>("2000/100/1/10");
    m_forcePanel = find.at<Node>("2000/100/1/11");
    m_missionPanel = find.at<Node>("2000/100/1/13");
    m_sourceFlag = addFlag(find.at<Node>("2000/100/1/12"));
    m_targetFlag = addFlag(find.at<Node>("2000/100/1/10/13"));
    m_forceFlag = addFlag(find.at<Node>("2000/100/1/11/13"));
    for (const char* path : {"2000/100/1/1", "2000/100/1/10/2", "2000/100/1/11/1", "2000/100/1/13/246"})
        if (auto* background = find.at<ui::ImageView>(path))
            fitLabelBackground(background);
    m_jointBox = find.at<Node>("2000/100/6");
    // There are three joint slots, but just the first two have choose and clear buttons, a label
    // and a fitted background.
    for (int k = 0; k < 3; ++k)
        m_jointSlots[std::size_t(k)] = find.at<ui::ImageView>(("2000/100/6/" + std::to_string(k)).c_str());
    for (int k = 0; k < 2; ++k) {
        const std::string slot = "2000/100/6/" + std::to_string(k);
        m_jointChoose[std::size_t(k)] = find.at<ui::Button>((slot + "/0").c_str());
        m_jointLabels[std::size_t(k)] = find.at<ui::Text>((slot + "/0/0").c_str());
        click(m_jointChoose[std::size_t(k)], &CMilitaryUI::onChooseJointCity, this);
        click(find.at<ui::Button>((slot + "/1").c_str()), &CMilitaryUI::onClearJointCity, this);
        if (auto* background = find.at<ui::ImageView>((slot + "/3").c_str()))
            fitLabelBackground(background);
    }
    m_autoButton = find.at<ui::Button>("2000/101/6");
    m_viewButton = find.at<ui::Button>("2000/101/9");
    m_storedSetButton = find.at<ui::Button>("2000/101/300");
    m_storedSetPanel = find.at<Node>("2000/101/21");
    click(m_autoButton, &CMilitaryUI::onAutoCompose, this);
    click(m_storedSetButton, &CMilitaryUI::onShowStoredSets, this);
    click(find.at<ui::Button>("2000/101/21/340"), &CMilitaryUI::onHideStoredSets, this);
    for (int i = 0; i < 10; ++i) {
        const std::string set = "2000/101/21/" + std::to_string(i);
        click(find.at<ui::Button>((set + "/0").c_str()), &CMilitaryUI::onStoredSetButton, this);
        click(find.at<ui::Button>((set + "/1").c_str()), &CMilitaryUI::onClearStoredSet, this);
        // The result is dropped on purpose: the lookup only checks that the label exists. The list
        // of text paths further down does the same.
        find.at<ui::Text>((set + "/0/0").c_str());
    }
    click(m_viewButton, &CMilitaryUI::onToggleRowView, this);
    m_confirm = find.at<ui::Button>("2000/103/10");
    m_foodButton = find.at<ui::Button>("2000/103/1911");
    m_moneyButton = find.at<ui::Button>("2000/103/1910");
    click(m_confirm, &CMilitaryUI::onConfirm, this);
    click(m_foodButton, &CMilitaryUI::onSetFood, this);
    click(m_moneyButton, &CMilitaryUI::onSetMoney, this);
    m_summaryTable = find.at<Node>("2000/103/2/4/200");
    for (const char* path : {"2000/101/1",     "2000/101/3",     "2000/102/207",   "2000/102/209",   "2000/102/30",
                             "2000/102/5",     "2000/102/7",     "2000/102/9",     "2000/102/576",   "2000/102/11",
                             "2000/103/0/1/1", "2000/103/0/2/1", "2000/103/1/1/1", "2000/103/1/2/1", "2000/103/2/1/1",
                             "2000/103/2/2/1", "2000/103/2/3/1", "2000/103/3/1/1", "2000/103/3/2/1", "2000/103/3/3/1"})
        find.at<ui::Text>(path);
    m_leaderButton = find.at<ui::Button>("5/1");
    m_leaderLabel = find.at<ui::Text>("5/1/0");
    click(m_leaderButton, &CMilitaryUI::onLeaderButton, this);
    m_tipPicture = find.at<ui::ImageView>("789/345");
    // Nothing above this test uses a looked-up node without a null check; everything below it
    // does, so new lookups belong above.
    if (!find.missing.empty()) {
        cocos2d::logWarning("dispatch screen: %s lacks the node %s", kScreenFile, find.missing.c_str());
        return false;
    }
    m_storedSetPanel->setVisible(false);
    // The fitted buttons grow leftwards: the auto button keeps the right edge the layout gives it, inside the
    // frame's border, and the view and stored-set buttons stand in a row to its left, the gap apart.
    const float autoRight = m_autoButton->getBoundingBox().getMaxX();
    fitPanelToChild(m_autoButton, kFittedMinimum, kFittedMargin);
    fitPanelToChild(m_viewButton, kFittedMinimum, kFittedMargin);
    float right = autoRight;
    for (ui::Button* button : {m_autoButton, m_viewButton, m_storedSetButton}) {
        // Shifts the button by the distance between its right edge and the wanted one. With right
        // = 900 and an edge at 930 it moves 30 to the left; if its left edge is then 700, the next
        // button must end at 688.
        button->setPositionX(button->getPositionX() - (button->getBoundingBox().getMaxX() - right));
        right = button->getBoundingBox().getMinX() - kViewButtonGap;
    }
    return true;
}

Node* CMilitaryUI::nodeAt(const char* path) const
{
    return walk(m_root, path);
}

// An empty result can mean an empty text, a missing node or a node that is no Text.
std::string CMilitaryUI::textAt(const char* path) const
{
    auto* text = dynamic_cast<ui::Text*>(nodeAt(path));
    return text ? text->getString() : std::string();
}

// With up = 0 this is the control's own tag, with up = 2 its grandparent's. It gives -1 when the
// control is no node or the parents run out, and also for an untagged node, so callers have to
// check the range.
int CMilitaryUI::rowOf(Ref* control, int up)
{
    auto* node = dynamic_cast<Node*>(control);
    for (int i = 0; node && i < up; ++i)
        node = node->getParent();
    return node ? node->getTag() : -1;
}

void CMilitaryUI::setResultDelegate(ResultDelegate* delegate)
{
    m_result.reset(delegate);
    // A close return belongs to the opener that set it, so it must be set after the delegate; the
    // other way round it is lost here.
    m_closeReturn = nullptr;
}

void CMilitaryUI::dropResultDelegate(const void* delegate)
{
    // Goes through setResultDelegate() so that the opener's close return goes with its delegate.
    // If another delegate is installed, both stay.
    if (m_result.holds(delegate))
        setResultDelegate(nullptr);
}

// Keeps the mode, source and target that the entry operation set, but clears the leader, joint
// cities, armies, food and money. Values for those given before this call do not survive it.
void CMilitaryUI::show()
{
    m_storedSetPanel->setVisible(false);
    m_foodDays = 180;
    m_foodChosen = 0;
    m_moneyCarried = 0;
    // The suggested money is the smaller of 1000 and the source's effective money: 600 gives 600,
    // 5000 gives 1000. It stays 0 without a source or while the food button is disabled, so the
    // button's state must be settled before show().
    if (m_foodButton->isEnabled())
        m_moneyCarried = std::min(1000, m_source ? m_source->getEffectiveMoney() : 0);
    m_defaultFood = 0;
    m_leader = nullptr;
    m_joint.fill(nullptr);
    m_currentRow = 0;
    m_savedScroll = Vec2::ZERO;
    resetRows();
    // The armies go before refreshRows() and refreshTotals(), which would otherwise show the last
    // dispatch.
    m_composition.clearArmies();
    refreshRows();
    m_summaryTable->removeAllChildren();
    refreshTotals();
    refreshStoredSets();
    selectTab(0);
    m_rowList->jumpToLeft();
    // A test or a program end may have dropped the shared layer; the screen goes onto the one in use.
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

// Leaves the delegate, the armies and the close return in place; the main screen is refreshed only
// when it exists and the player has a capital.
void CMilitaryUI::close()
{
    closeScreen(this);
    if (CCity* capital = CMainUI::playerCapital())
        if (CMainUI* desk = CMainUI::existing())
            desk->refreshForCity(capital);
}

void CMilitaryUI::forgetCampaign()
{
    // Calls closeScreen() rather than close(), which would refresh the main screen for a capital
    // of the campaign being torn down.
    closeScreen(this);
    setResultDelegate(nullptr);
    m_composition.clearArmies();
    // The composition's garrison and the pointers below refer to campaign objects, so all are let
    // go here. The screen object itself stays for the next campaign.
    m_composition.loadGarrison(nullptr);
    m_source = m_target = nullptr;
    m_alertWork = nullptr;
    m_leader = nullptr;
    m_joint.fill(nullptr);
}

void CMilitaryUI::onClose(Ref*)
{
    SoundManager::getInstance()->playUISound(1);
    // Taken first: what it brings back may open this screen again.
    const std::function<void()> back = std::move(m_closeReturn);
    // A moved-from std::function may still hold something, so it is emptied explicitly; otherwise
    // a later close could run the same return again.
    m_closeReturn = nullptr;
    // Closing comes before the return runs, or a screen reopened by the return would be hidden
    // again at once.
    close();
    if (back)
        back();
}

void CMilitaryUI::selectTab(int index)
{
    // Also catches the tag of an untagged sender, -1.
    if (index < 0 || index >= kTabCount)
        return;
    for (int i = 0; i < kTabCount; ++i) {
        m_tabBoxes[std::size_t(i)]->setSelected(false);
        m_tabPages[std::size_t(i)]->setVisible(false);
        applyWidgetStyle(m_tabBoxes[std::size_t(i)]);
    }
    // A check box flips itself when clicked, so clicking the open tab would switch it off; setting
    // it here keeps exactly one box selected. The style is applied after the state, as in the
    // loop.
    m_tabBoxes[std::size_t(index)]->setSelected(true);
    m_tabPages[std::size_t(index)]->setVisible(true);
    applyWidgetStyle(m_tabBoxes[std::size_t(index)]);
    m_tab = index;
}

void CMilitaryUI::onTabEvent(Ref* box)
{
    SoundManager::getInstance()->playUISound(0);
    if (auto* node = dynamic_cast<Node*>(box))
        selectTab(node->getTag());
}

void CMilitaryUI::onLeaderButton(Ref*)
{
    SoundManager::getInstance()->playUISound(0);
}

void CMilitaryUI::onMouseEnter(Ref* widget, EventMouse*)
{
    showWidgetTip(dynamic_cast<ui::Widget*>(widget), m_tipPicture);
}

void CMilitaryUI::onMouseLeave(Ref*, EventMouse*)
{
    hideTip(m_tipPicture);
}

void CMilitaryUI::onMouseRightUp(EventMouse*, int)
{
    // A right click counts as the close button, with its sound and close return; onClose() ignores
    // its sender, so null will do.
    onClose(nullptr);
}
