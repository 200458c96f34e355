/*
 * Decides which save files are offered and sorts their summaries into the rows of the save list.
 * scanSaveFiles passes each name to scanSaveFile, which checks name and size and reads the file;
 * readSaveListing then checks tag, tail, header, stage and slot name before it hands out a
 * summary. buildSaveRows and newestSaveSlot work on those results and open no file. The limits sit
 * in one shared settings record, loaded on first use and replaceable later. saveFileIsWhole
 * applies only the tag, tail and header checks, so a save whose stage does not match still counts
 * as whole.
 */
#include "common/SaveScan.h"

#include "common/SaveSlot.h"
#include "platform/FileIO.h"
#include "common/Hash.h"
#include "common/XMLDocment.h"
#include "common/SaveFileList.h"
#include "common/StagePaths.h"

#include "base/CCConsole.h"
#include "platform/CCFileCalls.h"
#include "platform/CCFileUtils.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Floor for a listed save only; saveFileIsWhole asks merely for more bytes than the tail line
// takes.
constexpr std::size_t kMinSaveBytes = 1024;
using savefile::kNewestSaveVersion;
using savefile::kTypeTag;
using savefile::kTypeTagOffset;
// Versions 0 to 9 go to readOldFormat, anything above to readCurrentFormat.
constexpr int kLastOldVersion = 9;
using savefile::headerText;
using savefile::kMaxGeneralId;
constexpr std::size_t kMaxStageTitle = 127;
// Manual slots 1..19 plus the two automatic ones make the 21 rows of kSaveListRows, so the two
// constants must change together.
constexpr int kLastManualSlot = 19;
// The root of a stage folder's stage.xml and summary.xml.
constexpr const char* kStageSaveRoot = "kestrumqeltstage";

SaveScanSettings& settingsInUse()
{
    // A function static loads the configuration on the first call, whichever function makes it.
    // The reference returned is the one shared record, which setSaveScanSettings overwrites in
    // place.
    static SaveScanSettings settings = saveScanSettingsFromGameInfo(readResourceText("config/gameInfo.json"));
    return settings;
}

