/*
 * Runs the world map screen: one layer that borrows the shared map node, keeps its display options
 * and passes button presses on to the delegates set by its callers. Making it binds the nodes of
 * the screen file, hooks the city, clock and month callbacks and leaves it hidden, while
 * bindCampaign ties the cities and the big map's view to the map. Opening pulls the map under this
 * screen and leaving sends it back home. The visible check marks are themselves the record of the
 * options, and the overlay mode is worked out from them.
 */
#include "bigmap/CWorldUI_0.h"

#include "bigmap/BigMapUINodes.h"
#include "bigmap/BigMapWorldScreen.h"
#include "bigmap/CBigMapUI.h"
#include "bigmap/CCityMapNode.h"
#include "bigmap/CWorldMapNodes.h"
#include "gui/guide/GuideHelp.h"
#include "gui/framework/CPublicLayer.h"
#include "bigmap/CWorldDetailInfo.h"
#include "bigmap/CWorldMapUI.h"
#include "bigmap/WorldClock.h"
#include "bigmap/WorldDesk.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/TextById.h"
#include "game/CTurnBased.h"
#include "general/CGeneral.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/StyleCodes.h"
#include "common/WindowScale.h"
#include "gui/framework/WindowFit.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CStrongPointManager.h"
#include "world/WorldNotices.h"
#include "story/CNpcInfo.h"
#include "story/CNpcInfoManager.h"

#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <algorithm>
#include <new>

namespace {

using namespace cocos2d;

// Holds the reference that came with new, which destroyInstance gives back. Null before the first
// getInstance and from the start of the teardown.
CWorldUI_0* s_screen = nullptr;

// The timer is found by this key and its target together, so scheduling and stopping must use the
// same pair.
constexpr const char* kTickKey = "onWorldTick";
constexpr const char* kNoName = "---";

// Tags of the screen file.
constexpr int kInfoHolderTag = 501;
constexpr int kOptionPanelTag = 5;
constexpr int kOptionHolderTag = 290;
constexpr int kFirstRowTag = 7;
constexpr int kFilterButtonTag = 865;
constexpr int kConfirmTag = 166;
constexpr int kSelectionPanelTag = 30;
constexpr int kMapHolderTag = 3000;
constexpr int kStepHintTag = 1311;
constexpr int kRelationLegendTag = 653;
constexpr int kSubcampLegendTag = 654;
constexpr int kSubcampCountLegendTag = 655;
// Design pixels between the sub-camp legend's caption and its count.
constexpr float kSubcampCountGap = 8.f;
constexpr int kNpcFilterTag = 198;
constexpr int kCityFilterTag = 199;

// The confirm button's captions of the browse and the transport picks.
constexpr int kBrowseCaption = 676;
constexpr int kTransportCaption = 1026;

// The option rows by index.
constexpr int kRowRoads = 6;       // tag 13
constexpr int kRowCityNodes = 3;   // tag 10
constexpr int kRowStrongPoint = 4; // tag 11
constexpr int kRowSubcamps = 5;    // tag 12
constexpr int kRowLinePicture = 7; // tag 14
constexpr int kRowRelations = 8;   // tag 15

// The display presets of checks 7, 8 and 9: rows 0..8 (the display box shows the same).
constexpr bool kPresets[3][CWorldUI_0::kOptionRows] = {
    {true, false, false, true, false, false, false, true, false},
    {false, true, false, true, false, false, true, true, false},
    {false, false, true, true, false, false, true, true, false},
};

// The city filter's disaster kind by code 0..9 (kind 5 is the pestilence).
constexpr int kDisasterKinds[10] = {10, 3, 4, 1, 7, 9, 6, 2, 0, 5};
// This kind is read from the city's own pestilence field, the others from its disaster array.
constexpr int kPestilenceKind = 5;
// The NPC filter's groups by code 100..105: first and last record. Groups 101 and 104 cover the same records
// and records 23 to 25 are in no group: the data's own choice.
constexpr int kNpcGroups[6][2] = {{0, 6}, {16, 22}, {13, 15}, {7, 12}, {16, 22}, {26, 29}};

// Null for a missing parent, an unknown tag or a node of another type alike, so lookups can be
// chained and only the result needs a test.
template <class T> T* childAs(Node* parent, int tag)
{
    return parent ? dynamic_cast<T*>(parent->getChildByTag(tag)) : nullptr;
}

// The index is a place in the parent's child list, not a tag: adding or reordering nodes in the
// screen file changes what is found.
ui::Text* childText(Node* parent, int index)
{
    if (parent == nullptr || index < 0 || index >= static_cast<int>(parent->getChildrenCount()))
        return nullptr;
    return dynamic_cast<ui::Text*>(parent->getChildren().at(index));
}

Node* childAt(Node* parent, int index)
{
    if (parent == nullptr || index < 0 || index >= static_cast<int>(parent->getChildrenCount()))
        return nullptr;
    return parent->getChildren().at(index);
}

// An id of zero or less means that there is no caption, and the dashes are shown.
void setCaption(ui::Text* label, int id)
{
    if (label)
        label->setString(id > 0 ? textById(id) : kNoName);
}

} // namespace

