/*
 * Covers the window while the game switches between the world map and a battle, showing a picture
 * and a loading tip. A caller shows the layer, polls isReady until it answers true and then hides
 * it. Showing and hiding both restart the poll count, which measures calls rather than time.
 */
#include "gui/battle/CBattlefieldLoading.h"
#include "gui/framework/ScreenSingleton.h"

#include "bigmap/CBigMapUI.h"
#include "gui/framework/CPublicLayer.h"
#include "common/LoadingTips.h"
#include "common/TextConvert.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WindowFit.h"
#include "system/SetInfo.h"

#include "base/CCConsole.h"
#include "cocostudio/CSLoader.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

// Searches depth first in child order: a child that is an image wins over its own descendants, and
// a branch is searched fully before the next sibling.
ui::ImageView* firstImageUnder(Node* node)
{
    if (node == nullptr)
        return nullptr;
    for (Node* child : node->getChildren()) {
        if (auto* image = dynamic_cast<ui::ImageView*>(child))
            return image;
        if (ui::ImageView* deeper = firstImageUnder(child))
            return deeper;
    }
    return nullptr;
}

} // namespace

// The slot is taken by reference so that each getter keeps its own instance while sharing the same
// way of building it.
CBattlefieldLoading* CBattlefieldLoading::make(CBattlefieldLoading*& slot)
{
    // The reference of new keeps it for the rest of the run.
    return screenSingleton(
        slot, [] { return new (std::nothrow) CBattlefieldLoading; },
        [](CBattlefieldLoading* made) { return made->init(); });
}

CBattlefieldLoading* CBattlefieldLoading::getInstance()
{
    static CBattlefieldLoading* instance = nullptr;
    return make(instance);
}

CBattlefieldLoading* CBattlefieldLoading::getSecondInstance()
{
    static CBattlefieldLoading* instance = nullptr;
    return make(instance);
}

bool CBattlefieldLoading::init()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    char path[512];
    layerFilePath(kScreenFile, path, sizeof path);
    Node* root = CSLoader::createNode(path);
    if (root == nullptr) {
        logWarning("The battlefield loading screen %s cannot be loaded", path);
        return false;
    }
    applyExtensionStyles(root);
    // Both nodes are checked before the root is attached, so a layout lacking either leaves this
    // layer without children.
    Node* frame = root->getChildByTag(kRootTag);
    Node* panel = root->getChildByTag(kPanelTag);
    if (frame == nullptr || panel == nullptr) {
        logWarning("The battlefield loading screen %s lacks node %d or panel %d", path, kRootTag, kPanelTag);
        return false;
    }
    addChild(root);
    centerOnScreen(frame, false);
    fitChildrenToWindow(panel);
    applyPictureStyle(firstImageUnder(frame), pictureStyleFor(theSetInfo().language));
    if (auto* picture = dynamic_cast<ui::ImageView*>(panel->getChildByTag(kPictureTag))) {
        // The picture takes its image's own size instead of the size set in the layout.
        picture->ignoreContentAdaptWithSize(true);
        picture->setVisible(true);
    }
    // A missing tip does not fail the build; m_tip then stays null and showAgain skips the text.
    m_tip = dynamic_cast<ui::Text*>(panel->getChildByTag(kTipTag));
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CBattlefieldLoading::showAgain()
{
    m_ticks = 0;
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    if (m_tip) {
        char tip[1024];
        m_tip->setString(CToast::getInstance()->nextTipText(tip, sizeof tip));
    }
    setVisible(true);
}

void CBattlefieldLoading::show()
{
    // Uses existing so that a map is not built merely to be closed. It is closed before its
    // resources are released.
    if (CBigMapUI* map = CBigMapUI::existing()) {
        map->closeMapUI();
        map->releaseMapResources();
    }
    showAgain();
}

void CBattlefieldLoading::hide()
{
    m_ticks = 0;
    setVisible(false);
}

// Each call changes the count, so a second poller would shorten the wait. Poll 60 compares 60 > 60
// and is false, poll 61 is true, and later polls stay true until a reset.
bool CBattlefieldLoading::isReady()
{
    ++m_ticks;
    return m_ticks > kMinimumPolls;
}
