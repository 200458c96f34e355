#pragma once

#include "extensions/CCScrollView.h"
