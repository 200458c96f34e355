// newachievement2.xml: the achievements, both collections and the play time, kept across games. The XOR
// scrambling and the unkeyed hash line only stop casual edits and notice accidental damage: they are
// obfuscation, not security, and the reader treats the file as outside input all the same.
#include "story/CAchievementManager.h"

#include "platform/FileIO.h"
#include "common/FormatText.h"
#include "common/Hash.h"
#include "common/Scrambler.h"
#include "common/TextBuffer.h"
#include "common/TextConvert.h"
#include "common/XMLDocment.h"
#include "platform/CPlatformSdk.h"
#include "world/CampaignInPlay.h"

#include "base/CCConsole.h"
#include "platform/CCFileUtils.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The hash line carries this number, and passesCheck refuses a file whose number is higher, while
// lower numbers still load.
constexpr int kFileVersion = 3;
// The file is about 100 kB; a far bigger one is not read.
constexpr long long kMaxFileBytes = 16LL * 1024 * 1024;
// "<hashcode value="%08x"size="%08x"version="%08x"/>" is always this long.
constexpr std::size_t kLastLineLength = 61;

// Writes an item line for each of the N ids, zeros included. forEachItem finds the section again
// by the same name, so the names used here and in parseFileText have to match.
template <std::size_t N> void appendCollection(CTextBuffer& buffer, const char* name, const std::array<int, N>& entries)
{
    char line[2048];
    buffer.appendText(formatText(line, sizeof line, "<%s>\n", name));
    for (std::size_t id = 0; id < N; ++id)
        buffer.appendText(
            formatText(line, sizeof line, "   <item id=\"%d\"value=\"%d\"/>\n", static_cast<int>(id), entries[id]));
    buffer.appendText(formatText(line, sizeof line, "</%s>\n", name));
}

// Entries of ids outside the section's table are skipped: the file is the user's to edit.
template <class Store> void forEachItem(const CXMLDocment& document, const char* section, int size, Store store)
{
    // A missing section gives an empty node and the loop does not run, so the values already in
    // memory stay.
    const CXMLNode list = document.firstElement(section);
    for (CXMLNode e = list ? list.firstChild("item") : CXMLNode(); e; e = e.nextSiblingNamed("item")) {
        // An item without an id reads as -1 and takes the skip branch. If an id appears twice, the
        // later item wins.
        const int id = e.attributeInt("id", -1);
        if (id >= 0 && id < size)
            store(id, e);
        else
            cocos2d::log("achievements: %s entry with id %d skipped", section, id);
    }
}

// Compares the text with its own last line. A text with no hashcode element passes unchecked. The
// hash covers only the bytes before that line, because the line cannot contain a hash of itself.
bool passesCheck(const CXMLDocment& document, const char* text, std::size_t length)
{
    const CXMLNode check = document.firstElement("hashcode");
    if (!check)
        return true;
    const std::uint32_t hash = hexToUInt(check.attribute("value"));
    const std::size_t size = hexToUInt(check.attribute("size"));
    // The length counts the final NUL: a body of 1000 bytes needs 1000 + 61 + 1 = 1062. This test
    // comes before the hash because the size is read from the file and must agree with the real
    // length before it decides how many bytes are hashed.
    if (length != size + kLastLineLength + 1 || textToInt(check.attribute("version")) > kFileVersion)
        return false;
    return bufferHash(text, static_cast<long long>(size)) == hash;
}

// The name is appended directly, so the writable path has to end with a separator.
std::string filePath(const char* name)
{
    return CPlatformSdk::getInstance()->getWritablePath() + name;
}

// The damaged file is copied, not moved, so a failing write after it still leaves it where it was.
void keepBackup(const std::string& path)
{
    // A missing or unreadable file ends this quietly, and a failed copy is only logged; neither
    // stops save from writing afterwards.
    std::string bytes;
    if (!fileExists(path) || readWholeFile(path, bytes) != 0)
        return;
    std::string why;
    if (replaceFileContents(path + CAchievementManager::kBackupSuffix, bytes.data(), bytes.size(), &why))
        cocos2d::logWarning("achievements: the damaged %s was kept as %s%s", CAchievementManager::kFileName,
                            CAchievementManager::kFileName, CAchievementManager::kBackupSuffix);
    else
        cocos2d::logWarning("achievements: the damaged %s could not be kept: %s", CAchievementManager::kFileName,
                            why.c_str());
}

} // namespace

