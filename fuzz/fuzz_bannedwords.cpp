// The banned-word list is a data file and the filtered text is typed by the player: any word list with any
// text must load and filter without harm, and filtering must always end.
#include "common/BannedWordFilter.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The input is "<word list>\0<text>\0<mask>"; missing parts are empty.
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t textStart = input.find('\0');
    const std::string xml = input.substr(0, textStart);
    std::string text;
    std::string mask = "*";
    if (textStart != std::string::npos) {
        const size_t maskStart = input.find('\0', textStart + 1);
        text =
            input.substr(textStart + 1, maskStart == std::string::npos ? std::string::npos : maskStart - textStart - 1);
        if (maskStart != std::string::npos)
            mask = input.substr(maskStart + 1, 4);
    }
    bannedWords().clear();
    addBannedWordsFromXml(xml.c_str());
    std::string out;
    filterBannedWords(text, out, 8, false, mask);
    filterBannedWords(text, out, 8, true, mask);
    return 0;
}
