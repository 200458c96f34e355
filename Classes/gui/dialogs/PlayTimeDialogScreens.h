#pragma once

#include "litedataserver/PlayTimeDialogs.h"

// The play-time dialogues on the game's screens: the three-answer query box, the code pad and the end of
// the game.
class CPlayTimeDialogScreens final : public IPlayTimeDialogs {
public:
    void ask(int messageId, int secondButtonId, int thirdButtonId, std::function<void(int answer)> answer) override;
    void askCode(int promptId, std::function<void(const std::string& code)> typed) override;
    void exitGame() override;
};
