#pragma once

#include <string>
#include <vector>

// The save files in a folder: plain files named zv_<something>.xml, sorted by name.
std::vector<std::string> listSaveFiles(const std::string& folder);