CWorldUI_0::CWorldUI_0() = default;

// The timer's callback holds a bare pointer to this screen, so it must be out of the scheduler
// before the object goes.
CWorldUI_0::~CWorldUI_0()
{
    stopWorldTick(this);
}

CWorldUI_0* CWorldUI_0::getInstance()
{
    if (s_screen == nullptr) {
        auto* screen = new (std::nothrow) CWorldUI_0();
        if (screen == nullptr)
            return nullptr;
        // The screen is kept before its set-up so that the screens it makes on the way find it.
        s_screen = screen;
        // A failed set-up leaves no instance behind, so the next call starts again from nothing.
        if (!screen->init()) {
            s_screen = nullptr;
            screen->removeFromParentAndCleanup(true);
            screen->release();
            return nullptr;
        }
    }
    return s_screen;
}

CWorldUI_0* CWorldUI_0::existing()
{
    return s_screen;
}

void CWorldUI_0::destroyInstance()
{
    if (s_screen == nullptr)
        return;
    CWorldUI_0* screen = s_screen;
    // Cleared before the teardown, so that whatever asks for the existing screen on the way gets
    // null and not one that is half gone.
    s_screen = nullptr;
    stopWorldTick(screen);
    // The month listener names this screen: a later screen of a new game must not find it called.
    std::unique_ptr<galehold::IDelegate1<CCamp*>> listener(galehold::newDelegate(screen, &CWorldUI_0::onMonthStart));
    // The delegate built above serves only as a key naming the same screen and method, and is
    // freed when this function ends.
    CTurnBased::getInstance()->computerTurnsBeginListeners.remove(listener.get());
    removeOpenScreen(screen);
    // The bindings into the map and the view attached to it are dropped while the map node still
    // exists; its own teardown comes after them.
    CWorldMapNodes::getInstance()->unbindWorldMap();
    bigmapworld::detach();
    CWorldMapUI::destroyInstance();
    screen->removeFromParentAndCleanup(true);
    screen->release();
}

// Stopping a timer that is not scheduled does nothing, so destroyInstance and the destructor can
// both call this.
void CWorldUI_0::stopWorldTick(CWorldUI_0* screen)
{
    if (screen)
        Director::getInstance()->getScheduler()->unschedule(kTickKey, screen);
}

// The order counts: the panel is bound first because the map goes under its holder, and the rows
// and legends are bound before clearSelection, which resets them.
bool CWorldUI_0::init()
{
    if (!Layer::init())
        return false;
    CLanguageManager::getInstance();
    // returnToCity goes through only while this flag is set. It starts set, and both returnToCity
    // and runButtonDelegate clear it when they are done.
    m_handlingButton = true;
    setVisible(false);
    if (!bindPanel())
        return false;
    bindHelpButton(m_root, kHelpGuide);
    // The root stands in window points, not in the design space the button is placed in.
    if (Node* help = m_root->getChildByTag(kHelpButtonTag)) {
        Vec2 at;
        designToWindow(at, help->getPosition());
        help->setPosition(at);
        float fit = 1.f, cover = 1.f;
        getWindowScales(fit, cover);
        help->setScale(fit);
    }
    m_onClose.reset(galehold::newDelegate(this, &CWorldUI_0::doNothing));
    m_mapNode = CWorldMapUI::getInstance();
    putMapUnderHolder();
    CCityManager* cities = CCityManager::getInstance();
    cities->setWorldCityHandler(galehold::newDelegate(this, &CWorldUI_0::showCityDetail));
    cities->setMainCityHandler(galehold::newDelegate(this, &CWorldUI_0::returnToCity));
    // The clock runs from here on, hidden or shown, until the game is left.
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // Stopped first so that just one timer runs under the key, with the callback given here.
    scheduler->unschedule(kTickKey, this);
    scheduler->schedule([this](float dt) { onWorldTick(dt); }, this, kTickSeconds, false, kTickKey);
    std::unique_ptr<galehold::IDelegate1<CCamp*>> listener(galehold::newDelegate(this, &CWorldUI_0::onMonthStart));
    TurnListenerList<CCamp*>& months = CTurnBased::getInstance()->computerTurnsBeginListeners;
    // A listener already in the list is not added again, or each month would be announced twice.
    // On adding, the list takes the delegate over; otherwise it is freed here.
    if (!months.contains(listener.get()))
        months.add(listener.release());
    bindSubcampLegends();
    CWorldMapNodes::getInstance()->setLayerVisible(true);
    CStrongPointManager::getInstance()->setVisible(true);
    // Asked of the scheduler directly and not paused, so updates do not wait for the layer to
    // enter a running scene as Node's own scheduleUpdate would. Hiding the layer does not stop
    // them.
    Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false);
    clearSelection();
    showStepHint(-1);
    CPublicLayer::getInstance()->addChild(this);
    centerOnScreen(m_backdrop, true);
    fitChildrenToWindow(m_panel);
    return true;
}

