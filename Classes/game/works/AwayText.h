#pragma once

#include <string>

class CCamp;
class CGeneral;

// The small text pieces every away work's reports are built from.
namespace awaytext {

// The language text of an id.
const char* text(int id);
// The general's full name; empty for none.
std::string fullName(const CGeneral* general);
// The camp's name; empty for none.
std::string campName(const CCamp* camp);
// The general's city is the player's capital.
bool inPlayerCapital(const CGeneral* general);

} // namespace awaytext
