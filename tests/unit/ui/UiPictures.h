#pragma once

#include <string>

#include "RenderAssets.h"

// A picture of one colour, written once per name into this process's scratch folder.
inline std::string uiPicture(const std::string& name, int width, int height,
                             testassets::Rgba colour = {200, 100, 50, 255})
{
    std::string path = testassets::scratchDir("ui_pictures") + "/" + name + ".png";
    testassets::writeFile(path, testassets::solidPng(width, height, colour));
    return path;
}
