// The person list file: the person table written as one text and replaced safely, and read back.
#include "editor/CPeopleDatabase.h"

#include "base/CCConsole.h"
#include "common/DebugLog.h"
#include "platform/Platform.h"
#include "platform/FileIO.h"
#include "common/LanguageManager.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"

#include <string>

namespace {

constexpr int kSaveFailedText = 8925;
constexpr int kSaveFailedCaption = 8582;

} // namespace

// Walks the table in ascending id order in two parts: below kRegistrySize a person is written when
// its registry pointer is set, from there up to kTableSize when its own loaded field is nonzero.
std::string CPeopleDatabase::buildPersonList()
{
    CTextBuffer text;
    text.appendText("<peopleinfo>\n");
    for (int i = 0; i < kRegistrySize; ++i)
        if (CPeopleRecord* person = _personRegistry[i])
            person->writeXml(text);
    for (int i = kRegistrySize; i < kTableSize; ++i)
        if (_persons[i].loaded != 0)
            _persons[i].writeXml(text);
    text.appendText("</peopleinfo>\n");
    return std::string(text.data(), text.size());
}

// Builds the whole text in memory before the file is touched. Returns 1 once it is written, or 0
// after logging the reason and showing the message box.
int CPeopleDatabase::savePersonList(const std::string& path)
{
    CTextBuffer text;
    const std::string list = buildPersonList();
    text.append(list.data(), list.size());
    debugTraceLine(__FILE__, __LINE__);
    std::string why;
    if (text.writeToFile(path, false, &why) == CTextBuffer::kWriteOk)
        return 1;
    cocos2d::log("Person list %s was not written: %s", path.c_str(), why.c_str());
    CLanguageManager* texts = CLanguageManager::getInstance();
    platform::showMessageBox(texts->getText(kSaveFailedText), texts->getText(kSaveFailedCaption));
    return 0;
}

int CPeopleDatabase::loadPersonList(const std::string& path)
{
    // The reset comes first, so a missing file leaves a freshly reset table and counts as success,
    // while a file that does not parse returns 0 with the table already reset.
    resetPersonTable();
    if (!fileExists(path))
        return 1;
    std::string text;
    readWholeFile(path, text);
    CXMLDocment document(text.c_str(), 0, path.c_str());
    if (!document.loaded())
        return 0;
    readPersonList(document);
    return 1;
}

void CPeopleDatabase::readPersonList(const CXMLDocment& document)
{
    CXMLNode root = document.firstElement("peopleinfo");
    // Without a peopleinfo root nothing is read, yet loadPersonList still returns 1.
    if (root.isNull())
        return;
    for (CXMLNode e = root.firstChild("people"); !e.isNull(); e = e.nextSibling()) {
        int id = e.attributeInt("id", 0);
        if (!isPeopleTableId(id)) {
            cocos2d::log("Person list: person id %d is outside 0..9999 and skipped", id);
            continue;
        }
        CPeopleRecord& person = _persons[id];
        person.readXml(e, _persons.get());
        // Only ids below kRegistrySize get a registry pointer, matching the split in
        // buildPersonList. A repeated id is read into the same slot again.
        if (id < kRegistrySize)
            _personRegistry[id] = &person;
    }
}
