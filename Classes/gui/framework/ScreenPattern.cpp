/*
 * Carries a screen from its file to the open-screen stack and off it again. Loading styles the
 * tree and hangs it below the screen, fitting places the backdrop and the panel, and showing and
 * closing change only the order, the visibility and the stack entry, so the loaded nodes stay for
 * the next time.
 */
#include "gui/framework/ScreenPattern.h"

#include "2d/CCNode.h"
#include "cocostudio/CSLoader.h"
#include "common/TextConvert.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WindowFit.h"

cocos2d::Node* loadScreenLayout(cocos2d::Node* screen, const char* fileName)
{
    if (screen == nullptr || fileName == nullptr)
        return nullptr;
    char path[512];
    layerFilePath(fileName, path, sizeof path);
    cocos2d::Node* root = cocos2d::CSLoader::createNode(path);
    if (root == nullptr)
        return nullptr;
    applyExtensionStyles(root);
    screen->addChild(root);
    return root;
}

ScreenNodes loadScreenNodes(cocos2d::Node* screen, const char* fileName)
{
    ScreenNodes nodes;
    nodes.root = loadScreenLayout(screen, fileName);
    if (nodes.root != nullptr) {
        // Only direct children of the root are searched. The root stays attached even when one is
        // missing, so callers check complete().
        nodes.backdrop = nodes.root->getChildByTag(kBackdropTag);
        nodes.panel = nodes.root->getChildByTag(kPanelTag);
    }
    return nodes;
}

void fitBackdropAndPanel(cocos2d::Node* backdrop, cocos2d::Node* panel)
{
    centerOnScreen(backdrop, true);
    centerOnScreen(panel, false);
}

void showScreen(cocos2d::Node* screen, CMouseProtocol* mouse)
{
    if (screen == nullptr)
        return;
    // A fresh z order is taken at each showing, so a screen shown again also rises.
    screen->setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    screen->setVisible(true);
    pushOpenScreen(screen, mouse);
}

void closeScreen(cocos2d::Node* screen)
{
    if (screen == nullptr)
        return;
    // Called while this screen is still on the stack; its own entry goes last.
    closeOpenScreensBelow(screen);
    screen->setVisible(false);
    removeOpenScreen(screen);
}
