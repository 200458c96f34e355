// The thirty-one fused families come from one template each for the arithmetic and the comparison forms,
// instantiated for every family's base operation and every suffix through the form tables.
#include "vm/VmCpu.h"
#include "vm/VmFamilyShapes.h"

#include <array>
#include <utility>

namespace {

// The value of an operand, read in the order the base sequence reads it.
template <FusedValue Kind, int Position> bool operandValue(TVmCpu& cpu, std::int32_t& value)
{
    const std::int32_t word = cpu.word(Position);
    if constexpr (Kind == FusedValue::Constant) {
        value = word;
        return true;
    } else if constexpr (Kind == FusedValue::Global) {
        return cpu.load4(word, value);
    } else if constexpr (Kind == FusedValue::Local) {
        return cpu.load4(cpu.local(word), value);
    } else {
        std::int32_t pointer = 0;
        return cpu.load4(cpu.local(word), pointer) && cpu.load4(pointer, value);
    }
}

template <std::int32_t Base, int Suffix> bool arithmeticStep(TVmCpu& cpu)
{
    constexpr TArithmeticForm form = kArithmeticFormTable[Suffix];
    std::int32_t destination = cpu.local(cpu.word(1));
    if (form.indirectDestination && !cpu.load4(destination, destination))
        return false;
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t result = 0;
    if (!operandValue<form.left.kind, form.left.position>(cpu, left) ||
        !operandValue<form.right.kind, form.right.position>(cpu, right) ||
        !applyBinary<Base>(left, right, result, cpu) || !cpu.store4(destination, result))
        return false;
    cpu.ip += form.words;
    return true;
}

template <std::int32_t Base, int Suffix> bool comparisonStep(TVmCpu& cpu)
{
    constexpr TComparisonForm form = kComparisonFormTable[Suffix];
    std::int32_t left = 0;
    std::int32_t right = 0;
    if (!operandValue<form.left.kind, form.left.position>(cpu, left) ||
        !operandValue<form.right.kind, form.right.position>(cpu, right))
        return false;
    if (condition<Base>(left, right))
        return cpu.jump(cpu.word(form.target));
    cpu.ip += form.words;
    return true;
}

bool undefinedStep(TVmCpu& cpu)
{
    return cpu.fail(VmError::UndefinedOpcode);
}

template <std::size_t Index> constexpr TVmFusedStep stepAt()
{
    constexpr std::int32_t base = kFamilyBase[Index / kFamilyWidth];
    constexpr int suffix = Index % kFamilyWidth;
    if constexpr (isComparison(base)) {
        if constexpr (suffix < kComparisonForms)
            return &comparisonStep<base, suffix>;
        else
            return &undefinedStep;
    } else {
        if constexpr (suffix < kArithmeticForms)
            return &arithmeticStep<base, suffix>;
        else
            return &undefinedStep;
    }
}

template <std::size_t... Index>
constexpr std::array<TVmFusedStep, sizeof...(Index)> makeSteps(std::index_sequence<Index...>)
{
    return {stepAt<Index>()...};
}

constexpr auto kSteps = makeSteps(std::make_index_sequence<kFamilyCount * kFamilyWidth>());
static_assert(OP_FIRST_FAMILY + kSteps.size() == kOpcodeCount);

} // namespace

TVmFusedStep familyStep(std::int32_t op)
{
    const std::int32_t index = op - OP_FIRST_FAMILY;
    return index >= 0 && index < static_cast<std::int32_t>(kSteps.size()) ? kSteps[index] : &undefinedStep;
}
