#include "gui/dialogs/CQueryMissionUI2.h"

#include "gui/framework/CPublicLayer.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "common/TextConvert.h"
#include "general/CGeneral.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

CQueryMissionUI2* s_queryMissionUI2 = nullptr;

} // namespace

CQueryMissionUI2* CQueryMissionUI2::getInstance()
{
    return screenSingleton(
        s_queryMissionUI2, [] { return new (std::nothrow) CQueryMissionUI2(); },
        [](CQueryMissionUI2* screen) { return screen->initBox(); });
}

CQueryMissionUI2::~CQueryMissionUI2() = default;

bool CQueryMissionUI2::initBox()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    if (!buildQueryBox(this, "internal_querymission2.csb", m_parts))
        return false;
    for (int answer = 0; answer < 3; ++answer) {
        m_answers[answer] = bindQueryButton(m_parts.panel, answer, [this](int tag) { pressAnswer(tag); });
        if (m_answers[answer] == nullptr)
            return false;
    }
    return true;
}

ui::Button* CQueryMissionUI2::answerButton(int answer) const
{
    return answer >= 0 && answer < 3 ? m_answers[answer] : nullptr;
}

void CQueryMissionUI2::show()
{
    if (isVisible())
        clearResultDelegate();
    setButtonsEnabled(true, true, true);
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, nullptr);
}

void CQueryMissionUI2::hide()
{
    closeScreen(this);
    clearResultDelegate();
}

void CQueryMissionUI2::setResultDelegate(galehold::IDelegate1<int>* delegate)
{
    m_result.reset(delegate);
}

void CQueryMissionUI2::setAnswerCaption(int answer, const std::string& text)
{
    ui::Button* button = m_answers[answer];
    ui::Text* caption = buttonCaption(button);
    button->setVisible(false);
    if (caption != nullptr)
        caption->setString("");
    if (text.empty())
        return;
    if (caption != nullptr)
        caption->setString(text);
    button->setVisible(true);
}

void CQueryMissionUI2::setButtonTexts(int answer1, int answer2, int answer0)
{
    CLanguageManager* texts = CLanguageManager::getInstance();
    const int ids[3] = {answer0, answer1, answer2};
    for (int answer = 0; answer < 3; ++answer)
        setAnswerCaption(answer, ids[answer] >= 1 ? texts->getText(ids[answer]) : "");
}

void CQueryMissionUI2::setButtonStrings(const std::string& answer1, const std::string& answer2,
                                        const std::string& answer0)
{
    setAnswerCaption(1, answer1);
    setAnswerCaption(2, answer2);
    setAnswerCaption(0, answer0);
}

void CQueryMissionUI2::setButtonsEnabled(bool answer1, bool answer2, bool answer0)
{
    const bool enabled[3] = {answer0, answer1, answer2};
    for (int answer = 0; answer < 3; ++answer) {
        m_answers[answer]->setEnabled(enabled[answer]);
        m_answers[answer]->setBright(enabled[answer]);
    }
}

void CQueryMissionUI2::setSpeaker(int generalId, int mode)
{
    showQuerySpeaker(m_parts, nullptr, generalId, mode);
}

void CQueryMissionUI2::setSpeakerByText(const char* idText)
{
    setSpeaker(textToInt(idText), 0);
}

void CQueryMissionUI2::setGeneralAndText(const CGeneral* general, const char* text)
{
    m_parts.portrait->setGeneral(general, 0);
    setText(text);
}

void CQueryMissionUI2::setGeneralAndMarkup(const CGeneral* general, const char* markup)
{
    m_parts.portrait->setGeneral(general, 0);
    setMarkup(markup);
}

void CQueryMissionUI2::setText(const char* text)
{
    showPlainMessage(m_parts.message, text);
}

void CQueryMissionUI2::setMarkup(const char* markup)
{
    showMarkupMessage(m_parts.message, markup);
}

void CQueryMissionUI2::closeWithSound()
{
    SoundManager::getInstance()->playUISound(1);
    hide();
}

void CQueryMissionUI2::pressAnswer(int answer)
{
    if (answer < 0 || answer > 2)
        return;
    SoundManager::getInstance()->playUISound(answer == 0 ? 1 : 0);
    m_result.call(answer);
}
