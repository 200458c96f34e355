#pragma once

#include <string>
#include <vector>

class CCity;

// The report log. Only the line store lives here yet; its screen will show the lines by kind.
class CCityTaskReport {
public:
    struct Line {
        const CCity* city; // may be null
        int kind;          // 1..6
        std::string text;
        bool immediate;
    };

    static CCityTaskReport* getInstance();

    void addReport(const CCity* city, int kind, const char* text, bool immediate);
    const std::vector<Line>& lines() const { return m_lines; }
    void clear() { m_lines.clear(); }

private:
    std::vector<Line> m_lines;
};
