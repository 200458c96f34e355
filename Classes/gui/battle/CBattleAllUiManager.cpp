/*
 * Loads the battle screen, checks it, keeps pointers to its groups and fills them with the widgets
 * the layout lacks: heads, flags, the log view and the bubble texts. BuildUI must succeed first,
 * since the later steps use the nodes it stores; OpenBattlePanels then makes fresh info, troop and
 * weapon panels for each battle. One manager at a time is current, recorded both here and in the
 * map code's battle HUD pointer. Clicks on the display go to the current map layer as menu entries
 * or toggles. The stored node pointers are kept valid by the one reference held on the root, which
 * the destructor releases.
 */
#include "gui/battle/CBattleAllUiManager.h"

#include "2d/CCLayerColor.h"
#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "cocostudio/CSLoader.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "common/TextConvert.h"
#include "gui/battle/BattleHudTags.h"
#include "gui/battle/BattlePanelNodes.h"
#include "gui/battle/CBattleComplexInfo.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/battle/CTroopsComplexInfo.h"
#include "gui/battle/CWeaponTroopsComplexInfo.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/widgets/MyRichText.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WindowFit.h"
#include "map/CBattleFieldMessageManager.h"
#include "map/CMapLayer.h"
#include "map/CTalkBubble.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

using namespace cocos2d;
using battlepanel::childAt;

namespace {

// Not an owner: it is set by the constructor or makeCurrent, and cleared by the destructor of the
// manager it points to.
CBattleAllUiManager* g_current = nullptr;

ui::Button* buttonAt(Node* parent, int tag)
{
    return parent ? dynamic_cast<ui::Button*>(parent->getChildByTag(tag)) : nullptr;
}

void putHead(Node* holder, int kind, bool centred)
{
    if (holder == nullptr)
        return;
    CGeneralHead* head = CGeneralHead::createHead(kind);
    if (head == nullptr)
        return;
    // Tag 0 makes the head child 0 of its holder, which is how other code can find it by tag.
    head->setTag(0);
    if (centred) {
        const Size size = holder->getContentSize();
        head->setPosition(Vec2(size.width / 2, size.height / 2));
    }
    holder->addChild(head);
}

MyRichText* richTextIn(Node* holder, int hAlign, int vAlign)
{
    // Without a holder no text is made, so the caller's pointer stays null and has to be tested
    // before use.
    if (holder == nullptr)
        return nullptr;
    MyRichText* text = MyRichText::create();
    text->setContentSize(holder->getContentSize());
    text->setAlignment(hAlign, vAlign);
    // It fills its holder, so the alignment places the words within the holder's box.
    text->setAnchorPoint(Vec2::ZERO);
    text->setPosition(Vec2::ZERO);
    holder->addChild(text);
    return text;
}

} // namespace

CBattleAllUiManager* CBattleAllUiManager::getCurrent()
{
    return g_current;
}

void CBattleAllUiManager::makeCurrent()
{
    // The two pointers are set together here and in the constructor; changing just one would leave
    // the map code and the interface talking to different displays.
    g_current = this;
    SetCurrentBattleHud(this);
}

bool CBattleAllUiManager::talkBubblesShown()
{
    // The stored switch means "bubbles off", so it is turned round here and again in
    // setTalkBubblesShown. Both must keep the same sense.
    return !talkSwitchSet();
}

void CBattleAllUiManager::setTalkBubblesShown(bool shown)
{
    setTalkSwitch(!shown);
}

// The log must not go on writing into a panel that is about to go.
void CBattleAllUiManager::dropPanels()
{
    CBattleFieldMessageManager* log = CBattleFieldMessageManager::getInstance();
    // The log is detached only if it writes into this manager's panel; one that another manager
    // has attached stays.
    if (m_info && log->Panel() == m_info.get())
        log->Attach(nullptr);
    m_info.reset();
    m_troops.reset();
    m_weapons.reset();
}

