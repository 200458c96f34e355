/*
 * Shows the save slots as one list that serves both saving and loading, as isLoadMode says. A scan
 * of the writable folder becomes the rows; a click on a row leads to a question or, for a free
 * slot, to a slightly delayed save, and the answer then saves or loads. The chosen row is kept in
 * a member between click and answer, and rebuilding the list clears it. One instance answers for
 * both page kinds, so the mode must be set before the list is shown. Loading gives up the current
 * world, so the file is checked before that begins.
 */
#include "gui/flow/CArchiveFileUI.h"

#include <algorithm>
#include <utility>

#include "gui/framework/CPublicLayer.h"
#include "game/CampaignSaveSource.h"
#include "common/SaveSlot.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "common/SystemHelpers.h"
#include "gui/pages/CBaseLayerUI.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/elements/CCommonCellList.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/widgets/MyRichText.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/TabPages.h"
#include "gui/framework/WindowFit.h"
#include "common/LoadResult.h"
#include "common/StagePaths.h"
#include "gui/flow/CampaignStarts.h"
#include "platform/CPlatformSdk.h"
#include "system/SetInfo.h"
#include "world/CCampManager.h"
#include "world/GameSettings.h"

#include "base/CCConsole.h"
#include "platform/CCFileUtils.h"
#include "base/CCDirector.h"
#include "ui/CCProtectedNode.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

constexpr int kSavePageKind = 37;
constexpr int kLoadPageKind = 38;
constexpr int kSaveNotAllowedText = 71473;
constexpr int kSaveIntoSlotText = 8128;
constexpr int kSaveOverDamagedText = 102507;
constexpr int kBadGeneralText = 71883;
constexpr int kLoadAutoText = 8848;
constexpr int kLoadHardAutoText = 9121;
constexpr int kLoadSlotText = 8546;
constexpr int kDeleteText = 5320;
constexpr float kDeferredSaveSeconds = 0.01f;
const char* const kDeferredSaveKey = "saveToPendingSlot";
// The list's place and size in the screen.
constexpr int kListX = 233;
constexpr int kListY = 106;
constexpr int kListWidth = 1583;
constexpr int kListHeight = 910;
constexpr int kPortraitKind = 5;
const Color4B kRowTextColour(243, 225, 182, 255);
constexpr int kRowFontSize = 28;

CArchiveFileUI* s_archiveFileUI = nullptr;
// Called by loadSaveRow just before a save is restored; an empty function skips the step.
std::function<void()> s_leaveWorld;

// Gives the same object twice, once as the node to place and once as the interface to drive it; a
// null screen makes both null.
void pageGetter(Node*& page, CComboProtocol*& pageInterface)
{
    CArchiveFileUI* screen = CArchiveFileUI::getInstance();
    page = screen;
    pageInterface = screen;
}

std::string writableFolder()
{
    return CPlatformSdk::getInstance()->getWritablePath();
}

} // namespace

CArchiveFileUI* CArchiveFileUI::getInstance()
{
    // The reference of new keeps the screen for the rest of the run.
    return screenSingleton(
        s_archiveFileUI, [] { return new (std::nothrow) CArchiveFileUI(); },
        [](CArchiveFileUI* screen) { return screen->initScreen(); });
}

void CArchiveFileUI::destroyInstance()
{
    if (s_archiveFileUI == nullptr)
        return;
    // The deferred save's callback captures the screen, so pending callbacks are cancelled before
    // the references go.
    s_archiveFileUI->stopAllActions();
    s_archiveFileUI->unscheduleAllCallbacks();
    removeOpenScreen(s_archiveFileUI);
    s_archiveFileUI->removeFromParent();
    // Gives up the reference that came from new; removeFromParent has already dropped the
    // parent's. Clearing the pointer afterwards lets getInstance build a fresh screen.
    s_archiveFileUI->release();
    s_archiveFileUI = nullptr;
}

void CArchiveFileUI::registerPages()
{
    registerTabPageGetter(kSavePageKind, &pageGetter);
    registerTabPageGetter(kLoadPageKind, &pageGetter);
}