// The backdrop, the panel, the info holder and the map holder must exist, or the screen is not
// made. The other nodes may be absent, and the code using them tests for null.
bool CWorldUI_0::bindPanel()
{
    m_root = loadScreenLayout(this, "world.csb");
    m_backdrop = m_root ? m_root->getChildByTag(kBackdropTag) : nullptr;
    m_panel = m_root ? m_root->getChildByTag(kPanelTag) : nullptr;
    m_infoHolder = m_panel ? m_panel->getChildByTag(kInfoHolderTag) : nullptr;
    m_mapHolder = m_root ? m_root->getChildByTag(kMapHolderTag) : nullptr;
    if (m_backdrop == nullptr || m_panel == nullptr || m_infoHolder == nullptr || m_mapHolder == nullptr)
        return false;
    m_stepHint = childAs<ui::ImageView>(m_panel, kStepHintTag);
    m_optionPanel = m_infoHolder->getChildByTag(kOptionPanelTag);
    m_selectionPanel = m_panel->getChildByTag(kSelectionPanelTag);
    m_detailInfo = std::make_unique<CWorldDetailInfo>();
    m_detailInfo->findDetailTexts(m_infoHolder);
    m_npcFilterButton = childAs<ui::Button>(m_panel, kNpcFilterTag);
    m_cityFilterButton = childAs<ui::Button>(m_panel, kCityFilterTag);
    if (m_npcFilterButton)
        m_npcFilterButton->addClickEventListener([this](Ref*) {
            openFilterBox(1);
            bigmapui::playSound(0);
        });
    if (m_cityFilterButton)
        m_cityFilterButton->addClickEventListener([this](Ref*) {
            openFilterBox(2);
            bigmapui::playSound(0);
        });
    bindOptionRows();
    m_filterButton = childAs<ui::Button>(m_optionPanel, kFilterButtonTag);
    if (m_filterButton)
        m_filterButton->addClickEventListener([this](Ref*) { openDisplayBox(); });
    // The selection panel's children are taken by position: 0 and 1 are the captions, 2 and 3 are
    // boxes whose first child shows the value, 4 and 5 are the detail and cancel buttons.
    m_caption1 = childText(m_selectionPanel, 0);
    m_caption2 = childText(m_selectionPanel, 1);
    m_value1 = childText(childAt(m_selectionPanel, 2), 0);
    m_value2 = childText(childAt(m_selectionPanel, 3), 0);
    m_detailButton = dynamic_cast<ui::Button*>(childAt(m_selectionPanel, 4));
    m_cancelButton = dynamic_cast<ui::Button*>(childAt(m_selectionPanel, 5));
    if (m_detailButton)
        m_detailButton->addClickEventListener([this](Ref* sender) { onDetailButton(sender); });
    if (m_cancelButton)
        m_cancelButton->addClickEventListener([this](Ref* sender) { onCancelButton(sender); });
    m_closeButton = dynamic_cast<ui::Button*>(m_panel->getChildByName("close"));
    if (m_closeButton)
        m_closeButton->addClickEventListener([this](Ref* sender) { onCloseButton(sender); });
    m_confirmButton = childAs<ui::Button>(m_panel, kConfirmTag);
    if (m_confirmButton)
        m_confirmButton->addClickEventListener([this](Ref* sender) { onConfirmButton(sender); });
    m_relationLegend = m_panel->getChildByTag(kRelationLegendTag);
    if (m_relationLegend)
        m_relationLegend->setVisible(false);
    return true;
}

