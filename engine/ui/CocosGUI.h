#pragma once

#include "ui/UIButton.h"
#include "ui/UIHelper.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"
#include "ui/UIWidget.h"
