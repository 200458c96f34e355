#pragma once

#include <epoxy/gl.h>

#include <string>

// The GL driver a benchmark ran on, for its label. A software rasterizer (Mesa's llvmpipe or softpipe, the only GL
// of a machine with no GPU) transforms every vertex on the thread that draws and fills the pixels on the CPU, so a
// frame's CPU time there is mostly the driver's, and a goal set for a GPU's driver cannot be its goal.
struct GLDriver {
    std::string renderer;
    bool software = false;
};

inline GLDriver currentGLDriver()
{
    GLDriver driver;
    if (const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER)))
        driver.renderer = name;
    for (const char* software : {"llvmpipe", "softpipe", "swrast"})
        if (driver.renderer.find(software) != std::string::npos)
            driver.software = true;
    return driver;
}
