#pragma once

#include "cocostudio/CCActionTimeline.h"
#include "cocostudio/CCComExtensionData.h"
#include "cocostudio/CCFrame.h"
#include "cocostudio/CCTimeLine.h"
#include "cocostudio/CSLoader.h"
