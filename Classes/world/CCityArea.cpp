#include "world/CCityArea.h"

#include "ui/UIButton.h"

namespace {

template <typename T> void replaceRetained(T*& slot, T* node)
{
    if (slot == node)
        return;
    if (node != nullptr)
        node->retain();
    if (slot != nullptr)
        slot->release();
    slot = node;
}

} // namespace

CCityArea::~CCityArea()
{
    setOverlayNode(nullptr);
    setMapButton(nullptr);
}

void CCityArea::setOverlayNode(cocos2d::ui::Widget* node)
{
    replaceRetained(m_overlayNode, node);
}

void CCityArea::setMapButton(cocos2d::ui::Button* button)
{
    replaceRetained(m_mapButton, button);
}

void CCityAreaDeleter::operator()(CCityArea* area) const
{
    delete area;
}
