#pragma once

class CGeneral;

// Where the game's screens open the general details screen: the portraits of the general lists and the
// proposal boxes' details button. The window's screens install them; the headless run has none.
void installGeneralDetailsOpeners();
void removeGeneralDetailsOpeners();
// The details screen on one general (a list of him alone), equipment change allowed; nothing for null.
void openGeneralDetails(CGeneral* general);
