#pragma once

#include <functional>
#include <string>

// A request for a line or a block of typed text, as the platform layer passes it to the input dialogs.
struct TInputBoxInfo {
    std::string title;
    std::string initialText;
    std::string hint;
    // In UTF-16 units.
    int maxLength = 12;
    std::string okCaption;
    std::string cancelCaption;
    std::function<void(const std::string&)> onResult;
    // Carried with the request; no dialog shows it.
    std::string extraText;
};
