#pragma once

#include "litedataserver/CPlayTimeDialogTask.h"

class CAntiAddictionSystem;

// A change of the parent code from the play-time system: takes the new code twice, stores it in the system
// and then offers to switch parent mode.
class CSettingPassword1 : public CPlayTimeDialogTask {
public:
    explicit CSettingPassword1(CAntiAddictionSystem& system);

    int Update(float dt) override;

    std::string firstEntry;
    std::string secondEntry;
    std::string resultCode;

private:
    CAntiAddictionSystem& m_system;
};
