#pragma once

// What the files of the day events share among themselves.
namespace dayevents {

void resetAlerts();
void resetProposals();
// A candidate or found-general question is open.
bool proposalsOpen();

} // namespace dayevents
