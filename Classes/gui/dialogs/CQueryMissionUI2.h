#pragma once

#include <string>

#include "2d/CCLayer.h"
#include "common/Delegate.h"
#include "gui/framework/CMouseProtocol.h"
#include "gui/dialogs/QueryBoxParts.h"

class CGeneral;

// The three-answer box (internal_querymission2.csb): portrait, message and answer buttons giving 1, 2 and 0.
class CQueryMissionUI2 : public cocos2d::Layer, public CMouseProtocol {
public:
    static CQueryMissionUI2* getInstance();

    // All three answers enabled; captions and shown buttons stay as the last caption call left them. A
    // question shown over an open one lets go of the earlier asker's delegate.
    void show();
    // Lets go of the asker's delegate as well.
    void hide();
    // Text ids of answers 1, 2 and 0; an id below 1 leaves that button hidden.
    void setButtonTexts(int answer1, int answer2, int answer0);
    // Ready texts of answers 1, 2 and 0; an empty text leaves that button hidden.
    void setButtonStrings(const std::string& answer1, const std::string& answer2, const std::string& answer0);
    void setButtonsEnabled(bool answer1, bool answer2, bool answer0);
    void setSpeaker(int generalId, int mode);
    void setSpeakerByText(const char* idText);
    void setGeneralAndText(const CGeneral* general, const char* text);
    void setGeneralAndMarkup(const CGeneral* general, const char* markup);
    void setText(const char* text);
    void setMarkup(const char* markup);
    void closeWithSound();
    // The button of answer 0, 1 or 2.
    void pressAnswer(int answer);

    cocos2d::ui::Button* answerButton(int answer) const;
    const QueryBoxParts& parts() const { return m_parts; }

    // Takes the asker's delegate, told the answer of every press; the one before is let go of (after its answer
    // returned, if one runs). Set it after show(), which lets go of an open question's delegate.
    void setResultDelegate(galehold::IDelegate1<int>* delegate);
    void clearResultDelegate() { setResultDelegate(nullptr); }
    bool hasResultDelegate() const { return !m_result.empty(); }

private:
    CQueryMissionUI2() = default;
    ~CQueryMissionUI2() override;
    bool initBox();
    void setAnswerCaption(int answer, const std::string& text);

    QueryBoxParts m_parts;
    cocos2d::ui::Button* m_answers[3] = {};
    galehold::COwnedDelegate<int> m_result;
};
