/*
 * Records engine log lines in a vector by swapping in its own sink, and hands the earlier sink
 * back on destruction.
 */
#pragma once

#include "base/CCConsole.h"

#include <string>
#include <vector>

// Collects the engine log while alive.
class LogLines {
public:
    LogLines()
    {
        // The sink holds this object's address, so the object must stay in place while installed.
        _old = cocos2d::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogLines() { cocos2d::setLogSink(std::move(_old)); }
    bool contains(const std::string& part) const
    {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    cocos2d::LogSink _old;
};
