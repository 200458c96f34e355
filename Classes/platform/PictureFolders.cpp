#include "platform/PictureFolders.h"

namespace {

TPictureFolders& folders()
{
    static TPictureFolders value;
    return value;
}

} // namespace

const TPictureFolders& pictureFolders()
{
    return folders();
}

void setDefaultPictureFolders()
{
    folders() = {"cityscence", "battlesprite", "mapitem", "worldmap/bigmapbk2"};
}