void CBattleAllUiManager::OpenBattlePanels()
{
    // Panels of the previous battle go first, which also detaches the log from the old info panel
    // before that is destroyed.
    dropPanels();
    m_info = std::make_unique<CBattleComplexInfo>();
    m_info->BindWidgets();
    m_troops = std::make_unique<CTroopsComplexInfo>();
    m_troops->Init();
    m_weapons = std::make_unique<CWeaponTroopsComplexInfo>();
    m_weapons->Init();
    // The screen is built once, and every battle's end empties the bubble pool: each battle fills it again.
    initTalkBubbles(getTalkBubblePool(), childAt(bubbleGroup, 424));
}

IBattleInfoPanel* CBattleAllUiManager::InfoPanel() const
{
    // The manager keeps ownership. The pointer is null before the first OpenBattlePanels and dies
    // with the next call, so callers should fetch it again for each battle. The same holds for the
    // troop and weapon panels.
    return m_info.get();
}

IBattleTroopPanel* CBattleAllUiManager::TroopPanel() const
{
    return m_troops.get();
}

IBattleTroopPanel* CBattleAllUiManager::WeaponPanel() const
{
    return m_weapons.get();
}

void CBattleAllUiManager::SetBubbleText(int row, const std::string& text)
{
    // Rows outside the array, and rows whose text has not been made yet, are ignored.
    if (row >= 0 && row < kBubbleRows && bubbleTexts[static_cast<std::size_t>(row)])
        bubbleTexts[static_cast<std::size_t>(row)]->setText(text.c_str());
}

float CBattleAllUiManager::BubbleTextRight(int row) const
{
    const MyRichText* text = row >= 0 && row < kBubbleRows ? bubbleTexts[static_cast<std::size_t>(row)] : nullptr;
    // The right edge is measured in the row's box: with the text at x 50 and its words ending at
    // 120, the result is 170. A row without a text gives 0.
    return text ? text->getPositionX() + static_cast<float>(text->getTextRight()) : 0.0f;
}

CBattleAllUiManager::CBattleAllUiManager()
{
    g_current = this;
    SetCurrentBattleHud(this);
}

CBattleAllUiManager::~CBattleAllUiManager()
{
    // The bubble pool forgets its rows while the root still keeps them alive; after the release
    // below the row nodes may be gone.
    forgetTalkBubbleRows(getTalkBubblePool(), childAt(bubbleGroup, 424));
    dropPanels();
    if (root)
        root->release();
    // Another manager may have become current in the meantime, so each pointer is cleared only if
    // it still names this one.
    if (g_current == this)
        g_current = nullptr;
    if (CurrentBattleHud() == this)
        SetCurrentBattleHud(nullptr);
}

float CBattleAllUiManager::WindowCoverScale() const
{
    float fit = 1.f, cover = 1.f;
    getWindowScales(fit, cover);
    return cover;
}

void CBattleAllUiManager::SetResultMarkup(const char* markup)
{
    // Null markup empties the text.
    if (extraText)
        extraText->setMarkup(markup ? markup : "");
}

void CBattleAllUiManager::CloseQueryBox()
{
    if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
        box->closeQuery();
}

bool CBattleAllUiManager::BuildUI()
{
    char path[512];
    layerFilePath(kScreenFile, path, sizeof path);
    return BuildUIFrom(path);
}

bool CBattleAllUiManager::BuildUIFrom(const char* screenPath)
{
    menuOpen = 0;
    Node* loaded = CSLoader::createNode(screenPath);
    if (loaded == nullptr) {
        logWarning("The battle screen %s cannot be loaded", screenPath);
        return false;
    }
    // Every later lookup trusts these widgets: a missing one is named here, not met as a null pointer later.
    const std::string missing = firstMissingHudTag(loaded);
    if (!missing.empty()) {
        logWarning("The battle screen %s has no widget at tag path %s", screenPath, missing.c_str());
        return false; // never retained: the load's autorelease frees it
    }
    // The root is stored only after the tag check, so a rejected screen leaves nothing for the
    // destructor to release.
    root = loaded;
    applyExtensionStyles(root);
    // Past the battle map's edges the window shows this, not the screens under the battle (the big map stays
    // open beneath it between the battle's days).
    if (LayerColor* backdrop = LayerColor::create(Color4B::BLACK)) {
        // Order -1 draws the backdrop behind the root, which is added at the default order 0.
        backdrop->setContentSize(Director::getInstance()->getWinSize());
        addChild(backdrop, -1);
    }
    // This reference is apart from the one addChild takes. It keeps the root, and with it every
    // stored child pointer, alive until the destructor even if the root is taken off its parent.
    root->retain();
    addChild(root);
    // Must come before the next two steps, which use forecastPanel and endPhaseButton without
    // testing them.
    if (!takeGroups())
        return false;
    makeWidgets();
    bindButtons();
    // The display starts hidden; showing it is left to whoever opens a battle.
    setVisible(false);
    return true;
}

