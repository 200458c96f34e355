/*
 * Builds the room list hidden from its layout and keeps pointers to the nodes that the accessors
 * return. A node missing from the layout makes initList fail, and the screen joins the public
 * layer only after the last lookup has succeeded, so a failed build leaves nothing there.
 */
#include "gui/flow/CCreateRoomUI.h"

#include "gui/framework/CPublicLayer.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "ui/UIButton.h"

using namespace cocos2d;

namespace {
CCreateRoomUI* s_createRoomUI = nullptr;
}

CCreateRoomUI* CCreateRoomUI::getInstance()
{
    return screenSingleton(
        s_createRoomUI, [] { return new (std::nothrow) CCreateRoomUI(); },
        [](CCreateRoomUI* screen) { return screen->initList(); });
}

void CCreateRoomUI::destroyInstance()
{
    dropScreenSingleton(s_createRoomUI);
}

bool CCreateRoomUI::initList()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    Node* root = loadScreenLayout(this, kScreenFile);
    Node* panel = root ? root->getChildByTag(0) : nullptr;
    Node* rows = panel ? panel->getChildByTag(0) : nullptr;
    if (rows == nullptr)
        return false;
    Node* owners[2] = {panel, root};
    for (std::size_t n = 0; n < m_buttons.size(); ++n) {
        // n / 2 picks the parent and n % 2 the tag: slots 0 and 1 are tags 100 and 101 under the
        // panel, slots 2 and 3 the same two tags under the root. A child that is no Button counts
        // as missing.
        m_buttons[n] = dynamic_cast<ui::Button*>(owners[n / 2]->getChildByTag(kButtonTags[n % 2]));
        if (m_buttons[n] == nullptr)
            return false;
        // Creating and joining rooms needs the online services.
        m_buttons[n]->addClickEventListener([](Ref*) {});
    }
    for (std::size_t n = 0; n < m_panelNodes.size(); ++n)
        if ((m_panelNodes[n] = panel->getChildByTag(kPanelNodeTags[n])) == nullptr)
            return false;
    for (int r = 0; r < kRows; ++r) {
        Node* row = rows->getChildByTag(r);
        if (row == nullptr)
            return false;
        m_rows[static_cast<std::size_t>(r)] = row;
        for (int c = 0; c < kCells; ++c)
            if ((m_cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = row->getChildByTag(c)) == nullptr)
                return false;
    }
    CPublicLayer::getInstance()->addChild(this);
    return true;
}
