#pragma once

#include <cstdint>
#include <string>

// Where a stage lives. A stage is named by its folder name and a location: 0 the writable folder, 1 the
// game's own "story/" folder, any other value the id of a downloaded workshop item.
inline constexpr std::uint64_t kStageInWritableFolder = 0;
inline constexpr std::uint64_t kOfficialStage = 1;

// The root that a stage name is appended to; it always ends with a separator.
std::string buildStageFolder(std::uint64_t location);
// A file or folder name under the location's root: the writable folder + name, "story/" + name, or
// "<workshop folder>/<item id>/<name>".
std::string buildStagePath(std::uint64_t location, const std::string& name);
// A stage name comes from stage lists and saves: only one plain folder component is accepted (not empty,
// no separator, not "." or "..", no control byte, at most 63 bytes), so it can never point a path elsewhere.
bool isStageFolderName(const std::string& name);