// Row r carries tag 7 + r, so row 3 is tag 10. Within a row, child 0 is the check mark and child 1
// the label. A row that is not found stays null and reads as off.
void CWorldUI_0::bindOptionRows()
{
    m_optionHolder = m_optionPanel ? m_optionPanel->getChildByTag(kOptionHolderTag) : nullptr;
    for (int row = 0; row < kOptionRows; ++row) {
        m_options[row] = m_optionHolder ? m_optionHolder->getChildByTag(kFirstRowTag + row) : nullptr;
        if (auto* label = dynamic_cast<ui::Widget*>(childAt(m_options[row], 1)))
            label->setTouchEnabled(true);
    }
}

void CWorldUI_0::bindSubcampLegends()
{
    m_subcampLegend = m_panel->getChildByTag(kSubcampLegendTag);
    m_subcampCountLegend = m_panel->getChildByTag(kSubcampCountLegendTag);
    if (m_subcampLegend == nullptr)
        return;
    m_subcampLegend->setVisible(false);
    if (m_subcampCountLegend)
        m_subcampCountLegend->setVisible(false);
    Node* names = childAt(m_subcampLegend, 0);
    // The names tagged 1 to 6 take the texts 25035 to 25040.
    for (int k = 1; k <= 6; ++k)
        if (ui::Text* name = childAs<ui::Text>(names, k))
            name->setString(textById(25034 + k));
    // The button tagged 4 answers with 0 and the one tagged 5 with 1. The callback is looked up at
    // the press, so it may be set or changed after this binding.
    for (int tag : {4, 5})
        if (auto* button = childAs<ui::Button>(m_subcampCountLegend, tag))
            button->addClickEventListener([this, tag](Ref*) {
                bigmapui::playSound(0);
                // A copy runs: the call may end the pick, which unbinds the legend.
                std::function<void(int)> call = m_legendCallback;
                if (call)
                    call(tag == 4 ? 0 : 1);
            });
}

// Can run again for another campaign on the same map node: the old bindings are dropped before the
// city nodes are made anew. Without a map root those steps are skipped, but the view is still
// attached and opened.
void CWorldUI_0::bindCampaign()
{
    CCityManager* cities = CCityManager::getInstance();
    Node* map = mapRoot();
    if (map != nullptr) {
        CWorldMapNodes::getInstance()->unbindWorldMap();
        createCityMapNodes(map);
        CWorldMapNodes::getInstance()->setIconLayers(map);
        CWorldMapNodes::getInstance()->collectBorderSegments(map);
        CWorldMapNodes::getInstance()->setLayerNode(map);
        CWorldMapNodes::getInstance()->setOverlayMode(1);
        cities->setWorldCityHandler(galehold::newDelegate(this, &CWorldUI_0::showCityDetail));
        cities->setMainCityHandler(galehold::newDelegate(this, &CWorldUI_0::returnToCity));
    }
    bigmapworld::attach(m_mapNode);
    bigmapworld::open();
    bigmapworld::follow(map);
}

Node* CWorldUI_0::mapRoot() const
{
    return m_mapNode ? m_mapNode->mapRoot() : nullptr;
}

// Runs on hidden frames too, which lets queued news reach the log and keeps the view following the
// map while it stands at its home.
void CWorldUI_0::update(float)
{
    if (m_mapNode)
        m_mapNode->updateTooltip();
    deliverWorldMessages();
    bigmapworld::follow(mapRoot());
}

void CWorldUI_0::onWorldTick(float dt)
{
    worldclock::tick(dt);
}

// Under a parent other than its home the map also shows the screen file's own layers, which
// moveUnder switches on.
void CWorldUI_0::putMapUnderHolder()
{
    if (m_mapNode)
        m_mapNode->moveUnder(m_mapHolder, 0);
}

// Hides the tooltip through setMapClickable and then clears the flag, so a press on the land at
// home selects no camp. If no home has been set, the map stays under this screen's holder.
void CWorldUI_0::leaveMap()
{
    setVisible(false);
    if (m_mapNode) {
        m_mapNode->setMapClickable(this);
        m_mapNode->clickable = false;
        m_mapNode->returnHome();
    }
    removeOpenScreen(this);
}

