#pragma once

#include "BuildPaths.h"
#include "platform/CCFileUtils.h"

#include <string>
#include <vector>

// The lobby configuration the battlefield match screen reads at each showing: one of the fixtures under
// tests/support/ktqconfig ("two": two corps a side, "eight": eight a side) searched first while it lives.
class KtqConfigFolder {
public:
    explicit KtqConfigFolder(const std::string& fixture) : m_paths(cocos2d::FileUtils::getInstance()->getSearchPaths())
    {
        cocos2d::FileUtils::getInstance()->addSearchPath(
            std::string(VARKELM_SOURCE_DIR) + "/tests/support/ktqconfig/" + fixture + "/", true);
    }
    ~KtqConfigFolder() { cocos2d::FileUtils::getInstance()->setSearchPaths(m_paths); }
    KtqConfigFolder(const KtqConfigFolder&) = delete;
    KtqConfigFolder& operator=(const KtqConfigFolder&) = delete;

private:
    std::vector<std::string> m_paths;
};