// The tag and attribute spellings, "achievemen" and "complate" among them, are the ones
// parseFileText looks up. A spelling changed on one side only would make saved progress read as
// absent or 0.
int CAchievementManager::buildFileText(CTextBuffer& buffer) const
{
    char line[2048];
    buffer.appendText("<achievemen>\n");
    for (const TAchievementInfo& slot : achievements)
        buffer.appendText(formatText(line, sizeof line, "   <item id=\"%d\"value=\"%d\"complate=\"%d\"/>\n", slot.id,
                                     slot.value, slot.complete));
    buffer.appendText("</achievemen>\n");
    appendCollection(buffer, "generalcollect", generalCollection);
    appendCollection(buffer, "itemcollect", itemCollection);
    // The clamp comes before the cast because converting a double beyond the int range is
    // undefined. Fractions are dropped: 3725.9 is written as 3725.
    const double seconds = std::floor(std::clamp(playSeconds, 0.0, 2147483647.0));
    buffer.appendText(
        formatText(line, sizeof line, "<gametime>\n   <time value=\"%d\"/>\n</gametime>\n", static_cast<int>(seconds)));
    // Taken before the hash line is appended, so size and hash describe the text above that line
    // and nothing of the line itself.
    const std::size_t body = buffer.size();
    buffer.appendText(formatText(line, sizeof line, "<hashcode value=\"%08x\"size=\"%08x\"version=\"%08x\"/>",
                                 bufferHash(buffer.data(), static_cast<long long>(body)), static_cast<unsigned>(body),
                                 static_cast<unsigned>(kFileVersion)));
    return 0;
}

void CAchievementManager::save()
{
    if (achievementsOff())
        return;
    CTextBuffer buffer;
    if (buildFileText(buffer) != 0)
        return;
    const std::string path = filePath(kFileName);
    // The copy has to be made before the write below replaces the file. The mark is cleared even
    // if the copy failed, so one bad read leads to one attempt.
    if (m_damagedFile) {
        keepBackup(path);
        m_damagedFile = false;
    }
    std::string why;
    // A failure loses nothing in memory, so the next save can write the same progress.
    if (buffer.writeToFile(path, true, &why) != CTextBuffer::kWriteOk)
        cocos2d::logWarning("achievements: %s not written: %s", kFileName, why.c_str());
}

void CAchievementManager::readFile(const char* name)
{
    // With a null name or no such file, nothing changes. fileRead then stays as it was, and while
    // it is false updatePlayTime adds no time.
    if (!name)
        return;
    const std::string path = filePath(name);
    if (!fileExists(path))
        return;
    std::string text;
    // The size is asked first, so an oversized file is never loaded. Either failure marks the file
    // as damaged, which makes the next save keep a copy.
    if (cocos2d::FileUtils::getInstance()->getFileSize(path) > kMaxFileBytes || readWholeFile(path, text) != 0) {
        cocos2d::log("achievements: %s is too big or unreadable; ignored", name);
        m_damagedFile = true;
        return;
    }
    // parseFileText expects the terminator to be counted: a file of 1061 bytes is passed on with
    // length 1062.
    text.push_back('\0');
    m_damagedFile = !parseFileText(text.data(), text.size());
}

bool CAchievementManager::parseFileText(char* text, std::size_t length)
{
    if (!text || length == 0)
        return false;
    // The last byte is left out because it is the terminator and not part of the scrambled text.
    // The text is changed in place, so the caller's buffer must be writable.
    scrambleBuffer(text, length - 1);
    text[length - 1] = '\0';
    const CXMLDocment document(text, 0, "the achievement file");
    // Both tests come before the first assignment to a member, which is why a refused text leaves
    // all progress untouched. The hash is taken after the parse, so parsing must not alter the
    // text.
    if (!document.loaded() || !passesCheck(document, text, length)) {
        cocos2d::log("achievements: the file is damaged; ignored");
        return false;
    }
    // Only value and complete are taken from the file, while applyTable fills the other fields, so
    // table and file can be read in either order. Ids the file does not name keep their present
    // progress.
    forEachItem(document, "achievemen", kAchievementCount, [&](int id, const CXMLNode& e) {
        achievements[id].value = e.attributeInt("value", 0);
        achievements[id].complete = e.attributeInt("complate", 0);
    });
    forEachItem(document, "generalcollect", kGeneralCollectionSize,
                [&](int id, const CXMLNode& e) { generalCollection[id] = e.attributeInt("value", 0); });
    forEachItem(document, "itemcollect", kItemCollectionSize,
                [&](int id, const CXMLNode& e) { itemCollection[id] = e.attributeInt("value", 0); });
    const CXMLNode time = document.firstElement("gametime");
    const CXMLNode seconds = time ? time.firstChild("time") : CXMLNode();
    // A missing or zero time leaves playSeconds as it is.
    if (seconds && seconds.attributeInt("value", 0) != 0)
        playSeconds = seconds.attributeInt("value", 0);
    fileRead = true;
    // The clock starts afresh here, so the time before the file was read is not added to the play
    // time.
    lastTick = now();
    return true;
}
