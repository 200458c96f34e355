#pragma once

#include "litedataserver/CPlayTimeDialogTask.h"

// The first setting of the parent code: asks whether to set one, takes the code twice and keeps it when
// both entries agree (resultCode, empty when declined).
class CSettingPassword : public CPlayTimeDialogTask {
public:
    int Update(float dt) override;

    std::string firstEntry;
    std::string secondEntry;
    std::string resultCode;
};
