#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct SetInfo;
struct SetInfoBeside;

// The settings file "setinfo.json" of the writable folder: one compact line, the portrait choices
// ("dlcPortraitIndexMap") first and the record's saved fields ("setInfo") second, always in the same order.
inline constexpr const char* kSetInfoFileName = "setinfo.json";
// Larger settings files are not read (the portrait map of every shipped portrait stays far below).
inline constexpr std::size_t kMaxSetInfoBytes = 1024 * 1024;

// Lays a settings text over the values the record and the loose values already hold: members that are
// absent or of another type leave their field alone. A text that does not parse changes nothing and logs,
// naming the file it came from (source); false then.
bool parseSetInfo(std::string_view json, SetInfo& info, SetInfoBeside& beside,
                  const std::string& source = kSetInfoFileName);
// The settings text of the record and the loose values, byte for byte as the file holds it.
std::string formatSetInfo(const SetInfo& info, const SetInfoBeside& beside);
// Writes the record and the loose values to the writable folder's settings file, whole or not at all (a
// file that cannot be written keeps the previous one and logs, naming who asked). Screens that change a
// setting save with it.
void saveSettingsFile(const char* caller);
