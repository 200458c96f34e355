#pragma once

class CCamp;
class CGeneral;

inline constexpr const char* kCellNotApplicable = "---";
inline constexpr const char* kCellHidden = "***";

// Writes one cell's text into the caller's buffer, always ended, and answers the buffer.
class CellText {
public:
    CellText(char* buffer, int size) : _buffer(buffer), _size(size) {}

    const char* text(const char* t);
    const char* number(long long value);
    // The language text of an id.
    const char* language(int id);
    const char* name(const CCamp* camp);
    const char* name(const CGeneral* general);
    // Appends to what the buffer holds.
    const char* append(const char* t);
    char* buffer() const { return _buffer; }
    int size() const { return _size; }

private:
    char* _buffer;
    int _size;
};
