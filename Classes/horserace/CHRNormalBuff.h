#pragma once

#include "horserace/CHRBuffBase.h"

// Types 0 to 3: a change made at the start and undone at the end.
class CHRNormalBuff : public CHRBuffBase {
public:
    using CHRBuffBase::CHRBuffBase;

    int Start(int hostile, const char* name, int type, int value, float duration) override;
    void End() override;
    int Update(float dt) override { return countDown(dt); }

private:
    // +1 applies the start change, -1 undoes it.
    void change(int sign);
};
