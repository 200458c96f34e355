#include "gui/pages/CDemoLayerUI.h"
#include "gui/framework/ScreenSingleton.h"

#include "cocostudio/CSLoader.h"
#include "common/TextConvert.h"

CDemoLayerUI* CDemoLayerUI::getInstance()
{
    static CDemoLayerUI* instance = nullptr;
    return screenSingleton(
        instance, [] { return new (std::nothrow) CDemoLayerUI(); }, [](CDemoLayerUI* page) { return page->init(); });
}

void CDemoLayerUI::getPage(cocos2d::Node*& page, CComboProtocol*& pageInterface)
{
    CDemoLayerUI* demo = getInstance();
    page = demo;
    pageInterface = demo;
}

bool CDemoLayerUI::init()
{
    if (!Layer::init())
        return false;
    char path[512];
    layerFilePath("demopopui.csb", path, sizeof path);
    if (cocos2d::Node* root = cocos2d::CSLoader::createNode(path))
        addChild(root);
    return true;
}
