// The folders this build was configured with: the shipped data, the checkout, the build folder. Their text
// lives in one generated file of the build folder (cmake/BuildPaths.cpp.in), never in a header or a compile
// line, so every other file compiles the same text in two checkouts at different paths and the compiler
// cache serves both.
#pragma once

namespace buildpaths {
const char* dataDir();
const char* sourceDir();
const char* binaryDir();
const char* screenshotDir();
} // namespace buildpaths

#define VARKELM_DATA_DIR (::buildpaths::dataDir())
#define VARKELM_SOURCE_DIR (::buildpaths::sourceDir())
#define VARKELM_BINARY_DIR (::buildpaths::binaryDir())
#define VARKELM_SCREENSHOT_DIR (::buildpaths::screenshotDir())
