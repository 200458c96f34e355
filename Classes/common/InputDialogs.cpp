/*
 * Holds the rules of the text input dialogs apart from how they are drawn. A show call fills the
 * one shared request, opens a CInputDialogState on a copy of it, lets the installed runner drive
 * that state to an outcome, then stores and returns the result. Text is kept as UTF-8 but cut,
 * shortened and counted as UTF-16 units, so each edit converts there and back.
 */
#include "common/InputDialogs.h"

#include "common/TextConvert.h"

#include <algorithm>
#include <cstdio>

namespace {

// The edit fields read at most this many UTF-16 units back.
constexpr int kSingleLineReadLimit = 256;
constexpr int kMultiLineReadLimit = 1024;

// One request serves every dialog, and each prepareInputDialog overwrites it.
TInputDialogRequest& sharedRequest()
{
    static TInputDialogRequest request;
    return request;
}

std::unique_ptr<IInputDialogRunner>& runnerSlot()
{
    static std::unique_ptr<IInputDialogRunner> runner;
    return runner;
}

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// The first `limit` UTF-16 units of the text, one less when the last would be half of a pair.
std::u16string cutUnits(const std::u16string& text, std::size_t limit)
{
    if (text.size() <= limit)
        return text;
    // With limit 3, two letters followed by a surrogate pair make 4 units; the third is the pair's
    // first half, so the cut falls back to 2.
    std::size_t end = limit;
    if (end > 0 && isHighSurrogate(text[end - 1]))
        --end;
    return text.substr(0, end);
}

int fieldLimit(const CInputDialogState& dialog)
{
    const int readLimit = dialog.kind() == InputDialogKind::kSingleLine ? kSingleLineReadLimit : kMultiLineReadLimit;
    // The smaller limit wins: a maxLength of 500 gives 256 in the single-line dialog and 500 in
    // the multi-line one; a negative one gives 0.
    return std::clamp(dialog.request().maxLength, 0, readLimit);
}

std::string runDialog(InputDialogKind kind, const TInputBoxInfo& info)
{
    CInputDialogState dialog(kind, prepareInputDialog(info));
    if (IInputDialogRunner* runner = getInputDialogRunner())
        runner->run(dialog);
    else
        dialog.pressCancel();
    // The answer replaces the initial text in the shared request, where it stays until the next
    // dialog.
    sharedRequest().text = dialog.result();
    return sharedRequest().text;
}

} // namespace

CInputDialogState::CInputDialogState(InputDialogKind kind, const TInputDialogRequest& request)
    : m_kind(kind), m_request(request)
{
    // The field starts with the text already cut to the limit, while m_request keeps it whole for
    // a cancel.
    setText(request.text);
}

void CInputDialogState::setText(const std::string& utf8)
{
    const int limit = fieldLimit(*this);
    m_text = utf16ToUtf8(cutUnits(utf8ToUtf16(utf8), static_cast<std::size_t>(limit)));
}

void CInputDialogState::type(const std::string& utf8)
{
    // Typing adds at the end and the cut then drops the overflow: with limit 5, "abcd" plus "xyz"
    // becomes "abcdx".
    setText(m_text + utf8);
}

void CInputDialogState::deleteBackward()
{
    std::u16string units = utf8ToUtf16(m_text);
    if (units.empty())
        return;
    units.pop_back();
    // A character outside the 16-bit range takes two units; once its second half is removed, the
    // first must go too.
    if (!units.empty() && isHighSurrogate(units.back()))
        units.pop_back();
    m_text = utf16ToUtf8(units);
}

void CInputDialogState::pressOk()
{
    // The first outcome stands; later presses change nothing.
    if (m_outcome == Outcome::kOpen)
        m_outcome = Outcome::kOk;
}

void CInputDialogState::pressCancel()
{
    if (m_outcome == Outcome::kOpen)
        m_outcome = Outcome::kCancel;
}

void CInputDialogState::pressEscape()
{
    // The single-line dialog stays open on Escape; the multi-line one takes it as cancel.
    if (m_kind == InputDialogKind::kMultiLine)
        pressCancel();
}

std::string CInputDialogState::counterText() const
{
    const int length = static_cast<int>(utf8ToUtf16(m_text).size());
    char counter[32];
    // Three letters with a limit of 10 read "3/10". Two ints with signs, the slash and the NUL
    // need at most 24 bytes.
    std::snprintf(counter, sizeof counter, "%d/%d", std::min(m_request.maxLength, length), m_request.maxLength);
    return counter;
}

std::string CInputDialogState::result() const
{
    return m_outcome == Outcome::kOk ? m_text : m_request.text;
}

void CScriptedInputDialogs::run(CInputDialogState& dialog)
{
    lastPrompt = dialog.request().prompt;
    lastOkCaption = dialog.request().okCaption;
    lastCancelCaption = dialog.request().cancelCaption;
    if (m_steps.empty()) {
        lastCounter = dialog.counterText();
        dialog.pressCancel();
        return;
    }
    // The step is moved out first, because pop_front destroys the queue's copy.
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    if (step.replace)
        dialog.setText(step.typed);
    else
        dialog.type(step.typed);
    lastCounter = dialog.counterText();
    using Action = Step::Action;
    // Escape goes first: it already cancels a multi-line dialog, so the OK after it has no effect,
    // while a single-line one is still open and takes the OK.
    if (step.action == Action::kEscapeThenOk || step.action == Action::kEscapeThenCancel)
        dialog.pressEscape();
    if (step.action == Action::kOk || step.action == Action::kEscapeThenOk)
        dialog.pressOk();
    else
        dialog.pressCancel();
}

void setInputDialogRunner(std::unique_ptr<IInputDialogRunner> runner)
{
    // Destroys the previous runner, so it must not be called from inside that runner's run.
    runnerSlot() = std::move(runner);
}

IInputDialogRunner* getInputDialogRunner()
{
    return runnerSlot().get();
}

const TInputDialogRequest& prepareInputDialog(const TInputBoxInfo& info)
{
    TInputDialogRequest& request = sharedRequest();
    request.prompt = info.title;
    request.text = info.initialText;
    request.okCaption = info.okCaption;
    request.cancelCaption = info.cancelCaption;
    request.maxLength = info.maxLength;
    return request;
}

std::string showSingleLineInputDialog(const TInputBoxInfo& info)
{
    return runDialog(InputDialogKind::kSingleLine, info);
}

std::string showMultiLineInputDialog(const TInputBoxInfo& info)
{
    return runDialog(InputDialogKind::kMultiLine, info);
}
