#include "litedataserver/CSettingPassword.h"

#include "litedataserver/PlayTimeTexts.h"

int CSettingPassword::Update(float)
{
    using namespace playtimetext;
    switch (m_state) {
    case 0:
        ask(kSetCodeQuestionText, kSetButtonText, kBackButtonText);
        m_state = 116;
        return kWaiting;
    case 116:
        if (!m_bDone)
            return kWaiting;
        if (m_nResult != 2) {
            resultCode.clear();
            return finish();
        }
        askCode(kTypeCodeText, firstEntry);
        m_state = 125;
        return kWaiting;
    case 125:
        if (!m_bDone)
            return kWaiting;
        askCode(kTypeCodeAgainText, secondEntry);
        m_state = 132;
        return kWaiting;
    case 132:
        if (!m_bDone)
            return kWaiting;
        if (firstEntry == secondEntry) {
            resultCode = firstEntry;
            ask(kCodeSetText, kOkButtonText, 0);
            m_state = 146;
        } else {
            ask(kCodesDifferText, kOkButtonText, 0);
            m_state = 158;
        }
        return kWaiting;
    case 146:
        return m_bDone ? finish() : kWaiting;
    case 158:
        if (m_bDone)
            m_state = 0;
        return kWaiting;
    default:
        return finish();
    }
}
