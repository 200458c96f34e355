#pragma once

#include "BuildPaths.h"

#include <string>

// The sample stage's folder in the checkout, for tests that run a campaign from its files.
inline std::string sampleStageFolder()
{
    return std::string(VARKELM_SOURCE_DIR) + "/story/varkelm_first";
}
