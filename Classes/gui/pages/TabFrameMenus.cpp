/*
 * Opens one of three frames for a menu row and passes the pages' button and tab requests to the
 * frame on top. An open call turns the row into descriptors with their added flag cleared and
 * hands them to the frame; attachFramePage then moves a page into the frame's content. The
 * descriptors are shared by the frames, so a page sits in one frame at a time. Sounds and talk
 * lines go to a hook when one is set, and otherwise to the sound manager or the talk box.
 */
#include "gui/pages/TabFrameMenus.h"

#include <utility>

#include "common/SoundManager.h"
#include "gui/pages/CBaseLayerMapUI.h"
#include "gui/pages/CBaseLayerUI.h"
#include "gui/pages/CBaseLayerUI2.h"
#include "gui/pages/CComboProtocol.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/PageTalk.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/TabPages.h"

#include "base/CCConsole.h"
#include "ui/UIButton.h"

namespace {

std::function<void(int)>& soundHook()
{
    static std::function<void(int)> hook;
    return hook;
}

std::function<void(int)>& talkHook()
{
    static std::function<void(int)> hook;
    return hook;
}

} // namespace

void showFrameTalk(int textId)
{
    if (talkHook()) {
        talkHook()(textId);
        return;
    }
    speakPageRefusal(nullptr, 0, pagetext::text(textId));
}

std::function<void(int)> setFrameTalkHook(std::function<void(int)> hook)
{
    // The previous hook is returned so that the caller can put it back afterwards; an empty
    // function switches the hook off.
    return std::exchange(talkHook(), std::move(hook));
}

// The pointers lead into the static descriptor table, so they outlive the list. Row 7 gives the
// descriptors of kinds 58 and 9; a row number out of range gives an empty list.
std::vector<TabPageDescriptor*> rowDescriptors(int row)
{
    int kinds[kMaxRowKinds];
    const int count = frameMenuRowKinds(row, kinds);
    std::vector<TabPageDescriptor*> list;
    for (int i = 0; i < count; ++i) {
        TabPageDescriptor& descriptor = tabPageDescriptor(kinds[i]);
        descriptor.added = false;
        list.push_back(&descriptor);
    }
    return list;
}

namespace {

// Removal without cleanup only pauses a node, so an action or timer left on any descendant would
// run on once the page is added again. A page moved this way has to start its own timers anew.
void stopActionsAndCallbacks(cocos2d::Node* node)
{
    node->stopAllActions();
    node->unscheduleAllCallbacks();
    for (cocos2d::Node* child : node->getChildren())
        stopActionsAndCallbacks(child);
}

} // namespace

void attachFramePage(TabPageDescriptor& descriptor, cocos2d::Node* content, int frameValue, CCity* city, int value2)
{
    descriptor.ensurePage();
    // A kind without a page leaves added false, so the next attach tries to create it again.
    if (descriptor.page == nullptr || descriptor.added)
        return;
    cocos2d::Node* page = descriptor.page;
    page->setVisible(false);
    // The old parent may hold the last reference; this one keeps the page alive until content has
    // taken it.
    page->retain();
    if (page->getParent() != nullptr) {
        // Taken from its parent with its actions and callbacks stopped, but not with the engine's cleaning
        // removal, which would also drop the page's touch listeners for good: the page is added again at once
        // and its controls must still answer the window's clicks.
        stopActionsAndCallbacks(page);
        page->removeFromParentAndCleanup(false);
    }
    // The page has no parent at this point, so attachPage must not look for its frame through
    // getParent.
    if (descriptor.pageInterface != nullptr)
        descriptor.pageInterface->attachPage(frameValue, city, value2);
    if (content != nullptr)
        content->addChild(page);
    page->release();
    descriptor.added = true;
}

void playFrameSound(int kind)
{
    if (soundHook()) {
        soundHook()(kind);
        return;
    }
    SoundManager::getInstance()->playUISound(kind);
}

std::function<void(int)> setFrameSoundHook(std::function<void(int)> hook)
{
    return std::exchange(soundHook(), std::move(hook));
}

void openBaseFrameMenu(int row, CCity* city, int value2, int tabIndex)
{
    const std::vector<TabPageDescriptor*> list = rowDescriptors(row);
    CBaseLayerUI::getInstance()->openPages(row, frameMenuRow(row).titlePicture, list, tabIndex, city, value2);
}