// "%08x" as the writer puts it: one to eight hexadecimal digits and nothing else.
bool parseHex32(const char* text, std::uint32_t& value)
{
    if (!text)
        return false;
    const std::size_t length = std::strlen(text);
    // Eight digits are exactly 32 bits, so the shift below never drops a digit. A missing, empty
    // or longer text is refused.
    if (length == 0 || length > 8)
        return false;
    value = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = text[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return false;
        // Each digit moves the earlier ones up four bits: "1f" gives 1, then 1 * 16 + 15 = 31.
        // After a false return the value may hold a partial number and must not be used.
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return true;
}

// The tail's size must be the file's length and its hash that of every byte before the tail line, unless the
// field holds the master value; *usedMaster tells whether it did.
bool checkTail(const CXMLDocment& document, const char* text, std::size_t length, bool* usedMaster)
{
    // The caller must pass a length of at least kSaveTailBytes, or the subtraction below wraps
    // round; both callers check a larger minimum first.
    const CXMLNode tail = document.firstElement("tail");
    std::uint32_t size = 0;
    std::uint32_t hash = 0;
    if (!tail || !parseHex32(tail.attribute("size"), size) || !parseHex32(tail.attribute("hash"), hash))
        return false;
    const std::uint32_t master = saveScanSettings().tailMaster;
    *usedMaster = size == master || hash == master;
    if (size != master && size != length)
        return false;
    // Past the test above, both branches give the real length, so the hash covers everything but
    // the last 67 bytes: the first 1,933 of a 2,000-byte save.
    const std::size_t covered = (size == master ? length : size) - kSaveTailBytes;
    return hash == master || hash == bufferHash(text, static_cast<long long>(covered));
}

// The stage's summary.xml must name the save's guid and admit its stage version; it gives the stage's title.
bool matchSaveStage(const TSaveSummary& summary, const std::string& summaryPath, std::string& title)
{
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    // The stage's file obeys the same size cap as a save, tested before it is loaded whole.
    if (files->getFileSize(summaryPath) > saveScanSettings().maxFileBytes)
        return false;
    const std::string text = files->getStringFromFile(summaryPath);
    const CXMLDocment document(text.c_str(), 0, summaryPath.c_str());
    const CXMLNode header = document.firstElement(kStageSaveRoot).firstChild("header");
    if (!document.loaded() || !header)
        return false;
    const char* guid = header.attribute("guid");
    if (!guid || summary.stageGuid != guid)
        return false;
    // Both bounds are inclusive: with minversioncode 8 and versioncode 10, saves of stage version
    // 8, 9 and 10 pass, 7 and 11 do not. A missing versioncode counts as 0 and so refuses every
    // positive stage version.
    if (header.attributeInt("minversioncode", 0) > summary.stageVersion ||
        summary.stageVersion > header.attributeInt("versioncode", 0))
        return false;
    title = headerText(header, "storyname", kMaxStageTitle);
    return true;
}

bool readCurrentFormat(const char* text, std::size_t length, const CXMLDocment& document, TSaveSummary& summary)
{
    // The header check must come first: it fills the stage name and location from which the path
    // below is built.
    if (checkSaveDocument(text, length, document, summary) != SaveHeaderCheck::kAccepted)
        return false;
    const std::string summaryPath = buildStagePath(summary.stageLocation, summary.stageName + "/summary.xml");
    if (!matchSaveStage(summary, summaryPath, summary.stageTitle)) {
        cocos2d::log("save list: stage \"%s\" does not admit this save", summary.stageName.c_str());
        return false;
    }
    return true;
}

// Old headers carry text ids beside the names and are listed without a stage check, always as altered.
bool readOldFormat(const CXMLNode& header, TSaveSummary& summary)
{
    auto number = [&](const char* name) { return header.attributeInt(name, 0); };
    savefile::readCommonHeader(header, summary);
    summary.leaderSurnameId = number("leadersurname");
    summary.leaderNameId = number("leadername");
    summary.cityNameId = number("cityname");
    summary.stageTitle = summary.stageName;
    // Without an icon attribute of its own, the surname's text id serves as the name icon.
    summary.leaderNameIcon = header.attribute("leadernameicon") ? number("leadernameicon") : summary.leaderSurnameId;
    summary.achievementsOff = 1;
    // The name becomes part of picture paths: one plain folder name or the save is taken as stage missing.
    return isStageFolderName(summary.stageName);
}

void readPlayerConfig(const CXMLDocment& document, TSaveSummary& summary)
{
    // A missing block or attribute leaves the summary's default in place, so dlcInfo stays -1 and
    // can be told from a stored 0.
    const CXMLNode config = document.firstElement("playerconfiginfo");
    if (!config)
        return;
    if (config.attribute("dlcinfo"))
        summary.dlcInfo = config.attributeInt("dlcinfo", -1);
    if (config.attribute("marketnum"))
        summary.marketNum = config.attributeInt("marketnum", 0);
    if (config.attribute("yimingwinnum"))
        summary.yimingWinNum = config.attributeInt("yimingwinnum", 0);
}

bool hasBadGeneralId(const CXMLDocment& document)
{
    const CXMLNode info = document.firstElement("generalinfo");
    if (!info)
        return false;
    for (CXMLNode e = info.firstChild("general"); e; e = e.nextSiblingNamed("general")) {
        // A general without an id reads as 0 and is therefore bad. The first bad one settles the
        // answer; a save without the block has none.
        const int id = e.attributeInt("id", 0);
        if (id < 1 || id > kMaxGeneralId)
            return true;
    }
    return false;
}

bool isListedSlot(int slot)
{
    // saveFileName makes a name for any number, so a file zv_20.xml that says slot 20 would match
    // its own name; this range test is what refuses it.
    return slot == kAutoSaveSlot || slot == kHardAutoSaveSlot || (slot >= 1 && slot <= kLastManualSlot);
}

} // namespace

