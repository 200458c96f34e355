/*
 * Runs a question box with two alternative groups of answer buttons, each wired at build time to
 * pressButton. A press is turned from group and tag into an answer number, which goes to the
 * stored delegate. Answering does not close the box: it stays up until closeQuery is called,
 * normally from the delegate. The setters for speaker, message and captions work on the parts that
 * buildQueryBox filled, so they rely on initDialog having succeeded.
 */
#include "gui/dialogs/CADQueryMissionUI.h"

#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "common/TextConvert.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

#include <new>

using namespace cocos2d;

namespace {

CADQueryMissionUI* s_adQueryMissionUI = nullptr;

// What a button answers, by group and tag; -1 for none.
int answerOf(int group, int tag)
{
    if (group == CADQueryMissionUI::kTwoButtonGroup)
        return tag == 0 ? 0 : -1;
    if (group == CADQueryMissionUI::kThreeButtonGroup)
        return tag == 0 ? 0 : tag == 1 ? 1 : -1;
    return -1;
}

} // namespace

CADQueryMissionUI* CADQueryMissionUI::getInstance()
{
    return screenSingleton(
        s_adQueryMissionUI, [] { return new (std::nothrow) CADQueryMissionUI(); },
        [](CADQueryMissionUI* screen) { return screen->initDialog(); });
}

void CADQueryMissionUI::destroyInstance()
{
    dropScreenSingleton(s_adQueryMissionUI);
}

CADQueryMissionUI::~CADQueryMissionUI() = default;

bool CADQueryMissionUI::initDialog()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    if (!buildQueryBox(this, kScreenFile, m_parts, 2))
        return false;
    // A missing group or button fails the whole build, which is why later code can use both groups
    // without checking them. Tags count from 0: 0 and 1 in group 100, 0 to 2 in group 200. The
    // listener copies the group number, since the loop variable is gone by the time of a click.
    for (int group : {kTwoButtonGroup, kThreeButtonGroup}) {
        Node* holder = buttonGroup(group);
        if (holder == nullptr)
            return false;
        for (int tag = 0; tag < (group == kTwoButtonGroup ? 2 : 3); ++tag)
            if (bindQueryButton(holder, tag, [this, group](int pressed) { pressButton(group, pressed); }) ==
                nullptr)
                return false;
    }
    return true;
}

Node* CADQueryMissionUI::buttonGroup(int group) const
{
    return m_parts.panel ? m_parts.panel->getChildByTag(group) : nullptr;
}

ui::Button* CADQueryMissionUI::button(int group, int tag) const
{
    Node* holder = buttonGroup(group);
    return holder ? dynamic_cast<ui::Button*>(holder->getChildByTag(tag)) : nullptr;
}

void CADQueryMissionUI::setSpeaker(int generalId, int mode)
{
    showQuerySpeaker(m_parts, nullptr, generalId, mode);
}

void CADQueryMissionUI::setSpeakerByText(const char* idText, int mode)
{
    setSpeaker(textToInt(idText), mode);
}

void CADQueryMissionUI::setText(const char* text)
{
    showPlainMessage(m_parts.message, text);
}

void CADQueryMissionUI::setMarkup(const char* markup)
{
    showMarkupMessage(m_parts.message, markup);
}

void CADQueryMissionUI::setSpeakerAndText(int generalId, const char* text)
{
    // Mode 0 is fixed here; a caller that needs another portrait mode uses setSpeaker and setText
    // separately.
    setSpeaker(generalId, 0);
    setText(text);
}

void CADQueryMissionUI::setSpeakerAndMarkup(int generalId, const char* markup)
{
    setSpeaker(generalId, 0);
    setMarkup(markup);
}

void CADQueryMissionUI::setButtonTexts(int firstTextId, int secondTextId)
{
    setButtonText(button(kTwoButtonGroup, 0), firstTextId);
    setButtonText(button(kTwoButtonGroup, 1), secondTextId);
}

void CADQueryMissionUI::setButtonText(ui::Button* target, int textId)
{
    // The button is blanked and hidden first and shown again only for an id of 1 or more, so no
    // caption from an earlier question survives. A null target, as button() returns for an unknown
    // tag, is ignored.
    if (target == nullptr)
        return;
    ui::Text* caption = buttonCaption(target);
    if (caption)
        caption->setString("");
    target->setVisible(false);
    if (textId >= 1) {
        if (caption) {
            const char* words = CLanguageManager::getInstance()->getText(textId);
            caption->setString(words ? words : "");
        }
        target->setVisible(true);
    }
}

void CADQueryMissionUI::showButtonGroup(int mode)
{
    // The mode times 100 is the group's tag: mode 2 gives 200, which shows the three buttons and
    // hides the two. A mode other than 1 or 2 matches neither group and hides both.
    for (int group : {kTwoButtonGroup, kThreeButtonGroup})
        buttonGroup(group)->setVisible(group == mode * 100);
}

void CADQueryMissionUI::showQuery(int mode)
{
    showButtonGroup(mode);
    showScreen(this, this);
}

void CADQueryMissionUI::closeQuery()
{
    closeScreen(this);
}

void CADQueryMissionUI::setResultDelegate(galehold::IDelegate1<int>* delegate)
{
    // The delegate before may be the one answering right now (its asker asks again from its answer): the slot
    // keeps it until that answer returned.
    m_result.reset(delegate);
}

void CADQueryMissionUI::pressButton(int group, int tag)
{
    // A press without an answer ends here, before the sound and the delegate.
    const int answer = answerOf(group, tag);
    if (answer < 0)
        return;
    SoundManager::getInstance()->playUISound(0);
    m_result.call(answer);
}
