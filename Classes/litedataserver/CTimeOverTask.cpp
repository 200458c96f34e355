#include "litedataserver/CTimeOverTask.h"

#include "litedataserver/PlayTimeTexts.h"
#include "platform/PlayTimeRecord.h"

#include <utility>

CTimeOverTask::CTimeOverTask(std::string stored, int overKind) : kind(overKind), storedCode(std::move(stored)) {}

int CTimeOverTask::Update(float)
{
    using namespace playtimetext;
    switch (m_state) {
    case 0:
        ask(kind == 1 ? kTimeUsedUpText : kOutsideHoursText, kEnterCodeButtonText, kQuitButtonText);
        m_state = 318;
        return kWaiting;
    case 318:
        if (!m_bDone)
            return kWaiting;
        if (m_nResult != 2) {
            m_nResult = 0;
            return finish();
        }
        askCode(kTypeCodeText, typedCode);
        m_state = 327;
        return kWaiting;
    case 327:
        if (!m_bDone)
            return kWaiting;
        if (parentCodeMatches(storedCode, typedCode)) {
            ask(kModeNowOffText, kOkButtonText, 0);
            m_state = 338;
        } else {
            ask(kCodesDifferText, kOkButtonText, 0);
            m_state = 350;
        }
        return kWaiting;
    case 338:
        if (!m_bDone)
            return kWaiting;
        m_nResult = 1;
        return finish();
    case 350:
        if (m_bDone)
            m_state = 0;
        return kWaiting;
    default:
        m_nResult = 0;
        return finish();
    }
}