void openBaseFrame2Menu(int row, CCity* city, int value2, int tabIndex)
{
    // The cleared flags make the frame attach these pages again, even those that still sit in
    // another frame.
    const std::vector<TabPageDescriptor*> list = rowDescriptors(row);
    const FrameMenuRow& menu = frameMenuRow(row);
    CBaseLayerUI2::getInstance()->openPages(row, menu.titlePicture, menu.titleText, list, tabIndex, city, value2);
}

void openMapFrameMenu(int row, CCity* city, int value2)
{
    const FrameMenuRow& menu = frameMenuRow(row);
    TabPageDescriptor* descriptor = nullptr;
    // Only the row's first kind is used. A row number out of range has -1 here, and the frame is
    // then opened with a null descriptor.
    if (menu.kinds[0] >= 0) {
        descriptor = &tabPageDescriptor(menu.kinds[0]);
        descriptor->added = false;
    }
    CBaseLayerMapUI::getInstance()->openPage(row, menu.titlePicture, descriptor, menu.flag == 1, city, value2);
}

int topFrameKind()
{
    CBaseLayerUI* tabFrame = CBaseLayerUI::getInstance();
    CBaseLayerUI2* buildingFrame = CBaseLayerUI2::getInstance();
    CBaseLayerMapUI* mapFrame = CBaseLayerMapUI::getInstance();
    const int z0 = tabFrame->getLocalZOrder();
    const int z1 = buildingFrame->getLocalZOrder();
    const int z2 = mapFrame->getLocalZOrder();
    // The tab frame's own visibility is not asked: it counts as on top whenever the others are not.
    const int chosen = buildingFrame->isVisible() && z0 < z1 ? 1 : 0;
    const int chosenZ = chosen == 1 ? z1 : z0;
    // The comparisons are strict, so equal orders keep the earlier frame. With orders 5, 8 and 12
    // and all frames visible the result is 2; with the single-page frame hidden it is 1, and with
    // the building frame hidden too it is 0.
    return mapFrame->isVisible() && chosenZ < z2 ? 2 : chosen;
}

cocos2d::ui::Button* getFrameButton(int index)
{
    switch (topFrameKind()) {
    case 1:
        return CBaseLayerUI2::getInstance()->getButton(index);
    case 2:
        return CBaseLayerMapUI::getInstance()->getButton(index);
    default:
        return CBaseLayerUI::getInstance()->getButton(index);
    }
}

// The frame is chosen at the moment of the call, so a page should call this while its own frame is
// on top, or another frame's button changes. Only the value 1 enables; any other disables.
void setFrameButton(int index, int enable)
{
    cocos2d::ui::Button* button = getFrameButton(index);
    if (button == nullptr)
        return;
    button->setEnabled(enable == 1);
    applyWidgetStyle(button);
}

void setFrameTabEnabled(int tab, int enable)
{
    switch (topFrameKind()) {
    case 0:
        CBaseLayerUI::getInstance()->setTabEnabled(tab, enable == 1);
        break;
    case 1:
        CBaseLayerUI2::getInstance()->setTabEnabled(tab, enable == 1);
        break;
    // The single-page frame has no tabs to switch, so the request is dropped.
    default:
        break;
    }
}

void bindFrameButtons(cocos2d::Node* parent, cocos2d::ui::Button* buttons[3],
                      const std::function<void(cocos2d::Ref*)>& confirm,
                      const std::function<void(cocos2d::Ref*)>& close)
{
    // Each slot is written, with null where the child is missing or is no button, so callers have
    // to test a slot before using it.
    for (int i = 0; i < 3; ++i)
        buttons[i] = frameChild<cocos2d::ui::Button>(parent, i + 2);
    if (buttons[0])
        buttons[0]->addClickEventListener(confirm);
    // The extra button closes as well until a page gives it another action: a widget holds one
    // click listener, and a later one replaces this.
    for (int i : {1, 2})
        if (buttons[i])
            buttons[i]->addClickEventListener(close);
    if (buttons[1])
        buttons[1]->setVisible(false);
}

void releaseFrame(cocos2d::Node* frame)
{
    if (frame == nullptr)
        return;
    // The frame leaves the stack while it is still alive. The release gives up the singleton's own
    // reference and may destroy the frame, so the caller must not use its pointer afterwards.
    removeOpenScreen(frame);
    frame->removeFromParent();
    frame->release();
}

void destroyTabFrames()
{
    // The descriptors keep their page pointers and added flags; resetTabPageDescriptors clears
    // those.
    CBaseLayerUI::destroyInstance();
    CBaseLayerUI2::destroyInstance();
    CBaseLayerMapUI::destroyInstance();
}
