#pragma once

#include <cstdint>
#include <string>

// What a shared scenario sends and remembers. A scenario is the user's own folder, but it may come from anyone:
// its files, links and names are outside input. The copy that is uploaded is made in a private folder of its
// own (mode 0700, a unique name) and holds only the scenario's regular files and real folders: links and
// special files are never followed, so nothing outside the scenario ends up in a public upload, and only the
// folder made for the job is ever deleted.
namespace workshop {

// Longest path handled; a longer one is refused, never cut.
inline constexpr std::size_t kMaxPathLength = 511;
// The record file in the scenario folder, kept out of every upload.
inline constexpr const char* kWorkInfoFile = "config.json";
// A record file larger than this is not ours.
inline constexpr std::size_t kMaxWorkInfoBytes = 4096;

// Why a copy could not be staged, shown as the error code in place of the platform's (the platform's codes are
// positive).
enum StagingError : int {
    kStaged = 0,
    kStagingNoTempFolder = -1,
    kStagingBadName = -2,
    kStagingPathTooLong = -3,
    kStagingCreateFailed = -4,
    kStagingCopyFailed = -5,
};

// The uploader's record of a scenario: its item id, a type carried over as read, the low 32 bits of the user
// who published it.
struct TWorkInfo {
    std::int32_t publishedfileid = 0;
    std::int32_t fileType = 0;
    std::int32_t authorID = 0;
};

// The record as the file holds it: {"WorkInfo":{"publishedfileid":N,"fileType":N,"authorID":N}}.
std::string formatWorkInfo(const TWorkInfo& info);
// False with zeros when the text is not JSON (or too large). Any other shape, and a member of the wrong type
// or outside a signed 32-bit integer, gives zeros; absent members read 0.
bool parseWorkInfo(const std::string& text, TWorkInfo& info);
// <scenario folder>/config.json; a missing file, or a link in its place, reads as zeros (false).
bool readWorkInfo(const std::string& scenarioFolder, TWorkInfo& info);
// Replaces the file through a temporary file and a rename; false when it could not be written.
bool writeWorkInfo(const std::string& scenarioFolder, const TWorkInfo& info);

// The scenario folder's last component cut at its last '.'; empty when that leaves no usable folder name
// (empty, "." or "..").
std::string stagingFolderName(const std::string& scenarioFolder);

// The user's temporary folder, ending in '/': TMPDIR when it is an absolute path, else /tmp/.
std::string userTempFolder();

// One staged copy: the dated folder the platform uploads and, inside it, the copy named like the scenario.
struct TStagedCopy {
    std::string folderName;
    std::string datedFolder;
    std::string copyFolder;
};

// Makes a new private dated folder "qelt_steam_scenario_<name>_<y>_<m>_<d>_<h>_<min>_<s>_<unique>" in
// tempFolder (which ends in '/') and copies the scenario into <dated>/<name>, without its config.json and
// without sub-folders whose names begin with '.'. On failure nothing is left behind and the result is the
// error; staged holds the paths only on success.
int makeStagingCopy(const std::string& scenarioFolder, const std::string& tempFolder, TStagedCopy& staged);
// Copies the regular files and real folders of source into destination (created when missing); folders whose
// names begin with '.' are skipped, files are copied whatever their names. Links and special files are
// skipped, never followed; a source that is itself a link is refused. skipFile, when given, is a file name of
// the top level left out.
bool copyFolderTree(const std::string& source, const std::string& destination, const char* skipFile = nullptr);
// Deletes the folder and everything in it without following links (a link is removed, never its target).
// False when the folder is missing, is a link, or could not be removed whole.
bool deleteFolderTree(const std::string& folder);

} // namespace workshop
