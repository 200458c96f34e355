/*
 * Builds a save as text in memory by running an ordered list of steps, then writes it to disk in
 * one go. saveGame gets the list from saveSteps, and runSaveSteps passes the same source and
 * buffer to each step until one returns false. The header has to come first and the tail last,
 * because the tail hashes and measures everything before it. A failure travels as a code and a
 * reason in TSaveFailure, and showSaveError turns it into a log line and a message box.
 */
#include "common/SaveGame.h"

#include "common/SaveSource.h"
#include "common/FormatText.h"
#include "common/Hash.h"
#include "common/LanguageManager.h"
#include "common/TextBuffer.h"
#include "common/XmlEscape.h"
#include "platform/Platform.h"

#include "base/CCConsole.h"
#include "platform/CCFileUtils.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <utility>

namespace {

// The last ids are inclusive: cities run 0..130, which makes 131 calls, while generals and works
// run from 1.
constexpr int kLastCityId = 130;
constexpr int kLastGeneralId = 9999;
// The exact length of the text writeSaveTail formats, with its three numbers at eight hex digits
// each. A change to that format must change this too, or the size field will be wrong.
constexpr std::size_t kTailLength = 67;
constexpr int kTailVersion = 3;
// Has to equal the code saveSteps gives the header, since stepFailureReason recognises the step by
// it.
constexpr int kHeaderStep = 1;

// The player's texts of the commonest reasons a save cannot be written: TEXTID(102501) TEXTID(102502)
// TEXTID(102503) TEXTID(102504) TEXTID(102505).
constexpr std::uint32_t kSaveTextDiskFull = 102501;
constexpr std::uint32_t kSaveTextReadOnly = 102502;
constexpr std::uint32_t kSaveTextNotAllowed = 102503;
constexpr std::uint32_t kSaveTextDiskError = 102504;
constexpr std::uint32_t kSaveTextFolder = 102505;
constexpr std::uint32_t kSaveTextReadOnlyFile = 102508;

// The header's attributes follow one another with no blank between them: readers find the type tag at a
// fixed offset, and the reader accepts the form.
class HeaderLine {
public:
    // This blank is the only one the class writes before the closing "/>". With TYPE as the first
    // attribute, the value QELT starts at byte 14 of the save.
    HeaderLine() : _line("<header ") {}

    HeaderLine& number(const char* name, long long value) { return raw(name, std::to_string(value)); }
    // Escapes the value, so names with quotes or angle brackets cannot break the line. raw does
    // not, and suits only values without such characters.
    HeaderLine& text(const char* name, std::string_view value)
    {
        open(name);
        _line += escapeXmlText(value);
        _line += '"';
        return *this;
    }
    HeaderLine& raw(const char* name, std::string_view value)
    {
        open(name);
        _line += value;
        _line += '"';
        return *this;
    }
    // Closes the element, so it is called once, after the last attribute. The reference it returns
    // lives only as long as this object.
    const std::string& finish()
    {
        _line += "/>\n";
        return _line;
    }

private:
    void open(const char* name)
    {
        _line += name;
        _line += "=\"";
    }