// The tag check proved that the nodes exist, not what type they are, so the casts here can still
// give null. The result covers the two typed widgets that are used untested; the other typed ones,
// such as roundText and the weather icons, may be null and need a test.
bool CBattleAllUiManager::takeGroups()
{
    group0 = childAt(root, 0);
    group1 = childAt(root, 1);
    infoGroup = childAt(group0, 0);
    buttonGroup = childAt(group0, 1);
    troopGroup = childAt(group0, 2);
    endGroup = childAt(group0, 3);
    logGroup = childAt(group0, 4);
    forecastGroup = childAt(group1, 5);
    bubbleGroup = childAt(group1, 6);
    fitChildrenToWindow(group0);
    centerOnScreen(forecastGroup, false);
    centerOnScreen(bubbleGroup, false);
    // Has to follow the centring: the bubble group ends up with its position at group1's origin,
    // whatever the centring chose.
    bubbleGroup->setPosition(Vec2::ZERO);
    mapHolder = childAt(root, 100);
    infoPanel = childAt(infoGroup, 0);
    sideBoxA = childAt(infoGroup, 40);
    sideBoxB = childAt(infoGroup, 42);
    roundText = dynamic_cast<ui::Text*>(childAt(infoPanel, 598));
    Node* weather = childAt(infoPanel, 1000);
    currentWeatherIcon = dynamic_cast<ui::ImageView*>(childAt(weather, 1));
    currentWindIcon = dynamic_cast<ui::ImageView*>(childAt(weather, 0));
    panel10000 = childAt(infoPanel, 10000);
    forecastPanel = dynamic_cast<ui::Widget*>(childAt(forecastGroup, 8));
    // Tags count from 1 and the array from 0: the row tagged 1 goes to index 0 and the row tagged
    // 5 to index 4.
    for (int r = 1; r <= kForecastRows; ++r)
        forecastRows[static_cast<std::size_t>(r - 1)] = childAt(forecastPanel, r);
    endPhaseButton = buttonAt(childAt(endGroup, 2), 0);
    return forecastPanel != nullptr && endPhaseButton != nullptr;
}

