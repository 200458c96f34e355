#pragma once

#include <cstddef>

class CCamp;
class CCity;

// Every idle officer goes about the city (work 20), a little off his place on the map.
void startIdleOfficerWorks(CCity& city);
// The opening of the month's development summary as rich-text markup; the caller closes the code list.
void writeDevelopmentSummary(const CCity& city, char* buffer, std::size_t size);
// Officers at home drop their works (marches and their followers go on).
void stopHomeWorks(const CCamp* camp);
