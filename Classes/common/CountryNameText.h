#pragma once

// The name of country title t: the stage's own name for it when the stage gives a non-empty one (the stage's
// country list starts at title 1, so title t is entry t - 1), written into the buffer; otherwise the language
// text of the title itself, and the buffer is left as it was. Use the returned pointer.
const char* getCountryNameText(int title, char* buffer, int size);

// The ruler's title of country t at ruler rank 1..3 (offices 335..337), written into the buffer; empty for a
// rank outside 1..3. Answers the buffer.
const char* formatCountryTitle(int title, int rank, char* buffer, int size);
