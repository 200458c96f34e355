#pragma once

class CGeneral;

// The army type needs no item, or he or (for a computer camp with a strong garrison in his city) his camp's
// storehouse holds it; with take set a stored item is handed to him.
bool hasArmyTypeItem(CGeneral* general, int armyType, bool take);
