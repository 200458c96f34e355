#pragma once

#include <functional>

// The one word the records give when an order has changed them: money or food booked to a city, a work
// started for a general. Screens that show the records listen and redraw; the notice carries nothing, so a
// listener reads what it shows afresh. Listeners run at once, inside the rule that changed the records, and
// may be called many times in one month: one that redraws should only mark itself and redraw on its next frame.
namespace records {

// A key the listener keeps to stop listening.
using ChangeListenerKey = int;

ChangeListenerKey addChangeListener(std::function<void()> listener);
// Unknown or spent keys are ignored. A listener removed while a notice runs is not called again, that notice
// included.
void removeChangeListener(ChangeListenerKey key);
void noteChanged();

} // namespace records