void CWorldUI_0::show(int mode)
{
    if (m_confirmButton) {
        if (mode == kBrowseMode || mode == kTransportMode) {
            // Shown but disabled at first: it takes presses only after setConfirmEnabled.
            m_confirmButton->setEnabled(false);
            m_confirmButton->setVisible(true);
            m_confirmButton->setTitleText(textById(mode == kBrowseMode ? kBrowseCaption : kTransportCaption));
        } else {
            m_confirmButton->setVisible(false);
        }
    }
    // Another screen may have taken the map since the last time, so it is fetched on every
    // opening.
    putMapUnderHolder();
    if (m_mapNode)
        m_mapNode->setMapClickable(this);
    showStepHint(-1);
    showScreen(this, this);
}

void CWorldUI_0::close()
{
    leaveMap();
}

// Brings the screen back to plain viewing: no pick, no legends, no marked areas, and the options
// of preset 0. The close, cancel, confirm and detail delegates are left as they are.
void CWorldUI_0::clearSelection()
{
    // Cleared before the preset below, which ends in refreshCityMode: that writes the map's
    // clickable flag only in pick mode, so here the flag stays as it was.
    m_pickMode = false;
    m_selectionCallback = nullptr;
    showStepHint(-1);
    if (m_filterButton)
        m_filterButton->setEnabled(true);
    setOption(0, true);
    setOption(kRowRoads, false);
    applyOption(kRowRoads);
    if (m_selectionPanel)
        m_selectionPanel->setVisible(false);
    if (m_closeButton)
        m_closeButton->setVisible(true);
    if (m_detailInfo)
        m_detailInfo->showCity(nullptr);
    CWorldMapNodes::getInstance()->showRelationIcons(false);
    CWorldMapNodes::getInstance()->showSubcampIcons(false);
    CWorldMapNodes::getInstance()->resetAreas();
    if (m_relationLegend)
        m_relationLegend->setVisible(false);
    if (m_subcampLegend)
        m_subcampLegend->setVisible(false);
    if (m_subcampCountLegend)
        m_subcampCountLegend->setVisible(false);
    // Read before the preset is applied, because all three presets switch this row on.
    const bool linePicture = isOptionOn(kRowLinePicture);
    applyModePreset(0);
    if (linePicture)
        CWorldMapNodes::getInstance()->hideBorderSegments();
}

// A negative number hides the hint, 0 takes the picture without a number, and the rest take a
// numbered one: 2 with the language code en gives elements/a1/new_world_14_2_en.png.
void CWorldUI_0::showStepHint(int n)
{
    if (m_stepHint == nullptr)
        return;
    if (n < 0) {
        m_stepHint->setVisible(false);
        return;
    }
    char frame[96];
    if (n == 0)
        formatText(frame, sizeof frame, "elements/a1/new_world_14_%s.png", languageCode());
    else
        formatText(frame, sizeof frame, "elements/a1/new_world_14_%d_%s.png", n, languageCode());
    // The name is that of a frame in a loaded sprite sheet, not of a picture file on its own.
    m_stepHint->loadTexture(frame, ui::Widget::TextureResType::PLIST);
    // Makes the node take the size of the new picture; otherwise it could be stretched into the
    // size of the one before.
    m_stepHint->ignoreContentAdaptWithSize(true);
    m_stepHint->setVisible(true);
}

// Stays disabled until clearSelection enables it again.
void CWorldUI_0::disableFilterButton()
{
    if (m_filterButton)
        m_filterButton->setEnabled(false);
}

void CWorldUI_0::setConfirmEnabled(bool enabled)
{
    if (m_confirmButton)
        m_confirmButton->setEnabled(enabled);
}

void CWorldUI_0::setDetailButtonEnabled(bool enabled)
{
    if (m_detailButton)
        m_detailButton->setEnabled(enabled);
}

void CWorldUI_0::hideCloseButton(bool hidden)
{
    if (m_closeButton)
        m_closeButton->setVisible(!hidden);
}

void CWorldUI_0::setPairCaptions(int textA, int textB)
{
    setCaption(m_caption1, textA);
    setCaption(m_caption2, textB);
}

// A null name shows the dashes. A kind outside 0 to 2 still shows the panel but keeps the captions
// it had.
void CWorldUI_0::showPair(const char* a, const char* b, const int (&captions)[3][2], int kind)
{
    if (m_value1)
        m_value1->setString(a ? a : kNoName);
    if (m_value2)
        m_value2->setString(b ? b : kNoName);
    if (m_selectionPanel)
        m_selectionPanel->setVisible(true);
    if (kind >= 0 && kind < 3)
        setPairCaptions(captions[kind][0], captions[kind][1]);
}

