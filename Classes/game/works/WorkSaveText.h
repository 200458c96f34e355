#pragma once

class CCamp;
class CCity;
class CGeneral;
class CTextBuffer;
class CWork;
class CXMLNode;

// Pieces the work save lines share.
namespace worksave {

// Appends the formatted text whole, however long it is.
void appendf(CTextBuffer& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
int cityId(const CCity* city);
int generalId(const CGeneral* general);
// A camp's id as the works save it: -1 for none, so that loading never turns a missing camp into one.
int campId(const CCamp* camp);
// The camp of a saved id; null for -1 or a camp not in play.
CCamp* savedCamp(int id);
// The general of a saved id: 1..9,999 and in play, else null with a log line naming what asked.
CGeneral* savedGeneral(int id, const char* what);
// The city of a saved id, else null with a log line.
CCity* savedCity(int id, const char* what);
// The integer attribute read as the save reader reads numbers (0 when missing).
int intAttribute(const CXMLNode& node, const char* name, int missing = 0);
float floatAttribute(const CXMLNode& node, const char* name);
// True when the walk element names the owner's own general; else false with a log line naming the element, as a
// walk read into the wrong work would move another general's figure.
bool walkBelongsTo(const CXMLNode& element, const char* idAttribute, const CWork* owner, const char* elementName);

} // namespace worksave
