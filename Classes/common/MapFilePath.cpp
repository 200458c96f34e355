/*
 * Joins folder and name only after the name passes the relative-path check; folder is taken as
 * given and must not be null.
 */
#include "common/MapFilePath.h"

#include "base/CCConsole.h"
#include "platform/SafeRelativePath.h"

bool buildMapFilePath(const char* folder, const std::string& name, const char* sourceFile, std::string& out)
{
    out.clear();
    if (!cocos2d::isSafeRelativePath(name)) {
        cocos2d::log("%s: \"%s\" is not a relative path inside the data", sourceFile ? sourceFile : "(map)",
                     name.c_str());
        return false;
    }
    out = folder;
    out += '/';
    out += name;
    return true;
}