void CWorldUI_0::showCampPair(CCamp* a, CCamp* b, int kind)
{
    static constexpr int kCaptions[3][2] = {{8497, 8498}, {8435, 8436}, {8477, 8478}};
    // The names may be written into these buffers, so they must last until showPair has set the
    // labels.
    char nameA[128];
    char nameB[128];
    showPair(a ? a->getName(nameA, sizeof nameA) : nullptr, b ? b->getName(nameB, sizeof nameB) : nullptr,
             kCaptions, kind);
}

void CWorldUI_0::showCityPair(CCity* a, CCity* b, int kind)
{
    static constexpr int kCaptions[3][2] = {{8397, 8398}, {8435, 8436}, {8477, 8478}};
    // Details can be asked for only once both cities are known. showCampPair leaves this button
    // alone.
    setDetailButtonEnabled(a != nullptr && b != nullptr);
    showPair(a ? a->getName() : nullptr, b ? b->getName() : nullptr, kCaptions, kind);
}

void CWorldUI_0::showSubcampLegend(int a, int b)
{
    if (m_subcampLegend)
        m_subcampLegend->setVisible(true);
    if (m_subcampCountLegend == nullptr)
        return;
    m_subcampCountLegend->setVisible(true);
    char line[256];
    // The first number goes into the caption's text, the second stands by itself in the count next
    // to it.
    formatText(line, sizeof line, textById(25010), a);
    std::string caption = std::string(line) + ":";
    ui::Text* label = childText(m_subcampCountLegend, 0);
    if (label)
        label->setString(caption);
    // A caption at x 100, 120 wide and at scale 0.5, puts the count at 100 + 60 + 8 = 168. This
    // relies on the caption being anchored at its left edge.
    Node* countHolder = childAt(m_subcampCountLegend, 1);
    if (ui::Text* count = childText(countHolder, 0))
        count->setString(std::to_string(b));
    // The count follows the caption, however long its words come out in the language of the moment.
    if (label && countHolder)
        countHolder->setPositionX(label->getPositionX() + label->getContentSize().width * label->getScaleX() +
                                  kSubcampCountGap);
}

void CWorldUI_0::hideSubcampLegend()
{
    for (Node* legend : {m_subcampLegend, m_subcampCountLegend})
        if (legend)
            legend->setVisible(false);
    // Without the callback, a later press on the legend's buttons makes its sound and calls
    // nothing.
    m_legendCallback = nullptr;
}

// The screen owns the delegate from here on and deletes the one it replaces; null leaves the
// button with nothing to call. The three setters below work the same way.
void CWorldUI_0::setCloseDelegate(RefDelegate* delegate)
{
    m_onClose.reset(delegate);
}

void CWorldUI_0::setCancelDelegate(RefDelegate* delegate)
{
    m_onCancel.reset(delegate);
}

void CWorldUI_0::setConfirmDelegate(RefDelegate* delegate)
{
    m_onConfirm.reset(delegate);
}

void CWorldUI_0::setDetailDelegate(IntDelegate* delegate)
{
    m_onDetail.reset(delegate);
}

// A line sent while the big map's screen does not exist is dropped, whereas the queued news in
// deliverWorldMessages waits for it.
void CWorldUI_0::addWorldMessage(const char* text)
{
    if (CBigMapUI* map = CBigMapUI::existing())
        map->addWorldMessage(text);
}

void CWorldUI_0::deliverWorldMessages()
{
    // The records queue their world news as plain text (names may hold markup characters); the map's log
    // takes them once its screen is up.
    std::vector<CWorldNotices::Message>& news = CWorldNotices::getInstance()->worldMessages;
    CBigMapUI* map = CBigMapUI::existing();
    // Without the big map's screen the queue is left untouched for a later frame.
    if (map == nullptr || news.empty())
        return;
    // The loop walks the queue itself, so nothing called from it may add news: a growing vector
    // would invalidate the walk.
    for (const CWorldNotices::Message& message : news)
        map->addWorldText(message.text.c_str());
    news.clear();
}

// A null city keeps the details of the last one on show; clearSelection empties them by calling
// the detail view itself.
void CWorldUI_0::showCityDetail(CCity* city)
{
    if (city && m_detailInfo)
        m_detailInfo->showCity(city);
}

