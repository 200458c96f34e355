#include "platform/CPlatformSdk.h"

#include "common/FileIO.h"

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
