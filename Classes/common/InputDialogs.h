#pragma once

#include "platform/InputBoxInfo.h"

#include <deque>
#include <memory>
#include <string>

// The text input dialogs shown while the game runs in a window: a single-line one and a multi-line one. OK
// returns the typed text, cancel the initial text. The length limit counts UTF-16 units and never cuts a
// character in two; the counter reads "<length>/<limit>". Escape cancels the multi-line dialog and is ignored
// by the single-line one.

enum class InputDialogKind { kSingleLine, kMultiLine };

// The request as the open dialog sees it (the last request's values stay until the next one).
struct TInputDialogRequest {
    std::string prompt;
    std::string text;
    std::string okCaption;
    std::string cancelCaption;
    int maxLength = 0;
};

// The state of one open dialog: what the edit field holds and how it ended.
class CInputDialogState {
public:
    enum class Outcome { kOpen, kOk, kCancel };

    CInputDialogState(InputDialogKind kind, const TInputDialogRequest& request);

    // What the field would hold after the text was typed or pasted: the text is cut at the limit, at a
    // character's edge.
    void type(const std::string& utf8);
    void setText(const std::string& utf8);
    void deleteBackward();
    void pressOk();
    void pressCancel();
    void pressEscape();

    Outcome outcome() const { return m_outcome; }
    const std::string& text() const { return m_text; }
    // "%d/%d": the field's length in UTF-16 units (never above the limit) and the limit.
    std::string counterText() const;
    // The dialog's answer: the typed text after OK, the initial text otherwise.
    std::string result() const;
    const TInputDialogRequest& request() const { return m_request; }
    InputDialogKind kind() const { return m_kind; }

private:
    InputDialogKind m_kind;
    TInputDialogRequest m_request;
    std::string m_text;
    Outcome m_outcome = Outcome::kOpen;
};

// Whoever runs an open dialog to its end: an input screen in the window, or a script in tests.
class IInputDialogRunner {
public:
    virtual ~IInputDialogRunner() = default;
    virtual void run(CInputDialogState& dialog) = 0;
};

// Answers dialogs from a queue of scripted steps; an empty queue cancels.
class CScriptedInputDialogs : public IInputDialogRunner {
public:
    struct Step {
        enum class Action { kOk, kCancel, kEscapeThenOk, kEscapeThenCancel } action = Action::kOk;
        std::string typed;
        bool replace = true; // the typed text replaces the initial one
    };
    void push(Step step) { m_steps.push_back(std::move(step)); }
    void run(CInputDialogState& dialog) override;
    // What the last dialog showed, for checks.
    std::string lastCounter;
    std::string lastPrompt;
    std::string lastOkCaption;
    std::string lastCancelCaption;

private:
    std::deque<Step> m_steps;
};

// Sets who runs the dialogs (the manager owns it); null restores the default, which cancels.
void setInputDialogRunner(std::unique_ptr<IInputDialogRunner> runner);
IInputDialogRunner* getInputDialogRunner();

const TInputDialogRequest& prepareInputDialog(const TInputBoxInfo& info);
std::string showSingleLineInputDialog(const TInputBoxInfo& info);
std::string showMultiLineInputDialog(const TInputBoxInfo& info);
