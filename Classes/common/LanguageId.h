#pragma once

// The platform's language number of the run (0 English, 1 German, 2 French, 4 Korean, 5 Spanish, 6 simplified
// Chinese, 7 traditional Chinese, 8 Russian, 9 Thai, 10 Japanese, 11 Portuguese, 27 Vietnamese), set once at
// launch beside the two-letter language code. Fonts and language pictures depend on it.
int languageId();
void setLanguageId(int id);
// What parts a list of names or values: a comma, with a space after it where the language's words have spaces
// between them (not in Chinese, Japanese or Thai).
const char* listSeparator();