    std::string _line;
};

std::string userIdText(std::uint64_t id)
{
    // Sixteen hex digits and the terminator; an id of 255 becomes 00000000000000ff.
    char text[17];
    formatText(text, sizeof text, "%016llx", static_cast<unsigned long long>(id));
    return text;
}

void appendLine(CTextBuffer& buffer, const std::string& line)
{
    buffer.append(line.data(), line.size());
}

// The step functions share one signature so that TSaveStep can hold them as plain pointers; the
// slot matters only to the header.
bool saveHeaderStep(const ISaveSource& source, CTextBuffer& buffer, int slot)
{
    return writeSaveHeader(buffer, source, slot);
}

bool saveItemsStep(const ISaveSource& source, CTextBuffer& buffer, int)
{
    return source.saveItems(buffer);
}

bool saveNewItemsStep(const ISaveSource& source, CTextBuffer& buffer, int)
{
    return source.saveNewItems(buffer);
}

bool saveCampsStep(const ISaveSource& source, CTextBuffer& buffer, int)
{
    // The count is written ahead of the camps, so it must match the blocks that follow. A null
    // camp therefore fails the step instead of being skipped.
    const std::size_t count = source.campCount();
    appendLine(buffer, "<campinfo campcount=\"" + std::to_string(count) + "\">\n");
    for (std::size_t i = 0; i < count; ++i) {
        const ISaveCamp* camp = source.camp(i);
        if (!camp || !camp->save(buffer))
            return false;
    }
    buffer.appendText("</campinfo>\n");
    return true;
}

// A block of records by id: the enclosing lines are the writer's, each record's block its own.
bool saveById(CTextBuffer& buffer, const char* name, int first, int last,
              const std::function<bool(int, CTextBuffer&)>& saveOne)
{
    appendLine(buffer, std::string("<") + name + ">\n");
    for (int id = first; id <= last; ++id) {
        // Each id in the range is offered, and the first false ends the block without its closing
        // line. The half-built text does no harm in saveGame, which writes the file only after the
        // steps have all succeeded.
        if (!saveOne(id, buffer))
            return false;
    }
    appendLine(buffer, std::string("</") + name + ">\n");
    return true;
}

bool saveCitiesStep(const ISaveSource& source, CTextBuffer& buffer, int)
{
    return saveById(buffer, "cityinfo", 0, kLastCityId, [&](int id, CTextBuffer& b) { return source.saveCity(id, b); });
}

bool saveGeneralsStep(const ISaveSource& source, CTextBuffer& buffer, int)
{
    return saveById(buffer, "generalinfo", 1, kLastGeneralId,
                    [&](int id, CTextBuffer& b) { return source.saveGeneral(id, b); });
}

bool saveMissionsStep(const ISaveSource& source, CTextBuffer& buffer, int)
{
    return source.saveMissions(buffer);
}

bool saveWorksStep(const ISaveSource& source, CTextBuffer& buffer, int)
{
    return saveById(buffer, "workinfo", 1, kLastGeneralId,
                    [&](int id, CTextBuffer& b) { return source.saveWork(id, b); });
}

bool saveNpcsStep(const ISaveSource& source, CTextBuffer& buffer, int)
{
    // The tasks go in front of the NPCs, and if they fail the NPCs are not attempted.
    return source.saveNpcTasks(buffer) && source.saveNpcs(buffer);
}

bool saveEventsStep(const ISaveSource& source, CTextBuffer& buffer, int)
{
    return source.saveEvents(buffer);
}

bool savePlayerConfigStep(const ISaveSource& source, CTextBuffer& buffer, int)
{
    return source.savePlayerConfig(buffer);
}

bool saveRelationsStep(const ISaveSource& source, CTextBuffer& buffer, int)
{
    return source.saveRelations(buffer);
}

bool saveLfgSkillsStep(const ISaveSource& source, CTextBuffer& buffer, int)
{
    return source.saveLfgSkills(buffer);
}

bool saveTailStep(const ISaveSource&, CTextBuffer& buffer, int)
{
    return writeSaveTail(buffer);
}

// The player's words for the reasons a disk gives most often; any other reason is the system's own text.
std::string reasonForPlayer(const std::string& why)
{
    // Pairs of system error number and text id. Several errors may share one text, as a full disk
    // and an exhausted quota do.
    static constexpr std::pair<int, std::uint32_t> kReasonTexts[] = {
        {ENOSPC, kSaveTextDiskFull},   {EDQUOT, kSaveTextDiskFull},  {EROFS, kSaveTextReadOnly},
        {EACCES, kSaveTextNotAllowed}, {EPERM, kSaveTextNotAllowed}, {EIO, kSaveTextDiskError},
        {EISDIR, kSaveTextFolder},
    };
    // Falls back to the system's words when the language table gives null, an empty text or the
    // kNoText marker, so the player is not shown a blank reason.
    auto gameText = [&why](std::uint32_t textId) -> std::string {
        const char* text = CLanguageManager::getInstance()->getText(textId);
        return text && *text && std::strcmp(text, kNoText) != 0 ? text : why;
    };
    if (why == cocos2d::FileUtils::kReadOnlyFile)
        return gameText(kSaveTextReadOnlyFile);
    for (const auto& [code, textId] : kReasonTexts) {
        // The failure carries only the message, not the error number, so each known number is
        // turned back into its message and compared. This works only while both messages come from
        // strerror under the same locale.
        if (why == std::strerror(code))
            return gameText(textId);
    }
    return why;
}


// Why a step failed, as far as the writer can tell; the records' own save blocks log their details.
std::string stepFailureReason(const ISaveSource& source, int code)
{
    // Steps other than the header give no reason, and the box then shows the code alone.
    if (code != kHeaderStep)
        return std::string();
    // These tests follow the same chain as writeSaveHeader: camp, leader, city. With the first two
    // present, the city is what remains.
    const ISaveCamp* camp = source.playerCamp();
    if (!camp)
        return "the player has no camp in play";
    if (!camp->leader())
        return "the player's camp has no leader";
    return "the player's leader has no city";
}

// Lets the callers fill in a failure without testing for null; local must outlive the returned
// pointer.
TSaveFailure* orLocal(TSaveFailure* failure, TSaveFailure& local)
{
    return failure ? failure : &local;
}

} // namespace

