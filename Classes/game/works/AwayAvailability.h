#pragma once

class CCity;

// Whether a city can start the works away from home; registered with the city's list of startable works.

// Fewer of the city's officers are searching than areas 0..5 hold a city known well enough to search.
int canStartPersonnelSearchWork(const CCity* city, int money);
// Some captive of the player's cities is not yet sought by an officer of this city.
int canStartCaptivePersuasionWork(const CCity* city, int money);
// Some general the player may try to employ is not yet sought by an officer of this city.
bool canStartEmployWork(const CCity* city);
// Registers the three checks; true.
bool registerAwayAvailability();
