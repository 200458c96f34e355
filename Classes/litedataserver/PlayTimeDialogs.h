#pragma once

#include <functional>
#include <string>

// What the play-time limit's dialogues need of the screens: the three-answer query box (spoken by the
// default portrait; the second button answers 2, the third 0; caption id 0 hides a button), the four-digit
// code pad, and the end of the game. Start-up installs the game's screens; tests install a script.
class IPlayTimeDialogs {
public:
    virtual ~IPlayTimeDialogs() = default;
    virtual void ask(int messageId, int secondButtonId, int thirdButtonId, std::function<void(int answer)> answer) = 0;
    // A cancelled pad answers an empty code.
    virtual void askCode(int promptId, std::function<void(const std::string& code)> typed) = 0;
    virtual void exitGame() = 0;
};

// Installs the dialogues (the caller keeps ownership; null: none, every question is declined at once);
// returns the previous ones.
IPlayTimeDialogs* setPlayTimeDialogs(IPlayTimeDialogs* dialogs);
IPlayTimeDialogs* playTimeDialogs();
