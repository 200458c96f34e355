#pragma once

class CCity;
class CGeneral;

// Makes the general an officer of city: he leaves his old city (which chooses a satrap when he held the
// post), and a camp leader takes his camp's capital along.
void moveOfficerInto(CCity* city, CGeneral* general);
// Whether the city is its camp's capital and that camp is the player's.
bool isPlayerCapitalCity(const CCity* city);
