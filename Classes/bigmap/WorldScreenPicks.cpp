/*
 * Passes each pick request on to the world screen, which is looked up again on every call rather
 * than stored. Without a screen, open and browse fall back to the base class and the other screen
 * calls do nothing. The one state kept here is m_browsing: browse sets it, close and
 * clearSelection reset it, and setConfirmEnabled reads it to choose the button.
 */
#include "bigmap/WorldScreenPicks.h"

#include "bigmap/CWorldMapUI.h"
#include "bigmap/CWorldUI_0.h"
#include "common/Delegate.h"

namespace {

using RefCall = galehold::CFunctionDelegate<cocos2d::Ref*>;

CWorldUI_0* screen()
{
    return CWorldUI_0::existing();
}

// An empty callback becomes null, which clears the delegate on the screen, instead of a delegate
// that would call an empty function and throw. The screen owns the object returned.
CWorldUI_0::RefDelegate* refCall(std::function<void()> call)
{
    if (!call)
        return nullptr;
    return new RefCall([call = std::move(call)](cocos2d::Ref*) { call(); });
}

} // namespace

void WorldScreenPicks::clearSelection()
{
    m_browsing = false;
    if (CWorldUI_0* world = screen())
        world->clearSelection();
}

// The list callback lives on the screen and clearSelection empties it, so a caller that wants a
// clean screen must clear before open, not after.
void WorldScreenPicks::open(int mode, int stepHint, std::function<void()> onList)
{
    CWorldUI_0* world = screen();
    if (!world) {
        militaryui::IWorldPicks::open(mode, stepHint, std::move(onList));
        return;
    }
    world->show(mode);
    world->setSelectionCallback(std::move(onList));
    world->showStepHint(stepHint);
}

void WorldScreenPicks::close()
{
    m_browsing = false;
    if (CWorldUI_0* world = screen()) {
        world->setPickMode(false);
        world->setConfirmDelegate(nullptr);
        world->hideSubcampLegend();
        world->close();
    }
}

void WorldScreenPicks::disableFilterButton()
{
    if (CWorldUI_0* world = screen())
        world->disableFilterButton();
}

void WorldScreenPicks::setMapClickable(bool clickable)
{
    if (CWorldMapUI* map = CWorldMapUI::existing())
        map->clickable = clickable;
}

// The marker looks the screen up again when it is called, since it may outlive the screen that
// existed when it was made.
CityHandler* WorldScreenPicks::newCityMarker()
{
    if (!screen())
        return nullptr;
    return new galehold::CFunctionDelegate<CCity*>([](CCity* city) {
        if (CWorldUI_0* world = screen())
            world->showCityDetail(city);
    });
}

void WorldScreenPicks::setSelectionCities(CCity* first, CCity* second, int kind)
{
    if (CWorldUI_0* world = screen())
        world->showCityPair(first, second, kind);
}

void WorldScreenPicks::setSelectionCamps(CCamp* first, CCamp* second, int kind)
{
    if (CWorldUI_0* world = screen())
        world->showCampPair(first, second, kind);
}

void WorldScreenPicks::setConfirmEnabled(bool enabled)
{
    CWorldUI_0* world = screen();
    if (!world)
        return;
    // A browse confirms with the screen's own button, a pick with the selection panel's.
    if (m_browsing)
        world->setConfirmEnabled(enabled);
    else
        world->setDetailButtonEnabled(enabled);
}

// One non-empty callback is enough to rebind all three: with only onBack given, the close and
// detail delegates are cleared.
void WorldScreenPicks::setControls(std::function<void()> onClose, std::function<void()> onBack,
                                   std::function<void(int)> onConfirm)
{
    CWorldUI_0* world = screen();
    // Unbinding from inside a button's own delegate would delete it while it runs: the next binding replaces it.
    if (!world || (!onClose && !onBack && !onConfirm && world->isHandlingButton()))
        return;
    world->setCloseDelegate(refCall(std::move(onClose)));
    world->setCancelDelegate(refCall(std::move(onBack)));
    world->setDetailDelegate(onConfirm ? new galehold::CFunctionDelegate<int>(std::move(onConfirm)) : nullptr);
}

void WorldScreenPicks::setCancel(std::function<void()> onCancel)
{
    CWorldUI_0* world = screen();
    if (!world || (!onCancel && world->isHandlingButton()))
        return;
    // The back and the close button both give the pick up.
    world->setCancelDelegate(refCall(onCancel));
    // The callback was copied for the cancel button and is moved only here; moving it first would
    // leave this second binding empty.
    world->setCloseDelegate(refCall(std::move(onCancel)));
}

void WorldScreenPicks::showSubcampHint(int number, int count)
{
    if (CWorldUI_0* world = screen())
        world->showSubcampLegend(number, count);
}

void WorldScreenPicks::setSubcampFinish(std::function<void(int)> onFinish)
{
    if (CWorldUI_0* world = screen())
        world->setLegendCallback(std::move(onFinish));
}

void WorldScreenPicks::browse(std::function<void()> onDetail, std::function<void()> onCancel)
{
    CWorldUI_0* world = screen();
    if (!world) {
        militaryui::IWorldPicks::browse(std::move(onDetail), std::move(onCancel));
        return;
    }
    // Set only after the fallback has been ruled out, so a browse without a screen leaves the flag
    // as it was. The delegates are bound before show, so the screen opens with its buttons ready.
    // An empty onCancel during a button's delegate leaves the earlier cancel and close bindings in
    // place.
    m_browsing = true;
    world->setPickMode(true);
    world->setConfirmDelegate(refCall(std::move(onDetail)));
    setCancel(std::move(onCancel));
    world->show(CWorldUI_0::kBrowseMode);
}

// Created on the first call and shared by all callers, so they also share the browse flag.
WorldScreenPicks& worldScreenPicks()
{
    static WorldScreenPicks picks;
    return picks;
}