SaveScanSettings saveScanSettingsFromGameInfo(std::string_view gameInfoJson)
{
    SaveScanSettings settings;
    rapidjson::Document doc;
    // The iterative parser keeps its state on the heap, so deeply nested text cannot exhaust the
    // call stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(gameInfoJson.data(), gameInfoJson.size());
    if (gameInfoJson.empty() || doc.HasParseError() || !doc.IsObject())
        return settings;
    const auto& root = std::as_const(doc);
    // Each member is judged alone: one that is missing, of the wrong type or, for the size, below
    // 1024 keeps its default while the other still applies.
    auto bytes = root.FindMember(kSaveMaxBytesSetting);
    if (bytes != root.MemberEnd() && bytes->value.IsInt64() && bytes->value.GetInt64() >= 1024)
        settings.maxFileBytes = bytes->value.GetInt64();
    auto master = root.FindMember(kSaveTailMasterSetting);
    if (master != root.MemberEnd() && master->value.IsUint())
        settings.tailMaster = master->value.GetUint();
    return settings;
}

const SaveScanSettings& saveScanSettings()
{
    return settingsInUse();
}

SaveScanSettings setSaveScanSettings(const SaveScanSettings& settings)
{
    // Callers that hold the reference from saveScanSettings see the new values at once. Nothing
    // here locks the record.
    return std::exchange(settingsInUse(), settings);
}

int saveSlotOfRow(int row)
{
    if (row == 0)
        return kAutoSaveSlot;
    if (row == 1)
        return kHardAutoSaveSlot;
    // Row 2 gives slot 1 and row 20 slot 19; a row outside 0..20 gives -1.
    return row >= 2 && row < kSaveListRows ? row - 1 : -1;
}

int saveRowOfSlot(int slot)
{
    if (slot == kAutoSaveSlot)
        return 0;
    if (slot == kHardAutoSaveSlot)
        return 1;
    // The inverse of saveSlotOfRow: slot 19 gives row 20, while 20 or 99 gives -1.
    return slot >= 1 && slot <= kLastManualSlot ? slot + 1 : -1;
}

bool readSaveListing(const std::string& fileName, const char* text, std::size_t length, TSaveSummary& summary)
{
    // The length test has to precede the comparison, which reads bytes 14 to 17.
    if (!text || length < kMinSaveBytes || std::memcmp(text + kTypeTagOffset, kTypeTag, 4) != 0)
        return false;
    const CXMLDocment document(text, 0, fileName.c_str());
    bool usedMaster = false;
    if (!document.loaded() || !checkTail(document, text, length, &usedMaster)) {
        cocos2d::log("save list: %s does not parse or fails its tail check", fileName.c_str());
        return false;
    }
    const CXMLNode header = document.firstElement("header");
    if (!header)
        return false;
    // Everything is gathered in a local record and moved out at the end, so a refused file leaves
    // the caller's summary untouched.
    TSaveSummary read;
    // Only the low 8 bits count: 266 (0x10A) is taken as version 10, and -1 becomes 255 and is
    // refused.
    read.version = static_cast<std::uint8_t>(header.attributeInt("version", 0) & 0xFF);
    if (read.version > kNewestSaveVersion)
        return false;
    read.achievementsOff = 1;
    const bool accepted =
        read.version > kLastOldVersion ? readCurrentFormat(text, length, document, read) : readOldFormat(header, read);
    if (!accepted)
        return false;
    if (usedMaster)
        read.achievementsOff = 1;
    readPlayerConfig(document, read);
    // The header's slot and the file's name must agree: a save of slot 3 is offered only as
    // zv_3.xml, not as a copy under another slot's name.
    if (!isListedSlot(read.slotIndex) || fileName != saveFileName(read.slotIndex))
        return false;
    read.fileName = fileName;
    read.hasBadGeneralId = hasBadGeneralId(document) ? 1 : 0;
    summary = std::move(read);
    return true;
}

