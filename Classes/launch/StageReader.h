#pragma once

#include <map>
#include <string>

class CXMLNode;

// Readers of the stage file's shared parts: the name lists, the office names and the family and feelings of
// its generals. A stage is outside input: every text, id and list is checked, and a bad entry is skipped with
// a log line.

// The longest decoded stage text.
inline constexpr std::size_t kStageTextLimit = 1023;

// Decodes one base64 stage text into out. False (out empty) when the decoded text would be longer than
// kStageTextLimit bytes.
bool decodeStageText(const char* base64, std::string& out);

// The element's text is a comma list of base64 texts; entry n goes under key n, replacing what was there.
// An entry that does not decode is skipped (its key stays as it was). Returns the number of entries stored.
int readStageTextList(const CXMLNode& element, std::map<int, std::string>& table);
// The office names: entry 0 at key 0, then 27 keys in steps of 5 from 1, 16 in steps of 3 from 136, then
// 184, 187, 190 and from 193 on in steps of 1.
int readStageOfficeNames(const CXMLNode& element, std::map<int, std::string>& table);
// The key the office-name entry n goes to.
int stageOfficeKey(int n);

// Empties the eight stage name tables and fills them from the root's lists that are there.
void readStageNameTables(const CXMLNode& root);

// "generalrelation": family links and the one-way relation values of each listed general.
void readStageGeneralRelations(const CXMLNode& element);