void CBattleAllUiManager::makeWidgets()
{
    extraText = richTextIn(childAt(childAt(forecastGroup, 914), 905), 1, 1);
    logView = MyRichScrollView2::create(Size(295, 462));
    if (logView) {
        logView->setTag(1);
        logView->setFontSize(25);
        logView->setBackGroundColorType(ui::Layout::BackGroundColorType::NONE);
        logView->setScrollBarEnabled(true);
        // The bar tells how far the log runs; the list's arrow hint sat over the text of its first line.
        logView->setArrowHintsEnabled(false);
        logView->setAnchorPoint(Vec2::ZERO);
        logView->setPosition(Vec2(28, 27));
        logView->setMaxLines(500);
        logView->setItemSpacing(8);
        // No null test is needed for the holder, because "0/4/10" is among the paths checked
        // before this runs.
        childAt(logGroup, 10)->addChild(logView);
    }
    // The flags get tag 0 like the heads, so a holder's content is its child 0 in either case.
    for (int holder : {240, 241}) {
        CCampFlagIcon* flag = CCampFlagIcon::create();
        flag->setTag(0);
        childAt(infoPanel, holder)->addChild(flag);
    }
    putHead(childAt(infoPanel, 13), 2, false);
    putHead(childAt(infoPanel, 2), 2, false);
    putHead(childAt(sideBoxA, 0), 8, false);
    putHead(childAt(sideBoxB, 0), 8, false);
    // Only these heads are centred in their holders; the ones above keep the position they are
    // created with.
    for (int i = 0; i < kLogRows; ++i)
        putHead(childAt(childAt(childAt(logGroup, 3), i), 0), 8, true);
    // Nothing is forecast and no phase can be ended yet, so the panel starts hidden and the button
    // disabled until the battle turns them on.
    forecastPanel->setVisible(false);
    endPhaseButton->setEnabled(false);
    Node* rows = childAt(bubbleGroup, 424);
    // Each bubble row gets one text inside its child 1. The array holds plain pointers, which stay
    // valid because the boxes own the texts and the root owns the boxes.
    for (int i = 0; i < kBubbleRows; ++i) {
        Node* box = childAt(childAt(rows, i), 1);
        MyRichText* text = MyRichText::create();
        text->setTag(1);
        text->setContentSize(box->getContentSize());
        text->setAlignment(0, 1);
        text->defaultFontSize = 24;
        text->defaultColour = Color4B::WHITE;
        text->defaultOutline = 0;
        text->setAnchorPoint(Vec2::ZERO);
        // BubbleTextRight adds this offset to the width of the words, so it must stay the text's
        // real position within the box.
        text->setPositionX(50);
        box->addChild(text);
        bubbleTexts[static_cast<std::size_t>(i)] = text;
    }
    // The pool takes its rows after the texts are in place. OpenBattlePanels repeats this for each
    // battle.
    initTalkBubbles(getTalkBubblePool(), rows);
}

void CBattleAllUiManager::bindButtons()
{
    // The listeners capture this object, so the widgets must not be clicked after it is destroyed.
    // A node that is not a button is passed over and simply gets no action.
    if (auto* b = buttonAt(buttonGroup, 10))
        b->addClickEventListener([this](Ref*) { onOrdersClicked(); });
    if (auto* b = buttonAt(buttonGroup, 11))
        b->addClickEventListener([this](Ref*) { onOptionsClicked(); });
    if (auto* b = buttonAt(buttonGroup, 12))
        b->addClickEventListener([this](Ref*) { onAppointClicked(); });
    if (auto* b = buttonAt(infoPanel, 1000))
        b->addClickEventListener([this](Ref*) { onWeatherClicked(); });
    // A plain widget does not take touches until told to, and without them the click listener
    // would never be called.
    forecastPanel->setTouchEnabled(true);
    forecastPanel->addClickEventListener([this](Ref*) { onForecastClicked(); });
    endPhaseButton->addClickEventListener([this](Ref*) { onEndPhaseClicked(); });
}

void CBattleAllUiManager::openMenu(int group, const std::array<int, 3>& texts)
{
    SoundManager::getInstance()->playUISound(0);
    menuOpen = 1;
    CMapLayer* layer = CMapLayer::GetCurrent();
    if (layer == nullptr)
        return;
    // Entries of the menu opened before are removed first, or they would stand beside the new
    // ones.
    layer->ClearMenu();
    CLanguageManager* language = CLanguageManager::getInstance();
    // The position in texts is the command number and group tells the menus apart. Options pass
    // group 4 with {198, 820, 807} while bubbles are shown, so command 2 carries text 807.
    // Reordering the texts therefore changes what each entry does.
    for (int command = 0; command < 3; ++command)
        layer->AddMenuEntry(command, 1, 0, 0, group, language->getText(static_cast<std::uint32_t>(texts[command])));
    layer->ShowMenuLevel(0, group, true);
}

void CBattleAllUiManager::onOptionsClicked()
{
    // The switch is read each time the menu opens: the entry names what pressing it will do.
    openMenu(4, {198, 820, talkBubblesShown() ? 807 : 808});
}

void CBattleAllUiManager::onOrdersClicked()
{
    openMenu(3, {818, 819, 8182});
}

void CBattleAllUiManager::onAppointClicked()
{
    SoundManager::getInstance()->playUISound(0);
    // Unlike the two buttons above, this one opens no menu: it toggles a display on the map layer,
    // and without a layer just the click sound is heard.
    if (CMapLayer* layer = CMapLayer::GetCurrent())
        layer->ToggleAppointBuffs();
}
