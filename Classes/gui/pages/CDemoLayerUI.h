#pragma once

#include <string>

#include "2d/CCLayer.h"
#include "gui/pages/CComboProtocol.h"
#include "gui/framework/CMouseProtocol.h"

class CComboProtocol;

// The placeholder home page of the building frames without a building picture (page kind 61): the screen
// file "demopopui.csb", whose note names the frame's other tabs so that the first tab is not a blank page.
// Never shown on its own.
class CDemoLayerUI : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    static CDemoLayerUI* getInstance();
    // The page getter of kind 61.
    static void getPage(cocos2d::Node*& page, CComboProtocol*& pageInterface);

    bool init() override;
    // Writes the note for the frame menu row the page is attached to.
    void attachPage(int frameValue, CCity* city, int value2) override;
    std::string noteText() const;

private:
    CDemoLayerUI() = default;
    cocos2d::Node* m_note = nullptr;
};
