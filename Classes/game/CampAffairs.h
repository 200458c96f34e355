#pragma once

class CAffairs;
class CCamp;
class CCity;

namespace campaffairs {

// The fight notices ask for whatever city a work names (none answers through the camp's deputy); the envoys
// ask only while the city they name is still there.
enum CityCheck { kAnyCity, kValidCity };

// The affairs of a valid camp that decide for the city; none when the camp, or the city under kValidCity, is
// gone.
CAffairs* affairsFor(CCamp* camp, const CCity* city, CityCheck check);

} // namespace campaffairs
