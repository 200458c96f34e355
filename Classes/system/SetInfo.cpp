#include "system/SetInfo.h"

void SetInfo::setStageRootPath(const std::string& path)
{
    stageRootPath = path.substr(0, 255);
}

SetInfo& theSetInfo()
{
    static SetInfo info;
    return info;
}