void CArchiveFileUI::unregisterPages()
{
    registerTabPageGetter(kSavePageKind, nullptr);
    registerTabPageGetter(kLoadPageKind, nullptr);
}

// Hands back the function set before, so a caller can put it in place again later.
std::function<void()> CArchiveFileUI::setLeaveWorld(std::function<void()> leave)
{
    return std::exchange(s_leaveWorld, std::move(leave));
}

bool CArchiveFileUI::initScreen()
{
    if (!Layer::init())
        return false;
    m_root = loadScreenLayout(this, "archivefileui.csb");
    if (m_root == nullptr)
        return false;
    m_template = m_root->getChildByTag(kRowTemplateTag);
    if (m_template == nullptr)
        return false;
    m_template->setVisible(false);
    // The rows' extra widgets go into the template before initList, so the template is complete by
    // the time the list exists.
    addRowWidgets();
    if (Node* button = m_root->getChildByTag(kHiddenButtonTag))
        button->setLocalZOrder(10);
    if (!initList())
        return false;
    // The question panel is optional: without it setup still succeeds, and the methods that use
    // m_confirm test it for null.
    initConfirm();
    CPublicLayer::getInstance()->addChild(this);
    setVisible(false);
    return true;
}

void CArchiveFileUI::addRowWidgets()
{
    if (Node* holder = m_template->getChildByTag(1))
        if (CGeneralHead* head = CGeneralHead::createHead(kPortraitKind)) {
            // Each added widget gets tag 0 inside its holder, so it is found by the holder's tag
            // and then 0.
            head->setTag(0);
            head->setPosition(Vec2(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
            holder->addChild(head);
        }
    if (Node* holder = m_template->getChildByTag(2))
        if (CCampFlagIcon* flag = CCampFlagIcon::create()) {
            flag->setTag(0);
            flag->setPosition(Vec2(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
            holder->addChild(flag);
        }
    // The holders with tags 5 and 7 each get a rich text; a missing holder is skipped without
    // failing the setup.
    for (int tag : {5, 7}) {
        Node* holder = m_template->getChildByTag(tag);
        MyRichText* text = holder ? MyRichText::create() : nullptr;
        if (text == nullptr)
            continue;
        text->setTag(0);
        text->setContentSize(holder->getContentSize());
        // With its anchor at the lower left and the holder's size, the text covers the holder
        // exactly.
        text->setAnchorPoint(Vec2::ZERO);
        text->setAlignment(0, 1);
        text->defaultColour = kRowTextColour;
        text->defaultFontSize = kRowFontSize;
        text->setTouchEnabled(false);
        holder->addChild(text);
    }
}

bool CArchiveFileUI::initList()
{
    m_list = CCommonCellList::create(kListX, kListY, kListWidth, kListHeight, this, m_template->getContentSize());
    if (m_list == nullptr)
        return false;
    m_list->cellBuilder = [this](Node* row) { onRowCreated(row); };
    m_list->cellFiller = [this](void*, Node* row, int index) { fillRow(index, row); };
    // The styles form one run per mode: look 1 gives style 94 when saving and 98 when loading. The
    // mode is read at each call, so the one list serves both.
    m_list->cellStyler = [this](Node* row, int look) { applyPictureStyle(row, (isLoadMode ? 97 : 93) + look); };
    m_list->setClickedDelegate(galehold::newDelegate(this, &CArchiveFileUI::onRowSelected));
    m_root->addChild(m_list);
    // The items are addresses inside m_rows, gathered only once. This relies on the elements
    // staying where they are when reloadSaveRows assigns new contents.
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        m_rowItems.push_back(&m_rows[r]);
    return true;
}

namespace {

// The question's order among everything drawn: over the frame that holds the list, whose own buttons come
// after the page in the frame and would otherwise lie over the question's backdrop and take its clicks.
constexpr float kQuestionGlobalZ = 1.f;

// A node's global Z isn't passed on to its children, so each descendant is set in turn. Widgets
// keep their renderers as protected children, which getChildren leaves out, hence the second loop.
void liftArchiveQuestion(Node* node)
{
    node->setGlobalZOrder(kQuestionGlobalZ);
    for (Node* child : node->getChildren())
        liftArchiveQuestion(child);
    if (auto* inner = dynamic_cast<ProtectedNode*>(node))
        for (Node* child : inner->getProtectedChildren())
            liftArchiveQuestion(child);
}

} // namespace

void CArchiveFileUI::initConfirm()
{
    m_confirm = m_root->getChildByTag(kConfirmPanelTag);
    if (m_confirm == nullptr)
        return;
    m_confirm->setVisible(false);
    m_confirm->setLocalZOrder(100);
    if (auto* layout = dynamic_cast<ui::Layout*>(m_confirm)) {
        layout->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
        layout->setBackGroundColor(Color3B::BLACK);
        // 125 of 255 is about half, so the screen behind stays visible but dimmed.
        layout->setBackGroundColorOpacity(125);
        // The backdrop takes the clicks beside the box: the question is answered before anything else.
        layout->setTouchEnabled(true);
        layout->setSwallowTouches(true);
    }
    m_confirmText = dynamic_cast<ui::Text*>(m_confirm->getChildByTag(kConfirmTextTag));
    for (Node* child : m_confirm->getChildren()) {
        auto* button = dynamic_cast<ui::Button*>(child);
        if (button == nullptr)
            continue;
        // The handlers pass 0 for yes and 1 for no; other buttons in the panel get no handler.
        if (button->getTag() == kOkTag)
            button->addClickEventListener([this](Ref*) { onConfirmButton(0); });
        else if (button->getTag() == kCancelTag)
            button->addClickEventListener([this](Ref*) { onConfirmButton(1); });
    }
}

bool CArchiveFileUI::savingAllowed() const
{
    return CCampManager::getInstance()->getSetting(kGameIsSave) != 0;
}

void CArchiveFileUI::autoSave()
{
    const CCampaignSaveSource source;
    autoSaveGame(source);
}

int CArchiveFileUI::saveToSlot(const char* oldFileName, int slot)
{
    const CCampaignSaveSource source;
    return saveGameToSlot(source, oldFileName, slot);
}

void CArchiveFileUI::scanSaveFiles(std::vector<TSaveSummary>& out)
{
    ::scanSaveFiles(writableFolder(), out);
}

void CArchiveFileUI::reloadSaveRows()
{
    std::vector<TSaveSummary> listed;
    // Damaged files are gathered apart from the sound ones: both get rows, but the newest slot is
    // chosen among the sound ones only.
    std::vector<TSaveSummary> damaged;
    ::scanSaveFiles(writableFolder(), listed, &damaged);
    m_rows = buildSaveRows(listed, damaged);
    m_newestSlot = newestSaveSlot(listed, &m_newestTime);
}

void CArchiveFileUI::rebuildList()
{
    reloadSaveRows();
    // The old selection pointed into rows that have just been replaced; kept, it could make a
    // later answer act on a different save.
    m_selectedRow = -1;
    m_markedRows.clear();
    // When saving, the first two rows are marked; they are the ones onRowSelected refuses to write
    // to.
    if (!isLoadMode) {
        m_markedRows.push_back(m_rowItems[0]);
        m_markedRows.push_back(m_rowItems[1]);
    }
    TGameListItems items;
    items.items = &m_rowItems;
    items.limit = 1;
    items.marked = &m_markedRows;
    m_list->setItems(items);
    setVisible(true);
}

void CArchiveFileUI::showSaveList()
{
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    // Shown on its own the design-sized layout is fitted to the window; inside a frame the frame is fitted.
    if (getParent() == CPublicLayer::getInstance()) {
        m_root->setAnchorPoint(Vec2(0.5f, 0.5f));
        centerDesignSizedOnScreen(m_root, false);
    } else {
        fitIntoFrame();
    }
    rebuildList();
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    setVisible(true);
    if (Node* button = m_root->getChildByTag(kHiddenButtonTag))
        button->setVisible(false);
}

namespace {

// The part of a frame's panel that a page may use: between its bottom buttons and its tab row (in the panel's
// own space); the whole panel when it has neither.
Rect framePageArea(const Node* panel)
{
    const Size size = panel->getContentSize();
    // Both limits start at the panel's edges and move inwards only for what is found. Tab boxes
    // are measured in their row's own space, so the row's y is added: a box starting at 10 in a
    // row at 800 puts the top at 810.
    float bottom = 0.f, top = size.height;
    for (const Node* child : panel->getChildren()) {
        if (dynamic_cast<const ui::Button*>(child) != nullptr) {
            const Rect box = child->getBoundingBox();
            // Only buttons whose middle lies in the lower half raise the bottom, so one near the
            // top edge doesn't shrink the area.
            if (box.getMidY() < size.height / 2)
                bottom = std::max(bottom, box.getMaxY());
        }
        // The tab row: a node of check boxes.
        for (const Node* tab : child->getChildren())
            if (dynamic_cast<const ui::CheckBox*>(tab) != nullptr)
                top = std::min(top, tab->getBoundingBox().getMinY() + child->getPositionY());
    }
    constexpr float kMargin = 8.f;
    // Room that the margins would use up falls back to the whole panel: bottom 100 and top 116
    // leave 16, which is not enough.
    if (top - bottom <= 2 * kMargin || size.width <= 2 * kMargin)
        return Rect(0, 0, size.width, size.height);
    // For a panel 1000 wide with bottom 100 and top 700 this gives a corner at (8, 108) and a size
    // of 984 by 584.
    return Rect(kMargin, bottom + kMargin, size.width - 2 * kMargin, top - bottom - 2 * kMargin);
}

} // namespace

void CArchiveFileUI::fitIntoFrame()
{
    // The layout is drawn for the whole design area, its list on the tab pages' standard rectangle; a frame
    // offers a smaller body, so the list is fitted into it and the question's backdrop still covers the window.
    m_root->setAnchorPoint(Vec2::ZERO);
    // Undoes the fit of an earlier showing, so the early returns below leave the layout at its
    // plain size and place.
    m_root->setScale(1.f);
    m_root->setPosition(Vec2::ZERO);
    const Node* content = getParent();
    const Node* panel = content ? content->getParent() : nullptr;
    if (panel == nullptr)
        return;
    const Rect area = framePageArea(panel);
    // The panel and this layer may differ in offset and scale, so the corners go through world
    // space into the layer's own.
    const Vec2 low = convertToNodeSpace(panel->convertToWorldSpace(Vec2(area.getMinX(), area.getMinY())));
    const Vec2 high = convertToNodeSpace(panel->convertToWorldSpace(Vec2(area.getMaxX(), area.getMaxY())));
    // The smaller ratio keeps the proportions and the whole list inside: an area 791.5 by 700
    // gives 0.5 and about 0.77, so 0.5 is used.
    const float scale = std::min((high.x - low.x) / kListWidth, (high.y - low.y) / kListHeight);
    if (scale <= 0.f)
        return;
    m_root->setScale(scale);
    // Puts the list's centre on the area's centre. In the layout that centre is (1024.5, 561), so
    // at scale 0.5 the root lies 512.25 to the left of the area's centre and 280.5 below it.
    m_root->setPosition(Vec2((low.x + high.x) / 2 - scale * (kListX + kListWidth / 2.f),
                             (low.y + high.y) / 2 - scale * (kListY + kListHeight / 2.f)));
    // Comes after the root's new scale and place, because the window's corners are converted into
    // the root's space. With the root at 0.5 and its parents unscaled, a window 1000 wide spans
    // 2000 units there, and a panel 1600 wide is stretched by 1.25.
    if (m_confirm != nullptr) {
        const Size win = Director::getInstance()->getWinSize();
        const Vec2 from = m_root->convertToNodeSpace(Vec2::ZERO);
        const Vec2 to = m_root->convertToNodeSpace(Vec2(win.width, win.height));
        const Size design = m_confirm->getContentSize();
        // An empty panel size would mean a division by zero.
        if (design.width > 0 && design.height > 0) {
            m_confirm->setAnchorPoint(Vec2::ZERO);
            m_confirm->setPosition(from);
            m_confirm->setScale((to.x - from.x) / design.width, (to.y - from.y) / design.height);
        }
    }
}

void CArchiveFileUI::onRowSelected(int index)
{
    if (index < 0 || index >= kSaveListRows)
        return;
    m_selectedRow = index;
    const TSaveSummary& summary = m_rows[static_cast<std::size_t>(index)];
    // Loading needs a file that is present and sound, so in load mode a click on an empty or
    // damaged row only selects it.
    const bool hasSave = !summary.fileName.empty() && !summary.damaged;
    // A damaged file holds the slot as a save does: nothing goes over it without the player's yes.
    const bool occupied = !summary.fileName.empty();
    if (!isLoadMode) {
        // The question box also serves as a notice: showConfirm picks the refusal text, and a yes
        // then saves nothing because onConfirmButton tests the permission again.
        if (!savingAllowed()) {
            showConfirm();
            return;
        }
        // Rows 0 and 1 hold the automatic saves, which can't be written by hand.
        if (index < 2)
            return;
        if (!occupied) {
            // A free slot needs no question. The save runs from the scheduler a moment later
            // rather than inside the list's own click callback, since it rebuilds that list.
            // Cancelling the earlier request first means that after two quick clicks only the last
            // slot is written.
            m_pendingSaveSlot = summary.slotIndex;
            unschedule(kDeferredSaveKey);
            scheduleOnce([this](float) { saveToPendingSlot(); }, kDeferredSaveSeconds, kDeferredSaveKey);
            return;
        }
        showConfirm();
        return;
    }
    if (hasSave)
        showConfirm();
}

void CArchiveFileUI::showConfirm()
{
    if (m_selectedRow < 0 || m_confirm == nullptr)
        return;
    const TSaveSummary& summary = m_rows[static_cast<std::size_t>(m_selectedRow)];
    int id = 0;
    // The number put into the text is the slot, except for the two automatic rows when loading,
    // which use 0 and 1.
    int value = summary.slotIndex;
    // The first reason that applies wins: a refusal comes before the warning about a damaged file,
    // and that before the plain question. When loading, a bad general id comes before the row's
    // own text.
    if (!isLoadMode)
        id = !savingAllowed() ? kSaveNotAllowedText : summary.damaged ? kSaveOverDamagedText : kSaveIntoSlotText;
    else if (summary.hasBadGeneralId)
        id = kBadGeneralText;
    else if (m_selectedRow == 0)
        id = kLoadAutoText, value = 0;
    else if (m_selectedRow == 1)
        id = kLoadHardAutoText, value = 1;
    else
        id = kLoadSlotText;
    m_confirmTextId = id;
    if (m_confirmText != nullptr)
        m_confirmText->setString(textWithNumber(id, value));
    // Done at each showing and after the text is set, so nodes created since the last time are
    // lifted too.
    liftArchiveQuestion(m_confirm);
    m_confirm->setVisible(true);
}

void CArchiveFileUI::onConfirmButton(int which)
{
    SoundManager* sound = SoundManager::getInstance();
    if (which != 0) {
        sound->playUISound(1);
    } else {
        sound->playUISound(0);
        // The answer works on the row remembered from the click; with none selected, a yes only
        // closes the box.
        if (!isLoadMode && savingAllowed() && m_selectedRow >= 0) {
            const TSaveSummary& summary = m_rows[static_cast<std::size_t>(m_selectedRow)];
            const std::string file = summary.fileName;
            // An occupied slot passes on the name of the file it holds, while saveToPendingSlot
            // passes null because its slot was free.
            saveToSlot(file.c_str(), summary.slotIndex);
            rebuildList();
        } else if (isLoadMode && m_selectedRow >= 0) {
            loadSaveRow(m_selectedRow);
        }
    }
    if (m_confirm != nullptr)
        m_confirm->setVisible(false);
}

void CArchiveFileUI::saveToPendingSlot()
{
    const int slot = m_pendingSaveSlot;
    saveToSlot(nullptr, slot);
    // A save into one of the two automatic slots doesn't rebuild the rows.
    if (slot != kAutoSaveSlot && slot != kHardAutoSaveSlot)
        rebuildList();
}

void CArchiveFileUI::loadSaveRow(int index)
{
    if (index < 0 || index >= kSaveListRows)
        return;
    // Copied rather than referenced, so the name doesn't depend on the rows while the world is
    // being left.
    const std::string fileName = m_rows[static_cast<std::size_t>(index)].fileName;
    // The file may have changed since it was listed: it is checked again while the world is still whole.
    TSaveSummary current;
    if (fileName.empty() || !scanSaveFile(writableFolder(), fileName, current)) {
        log("save list: %s is no longer a sound save; not loaded", fileName.c_str());
        if (CBaseLayerUI* frame = CBaseLayerUI::getInstance())
            frame->closeFrame(nullptr);
        campaignStarts().leaveAfterFailure(kSaveBroken);
        return;
    }
    // From here the current world is given up. The leave function must run before restoreSave, and
    // a failed restore goes to leaveAfterFailure because there is no world to return to.
    purgeIconTextures();
    theSetInfo().newGameStarted = 0;
    CPublicLayer::getInstance()->moveToScene(nullptr);
    if (s_leaveWorld)
        s_leaveWorld();
    const int result = campaignStarts().restoreSave(fileName);
    // The frame is closed whatever the result, before either way out takes over.
    if (CBaseLayerUI* frame = CBaseLayerUI::getInstance())
        frame->closeFrame(nullptr);
    if (result != kLoadDone) {
        campaignStarts().leaveAfterFailure(result);
        return;
    }
    campaignStarts().toLoading();
}

void CArchiveFileUI::onDeleteButton(Ref* sender)
{
    SoundManager::getInstance()->playUISound(0);
    auto* button = dynamic_cast<Node*>(sender);
    // The button sits directly in its row, whose tag is the row's index. Without a parent the
    // index is -1 and the range check ends the call.
    const int index = button && button->getParent() ? button->getParent()->getTag() : -1;
    if (index < 0 || index >= kSaveListRows)
        return;
    // The answer arrives later through the callback, so the row is kept until then.
    m_deleteRow = index;
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    if (box == nullptr)
        return;
    box->showQuery();
    box->setQueryGeneral(nullptr, CLanguageManager::getInstance()->getText(kDeleteText), 1);
    box->setResultCallback([this](int answer) { onDeleteAnswer(answer); });
}

void CArchiveFileUI::onDeleteAnswer(int answer)
{
    const int index = m_deleteRow;
    // Cleared at once, so a second answer finds -1 and deletes nothing.
    m_deleteRow = -1;
    if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
        box->closeQuery();
    // Only the answer 1 deletes; any other has merely closed the box.
    if (answer != 1 || index < 0 || index >= kSaveListRows)
        return;
    const std::string& fileName = m_rows[static_cast<std::size_t>(index)].fileName;
    // A name must pass isStageFolderName before it is joined to the folder, so nothing else in a
    // row can reach removeFile.
    if (!fileName.empty() && isStageFolderName(fileName))
        FileUtils::getInstance()->removeFile(writableFolder() + fileName);
    // The folder is scanned again even if nothing was removed, so the rows match what is really
    // there.
    rebuildList();
}

void CArchiveFileUI::onMouseRightUp(EventMouse*, int)
{
    // Opened without a frame the list has no close control: the right button closes it.
    SoundManager::getInstance()->playUISound(1);
    // With a question open, the click closes only the question, as a no would; a second click
    // closes the list.
    if (m_confirm != nullptr && m_confirm->isVisible()) {
        m_confirm->setVisible(false);
        return;
    }
    setVisible(false);
    removeOpenScreen(this);
}

void CArchiveFileUI::attachPage(int frameValue, CCity*, int)
{
    m_frameValue = frameValue;
    isLoadMode = frameValue == kLoadFrameValue ? 1 : 0;
}

void CArchiveFileUI::showPage(int tabIndex)
{
    // A load frame loads on every tab. Any other frame saves on tab 0 and loads on the rest, so
    // tab 1 there gives load mode. It must be set before showSaveList, which marks rows by the
    // mode.
    isLoadMode = m_frameValue == kLoadFrameValue || tabIndex != 0 ? 1 : 0;
    showSaveList();
}

// Only the question is put away; the rows and the selection are renewed by the next showSaveList.
void CArchiveFileUI::resetPage()
{
    if (m_confirm != nullptr)
        m_confirm->setVisible(false);
}
