/*
 * Decides from a save's text whether it can be offered for loading, and fills a summary from its
 * header. The public functions lead to checkDocument, which goes from the type tag through the
 * parsed elements and version to the stage folder on disk, stopping at the first failure. The
 * summary is filled along the way, so it can hold values even when the save is refused; callers
 * must go by the result.
 */
#include "common/SaveHeader.h"

#include "common/StagePaths.h"
#include "common/XMLDocment.h"

#include "base/CCConsole.h"
#include "platform/CCFileUtils.h"

#include <cstring>

namespace savefile {

// A missing attribute reads as an empty text, and a longer one is cut to limit bytes.
std::string headerText(const CXMLNode& node, const char* name, std::size_t limit)
{
    const char* value = node.attribute(name);
    std::string text = value ? value : "";
    if (text.size() > limit)
        text.resize(limit);
    return text;
}

void readCommonHeader(const CXMLNode& header, TSaveSummary& summary)
{
    auto number = [&](const char* name) { return header.attributeInt(name, 0); };
    // Turns the order round: time5, the second, goes to time[0] and time0, the year, to time[5].
    // Each value keeps only its low eight bits.
    for (int k = 0; k < 6; ++k)
        summary.time[k] = static_cast<std::uint8_t>(number(("time" + std::to_string(5 - k)).c_str()));
    summary.slotIndex = number("index");
    summary.year = number("year");
    summary.month = number("month");
    summary.leaderIcon = number("leadericon");
    summary.campColour = number("campcolor");
    summary.leaderSurname = headerText(header, "leadersurnamestr");
    summary.leaderName = headerText(header, "leadernamestr");
    summary.startYear = number("startyear");
    summary.startMonth = number("startmonth");
    summary.difficulty = number("gamedifflevel");
    summary.stageName = headerText(header, "storename");
}

} // namespace savefile

namespace {

using savefile::headerText;
using savefile::kNewestSaveVersion;
using savefile::kTypeTag;
using savefile::kTypeTagOffset;

// The stage name becomes part of a path here, so checkDocument tests it with isStageFolderName
// first.
bool stageFolderHolds(const TSaveSummary& summary, const char* file)
{
    const std::string path = buildStagePath(summary.stageLocation, summary.stageName + "/" + file);
    return cocos2d::FileUtils::getInstance()->isFileExist(path);
}

void readSummary(const CXMLNode& header, TSaveSummary& summary)
{
    auto number = [&](const char* name) { return header.attributeInt(name, 0); };
    savefile::readCommonHeader(header, summary);
    // The text does not hold its own file name, so one left from an earlier use of the summary is
    // cleared.
    summary.fileName.clear();
    summary.leaderNameIcon = number("leadernameicon");
    summary.stageGuid = headerText(header, "stageguid");
    summary.stageVersion = number("stageversion");
    // A save without this attribute gets location 1, where the other numbers default to 0.
    summary.stageLocation = header.attributeUInt64("isofficialstage", 1);
    summary.cityName = headerText(header, "citynamestr");
    summary.achievementsOff = number("iswidow");
    summary.storyIndex = number("litemodeindex");
}

SaveHeaderCheck checkDocument(const char* text, std::size_t length, const CXMLDocment& document, TSaveSummary& summary)
{
    // A zero byte can end the text before length says so. Both measures must therefore reach past
    // the tag before it is compared.
    if (!text || length < kTypeTagOffset + 4 || std::strlen(text) < kTypeTagOffset + 4 ||
        std::memcmp(text + kTypeTagOffset, kTypeTag, 4) != 0) {
        cocos2d::log("save: no type tag; refused");
        return SaveHeaderCheck::kRefused;
    }
    // Kept apart from a refusal: the tag was right, but the rest did not parse.
    if (!document.loaded())
        return SaveHeaderCheck::kUnparsable;
    const CXMLNode tail = document.firstElement("tail");
    const CXMLNode header = document.firstElement("header");
    // Asks only that the tail has a size attribute; its value is not compared here.
    if (!tail || !tail.attribute("size") || !header) {
        cocos2d::log("save: no header, or no tail with its size; refused");
        return SaveHeaderCheck::kRefused;
    }
    summary.version = static_cast<std::uint8_t>(header.attributeInt("version", 0) & 0xFF);
    // Tested before readSummary, so a newer save leaves only the version changed in the summary.
    if (summary.version > kNewestSaveVersion) {
        cocos2d::log("save: version %d is newer than %d; refused", summary.version, kNewestSaveVersion);
        return SaveHeaderCheck::kRefused;
    }
    readSummary(header, summary);
    if (!isStageFolderName(summary.stageName)) {
        cocos2d::log("save: stage name \"%s\" is not a plain folder name; refused", summary.stageName.c_str());
        return SaveHeaderCheck::kRefused;
    }
    // Needs the location and name that readSummary has just filled in.
    if (!stageFolderHolds(summary, "stage.xml") || !stageFolderHolds(summary, "summary.xml")) {
        cocos2d::log("save: the folder of stage \"%s\" is gone; refused", summary.stageName.c_str());
        return SaveHeaderCheck::kRefused;
    }
    return SaveHeaderCheck::kAccepted;
}

} // namespace

std::uint64_t TSaveSummary::saveTime() const
{
    std::uint64_t packed = 0;
    // Starts with the year as the highest byte, so packed times compare field by field from year
    // to second. Values 1 to 6 in time0 to time5 give 0x010203040506.
    for (int k = 5; k >= 0; --k)
        packed = (packed << 8) | time[k];
    return packed;
}

// For a caller that has already parsed the save: text and document must come from the same
// content, as the tag is read from one and the elements from the other.
SaveHeaderCheck checkSaveDocument(const char* text, std::size_t length, const CXMLDocment& document,
                                  TSaveSummary& summary)
{
    return checkDocument(text, length, document, summary);
}

SaveHeaderCheck checkSaveHeader(const char* text, std::size_t length, TSaveSummary& summary)
{
    // Stops null or very short input before the parser is given it.
    if (!text || length < kTypeTagOffset + 4)
        return SaveHeaderCheck::kRefused;
    const CXMLDocment document(text, 0, "the save");
    return checkDocument(text, length, document, summary);
}

int readSaveHeader(const char* text, std::size_t length, TSaveSummary& summary)
{
    // Refused and unparsable both become 0; use checkSaveHeader where the difference matters.
    return checkSaveHeader(text, length, summary) == SaveHeaderCheck::kAccepted ? 1 : 0;
}
