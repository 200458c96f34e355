#pragma once

#include <string>
#include <string_view>

// What the shipped files must hold beyond reading at all: a table read up to its first bad row, or a text
// table that lost its second half, still reads, so each kind of file is held to its own form here.
//
// - the English language table: UTF-8 text without NUL bytes, holding every text id the code asks for and every
//   one the data tables name in their text columns;
// - the six style tables (fonts, colours, font sizes, text styles, picture and button styles): every row reads
//   whole, and every row another table or the code names is there;
// - the technology table: every row's pick table of generals (SelGeneralType) names a layout of generals;
// - the screen files under res/layers: each a screen file the loader accepts; the start-up's own screens exist.
//
// The start stops on the first fault, and "varkelm --check-data" reports it, with the same message.

// The first fault of the shipped files found through the file search paths, worded as the start-up's stop
// words a file that does not load ("loading file "res/fontconfig.txt", error! ..."); empty when all are sound.
std::string shippedFileProblem();

// The fault of a language table's text, naming its line, or empty: bytes that are not UTF-8, a NUL byte, or a
// text id the code asks for that the table lacks.
std::string languageTableFault(std::string_view text);
