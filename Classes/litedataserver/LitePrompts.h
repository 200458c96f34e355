#pragma once

#include <functional>
#include <string>

// What the data-center tasks show the player: a modal two-answer prompt with a language text (its mode picks
// the prompt's look), and the game's error box. Whoever creates the tasks installs the game's screens; tests
// install a recorder. With none installed a prompt takes its second answer at once and an error is only logged.
class ILitePrompts {
public:
    virtual ~ILitePrompts() = default;
    virtual void ask(int textId, int mode, std::function<void()> first, std::function<void()> second) = 0;
    virtual void showError(const std::string& title, const std::string& message) = 0;
};

// Installs the prompts (the caller keeps ownership); returns the previous ones.
ILitePrompts* setLitePrompts(ILitePrompts* prompts);

void askLitePrompt(int textId, int mode, std::function<void()> first, std::function<void()> second);
void showLiteError(const std::string& title, const std::string& message);
