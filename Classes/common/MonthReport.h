#pragma once

#include <string>

class CCity;

// A report line of the month's rules and events for the report log, which reads its lines as markup: a
// plain text (a name may hold any character) goes in as one escaped run.
void monthReport(const CCity* city, int kind, const std::string& text);
