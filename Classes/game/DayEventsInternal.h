#pragma once

#include <string>

class CGeneral;

// What the files of the day events share among themselves.
namespace dayevents {

void resetAlerts();
void resetProposals();
// A candidate or found-general question is open.
bool proposalsOpen();
void resetDuel();
// Moves a staged duel challenge on; true when none holds the day.
bool advanceDuel();
// The general's full name for a report line or a question.
std::string nameOf(const CGeneral* g);

} // namespace dayevents
