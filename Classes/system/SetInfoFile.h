#pragma once

#include <string_view>

struct SetInfo;

// The settings file "setinfo.json" of the writable folder: a JSON object whose member "setInfo" holds the
// record's values by name. Members that are absent, of another type or out of range keep the record's value.
inline constexpr const char* kSetInfoFileName = "setinfo.json";
// Larger settings files are not read.
inline constexpr std::size_t kMaxSetInfoBytes = 64 * 1024;

// Reads the values of a settings text into the record; false (the record untouched) when the text is not a
// JSON object with a "setInfo" object.
bool parseSetInfo(std::string_view json, SetInfo& info);
// Reads the settings file of the platform's writable folder into the settings record; a missing file leaves
// the defaults. False when there was a file that could not be used.
bool readSetInfoFile();