void showSaveError(const TSaveFailure& failure)
{
    char message[512];
    formatText(message, sizeof message, "SaveGame Error, Code: %d", failure.code);
    std::string box = message;
    if (!failure.reason.empty()) {
        // The log keeps the original reason, while the box gets the translated one.
        cocos2d::log("%s: %s", message, failure.reason.c_str());
        // Two appends, not "\n" + text: g++ 12 reports a false overlap inside the library's string building.
        box.append("\n").append(reasonForPlayer(failure.reason));
    } else {
        cocos2d::log("%s", message);
    }
    platform::showMessageBox(box.c_str(), "SaveGameError");
}

const char* const kSaveGameOverReason = "the game is over: the player's camp has left play";

std::vector<TSaveStep> saveSteps(bool lfgHallEnabled)
{
    std::vector<TSaveStep> steps = {
        {1, &saveHeaderStep}, {2, &saveItemsStep},    {3, &saveNewItemsStep},      {4, &saveCampsStep},
        {5, &saveCitiesStep}, {6, &saveGeneralsStep}, {7, &saveMissionsStep},      {8, &saveWorksStep},
        {9, &saveNpcsStep},   {10, &saveEventsStep},  {11, &savePlayerConfigStep}, {12, &saveRelationsStep},
    };
    // The optional block shifts the codes behind it. Without the hall the tail is 13 and the file
    // write 14; with it the skill block is 13, the tail 14 and the write 15. A reported 13 can
    // thus be read only together with this switch.
    if (lfgHallEnabled)
        steps.push_back({13, &saveLfgSkillsStep});
    steps.push_back({steps.back().code + 1, &saveTailStep});
    return steps;
}

int runSaveSteps(const std::vector<TSaveStep>& steps, const ISaveSource& source, CTextBuffer& buffer, int slot,
                 TSaveFailure* failure)
{
    TSaveFailure local;
    // The result is cleared before the first step, so a caller reusing one TSaveFailure does not
    // see an earlier reason after a success.
    TSaveFailure* out = orLocal(failure, local);
    *out = TSaveFailure{};
    for (const TSaveStep& step : steps) {
        if (!step.run(source, buffer, slot)) {
            *out = TSaveFailure{step.code, stepFailureReason(source, step.code)};
            showSaveError(*out);
            return step.code;
        }
    }
    return 0;
}

int buildSaveText(CTextBuffer& buffer, const ISaveSource& source, int slot)
{
    // Any failing step's code is reduced to 1 here. Unlike saveGame, this neither tests for a
    // finished campaign nor touches a file.
    return runSaveSteps(saveSteps(source.campaign().lfgHallEnabled), source, buffer, slot) == 0 ? 0 : 1;
}

