/*
 * Puts a scratch folder ahead of the engine's search paths, saving the earlier list first and
 * reinstating it on destruction.
 */
#include "CommonTestFiles.h"

#include "platform/CCFileUtils.h"

FrontDataFolder::FrontDataFolder(const std::string& name) : _folder(name)
{
    _paths = cocos2d::FileUtils::getInstance()->getSearchPaths();
    cocos2d::FileUtils::getInstance()->addSearchPath(_folder.path(), true);
}

FrontDataFolder::~FrontDataFolder()
{
    cocos2d::FileUtils::getInstance()->setSearchPaths(_paths);
}
