#pragma once

#include "2d/CCLayer.h"
#include "gui/pages/CComboProtocol.h"
#include "gui/framework/CMouseProtocol.h"

class CComboProtocol;

// The placeholder home page of the building frames without a building picture (page kind 61): the screen
// file "demopopui.csb" and nothing else. Never shown on its own.
class CDemoLayerUI : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    static CDemoLayerUI* getInstance();
    // The page getter of kind 61.
    static void getPage(cocos2d::Node*& page, CComboProtocol*& pageInterface);

    bool init() override;

private:
    CDemoLayerUI() = default;
};
