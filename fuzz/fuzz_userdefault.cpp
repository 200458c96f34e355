#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "base/CCUserDefault.h"
#include "platform/CCFileUtils.h"

// The store's file sits in the player's folder, where anything can edit it: loading any bytes
// must give a usable store and keep a damaged file aside.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string file = [] {
        cocos2d::FileUtils::getInstance()->setWritablePath("userdefault-fuzz/");
        return cocos2d::FileUtils::getInstance()->getWritablePath() + "UserDefault.xml";
    }();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    cocos2d::UserDefault* store = cocos2d::UserDefault::getInstance();
    (void)store->getStringForKey("a");
    (void)store->getDataForKey("a");
    (void)store->getIntegerForKey("b");
    cocos2d::UserDefault::destroyInstance();
    return 0;
}
