#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A growing byte buffer that a writer fills with a whole document and then writes in one piece.
class CTextBuffer {
public:
    // writeToFile results.
    static constexpr int kWriteOk = 0;
    static constexpr int kWriteFailed = 1;
    static constexpr int kWriteEmpty = 10;

    // Appends the text without its terminator.
    void appendText(const char* text);
    void append(const char* bytes, std::size_t count);

    // Reads a file of the writable folder whole and adds a NUL after it (the buffer is not shrunk). False,
    // with the buffer unchanged, when the file cannot be opened.
    bool readFromFile(const char* name);

    // Writes the buffer to path, replacing the file safely. An empty buffer returns kWriteEmpty and touches
    // nothing. With scramble set the bytes are scrambled in place first. On success the buffer is emptied
    // and kWriteOk returned; on failure kWriteFailed is returned and the buffer keeps its original,
    // unscrambled content so that the caller may try again; why (when given) then holds the system's reason.
    int writeToFile(const std::string& path, bool scramble, std::string* why = nullptr);

    char* data() { return _bytes.data(); }
    const char* data() const { return _bytes.data(); }
    std::size_t size() const { return _bytes.size(); }
    bool empty() const { return _bytes.empty(); }
    void clear() { _bytes.clear(); }

private:
    std::vector<char> _bytes;
};
