#include "platform/CPlatformSdk.h"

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
