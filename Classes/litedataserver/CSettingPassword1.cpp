#include "litedataserver/CSettingPassword1.h"

#include "litedataserver/CAntiAddictionSystem.h"
#include "litedataserver/PlayTimeTexts.h"
#include "platform/PlayTimeRecord.h"

CSettingPassword1::CSettingPassword1(CAntiAddictionSystem& system) : m_system(system) {}

int CSettingPassword1::Update(float)
{
    using namespace playtimetext;
    switch (m_state) {
    case 0:
        ask(kSetCodeQuestionText, kSetButtonText, kBackButtonText);
        m_state = 202;
        return kWaiting;
    case 202:
        if (!m_bDone)
            return kWaiting;
        if (m_nResult != 2)
            return finish();
        askCode(kTypeCodeText, firstEntry);
        m_state = 212;
        return kWaiting;
    case 212:
        if (!m_bDone)
            return kWaiting;
        askCode(kTypeCodeAgainText, secondEntry);
        m_state = 220;
        return kWaiting;
    case 220:
        if (!m_bDone)
            return kWaiting;
        if (firstEntry != secondEntry) {
            ask(kCodesDifferText, kOkButtonText, 0);
            m_state = 269;
            return kWaiting;
        }
        resultCode = firstEntry;
        m_system.parentCode = storedParentCode(resultCode);
        m_system.saveNow();
        ask(kCodeChangedText, kOkButtonText, kCancelButtonText);
        m_state = 239;
        return kWaiting;
    case 269:
        if (m_bDone)
            m_state = 0;
        return kWaiting;
    case 239:
        if (!m_bDone)
            return kWaiting;
        if (m_nResult != 2)
            return finish();
        m_system.toggleParentMode();
        ask(kModeSwitchedText, kOkButtonText, 0);
        m_state = 254;
        return kWaiting;
    case 254:
        return m_bDone ? finish() : kWaiting;
    default:
        return finish();
    }
}
