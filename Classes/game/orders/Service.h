#pragma once

class CCity;
class CGeneral;

namespace orders {

// A general comes to serve a camp: a captive won over on the field or by an envoy, a free general talked round in
// the tavern, a captive of a taken city who gets on with his takers. Every way goes through `enterService`; what
// differs between them is said here.
struct TServiceOrder {
    CGeneral* general = nullptr;
    // The city he serves in; its camp is the one he joins.
    CCity* city = nullptr;
    // His loyalty is set afresh for the camp he joins. A captive who stays on in the city his takers won keeps the
    // loyalty he had.
    bool freshLoyalty = true;
    // Won over by an envoy's work, he starts anew and loses half his experience.
    bool halvesExperience = false;
    // The city he leaves names a new satrap if it has none (he may have been the one).
    bool leftCityChoosesSatrap = false;
    // He leaves his old camp's capital as well as the city he is in.
    bool leavesOldCapital = false;
    // He walks to his post from this city's place on the map; none: he is at his post already.
    const CCity* walksFrom = nullptr;
};

struct TServiceOutcome {
    bool joined = false;
    // The city he left, if he was in one.
    CCity* left = nullptr;
};

// Carries the order out and posts the records-changed notice. Without a valid city to serve in nothing changes.
TServiceOutcome enterService(const TServiceOrder& order);

} // namespace orders
