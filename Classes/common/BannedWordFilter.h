#pragma once

#include <string>
#include <vector>

// Words that names typed by the player may not contain. A word matches when its characters stand in the text
// in order with at most maxGap other characters between two of them; the whole stretch is then masked.

// The list, in file order (UTF-16 code units). Filled once at start-up.
std::vector<std::u16string>& bannedWords();

// Appends the words of "config/utility/filterword.xml". A missing file leaves the list as it was; a broken one
// stops the program, naming it (requireShippedXml).
void loadBannedWords();

// Appends the words of a word-list document: the first top-level element "items", its first child "item" and
// every element after it at that level, each with the word in the attribute "value". Entries without a value,
// with text that is not UTF-8, or made only of masks ("*", which could never finish matching) are skipped.
// Returns the number of words appended; 0 for a document that does not parse.
int addBannedWordsFromXml(const char* xmlText);

// True when at least one banned word was found. Unless testOnly is set, out receives the text with every match
// masked. A text that is not UTF-8 matches nothing and leaves out untouched. Callers pass maxGap 8 and mask "*".
bool filterBannedWords(std::string text, std::string& out, int maxGap, bool testOnly, std::string mask);
