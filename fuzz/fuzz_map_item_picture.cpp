#include <cstddef>
#include <cstdint>
#include <string>

#include "map/CMapBackground.h"
#include "map/CMapItemPicture.h"

// Map item pictures and the background element come with battle maps a stage may bring: any text must give
// a picture without a frame or a refused background, never a crash or a path out of the pictures' folders.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CMapItemPicture picture;
    if (ReadMapItemPicture(text, "fuzz", picture) && picture.frame &&
        picture.frame->textureName.find("..") != std::string::npos)
        __builtin_trap();
    CMapBackground background(1024, 1024, 16);
    if (background.ReadBackgroundInfo(text) && background.Folder().find('/') != std::string::npos)
        __builtin_trap();
    return 0;
}
