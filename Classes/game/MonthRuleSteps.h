#pragma once

enum class TurnStep;

// Runs the month's rules, day events and announcements behind one step of the turn loop; other steps do
// nothing here.
void runMonthRule(TurnStep step);
