/*
 * Redirects the engine's log into a list while the object lives, so that tests can search the
 * lines.
 */
#pragma once

#include <string>
#include <vector>

#include "base/CCConsole.h"

// Collects the engine's log lines for the length of a test.
class ScreenLogCapture {
public:
    ScreenLogCapture()
    {
        cocos2d::setLogToStderr(false);
        // The sink captures this object, which is why it can't be copied and why the destructor
        // has to put the previous sink back.
        _previous = cocos2d::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~ScreenLogCapture()
    {
        cocos2d::setLogSink(_previous);
        // Turns stderr output on whatever its state was before.
        cocos2d::setLogToStderr(true);
    }
    ScreenLogCapture(const ScreenLogCapture&) = delete;
    ScreenLogCapture& operator=(const ScreenLogCapture&) = delete;

    bool contains(const std::string& part) const
    {
        for (const std::string& line : lines) {
            if (line.find(part) != std::string::npos)
                return true;
        }
        return false;
    }
    std::string all() const
    {
        std::string out;
        for (const std::string& line : lines)
            out += line + "\n";
        return out;
    }

    std::vector<std::string> lines;

private:
    cocos2d::LogSink _previous;
};
