#pragma once

#include <functional>

#include "2d/CCLayer.h"
#include "common/Delegate.h"
#include "gui/framework/CMouseProtocol.h"
#include "gui/dialogs/QueryBoxParts.h"

class CGeneral;
struct DiplomacyResult;

// The diplomacy proposal box (diplomacy_popBox.csb): portrait, name, message, accept and refuse and up to two
// extra choices. The answer goes into the asker's record, which is then handed to the result delegate.
class CQueryMissionUI3 : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kAcceptTag = 0;
    static constexpr int kRefuseTag = 1;
    static constexpr int kFirstExtraTag = 120;
    static constexpr int kSecondExtraTag = 121;
    static constexpr int kNameTag = 20;

    static CQueryMissionUI3* getInstance();

    // Keeps the record's address; a proposal shown over an open one lets go of the earlier asker's delegate.
    void show(DiplomacyResult* record);
    // Lets go of the extra-choice callback and the result delegate.
    void hide();
    void setSpeakerById(int generalId);
    void setSpeakerByText(const char* idText);
    void setSpeakerAndMarkup(const CGeneral* general, const char* markup);
    void setSpeakerAndText(const int* generalId, const char* text);
    void setText(const char* text);
    void setMarkup(const char* markup);
    // 0 none, 1 the first extra choice, 2 both; any other kind none.
    void setExtraChoices(int kind);
    // Answer 1 the accept button, 0 the refuse button.
    void setAnswerEnabled(int answer, bool enabled);
    void pressButton(int tag);

    cocos2d::ui::Button* button(int tag) const;
    cocos2d::ui::Text* nameLabel() const { return m_name; }

    std::function<void(int)> extraChoice;
    // Takes the asker's delegate, handed the record after every answer; the one before is let go of (after its
    // answer returned, if one runs). Set it after show(), which lets go of an open proposal's delegate.
    void setResultDelegate(galehold::IDelegate1<DiplomacyResult*>* delegate);
    void clearResultDelegate() { setResultDelegate(nullptr); }
    bool hasResultDelegate() const { return !m_result.empty(); }

private:
    CQueryMissionUI3() = default;
    ~CQueryMissionUI3() override;
    bool initBox();
    void answer(int value);

    QueryBoxParts m_parts;
    DiplomacyResult* m_record = nullptr;
    cocos2d::ui::Button* m_accept = nullptr;
    cocos2d::ui::Button* m_refuse = nullptr;
    cocos2d::ui::Button* m_extra[2] = {};
    cocos2d::ui::Text* m_name = nullptr;
    galehold::COwnedDelegate<DiplomacyResult*> m_result;
};
