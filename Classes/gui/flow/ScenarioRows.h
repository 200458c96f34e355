#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CStory;

// One scenario as the scenario selection lists it: an official story of the story table, or a scenario
// folder (stage.xml, and summary.xml for its texts) in the story folder, the writable folder or a workshop
// item. A copyable value; `story` points into the story table, which outlives every row.
struct CampScriptInfo {
    std::string folder;
    std::string storyname;
    std::string editorversion;
    std::string guid;
    std::string versionstring;
    std::string versioncode;
    std::string author;
    std::string descript;
    std::string year, month, day, hour, minute, second;
    // 0 the writable folder, 1 the story folder, any other value the workshop item that holds the folder.
    std::uint64_t source = 0;
    // The story type of the tab that listed the row; -1 = no scenario.
    int category = -1;
    const CStory* story = nullptr;
    std::string languagetype;

    void reset() { *this = CampScriptInfo{}; }
};

namespace scenariorows {

// The story types of the four tabs, in tab order.
inline constexpr int kTabStoryTypes[4] = {0, 2, 1, 3};
inline constexpr int kLanguageCount = 12;

// The label text id of a story type's tab; 0 for any other type.
int storyTypeLabel(int storyType);
// The language code of filter index 1..12 ("cn", "tc", ... "th"); null for any other index.
const char* languageCode(int index);
// Index 0 or below passes, above 12 fails; else the index's code must occur in the row's languagetype.
bool matchesLanguageFilter(const CampScriptInfo& row, int index);

// Reads the scenario folder of that source and name into row: false when it has no stage.xml or its
// summary.xml does not parse; a missing summary, root or header leaves the texts empty.
bool readScenarioFolder(std::uint64_t source, const std::string& folder, CampScriptInfo& row);
// Fills a row from the text of a summary.xml; false when it does not parse. Texts are kept as they stand.
bool readSummaryText(const std::string& text, CampScriptInfo& row);
// The rows of a tab's story type, in listing order (nothing sorted); type 3 keeps the rows the filter passes.
std::vector<CampScriptInfo> listScenarios(int storyType, int languageFilter);

// The six lines of a custom scenario's detail panel, each a format text of the language tables with one
// argument, the argument written with markup entities: a "<" in a summary shows as itself and adds no code.
std::vector<std::string> detailLines(const CampScriptInfo& row);

} // namespace scenariorows
