#include "common/BannedWordFilter.h"

#include "common/XMLDocment.h"

#include "base/ccUTF8.h"
#include "platform/CCFileUtils.h"

#include <algorithm>

namespace {

constexpr char kWordListPath[] = "config/utility/filterword.xml";
constexpr char16_t kListMask = u'*';

bool onlyMasks(const std::u16string& word)
{
    return std::all_of(word.begin(), word.end(), [](char16_t c) { return c == kListMask; });
}

struct Stretch {
    size_t first;
    size_t last;
};

// Finds the word in the text: each required character is the first occurrence after the previous match, at most
// maxGap characters further on. Characters equal to the mask require nothing. A word that requires nothing
// never matches, so the masking loop always ends.
bool findWord(const std::u16string& text, const std::u16string& word, int maxGap, const std::u16string& mask,
              Stretch& found)
{
    bool any = false;
    long last = -1;
    for (size_t j = 0; j < word.size(); ++j) {
        const char16_t c = word[j];
        if (mask.size() == 1 && mask[0] == c)
            continue;
        const size_t start = static_cast<size_t>(last + 1);
        if (start >= text.size())
            return false;
        const size_t pos = text.find(c, start);
        if (pos == std::u16string::npos)
            return false;
        if (j > 0 && static_cast<long>(pos) - last > static_cast<long>(maxGap) + 1)
            return false;
        if (!any)
            found.first = pos;
        any = true;
        last = static_cast<long>(pos);
    }
    found.last = static_cast<size_t>(last);
    return any;
}

std::u16string repeated(const std::u16string& mask, size_t times)
{
    std::u16string out;
    out.reserve(mask.size() * times);
    for (size_t i = 0; i < times; ++i)
        out += mask;
    return out;
}

} // namespace

std::vector<std::u16string>& bannedWords()
{
    static std::vector<std::u16string> words;
    return words;
}

void loadBannedWords()
{
    auto* files = cocos2d::FileUtils::getInstance();
    if (!files->isFileExist(kWordListPath))
        return;
    const std::string text = files->getStringFromFile(kWordListPath);
    requireShippedXml(kWordListPath, text);
    addBannedWordsFromXml(text.c_str());
}

int addBannedWordsFromXml(const char* xmlText)
{
    CXMLDocment document(xmlText, 0, kWordListPath);
    if (!document.loaded())
        return 0;
    int added = 0;
    CXMLNode items = document.firstElement("items");
    for (CXMLNode entry = items.firstChild("item"); !entry.isNull(); entry = entry.nextSibling()) {
        const char* value = entry.attribute("value");
        std::u16string word;
        if (value == nullptr || !cocos2d::StringUtils::UTF8ToUTF16(value, word))
            continue;
        if (!word.empty() && onlyMasks(word))
            continue;
        bannedWords().push_back(std::move(word));
        ++added;
    }
    return added;
}

bool filterBannedWords(std::string text, std::string& out, int maxGap, bool testOnly, std::string mask)
{
    std::u16string mask16;
    if (!cocos2d::StringUtils::UTF8ToUTF16(mask, mask16))
        mask16.clear();
    std::u16string working;
    if (!cocos2d::StringUtils::UTF8ToUTF16(text, working))
        return false;

    bool found = false;
    for (const std::u16string& word : bannedWords()) {
        if (word.empty())
            continue;
        // With a one-character mask every masking removes a required character, so the loop ends on its own; the
        // bound keeps a longer mask that contains the word's characters from masking forever.
        for (size_t maskings = 0; maskings <= text.size(); ++maskings) {
            Stretch stretch{};
            if (!findWord(working, word, maxGap, mask16, stretch))
                break;
            if (testOnly)
                return true;
            found = true;
            working = working.substr(0, stretch.first) + repeated(mask16, stretch.last - stretch.first + 1) +
                      working.substr(stretch.last + 1);
        }
    }
    std::string converted;
    cocos2d::StringUtils::UTF16ToUTF8(working, converted);
    out = converted;
    return found;
}
