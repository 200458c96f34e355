/*
 * Puts a proposal to the player and turns a button press into a number for whoever asked. An asker
 * calls show() with its record, sets the speaker, the words and the extra choices, and installs
 * its delegate last, because show() on an open box drops the delegate. Presses arrive in
 * pressButton(): accept and refuse go through answer() to the record and the delegate, while the
 * extra choices go to the extraChoice callback and leave the record alone.
 */
#include "gui/dialogs/CQueryMissionUI3.h"

#include "gui/framework/CPublicLayer.h"
#include "common/SoundManager.h"
#include "common/TextConvert.h"
#include "general/works/DiplomacyResult.h"
#include "general/CGeneral.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

CQueryMissionUI3* s_queryMissionUI3 = nullptr;

// Sets the touch state and the look together, so a button that takes no press also appears dimmed.
void enable(ui::Button* button, bool enabled)
{
    button->setEnabled(enabled);
    button->setBright(enabled);
}

} // namespace

CQueryMissionUI3* CQueryMissionUI3::getInstance()
{
    return screenSingleton(
        s_queryMissionUI3, [] { return new (std::nothrow) CQueryMissionUI3(); },
        [](CQueryMissionUI3* screen) { return screen->initBox(); });
}

CQueryMissionUI3::~CQueryMissionUI3() = default;

bool CQueryMissionUI3::initBox()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    // Has to succeed before the binding below, which looks for its buttons under m_parts.panel.
    if (!buildQueryBox(this, "diplomacy_popBox.csb", m_parts))
        return false;
    auto handler = [this](int tag) { pressButton(tag); };
    m_accept = bindQueryButton(m_parts.panel, kAcceptTag, handler);
    m_refuse = bindQueryButton(m_parts.panel, kRefuseTag, handler);
    m_extra[0] = bindQueryButton(m_parts.panel, kFirstExtraTag, handler);
    m_extra[1] = bindQueryButton(m_parts.panel, kSecondExtraTag, handler);
    m_name = dynamic_cast<ui::Text*>(m_parts.panel->getChildByTag(kNameTag));
    // A box lacking one of these parts fails to initialise, which is why show(), setExtraChoices()
    // and setAnswerEnabled() use the pointers without a null test.
    return m_accept != nullptr && m_refuse != nullptr && m_extra[0] != nullptr && m_extra[1] != nullptr &&
           m_name != nullptr;
}

ui::Button* CQueryMissionUI3::button(int tag) const
{
    switch (tag) {
    case kAcceptTag:
        return m_accept;
    case kRefuseTag:
        return m_refuse;
    case kFirstExtraTag:
        return m_extra[0];
    case kSecondExtraTag:
        return m_extra[1];
    default:
        return nullptr;
    }
}

void CQueryMissionUI3::show(DiplomacyResult* record)
{
    if (isVisible())
        clearResultDelegate();
    m_record = record;
    // A callback left from the previous proposal would otherwise receive this one's extra choices.
    extraChoice = nullptr;
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, nullptr);
    // Undoes what setAnswerEnabled() did for an earlier proposal, so a caller that wants a button
    // disabled must say so after show().
    enable(m_accept, true);
    enable(m_refuse, true);
}

void CQueryMissionUI3::hide()
{
    extraChoice = nullptr;
    closeScreen(this);
    clearResultDelegate();
}

void CQueryMissionUI3::setResultDelegate(galehold::IDelegate1<DiplomacyResult*>* delegate)
{
    m_result.reset(delegate);
}

void CQueryMissionUI3::setSpeakerById(int generalId)
{
    showQuerySpeaker(m_parts, m_name, generalId, 0);
}

void CQueryMissionUI3::setSpeakerByText(const char* idText)
{
    setSpeakerById(textToInt(idText));
}

void CQueryMissionUI3::setSpeakerAndMarkup(const CGeneral* general, const char* markup)
{
    // A null general becomes id -1, the same value setSpeakerAndText() uses for a null id pointer.
    setSpeakerById(general != nullptr ? general->id : -1);
    setMarkup(markup);
}

void CQueryMissionUI3::setSpeakerAndText(const int* generalId, const char* text)
{
    setSpeakerById(generalId != nullptr ? *generalId : -1);
    setText(text);
}

void CQueryMissionUI3::setText(const char* text)
{
    showPlainMessage(m_parts.message, text);
}

void CQueryMissionUI3::setMarkup(const char* markup)
{
    showMarkupMessage(m_parts.message, markup);
}

void CQueryMissionUI3::setExtraChoices(int kind)
{
    m_extra[0]->setVisible(kind == 1 || kind == 2);
    m_extra[1]->setVisible(kind == 2);
}

void CQueryMissionUI3::setAnswerEnabled(int answer, bool enabled)
{
    // Answer values run opposite to the button tags: accept has tag 0 but answer 1, refuse has tag
    // 1 but answer 0. Other values change nothing.
    if (answer == 1)
        enable(m_accept, enabled);
    else if (answer == 0)
        enable(m_refuse, enabled);
}

void CQueryMissionUI3::answer(int value)
{
    // The record is written before the call, so the delegate already finds the answer in it. With
    // a null record the delegate is still called, with null. The box is not hidden here.
    if (m_record != nullptr)
        m_record->answer = value;
    m_result.call(m_record);
}

void CQueryMissionUI3::pressButton(int tag)
{
    if (tag == kAcceptTag) {
        SoundManager::getInstance()->playUISound(0);
        answer(1);
    } else if (tag == kRefuseTag) {
        SoundManager::getInstance()->playUISound(1);
        answer(0);
    } else if (tag == kFirstExtraTag || tag == kSecondExtraTag) {
        SoundManager::getInstance()->playUISound(0);
        if (extraChoice) {
            // Runs a copy, because the callback may call hide() or show(), and both clear
            // extraChoice while it would still be executing.
            auto choice = extraChoice;
            // Turns the tag into a choice counted from one: 120 gives 1, 121 gives 2.
            choice(tag - kFirstExtraTag + 1);
        }
    }
}
