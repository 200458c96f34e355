#pragma once

#include <string>

// Picture and data paths named inside a battle map file (tile pictures, background folders, map items) come
// from outside input. Every such path is built here: the name must be a relative path that stays inside the
// data folders (no leading "/", no "..", no backslash, the rule screen files follow).

// Writes folder + "/" + name into out and answers true; false (out cleared, one log line naming the file the
// name came from) when the name is not a safe relative path.
bool buildMapFilePath(const char* folder, const std::string& name, const char* sourceFile, std::string& out);