void CWorldUI_0::returnToCity(CCity* city)
{
    // The map stays clickable at its home while the screen is hidden (the campaign's view): a city clicked
    // there must not pull the desk into it in the middle of a turn.
    if (!m_handlingButton || !isVisible())
        return;
    // The map goes home and this screen leaves the open screens before the desk enters the city.
    leaveMap();
    if (worlddesk::IDesk* desk = worlddesk::desk())
        desk->enterCity(city);
    // Further city presses are passed over until the flag is set again.
    m_handlingButton = false;
}

void CWorldUI_0::onMonthStart(CCamp*)
{
    const TCampaignInPlay& calendar = campaignInPlay();
    char line[512];
    // The month's name is found by number: month 3 takes text 143.
    formatText(line, sizeof line, textById(25071), calendar.year, textById(140 + calendar.month));
    addWorldMessage(line);
    formatText(line, sizeof line, textById(25070), 0);
    addWorldMessage(line);
}

// Changes only how the row looks, which is also what isOptionOn reads back. The map follows when
// applyOption or refreshCityMode is called afterwards.
void CWorldUI_0::setOption(int row, bool on)
{
    if (row < 0 || row >= kOptionRows || m_options[row] == nullptr)
        return;
    if (Node* mark = childAt(m_options[row], 0))
        mark->setVisible(on);
    if (Node* label = childAt(m_options[row], 1))
        applyTextStyle(label, on ? 5 : 4);
}

bool CWorldUI_0::isOptionOn(int row) const
{
    if (row < 0 || row >= kOptionRows)
        return false;
    const Node* mark = childAt(m_options[row], 0);
    // This is the mark's own flag, not that of its parents, so the answer holds while the option
    // panel is hidden. A row without a mark is off.
    return mark && mark->isVisible();
}

// Carries the row's present mark over to the map. Rows 0 to 2 do nothing here, since they make up
// one mode together and take effect in refreshCityMode.
void CWorldUI_0::applyOption(int row)
{
    const bool on = isOptionOn(row);
    switch (row) {
    case kRowCityNodes:
        CWorldMapNodes::getInstance()->setCityNodesVisible(on);
        break;
    case kRowStrongPoint:
        CStrongPointManager::getInstance()->setVisible(on);
        break;
    case kRowSubcamps: {
        if (m_subcampLegend)
            m_subcampLegend->setVisible(on);
        // The areas are wiped in both directions: switching off then leaves none painted, and
        // switching on paints the player's cities from a clean state.
        CWorldMapNodes::getInstance()->resetAreas();
        CCamp* player = CCampManager::getInstance()->getPlayerCamp();
        if (player == nullptr)
            break;
        // The loop also runs when the row is switched off, because each city's icon has to be told
        // to hide.
        for (CCity* city : player->getCities()) {
            if (on)
                CWorldMapNodes::getInstance()->showCityArea(city, city->subcampid);
            city->updateSubcampIcon(on, city->subcampid);
        }
        break;
    }
    // Switching off only hides the segments. Switching on sets the overlay mode again, provided
    // one of the three mode rows is marked.
    case kRowRoads:
        if (!on)
            CWorldMapNodes::getInstance()->hideBorderSegments();
        else if (isOptionOn(0) || isOptionOn(1) || isOptionOn(2))
            refreshCityMode();
        break;
    case kRowLinePicture:
        CWorldMapNodes::getInstance()->setLayerVisible(on);
        break;
    case kRowRelations:
        CWorldMapNodes::getInstance()->showRelationIcons(on);
        if (m_relationLegend)
            m_relationLegend->setVisible(on);
        break;
    default:
        break;
    }
}

// Preset 1, for example, marks rows 1, 3, 6 and 7 and ends in overlay mode 2. A row outside 0 to 2
// changes no marks and only refreshes the mode.
void CWorldUI_0::applyModePreset(int row)
{
    if (row >= 0 && row < 3) {
        for (int k = 0; k < kOptionRows; ++k) {
            // The rows are marked in rising order, so the mode rows already stand when row 6 reads
            // them. Rows 0 to 2 wait for the refresh after the loop.
            setOption(k, kPresets[row][k]);
            if (k >= 3)
                applyOption(k);
        }
    }
    refreshCityMode();
}

