#pragma once

// What the placement preview and the deployment ask of the battle's input controller: the mode it is in (1
// while the sides deploy) and the command a cancel hands it. The battle's controller answers; a test may
// install its own.

class IBattleInputMode {
public:
    static constexpr int kModeDeployment = 1;
    static constexpr int kCommandCancel = 100;

    virtual ~IBattleInputMode() = default;
    virtual int InputMode() const = 0;
    virtual void SetInputMode(int mode) = 0;
    virtual void SetCommand(int command) = 0;
};

// The installed one, or the battle's input controller; never null.
IBattleInputMode* CurrentBattleInput();
// Null puts the default back.
void SetCurrentBattleInput(IBattleInputMode* input);
