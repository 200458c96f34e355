// Feeds arbitrary pushes to the online operation queue: the first byte picks the push code, the rest is its
// JSON. Whatever arrives, a queued operation names a tile of the 24 x 24 grid, a command the battle knows and
// a unit of the sending side, and replaying the queue empties it.
#include "map/BattleOnlineOps.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

class GridCheck final : public IOnlineOpCheck {
public:
    bool IsTile(int column, int row) const override { return column >= 0 && row >= 0 && column < 24 && row < 24; }
    bool IsSenderUnit(int unitId) const override { return unitId >= 2000 && unitId < 2032; }
};

constexpr int kCodes[] = {5000, 5011, 5012, 5016, 5017, 6000, 6002, 0};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int code = kCodes[data[0] % (sizeof kCodes / sizeof kCodes[0])];
    const std::string json(reinterpret_cast<const char*>(data + 1), size - 1);
    COnlineOpQueue queue;
    TOnlineBattleState state;
    float countdown = 0.0f;
    GridCheck check;
    queue.OnPush(code, json, check, state, countdown);
    queue.OnPush(code, json, check, state, countdown);
    for (const TOnlineOp& op : queue.Ops()) {
        if (op.type == 0 && (!check.IsTile(op.startColumn, op.startRow) || !check.IsTile(op.moveColumn, op.moveRow) ||
                             !check.IsTile(op.targetColumn, op.targetRow) || !IsOnlineCommand(op.command) ||
                             !check.IsSenderUnit(op.unitId)))
            __builtin_trap();
        if (op.type != 0 && op.command != 0 && op.command != 1)
            __builtin_trap();
    }
    while (!queue.Empty())
        queue.Pop(state);
    return state.forcedLeave > 2 ? 1 : 0;
}
