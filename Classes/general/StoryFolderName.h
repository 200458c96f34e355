#pragma once

#include <string>

// A story or stage folder name is joined into picture and state paths, and it comes from outside (a stage
// folder or a save). Only one plain folder component is accepted: not empty, no separator, not "." or "..",
// no control byte, and short enough for any path it goes into.
bool isSingleFolderName(const std::string& name);
