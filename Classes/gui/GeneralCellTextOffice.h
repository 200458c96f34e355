#pragma once

class COfficial;

// The name of country title t: the stage's own name for it when the stage gives one, else the language text
// of the title. Returns the buffer or a language text; use the returned pointer.
const char* getCountryNameText(int title, char* buffer, int size);

// An office as a title: a ruler office (335..337) of a camp with country title t above 0 names the country in
// the ruler's form, any other office its own name; no office gives the empty text. Answers the buffer.
const char* formatOfficeTitle(int title, const COfficial* office, char* buffer, int size);
