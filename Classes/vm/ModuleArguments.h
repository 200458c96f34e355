#pragma once

class CCamp;
class CCity;
class CGeneral;
class CWork;

// The managers' checks of the records they hand to the AI modules, which trust them.
namespace modulearguments {

// A city in the manager's table and in play.
bool usableCity(const CCity* city);
// Also held by a camp in play.
bool usableOwnedCity(const CCity* city);
bool usableCamp(const CCamp* camp);
// A general who is alive.
bool usableGeneral(const CGeneral* general);
// A march with its force (work 6, 7 or 11).
bool usableFightWork(const CWork* work);

} // namespace modulearguments