bool saveFileIsWhole(const std::string& path)
{
    std::vector<char> bytes;
    std::string why;
    // A negative cap would turn into a huge unsigned number and lift the limit; clamped, it
    // becomes 0.
    const auto cap = static_cast<std::size_t>(std::max(0LL, saveScanSettings().maxFileBytes));
    if (!cocos2d::readRegularFile(path, bytes, why, cap))
        return false;
    const std::string text(bytes.begin(), bytes.end());
    // Shorter than its tail line, a text cannot be one: the tail's hash covers what comes before the line.
    if (text.size() <= static_cast<std::size_t>(kSaveTailBytes) || std::memcmp(text.data() + kTypeTagOffset, kTypeTag, 4) != 0)
        return false;
    const CXMLDocment document(text.c_str(), 0, path.c_str());
    bool usedMaster = false;
    return document.loaded() && checkTail(document, text.c_str(), text.size(), &usedMaster) &&
           document.firstElement("header");
}

bool scanSaveFile(const std::string& folder, const std::string& fileName, TSaveSummary& summary)
{
    if (!isStageFolderName(fileName))
        return false;
    // The two are simply joined, so folder must end with its separator.
    const std::string path = folder + fileName;
    if (!fileExists(path))
        return false;
    if (cocos2d::FileUtils::getInstance()->getFileSize(path) > saveScanSettings().maxFileBytes) {
        cocos2d::log("save list: %s is larger than %lld bytes; not read", fileName.c_str(),
                     saveScanSettings().maxFileBytes);
        return false;
    }
    std::string text;
    if (readWholeFile(path, text) != 0)
        return false;
    return readSaveListing(fileName, text.c_str(), text.size(), summary);
}

void scanSaveFiles(const std::string& folder, std::vector<TSaveSummary>& out, std::vector<TSaveSummary>* damaged)
{
    for (const std::string& name : listSaveFiles(folder)) {
        TSaveSummary summary;
        if (scanSaveFile(folder, name, summary)) {
            out.push_back(std::move(summary));
            continue;
        }
        if (!damaged)
            continue;
        // Only names that belong to one of the 21 slots are reported as damaged; any other file
        // that fails is passed over silently.
        for (int row = 0; row < kSaveListRows; ++row)
            if (name == saveFileName(saveSlotOfRow(row))) {
                TSaveSummary marked;
                marked.slotIndex = saveSlotOfRow(row);
                marked.fileName = name;
                marked.damaged = 1;
                damaged->push_back(std::move(marked));
            }
    }
}

std::array<TSaveSummary, kSaveListRows> buildSaveRows(const std::vector<TSaveSummary>& listed,
                                                      const std::vector<TSaveSummary>& damaged)
{
    std::array<TSaveSummary, kSaveListRows> rows;
    for (int r = 0; r < kSaveListRows; ++r)
        rows[static_cast<std::size_t>(r)].slotIndex = saveSlotOfRow(r);
    // Damaged files go in first, so a readable save of the same slot replaces the damaged mark.
    for (const TSaveSummary& summary : damaged)
        if (const int row = saveRowOfSlot(summary.slotIndex); row >= 0)
            rows[static_cast<std::size_t>(row)] = summary;
    for (const TSaveSummary& summary : listed) {
        const int row = saveRowOfSlot(summary.slotIndex);
        if (row >= 0)
            rows[static_cast<std::size_t>(row)] = summary;
    }
    return rows;
}

int newestSaveSlot(const std::vector<TSaveSummary>& listed, std::uint64_t* newestTime)
{
    int slot = -1;
    std::uint64_t newest = 0;
    for (const TSaveSummary& summary : listed) {
        // The first save is taken whatever its time, even 0. After that only a strictly greater
        // time wins, which keeps the earlier entry on a tie.
        if (slot < 0 || summary.saveTime() > newest) {
            slot = summary.slotIndex;
            newest = summary.saveTime();
        }
    }
    // For an empty list the time is set to 0 and the slot returned is -1.
    if (newestTime)
        *newestTime = newest;
    return slot;
}