// The first marked row among 0 to 2 decides: row 0 gives mode 1, row 2 alone gives mode 3, and no
// mark gives 0.
void CWorldUI_0::refreshCityMode()
{
    // While a pick is on, the land stops taking choices unless the mode turns out to be 1. Outside
    // a pick the flag belongs to others and is not touched.
    if (m_pickMode && m_mapNode)
        m_mapNode->clickable = false;
    int mode = 0;
    for (int row = 0; row < 3 && mode == 0; ++row)
        if (isOptionOn(row))
            mode = row + 1;
    if (mode == 1 && m_pickMode && m_mapNode)
        m_mapNode->clickable = true;
    CWorldMapNodes::getInstance()->setOverlayMode(mode);
    m_cityDisplayMode = mode;
    if (!isOptionOn(kRowRoads))
        CWorldMapNodes::getInstance()->hideBorderSegments();
}

// Marks the cities that match one code: 0 to 9 for disasters, 100 to 105 for groups of NPCs. Any
// other code matches nothing and so clears the markers.
void CWorldUI_0::applyFilter(int code)
{
    m_markedCities.clear();
    CCityManager* cities = CCityManager::getInstance();
    if (code >= 0 && code <= 9) {
        // Code 2 gives kind 4 and tests disaster[4]; code 9 gives kind 5 and tests the pestilence
        // field.
        const int kind = kDisasterKinds[code];
        // City ids start at 1, and the count itself is not an id that is looked at.
        for (int id = 1; id < cities->baseCityCount(); ++id) {
            CCity* city = cities->findCity(id);
            if (city && (kind == kPestilenceKind ? city->pestilence != 0 : city->disaster[kind] != 0))
                m_markedCities.push_back(city);
        }
    } else if (code >= 100 && code <= 105 && campaignInPlay().getMonthsElapsed() != 1) {
        CNpcInfoManager* npcs = CNpcInfoManager::getInstance();
        // Both ends of a group belong to it: code 102 looks at records 13, 14 and 15. Two of them
        // in one city list it twice, which does not matter to the search below.
        for (int slot = kNpcGroups[code - 100][0]; slot <= kNpcGroups[code - 100][1]; ++slot) {
            const CNpcInfo* npc = npcs->getNpc(slot);
            CGeneral* general = npc ? npc->getGeneral() : nullptr;
            if (general && !general->isBusy() && npc->city)
                m_markedCities.push_back(npc->city);
        }
    }
    // Goes through all these cities, not only the matches, so that markers left by the previous
    // filter are taken off.
    for (int id = 1; id < cities->baseCityCount(); ++id)
        if (CCity* city = cities->findCity(id))
            city->showHintMarker(std::find(m_markedCities.begin(), m_markedCities.end(), city) != m_markedCities.end());
}

// The flag is up only during the call, which lets a delegate reach returnToCity. It ends up false
// whatever it was before.
void CWorldUI_0::runButtonDelegate(const std::function<void()>& call)
{
    m_handlingButton = true;
    call();
    m_handlingButton = false;
}

void CWorldUI_0::onCloseButton(Ref* sender)
{
    runButtonDelegate([this, sender] {
        if (m_onClose)
            m_onClose->invoke(sender);
    });
    bigmapui::playSound(1);
}

void CWorldUI_0::onCancelButton(Ref*)
{
    bigmapui::playSound(1);
    // Cancelling depends on the close button's touch flag, not on its visibility, so
    // hideCloseButton does not block it.
    if (m_closeButton == nullptr || !m_closeButton->isTouchEnabled())
        return;
    // The cancel delegate runs first, then the detail delegate with 2, which tells it apart from
    // the 1 sent by the detail button.
    runButtonDelegate([this] {
        if (m_onCancel)
            m_onCancel->invoke(nullptr);
        if (m_onDetail)
            m_onDetail->invoke(2);
    });
}

void CWorldUI_0::onDetailButton(Ref*)
{
    bigmapui::playSound(0);
    if (m_onDetail)
        m_onDetail->invoke(1);
}

void CWorldUI_0::onConfirmButton(Ref* sender)
{
    bigmapui::playSound(0);
    if (m_onConfirm)
        m_onConfirm->invoke(sender);
}

// An open selection box takes the press first and closes as if by its cancel button. Otherwise the
// press counts as the close button's, with a null sender, so a close delegate must not rely on
// having one.
void CWorldUI_0::onMouseRightUp(EventMouse*, int)
{
    if (m_selectBox) {
        closeDisplayBox(m_selectBoxCancelButton);
    } else if (m_closeButton && m_closeButton->isTouchEnabled()) {
        runButtonDelegate([this] {
            if (m_onClose)
                m_onClose->invoke(nullptr);
        });
    }
    bigmapui::playSound(1);
}
