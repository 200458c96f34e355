#pragma once

#include "common/DebugLog.h"
#include "platform/Platform.h"

#include <string>

// Catches the fatal stop in a test: the box is recorded and the exit becomes an exception.
struct FatalStop {
    int status;
};

class FatalStopCapture {
public:
    FatalStopCapture()
    {
        _oldBox = platform::setMessageBoxHandler([this](const char* text, const char* title) {
            ++boxes;
            this->text = text;
            this->title = title;
        });
        _oldExit = setFatalExitHandler([](int status) { throw FatalStop{status}; });
    }
    ~FatalStopCapture()
    {
        platform::setMessageBoxHandler(std::move(_oldBox));
        setFatalExitHandler(std::move(_oldExit));
    }
    int boxes = 0;
    std::string text;
    std::string title;

private:
    platform::MessageBoxHandler _oldBox;
    FatalExitHandler _oldExit;
};
