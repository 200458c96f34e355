#include "story/CAchievementManager.h"

#include "common/FileIO.h"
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

#include <string>

namespace {

constexpr int kFileVersion = 3;
// The file is about 100 kB; a far bigger one is not read.
constexpr long long kMaxFileBytes = 16LL * 1024 * 1024;
// "<hashcode value="%08x"size="%08x"version="%08x"/>" is always this long.
constexpr std::size_t kLastLineLength = 61;

void appendLine(CTextBuffer& buffer, const char* line)
{
    buffer.appendText(line);
}

template <std::size_t N> void appendCollection(CTextBuffer& buffer, const char* name, const std::array<int, N>& entries)
{
    char line[2048];
    formatText(line, sizeof line, "<%s>\n", name);
    appendLine(buffer, line);
    for (std::size_t id = 0; id < N; ++id) {
        formatText(line, sizeof line, "   <item id=\"%d\"value=\"%d\"/>\n", static_cast<int>(id), entries[id]);
        appendLine(buffer, line);
    }
    formatText(line, sizeof line, "</%s>\n", name);
    appendLine(buffer, line);
}

// Entries of ids outside the section's table are skipped.
template <class Store> void forEachItem(const CXMLDocment& document, const char* section, int size, Store store)
{
    const CXMLNode list = document.firstElement(section);
    for (CXMLNode e = list ? list.firstChild("item") : CXMLNode(); e; e = e.nextSiblingNamed("item")) {
        const int id = e.attributeInt("id", 0);
        if (id >= 0 && id < size)
            store(id, e);
    }
}

bool passesCheck(const CXMLDocment& document, const char* text, std::size_t length)
{
    const CXMLNode check = document.firstElement("hashcode");
    if (!check)
        return true;
    const std::uint32_t hash = hexToUInt(check.attribute("value"));
    const std::size_t size = hexToUInt(check.attribute("size"));
    if (length != size + kLastLineLength + 1 || textToInt(check.attribute("version")) > kFileVersion)
        return false;
    return bufferHash(text, static_cast<long long>(size)) == hash;
}

} // namespace

CAchievementManager* CAchievementManager::getInstance()
{
    static CAchievementManager instance;
    return &instance;
}

void CAchievementManager::reset()
{
    achievements.fill(TAchievementState{});
    generalCollection.fill(0);
    itemCollection.fill(0);
    playSeconds = 0;
    fileRead = false;
}

int CAchievementManager::buildFileText(CTextBuffer& buffer) const
{
    char line[2048];
    appendLine(buffer, "<achievemen>\n");
    for (int id = 0; id < kAchievementCount; ++id) {
        formatText(line, sizeof line, "   <item id=\"%d\"value=\"%d\"complate=\"%d\"/>\n", id, achievements[id].value,
                   achievements[id].complete);
        appendLine(buffer, line);
    }
    appendLine(buffer, "</achievemen>\n");
    appendCollection(buffer, "generalcollect", generalCollection);
    appendCollection(buffer, "itemcollect", itemCollection);
    formatText(line, sizeof line, "<gametime>\n   <time value=\"%d\"/>\n</gametime>\n", playSeconds);
    appendLine(buffer, line);
    const std::size_t body = buffer.size();
    formatText(line, sizeof line, "<hashcode value=\"%08x\"size=\"%08x\"version=\"%08x\"/>",
               bufferHash(buffer.data(), static_cast<long long>(body)), static_cast<unsigned>(body),
               static_cast<unsigned>(kFileVersion));
    appendLine(buffer, line);
    return 0;
}

void CAchievementManager::save() const
{
    if (achievementsOff())
        return;
    CTextBuffer buffer;
    if (buildFileText(buffer) != 0)
        return;
    if (buffer.writeToFile(CPlatformSdk::getInstance()->getWritablePath() + kFileName, true) != CTextBuffer::kWriteOk)
        cocos2d::logWarning("achievements: %s not written", kFileName);
}

void CAchievementManager::readFile(const char* name)
{
    const std::string path = CPlatformSdk::getInstance()->getWritablePath() + (name ? name : "");
    std::string text;
    if (!name || !fileExists(path) || cocos2d::FileUtils::getInstance()->getFileSize(path) > kMaxFileBytes ||
        readWholeFile(path, text) != 0)
        return;
    text.push_back('\0');
    parseFileText(text.data(), text.size());
}

void CAchievementManager::parseFileText(char* text, std::size_t length)
{
    if (!text || length == 0)
        return;
    scrambleBuffer(text, length - 1);
    text[length - 1] = '\0';
    const CXMLDocment document(text, 0, "the achievement file");
    if (!document.loaded() || !passesCheck(document, text, length)) {
        cocos2d::log("achievements: the file is damaged; ignored");
        return;
    }
    forEachItem(document, "achievemen", kAchievementCount, [&](int id, const CXMLNode& e) {
        achievements[id] = TAchievementState{e.attributeInt("value", 0), e.attributeInt("complate", 0)};
    });
    forEachItem(document, "generalcollect", kGeneralCollectionSize,
                [&](int id, const CXMLNode& e) { generalCollection[id] = e.attributeInt("value", 0); });
    forEachItem(document, "itemcollect", kItemCollectionSize,
                [&](int id, const CXMLNode& e) { itemCollection[id] = e.attributeInt("value", 0); });
    const CXMLNode time = document.firstElement("gametime");
    const CXMLNode seconds = time ? time.firstChild("time") : CXMLNode();
    if (seconds && seconds.attributeInt("value", 0) != 0)
        playSeconds = seconds.attributeInt("value", 0);
    fileRead = true;
}
