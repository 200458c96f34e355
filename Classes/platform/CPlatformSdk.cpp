#include "platform/CPlatformSdk.h"

#include "common/FileIO.h"
#include "system/SetInfo.h"

#include "base/CCConsole.h"

namespace {

CPlatformSdk* replaced = nullptr;

} // namespace

CPlatformSdk* CPlatformSdk::getInstance()
{
    static CPlatformSdk plain;
    return replaced ? replaced : &plain;
}

CPlatformSdk* CPlatformSdk::setInstance(CPlatformSdk* platform)
{
    CPlatformSdk* previous = replaced;
    replaced = platform;
    return previous;
}

std::string CPlatformSdk::getWritablePath() const
{
    return writablePath();
}

int CPlatformSdk::getLanguageId() const
{
    return theSetInfo().language;
}

void CPlatformSdk::onLoginDone()
{
    cocos2d::log("_pLogo == SendLoginIn 1");
    cocos2d::log("_pLogo == SendLoginIn 2");
    if (isReady && logoHandOver)
        logoHandOver();
}
