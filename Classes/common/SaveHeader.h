#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The summary of one save: what its header says. The save list fills the same record for each slot.
struct TSaveSummary {
    std::uint8_t version = 0;
    std::uint8_t time[6] = {}; // time5 .. time0 in this order
    int slotIndex = 0;
    int year = 0; // the campaign's clock when saved
    int month = 0;
    std::string fileName; // set by the save list
    int leaderIcon = 0;
    int campColour = 0;
    int startYear = 0;
    int startMonth = 0;
    int difficulty = 0;
    std::string stageName; // a single folder name
    int leaderNameIcon = 0;
    std::string stageGuid; // replaced by the stage's own guid during a restore
    int stageVersion = 0;
    std::uint64_t stageLocation = 1; // 0 writable folder, 1 official, else the workshop item id
    std::string leaderSurname;
    std::string leaderName;
    std::string cityName;
    int achievementsOff = 0;
    int storyIndex = 0;
    // Filled by the save list only.
    std::string stageTitle; // the stage's display name (the stage's storyname, or the folder name)
    int leaderSurnameId = 0; // text ids of the old header format
    int leaderNameId = 0;
    int cityNameId = 0;
    int hasBadGeneralId = 0; // a general of the save has an id outside 1..9,999
    int damaged = 0;         // a slot's file that does not read as a save: only fileName and slotIndex hold
    int dlcInfo = -1; // the campaign's content bits, -1 when the save has none
    int marketNum = 0;
    int yimingWinNum = 0;

    // The real save time as one number: year, month, day, hour, minute, second from the high byte down, so
    // that two times compare as unsigned integers.
    std::uint64_t saveTime() const;
};

class CXMLNode;

// The marks of the save text that the restore and the save list read alike.
namespace savefile {

inline constexpr std::size_t kTypeTagOffset = 14;
inline constexpr const char* kTypeTag = "QELT";
inline constexpr int kNewestSaveVersion = 10;
// Generals of a save have ids 1..9,999.
inline constexpr int kMaxGeneralId = 9999;
inline constexpr std::size_t kMaxHeaderText = 63;
// A header attribute's text, empty when missing, cut to limit characters.
std::string headerText(const CXMLNode& node, const char* name, std::size_t limit = kMaxHeaderText);
// What the header of every save version says alike: the time taken, the slot, the date, the leader's
// picture, colour and names, the campaign's start and difficulty and the stage's name.
void readCommonHeader(const CXMLNode& header, TSaveSummary& summary);

} // namespace savefile

// Header check results.
enum class SaveHeaderCheck { kAccepted, kRefused, kUnparsable };

// Checks and reads the header of a save text: the type tag, a parsable text with a tail that has a size, a
// version of at most 10 in its low 8 bits, a stage name that is one plain folder name, and a stage folder
// that still holds stage.xml and summary.xml. The summary is filled only when the tag and the text are sound.
SaveHeaderCheck checkSaveHeader(const char* text, std::size_t length, TSaveSummary& summary);
class CXMLDocment;
// The same over a text already parsed into document (the save list parses each file once).
SaveHeaderCheck checkSaveDocument(const char* text, std::size_t length, const CXMLDocment& document,
                                  TSaveSummary& summary);
// 1 when the header is accepted, else 0.
int readSaveHeader(const char* text, std::size_t length, TSaveSummary& summary);
