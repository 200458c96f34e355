#pragma once

// A number read from a save is brought into the range its record allows: a damaged or hostile save cannot
// carry a loyalty of two billion or a tax rate that is not a number into the rules. Each clamp is logged with
// the element, its id and the attribute, so a changed value can be traced to the save that held it.

void boundSaved(const char* element, int id, const char* attribute, int& value, int low, int high);
// The same for a record of another outside file (a stage): the log line names the source ("stage").
void boundRead(const char* source, const char* element, int id, const char* attribute, int& value, int low, int high);
// A value that is not a number takes the fallback (the record's reset value).
void boundSaved(const char* element, int id, const char* attribute, float& value, float low, float high,
                float fallback);
