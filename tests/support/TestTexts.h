#pragma once

#include <string_view>

// A test's own texts by id ("id:text" records, as in a language file), put in front of the shipped table of
// the running language manager. The shipped table may hold a text for the same id, and its first record of
// an id wins, so a test that checks its own wording must not merely add records after it.
namespace testtexts {

void useTexts(std::string_view records);

} // namespace testtexts
