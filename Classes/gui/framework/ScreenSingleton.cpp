/*
 * Loads a dialog's layout, finds its two main nodes and fits them, giving a result an init
 * function can pass on to screenSingleton.
 */
#include "gui/framework/ScreenSingleton.h"

#include "2d/CCNode.h"
#include "gui/framework/ScreenPattern.h"

bool loadDialogLayout(cocos2d::Node* screen, const char* fileName, int backdropTag, cocos2d::Node*& backdrop,
                      cocos2d::Node*& panel)
{
    cocos2d::Node* root = loadScreenLayout(screen, fileName);
    if (root == nullptr)
        return false;
    backdrop = root->getChildByTag(backdropTag);
    panel = root->getChildByTag(kPanelTag);
    // The root stays a child of the screen here, and the outputs hold whatever was found.
    if (backdrop == nullptr || panel == nullptr)
        return false;
    fitBackdropAndPanel(backdrop, panel);
    return true;
}
