#pragma once

// The two-letter language code of a platform language number 0..27 ("en" for the numbers without their own),
// or null for a number outside 0..27, which leaves the code as it was.
const char* languageCodeForNumber(int number);

// Takes the platform's language number into languageId and its code into the language code; true.
bool refreshLanguageCode();
