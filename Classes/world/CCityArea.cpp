/*
 * Carries a city's map click to the city manager and passes its redraw requests to the CCityArea
 * it owns, which does the drawing. The area holds a counted reference to its two nodes from setter
 * to destructor.
 */
#include "world/CCityArea.h"

#include "common/SoundManager.h"
#include "ui/UIButton.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

namespace {

template <typename T> void replaceRetained(T*& slot, T* node)
{
    // Setting the same node again leaves its reference count unchanged.
    if (slot == node)
        return;
    // Retaining comes before releasing, since the old node may hold the last other reference to
    // the new one.
    if (node != nullptr)
        node->retain();
    if (slot != nullptr)
        slot->release();
    slot = node;
}

} // namespace

CCityArea::~CCityArea()
{
    // Passing null releases the held node and stores nothing in its place.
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
    // The virtual destructor lets a derived area be deleted through this base pointer.
    delete area;
}

void CCity::onMapNodeClicked(cocos2d::Ref* /*sender*/)
{
    if (!enabled)
        return;
    SoundManager::getInstance()->playUISound(2);
    CCityManager* manager = CCityManager::getInstance();
    // Both are recorded before the callbacks run, so a callback that asks the manager finds this
    // city.
    manager->setClickedCity(this);
    manager->setSelectedCity(this);
    if (CCamp::isValid(camp) && manager->getCampHandler() != nullptr)
        manager->getCampHandler()->invoke(camp);
    if (manager->getCityClickCallback() != nullptr)
        manager->getCityClickCallback()->invoke(this);
}


void CCity::updateOwnerMarker()
{
    if (cityArea)
        cityArea->showOwner(*this);
}

void CCity::updateRelationIcon(bool show)
{
    if (cityArea)
        cityArea->showRelation(*this, show);
}

void CCity::updateSubcampIcon(bool show, int number)
{
    if (cityArea)
        cityArea->showSubcamp(*this, show, number);
}

void CCity::showHintMarker(bool show)
{
    if (cityArea)
        cityArea->showHint(*this, show);
}

void CCity::addSelectMarker()
{
    if (cityArea)
        cityArea->addSelectMarker();
}

void CCity::removeSelectMarker()
{
    if (cityArea)
        cityArea->removeSelectMarker();
}
