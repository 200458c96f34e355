#pragma once

class CGameItem;
class CGeneral;

// The horse race's orders: the horse a show's entrant rides and the skill a rider takes into a race. The
// race's screens fill them; nothing else of a general is changed by them.
namespace orders {

// The entrant rides the horse in his horses' slot (the type table's, not his armour's) or, without one, the substitute horse of instance
// `substituteId` (1 to 3), whose ability entries 4 to 6 become 7, 3 and 0. False, with nothing changed, when
// he has no horse and that instance does not exist.
bool mountRaceHorse(CGeneral* general, int substituteId);
void setRaceSkill(CGeneral* general, int skill);

} // namespace orders
