#pragma once

// What the files of the day events share among themselves.
namespace dayevents {

void resetAlerts();
void resetProposals();
// A candidate or found-general question is open.
bool proposalsOpen();
void resetDuel();
// Moves a staged duel challenge on; true when none holds the day.
bool advanceDuel();

} // namespace dayevents
