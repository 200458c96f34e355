/*
 * Collects bytes in a vector and exchanges them with files in one piece. Appended text carries no
 * terminator, while readFromFile overwrites from the start and adds one.
 */
#include "common/TextBuffer.h"

#include "platform/FileIO.h"
#include "common/Scrambler.h"

#include <cstring>

void CTextBuffer::appendText(const char* text)
{
    if (text) {
        append(text, std::strlen(text));
    }
}

void CTextBuffer::append(const char* bytes, std::size_t count)
{
    if (bytes && count > 0) {
        _bytes.insert(_bytes.end(), bytes, bytes + count);
    }
}

bool CTextBuffer::readFromFile(const char* name)
{
    std::string data;
    std::string path = writablePath() + (name ? name : "");
    if (!fileExists(path)) {
        return false;
    }
    if (readWholeFile(path, data) != 0) {
        data.clear(); // an empty file reads as a lone NUL
    }
    // Only ever grown: after a shorter file size() keeps the earlier length, and the NUL marks
    // where the text ends.
    if (_bytes.size() < data.size() + 1) {
        _bytes.resize(data.size() + 1);
    }
    std::memcpy(_bytes.data(), data.data(), data.size());
    _bytes[data.size()] = '\0';
    return true;
}

int CTextBuffer::writeToFile(const std::string& path, bool scramble, std::string* why)
{
    if (_bytes.empty()) {
        return kWriteEmpty;
    }
    if (scramble) {
        scrambleBuffer(_bytes.data(), _bytes.size());
    }
    if (!replaceFileContents(path, _bytes.data(), _bytes.size(), why)) {
        // The second pass undoes the first, which relies on scrambleBuffer being its own inverse.
        if (scramble) {
            scrambleBuffer(_bytes.data(), _bytes.size());
        }
        return kWriteFailed;
    }
    _bytes.clear();
    return kWriteOk;
}
