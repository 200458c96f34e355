/*
 * Finds the nodes of a ten-row room table and keeps them in m_rows, with the layer hidden until
 * show. A missing row fails the setup, but a missing field or button only leaves a null pointer,
 * so users of row() must test those.
 */
#include "gui/flow/CRoomListUI.h"

#include "gui/framework/CPublicLayer.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "ui/UIWidget.h"

#include <new>

using namespace cocos2d;

namespace {

CRoomListUI* s_roomListUI = nullptr;

// Looked up under a row, whereas the 100 in kRoomScreenButtons is looked up under the root: the
// same number names different nodes.
constexpr int kRoomRowButtonTag = 100;
constexpr int kRoomScreenButtons[] = {100, 101};

} // namespace

CRoomListUI* CRoomListUI::getInstance()
{
    return screenSingleton(
        s_roomListUI, [] { return new (std::nothrow) CRoomListUI(); },
        [](CRoomListUI* screen) { return screen->initScreen(); });
}

void CRoomListUI::destroyInstance()
{
    dropScreenSingleton(s_roomListUI);
}

bool CRoomListUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    Node* root = loadScreenLayout(this, kScreenFile);
    Node* rows = root ? root->getChildByTag(0) : nullptr;
    if (rows == nullptr)
        return false;
    // Row n is the child with tag n, so the layout needs tags 0 to 9 without a gap.
    for (int n = 0; n < kRows; ++n) {
        Row& row = m_rows[static_cast<std::size_t>(n)];
        row.node = rows->getChildByTag(n);
        if (row.node == nullptr)
            return false;
        for (int f = 0; f < kFields; ++f)
            row.fields[static_cast<std::size_t>(f)] = row.node->getChildByTag(f);
        row.button = dynamic_cast<ui::Widget*>(row.node->getChildByTag(kRoomRowButtonTag));
        if (row.button != nullptr)
            row.button->addClickEventListener([](Ref*) {});
    }
    for (int tag : kRoomScreenButtons)
        if (auto* button = dynamic_cast<ui::Widget*>(root->getChildByTag(tag)))
            button->addClickEventListener([](Ref*) {});
    CPublicLayer::getInstance()->addChild(this);
    return true;
}