bool writeSaveHeader(CTextBuffer& buffer, const ISaveSource& source, int slot)
{
    const ISaveCamp* camp = source.playerCamp();
    // A missing link makes the rest of the chain null, so one test of city covers all three.
    const ISaveLeader* leader = camp ? camp->leader() : nullptr;
    const ISaveCity* city = leader ? leader->city() : nullptr;
    if (!city) {
        cocos2d::log("save: the header needs the player camp, its leader and his city");
        return false;
    }
    const TSaveTime time = source.localTime();
    const TSaveCampaignInfo info = source.campaign();
    HeaderLine header;
    // TYPE must stay first to keep its fixed offset. The time runs from year in time0 to second in
    // time5, an order readCommonHeader reverses when it fills its array.
    header.raw("TYPE", "QELT")
        .number("version", 10)
        .number("time0", time.year)
        .number("time1", time.month)
        .number("time2", time.day)
        .number("time3", time.hour)
        .number("time4", time.minute)
        .number("time5", time.second)
        .number("index", slot)
        .number("year", info.year)
        .number("month", info.month)
        .number("startyear", info.startYear)
        .number("startmonth", info.startMonth)
        .number("gamedifflevel", info.difficulty)
        .raw("randseed", std::to_string(info.randomSeed) + "d")
        .number("camp", camp->id())
        .number("campcolor", camp->colour())
        .number("leadericon", leader->portraitIcon())
        .number("leadernameicon", camp->rulerCountryId())
        .text("leadersurnamestr", leader->surname())
        .text("leadernamestr", leader->givenName())
        .text("citynamestr", city->name())
        .raw("userid", userIdText(info.userId))
        .text("storename", info.storeName)
        .text("stageguid", info.stageGuid)
        .number("stageversion", info.stageVersion)
        .raw("isofficialstage", std::to_string(info.stageLocation))
        .number("iswidow", info.achievementsOff)
        .number("litemodeindex", info.storyIndex)
        .raw("randstate", std::to_string(info.randomState))
        .number("monthdone", info.betweenMonths ? 1 : 0);
    appendLine(buffer, header.finish());
    return true;
}

bool writeSaveTail(CTextBuffer& buffer)
{
    // Taken before the tail is added: the hash covers these bytes only, while the size field also
    // counts the tail. For 1000 bytes the size is 1067, written as 0000042b.
    const std::size_t length = buffer.size();
    // Subtracting from the limit avoids an overflow in length + kTailLength. The longest text that
    // passes is 4294967228 bytes.
    if (length > UINT32_MAX - kTailLength) {
        cocos2d::log("save: %zu bytes do not fit the tail's size field", length);
        return false;
    }
    const std::uint32_t hash = bufferHash(buffer.data(), static_cast<long long>(length));
    char tail[kTailLength + 1];
    formatText(tail, sizeof tail, "<tail TYPE=\"QELT\"version=\"%08x\"hash=\"%08x\"size=\"%08x\"/>", kTailVersion, hash,
               static_cast<std::uint32_t>(length + kTailLength));
    buffer.appendText(tail);
    return true;
}

int saveGame(const ISaveSource& source, const std::string& path, int slot, TSaveFailure* failure)
{
    return saveGameWithSteps(saveSteps(source.campaign().lfgHallEnabled), source, path, slot, failure);
}

int saveGameWithSteps(const std::vector<TSaveStep>& steps, const ISaveSource& source, const std::string& path, int slot,
                      TSaveFailure* failure)
{
    TSaveFailure local;
    TSaveFailure* out = orLocal(failure, local);
    *out = TSaveFailure{};
    if (source.campaign().gameOver) {
        // A finished campaign has no player's turn to come back to: refused, saying so, before any step.
        *out = TSaveFailure{kHeaderStep, kSaveGameOverReason};
        cocos2d::log("save: \"%s\" not written: %s", path.c_str(), kSaveGameOverReason);
        // A failing header step returns this code too; the reason in failure tells the two apart.
        return kHeaderStep;
    }
    CTextBuffer buffer;
    // runSaveSteps has already shown the box and filled out, so the code is just passed on.
    if (int failed = runSaveSteps(steps, source, buffer, slot, out))
        return failed;
    // Writing counts as the step after the last one in the list; with an empty list its code is 1.
    const int writeCode = (steps.empty() ? 0 : steps.back().code) + 1;
    std::string why;
    if (buffer.writeToFile(path, false, &why) != 0) {
        cocos2d::logWarning("save: cannot write \"%s\": %s", path.c_str(), why.c_str());
        *out = TSaveFailure{writeCode, why};
        showSaveError(*out);
        return writeCode;
    }
    // Reached only once the save is written, so a failed save leaves these other records alone.
    // Their outcome does not change the 0 returned.
    source.saveAchievements();
    if (source.campaign().lfgHallEnabled)
        source.saveLfgFile();
    return 0;
}
