#include "cocostudio/CSLoader.h"

#include "cocostudio/CCActionTimeline.h"
#include "cocostudio/ScreenLoader.h"

namespace cocos2d {

namespace {
CSLoader* s_instance = nullptr;
}

CSLoader* CSLoader::getInstance()
{
    if (s_instance == nullptr)
        s_instance = new CSLoader();
    return s_instance;
}

void CSLoader::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

Node* CSLoader::createNode(const std::string& filename)
{
    std::string text;
    if (!cocostudio::screenfile::readScreenFile(filename, text))
        return nullptr;
    return cocostudio::screenfile::nodeFromText(text, filename);
}

cocostudio::timeline::ActionTimeline* CSLoader::createTimeline(const std::string& filename)
{
    std::string text;
    if (!cocostudio::screenfile::readScreenFile(filename, text))
        return nullptr;
    return cocostudio::screenfile::timelineFromText(text, filename);
}

} // namespace cocos2d
