// The script machine: its heap and address translation, the image loader and the interpreter, on images
// assembled here.
#include "ScriptImage.h"

#include "vm/CByteCode1ASM.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <numeric>

using namespace scriptimage;

namespace {

// A machine with the image it executes from, which must outlive it.
struct TLoaded {
    // Members are destroyed in reverse order, so the machine below goes first and never outlives
    // the bytes it runs from. Moving a TLoaded hands over the vector's buffer, so the address
    // given to Load stays good.
    std::vector<std::uint8_t> image;
    std::unique_ptr<CByteCode1ASM> vm = std::make_unique<CByteCode1ASM>();
    CByteCode1ASM* operator->() const { return vm.get(); }
};

// The defaults give a 64-byte heap and a 1024-byte stack. Tests that check exact addresses or
// limits pass their own sizes.
TLoaded loaded(std::vector<std::uint8_t> image, std::int32_t heap = 64, std::int32_t stack = 1024)
{
    TLoaded out{std::move(image)};
    // Load must get the member's bytes, because the parameter was emptied by the move above. A
    // refusal is reported here, but the test still goes on with a machine that holds no program.
    EXPECT_EQ(out->Load(out.image.data(), out.image.size(), heap, stack), 0);
    return out;
}

// What the last system call saw, and what a test's hook answers.
struct THookLog {
    // At most the first four cells of the call, with the system call's number in cell 0 and its
    // arguments after it.
    std::vector<std::int32_t> cells;
    std::int32_t programStack = 0;
    int calls = 0;
    // Set only by recursiveHook, because the machine's own lastError is replaced when the outer
    // runs finish.
    VmError innerError = VmError::None;
};
// Shared by the hooks and the tests, since a hook is a plain function pointer and can capture
// nothing. A test that reads it clears it first.
THookLog s_hook;

std::int32_t recordingHook(CKiwaVM& vm, const std::int32_t* cells, int count)
{
    ++s_hook.calls;
    // The cells are copied because the pointer is only relied on during the call. The minimum
    // keeps the copy inside the count that was handed over.
    s_hook.cells.assign(cells, cells + std::min(count, 4));
    s_hook.programStack = static_cast<CByteCode1ASM&>(vm).programStack();
    return 99;
}

// Runs the same program inside the call with command 2.
std::int32_t nestingHook(CKiwaVM& vm, const std::int32_t* cells, int count)
{
    // The stack position is read before the nested run starts, so it shows the calling frame.
    s_hook.programStack = static_cast<CByteCode1ASM&>(vm).programStack();
    return vm.Run(2);
}

// A program's own machine cannot be unloaded under it.
std::int32_t unloadingHook(CKiwaVM& vm, const std::int32_t*, int)
{
    // Packs two answers into one number: 11 means that Unload returned 1, a refusal, and that the
    // program is still loaded. A successful unload would give 0.
    return vm.Unload() * 10 + (static_cast<CByteCode1ASM&>(vm).isLoaded() ? 1 : 0);
}

// Every call starts one more run until the machine refuses to nest deeper.
std::int32_t recursiveHook(CKiwaVM& vm, const std::int32_t*, int)
{
    // The refused innermost run returns 0 and every level adds 1 on the way out, so the outermost
    // result counts the runs that really started.
    const std::int32_t inner = vm.Run(0);
    if (static_cast<CByteCode1ASM&>(vm).lastError() == VmError::NestingTooDeep)
        s_hook.innerError = VmError::NestingTooDeep;
    return inner + 1;
}

std::vector<std::uint8_t> heapImage()
{
    // 8 initialised bytes and 16 further bytes make 24 bytes of data, so the heap of this image
    // starts at address 24.
    return makeImage({{OP_EXIT}, std::vector<std::uint8_t>(8, 0), 16});
}

} // namespace

TEST(ScriptHeap, AllocationsAreCutFromTheTopAndFreeingMergesThemInAnyOrder)
{
    auto vm = loaded(heapImage(), 100);
    const std::int32_t start = vm->memory.heapStart();
    ASSERT_EQ(start, 24);
    // The block maps count heap offsets from 1. With 100 bytes free, a block of 8 takes offsets 93
    // to 100, and its address is start + 93 - 1 = 116. The next one takes 85 to 92 and gets
    // address 108.
    const std::int32_t first = vm->Alloc(8);
    const std::int32_t second = vm->Alloc(8);
    EXPECT_EQ(first, start + 93 - 1);
    EXPECT_EQ(second, start + 85 - 1);
    EXPECT_EQ(vm->memory.usedBlocks(), (std::map<std::int32_t, std::int32_t>{{85, 8}, {93, 8}}));
    // Freeing 93 first leaves two free runs, 1 to 84 and 93 to 100. Freeing 85 then has to join
    // the runs on both of its sides.
    vm->Free(first);
    vm->Free(second);
    EXPECT_EQ(vm->memory.freeBlocks(), (std::map<std::int32_t, std::int32_t>{{1, 100}}));

    // It must start sorted, since next_permutation stops after the last ordering and would
    // otherwise skip some of the six.
    std::vector<int> order{0, 1, 2};
    do {
        auto fresh = loaded(heapImage(), 100);
        // The blocks lie at offsets 93, 73 and 65. In the order 0, 2, 1 the middle one is freed
        // last and closes the gap between two free runs, while other orders merge on one side at a
        // time.
        const std::int32_t blocks[3] = {fresh->Alloc(8), fresh->Alloc(20), fresh->Alloc(8)};
        for (int k : order)
            fresh->Free(blocks[k]);
        EXPECT_EQ(fresh->memory.freeBlocks(), (std::map<std::int32_t, std::int32_t>{{1, 100}}));
        EXPECT_TRUE(fresh->memory.usedBlocks().empty());
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(ScriptHeap, TheWholeHeapIsOneBlockAndBadRequestsChangeNothing)
{
    auto vm = loaded(heapImage(), 100);
    const std::int32_t start = vm->memory.heapStart();
    // 0 is the answer for failure, so a size of zero, a negative size and one byte more than the
    // heap holds all look the same to the program. The free map must come through untouched.
    EXPECT_EQ(vm->Alloc(0), 0);
    EXPECT_EQ(vm->Alloc(-8), 0);
    EXPECT_EQ(vm->Alloc(101), 0);
    EXPECT_EQ(vm->memory.freeBlocks(), (std::map<std::int32_t, std::int32_t>{{1, 100}}));
    EXPECT_EQ(vm->Alloc(100), start) << "offset 1 is the heap's first byte";
    EXPECT_TRUE(vm->memory.freeBlocks().empty());
    EXPECT_EQ(vm->Alloc(1), 0);
    vm->Free(start);

    const std::int32_t block = vm->Alloc(8);
    // Both maps are kept, since a wrong free could damage either of them.
    const auto maps = std::make_pair(vm->memory.freeBlocks(), vm->memory.usedBlocks());
    // An address inside a block is not its start, so it frees nothing. The same holds for one past
    // the heap and for a negative one.
    vm->Free(block + 1);
    vm->Free(start + 500);
    vm->Free(-1);
    EXPECT_EQ(std::make_pair(vm->memory.freeBlocks(), vm->memory.usedBlocks()), maps);
    vm->Free(block);
    // The second free of the same address finds no used block and must not add a second free run.
    vm->Free(block);
    EXPECT_EQ(vm->memory.freeBlocks(), (std::map<std::int32_t, std::int32_t>{{1, 100}}));
}

TEST(ScriptHeap, TheHeapsLastByteIsItsOwnAndNotTheStacks)
{
    auto vm = loaded(heapImage(), 64, 256);
    const std::int32_t lastByte = vm->Alloc(1);
    // Data ends at 24 and the heap has 64 bytes, so its last byte is 87 and the stack's lowest
    // address is 88. An offset wrongly counted from 0 would show up here as an overlap.
    EXPECT_EQ(lastByte, 24 + 64 - 1);
    EXPECT_EQ(lastByte + 1, vm->stackLimit());
}

TEST(ScriptHeap, AHeapAtAddressZeroNeverHandsOutZero)
{
    // Without data the heap begins at address 0, where a block could not be told from a failed
    // allocation. One byte of the 16 is given up, so 15 is the largest request that can succeed.
    auto vm = loaded(makeImage({{OP_EXIT}}), 16);
    EXPECT_EQ(vm->Alloc(16), 0) << "its first byte is held back";
    EXPECT_EQ(vm->Alloc(15), 1);
}

TEST(ScriptHeap, TranslationRoundTripsInsideTheBlockAndRefusesOutside)
{
    auto vm = loaded(heapImage(), 64, 256);
    const auto size = static_cast<std::int32_t>(vm->memory.size());
    for (std::int32_t a = 0; a < size; ++a)
        ASSERT_EQ(vm->ToProgramAddress(vm->ToHostAddress(a)), a);
    EXPECT_EQ(vm->ToHostAddress(size), nullptr);
    EXPECT_EQ(vm->ToHostAddress(-1), nullptr);
    // Four bytes are left at size - 4, so a range of five is refused whole and a range of four
    // just fits.
    EXPECT_EQ(vm->ToHostAddress(size - 4, 5), nullptr);
    EXPECT_NE(vm->ToHostAddress(size - 4, 4), nullptr);
    // The host pointer one past the end is a valid pointer in C++ but belongs to no program byte,
    // so it translates to -1.
    EXPECT_EQ(vm->ToProgramAddress(vm->memory.data() + size), -1);
    int elsewhere = 0;
    EXPECT_EQ(vm->ToProgramAddress(&elsewhere), -1);
}

TEST(ScriptLoader, AHeaderWithDataHeapAndStackLaysOutTheBlock)
{
    std::vector<std::uint8_t> image = makeImage({{OP_EXIT}, {1, 2, 3, 4, 5, 6, 7, 8}, 16});
    // The header takes 40 bytes and the single EXIT word 4, so the data begins at byte 44 of the
    // image.
    const std::vector<std::uint8_t> afterCode(image.begin() + 44, image.end());
    // Words 4, 7 and 8 are not read.
    putWord(image, 16, -5);
    putWord(image, 28, 0x7fffffff);
    putWord(image, 32, INT_MIN);
    auto vm = loaded(image, 64, 256);
    // 24 bytes of data, 64 of heap and 256 of stack add up to 344. The stack starts at the top,
    // 344, and may grow down to 88, where the heap ends.
    EXPECT_EQ(vm->memory.size(), 344u);
    EXPECT_EQ(vm->programStack(), 344);
    EXPECT_EQ(vm->stackLimit(), 88);
    EXPECT_EQ(vm->dataSize(), 24);
    EXPECT_EQ(vm->memory.heapStart(), 24);
    EXPECT_EQ(vm->memory.freeBlocks(), (std::map<std::int32_t, std::int32_t>{{1, 64}}));
    EXPECT_TRUE(std::equal(afterCode.begin(), afterCode.end(), vm->memory.data()));
    EXPECT_EQ(vm->Alloc(64), 24);
    EXPECT_EQ(vm->Run(0), 0);
    EXPECT_EQ(vm->lastError(), VmError::None);
}

TEST(ScriptLoader, MalformedImagesAreRefusedAndLeaveNoMachine)
{
    const std::vector<std::uint8_t> good = imageOf("CONST 5, EXIT", {1, 2, 3, 4});
    struct Case {
        const char* what;
        std::size_t offset; // a header word to change, or the length to cut the image to
        std::int64_t value;
        // When true, offset is the length to keep and value is unused.
        bool cut = false;
        std::int32_t heap = 64;
        std::int32_t stack = 256;
    };
    // Each row spoils one thing in an otherwise good image. The last three rows put 0x646C444C in
    // word 0 and spoil only the heap or stack size. A code size of 0x7ffffffc is a multiple of 4,
    // so it has to be caught by the bounds check and not by the whole-word check.
    const Case cases[] = {
        {"no image", 0, 0, true},
        {"a short header", 39, 0, true},
        {"the code cut short", 44, 0, true},
        {"the data cut short", good.size() - 1, 0, true},
        {"the magic", 0, 0x646C444D},
        {"version 2", 4, 2},
        {"word 2 not 0", 8, 1},
        {"no code", 12, 0},
        {"a negative code size", 12, -8},
        {"a code size that is no whole word", 12, 6},
        {"a code size past the end", 12, 0x7ffffffc},
        {"negative further data", 20, -1},
        {"negative initialised data", 24, -4},
        {"initialised data past the end", 24, 5},
        {"sizes whose sum overflows", 20, 0x7fffffff},
        {"a block too large to hold", 20, 0x10000000},
        {"a negative heap", 0, 0x646C444C, false, -1},
        {"a negative stack", 0, 0x646C444C, false, 64, -1},
        {"heap and stack that overflow", 0, 0x646C444C, false, 0x7fffffff, 0x7fffffff},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> image = good;
        if (c.cut)
            image.resize(c.offset);
        else
            putWord(image, c.offset, static_cast<std::int32_t>(c.value));
        CByteCode1ASM vm;
        // An emptied vector may still return a non-null pointer, so the row without an image
        // passes null explicitly.
        EXPECT_EQ(vm.Load(image.empty() ? nullptr : image.data(), image.size(), c.heap, c.stack), 1) << c.what;
        EXPECT_FALSE(vm.isLoaded()) << c.what;
        EXPECT_EQ(vm.Run(0), 0) << c.what;
        EXPECT_EQ(vm.lastError(), VmError::NotLoaded) << c.what;
        // The factory must refuse the same input by returning null instead of a machine without a
        // program.
        EXPECT_EQ(CreateByteCodeVM(image.data(), image.size(), c.heap, c.stack), nullptr) << c.what;
    }
    // Shows that the unspoiled image loads, so the refusals above come from the changes and not
    // from the image itself.
    ASSERT_NE(CreateByteCodeVM(good.data(), good.size(), 64, 256), nullptr);
}

TEST(ScriptLoader, AMachineIsLoadedOnce)
{
    const std::vector<std::uint8_t> first = imageOf("CONST 1, EXIT");
    const std::vector<std::uint8_t> second = imageOf("CONST 2, EXIT");
    auto vm = loaded(first);
    // The refused second load must leave the first program in place, which is why the next run
    // still answers 1.
    EXPECT_EQ(vm->Load(second.data(), second.size(), 64, 1024), 1);
    EXPECT_EQ(vm->Run(0), 1);
    EXPECT_EQ(vm->Unload(), 0);
    EXPECT_EQ(vm->Run(0), 0);
    EXPECT_EQ(vm->lastError(), VmError::NotLoaded);
}

TEST(ScriptInterpreter, InstructionsGiveTheirResults)
{
    const std::int32_t nan = floatBits(std::nanf(""));
    struct Case {
        const char* code;
        std::int32_t expected;
        std::int32_t command = 0;
    };
    // Operands are 32-bit words, so floats are named here and assembled as their bit patterns.
    const std::map<std::string, std::int32_t> values{
        {"minusOneAndAHalf", floatBits(-1.5f)}, {"nan", nan}, {"big", floatBits(3e9f)}};
    // 4294967289 is -7 read as unsigned, so DIVU by 2 gives 2147483644 with remainder 1, where
    // DIVI gives -3. Shift counts use their low five bits, so 33 shifts by 1. A float that is NaN
    // or too large for 32 bits converts to INT_MIN. A NaN equals nothing, itself included, so EQF
    // falls through and NEF jumps.
    const Case cases[] = {
        {"ENTER 8, CONST 5, LEAVE 8", 5},
        {"ENTER 8, LOCAL 16, LOAD4, LEAVE 8", 77, 77},
        {"CONST 5, BCOM, EXIT", -6},
        {"CONST minusOneAndAHalf, CVFI, EXIT", -1},
        {"CONST nan, CVFI, EXIT", INT_MIN},
        {"CONST big, CVFI, EXIT", INT_MIN},
        {"CONST -7, CVIF, CVFI, EXIT", -7},
        {"CONST -7, CONST 2, DIVI, EXIT", -3},
        {"CONST -7, CONST 2, MODI, EXIT", -1},
        {"CONST 4294967289, CONST 2, DIVU, EXIT", 2147483644},
        {"CONST 4294967289, CONST 2, MODU, EXIT", 1},
        {"CONST 1, CONST 33, LSH, EXIT", 2},
        {"CONST -8, CONST 1, RSHI, EXIT", -4},
        {"CONST -8, CONST 33, RSHU, EXIT", 0x7ffffffc},
        {"CONST 0x80, SEX8, EXIT", -128},
        {"CONST 0x18000, SEX16, EXIT", -32768},
        {"CONST 2147483647, CONST 1, ADD, EXIT", INT_MIN},
        {"CONST 65536, CONST 65536, MULU, EXIT", 0},
        {"CONST nan, CONST nan, EQF yes, CONST 0, EXIT, yes: CONST 1, EXIT", 0},
        {"CONST nan, CONST nan, NEF yes, CONST 0, EXIT, yes: CONST 1, EXIT", 1},
        {"CONST -1, CONST 0, LTI yes, CONST 0, EXIT, yes: CONST 1, EXIT", 1},
        {"CONST -1, CONST 0, LTU yes, CONST 0, EXIT, yes: CONST 1, EXIT", 0},
        // A call: the callee finds its parameter at its frame size + 8 and leaves its result on the stack.
        {"ENTER 16, CONST 5, ARG 8, CONST twice, CALL, LEAVE 16,"
         "twice: ENTER 8, LOCAL 16, LOAD4, CONST 2, MULI, LEAVE 8",
         10},
        {"CONST 3, CONST 4, JUMP_EX on, CONST 100, on: ADD, EXIT", 7},
        // PUSH exposes what the cell held before in this run; a run starts with cleared cells.
        {"CONST 9, POP, PUSH, EXIT", 9},
        {"PUSH, EXIT", 0},
        {"CONST 20, CONST 0x1234, STORE2, CONST 20, LOAD1, EXIT", 0x34},
        {"CONST 20, CONST -1, STORE4, CONST 20, LOAD2, EXIT", 0xffff},
    };
    for (const Case& c : cases) {
        // The 32 zero bytes give the store and load rows an address to work on, since they use
        // address 20.
        auto vm = loaded(makeImage({assemble(c.code, values).words, std::vector<std::uint8_t>(32, 0)}));
        EXPECT_EQ(vm->Run(c.command), c.expected) << c.code;
        EXPECT_EQ(vm->lastError(), VmError::None) << c.code;
        // Every run has to give back all of its stack, whether it ended by EXIT or by LEAVE.
        EXPECT_EQ(vm->programStack(), static_cast<std::int32_t>(vm->memory.size())) << c.code;
    }
}

TEST(ScriptInterpreter, BlockCopyMovesWholeWordsOnly)
{
    std::vector<std::uint8_t> data(16);
    std::iota(data.begin(), data.end(), std::uint8_t{'A'});
    // Seven bytes hold one whole word, so only A to D are copied from 0 to 8. M, N and O stay as
    // they were, where a byte-by-byte copy would have replaced them.
    auto vm = loaded(imageOf("CONST 8, CONST 0, BLOCK_COPY 7, CONST 0, EXIT", data));
    vm->Run(0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(vm->memory.data()), 16), "ABCDEFGHABCDMNOP");
}

TEST(ScriptInterpreter, ASystemCallHandsItsNumberAndArgumentsToTheHook)
{
    s_hook = {};
    // ARG 8 puts 7 into the frame, where the hook finds it as cell 1. The program calls with -12
    // and the hook sees the number as 12.
    auto vm = loaded(imageOf("ENTER 16, CONST 7, ARG 8, CONST -12, SYSTEMCALL, LEAVE 16"));
    vm->systemCall = &recordingHook;
    EXPECT_EQ(vm->Run(0), 99);
    ASSERT_EQ(s_hook.cells.size(), 4u);
    EXPECT_EQ(s_hook.cells[0], 12);
    EXPECT_EQ(s_hook.cells[1], 7);
    // Run takes 76 bytes for its entry frame and ENTER takes 16 more below it, both counted down
    // from the end of the block.
    const std::int32_t frame = static_cast<std::int32_t>(vm->memory.size()) - 76 - 16;
    EXPECT_EQ(s_hook.programStack, frame) << "the calling frame, for a run nested in the call";
    EXPECT_EQ(vm->programStack(), static_cast<std::int32_t>(vm->memory.size()));

    // A frame off a 4-byte boundary still hands over its cells.
    s_hook = {};
    auto odd = loaded(imageOf("ENTER 18, CONST 7, ARG 8, CONST -12, SYSTEMCALL, LEAVE 18"));
    odd->systemCall = &recordingHook;
    EXPECT_EQ(odd->Run(0), 99);
    ASSERT_GE(s_hook.cells.size(), 2u);
    EXPECT_EQ(s_hook.cells[0], 12);
    EXPECT_EQ(s_hook.cells[1], 7);

    // Unloading from inside the call is refused and the run goes on.
    auto own = loaded(imageOf("CONST -3, SYSTEMCALL, EXIT"));
    own->systemCall = &unloadingHook;
    EXPECT_EQ(own->Run(0), 11);
    EXPECT_EQ(own->lastError(), VmError::None);
}

TEST(ScriptInterpreter, ARunNestedInASystemCallLeavesTheOuterRunAsItWas)
{
    // Command 0 calls out and stores what the nested run (command 2) answers, then returns its own frame.
    s_hook = {};
    // The command is at 24, the frame size plus 8. The address 100 waits on the operand stack
    // during the system call, so STORE4 only hits it if the nested run left that stack alone.
    // LOCAL 0 then shows whether the frame is still the same.
    auto vm = loaded(imageOf("ENTER 16, LOCAL 24, LOAD4, CONST 0, EQ outer,"
                             "LOCAL 24, LOAD4, CONST 40, ADD, LEAVE 16,"
                             "outer: CONST 100, CONST -5, SYSTEMCALL, STORE4, LOCAL 0, LEAVE 16",
                             std::vector<std::uint8_t>(128, 0)));
    vm->systemCall = &nestingHook;
    const std::int32_t frame = static_cast<std::int32_t>(vm->memory.size()) - 76 - 16;
    EXPECT_EQ(vm->Run(0), frame);
    std::int32_t stored = 0;
    std::memcpy(&stored, vm->memory.data() + 100, 4);
    // The nested run got command 2 and answered 2 + 40.
    EXPECT_EQ(stored, 42);
    EXPECT_EQ(s_hook.programStack, frame);
    EXPECT_EQ(vm->programStack(), static_cast<std::int32_t>(vm->memory.size()));
}

TEST(ScriptInterpreter, RunsNestOnlySoDeep)
{
    s_hook = {};
    // Each level takes 76 + 16 = 92 bytes, so 8192 bytes hold 89 levels, and the run is meant to
    // meet the nesting limit before the stack runs out.
    auto vm = loaded(imageOf("ENTER 16, CONST -1, SYSTEMCALL, LEAVE 16"), 0, 8192);
    vm->systemCall = &recursiveHook;
    EXPECT_EQ(vm->Run(0), CByteCode1ASM::kMaxNestedRuns);
    EXPECT_EQ(s_hook.innerError, VmError::NestingTooDeep);
    // The refusal belongs to the innermost run. The outer runs finished normally, so it must not
    // remain as their error.
    EXPECT_EQ(vm->lastError(), VmError::None);
}

TEST(ScriptInterpreter, BrokenLimitsStopTheRunWithTheirError)
{
    struct Case {
        const char* code;
        VmError error;
        // The word a final LEAVE returns to. One row replaces it to prove that it is executed like
        // any other instruction.
        std::int32_t exitWord = OP_EXIT;
    };
    // INT_MIN divided by -1 has no 32-bit result, so both the quotient and the remainder stop the
    // run. The rows near 2147483647 need bounds checks that don't wrap when a length is added to
    // the address.
    const Case cases[] = {
        {"CONST 5, CONST 0, DIVI, EXIT", VmError::DivideByZero},
        {"CONST 5, CONST 0, MODU, EXIT", VmError::DivideByZero},
        {"CONST -2147483648, CONST -1, DIVI, EXIT", VmError::DivideOverflow},
        {"CONST -2147483648, CONST -1, MODI, EXIT", VmError::DivideOverflow},
        {"again: CONST 1, JUMP_EX again", VmError::StackOverflow},
        {"POP, EXIT", VmError::StackUnderflow},
        {"CONST 1, ADD, EXIT", VmError::StackUnderflow},
        {"CONST 1000, JUMP", VmError::TargetOutside},
        {"JUMP_EX -2", VmError::TargetOutside},
        {"CONST 1, CONST 1, EQ 9999", VmError::TargetOutside},
        {"CONST 1", VmError::TargetOutside},        // runs off the code's end
        {"CONST 1, CONST", VmError::TargetOutside}, // an operand past the end
        {"CONST -4, LOAD4, EXIT", VmError::MemoryOutside},
        {"CONST 100000, LOAD1, EXIT", VmError::MemoryOutside},
        {"CONST 2147483647, CONST 1, STORE4, EXIT", VmError::MemoryOutside},
        {"CONST 0, CONST 16, BLOCK_COPY -4, EXIT", VmError::MemoryOutside},
        {"CONST 0, CONST 2147483644, BLOCK_COPY 8, EXIT", VmError::MemoryOutside},
        {"ENTER 100000", VmError::FrameOutside},
        {"ENTER -2147483648", VmError::FrameOutside},
        {"LEAVE 4", VmError::FrameOutside},
        {"ENTER 8, CONST 5, LEAVE 8", VmError::UndefinedOpcode, OP_UNDEF}, // the exit word
        {"CONST 1, BREAK", VmError::UndefinedOpcode},
        {"CONST 1, MOVE16", VmError::UndefinedOpcode},
        {"CONST 1, ADD_EX_9", VmError::UndefinedOpcode},
        {"CONST 1, EQ_EX_6", VmError::UndefinedOpcode},
        {"CONST 1, 443", VmError::UndefinedOpcode},
        {"CONST 1, -1", VmError::UndefinedOpcode},
        {"CONST -1, SYSTEMCALL, EXIT", VmError::NoSystemCallHandler},
    };
    for (const Case& c : cases) {
        auto vm = loaded(makeImage({assemble(c.code).words, std::vector<std::uint8_t>(32, 0), 0, c.exitWord}));
        // 0 is also an ordinary result, so only lastError tells a stopped run from one that
        // answered 0.
        EXPECT_EQ(vm->Run(0), 0) << c.code;
        EXPECT_EQ(vm->lastError(), c.error) << c.code;
        EXPECT_EQ(vm->programStack(), static_cast<std::int32_t>(vm->memory.size())) << c.code;
    }
}

TEST(ScriptInterpreter, ARunStopsWhenItsInstructionsAreSpent)
{
    auto vm = loaded(imageOf("again: JUMP_EX again"));
    // The program is one jump to itself, so nothing but the budget can end it.
    vm->setInstructionBudget(1000);
    EXPECT_EQ(vm->Run(0), 0);
    EXPECT_EQ(vm->lastError(), VmError::BudgetSpent);
    EXPECT_EQ(vm->lastInstructionCount(), 1000);
    // The machine keeps working for the next run.
    vm->setInstructionBudget(1'000'000);
    EXPECT_EQ(vm->Run(0), 0);
    // The count starts again with every run. If it carried on from the first one, this run would
    // have stopped after 999,000 instructions.
    EXPECT_EQ(vm->lastInstructionCount(), 1'000'000);
}

TEST(ScriptInterpreter, AStackTooSmallForTheEntryFrameRunsNothing)
{
    // The entry frame needs 76 bytes, so 72 is one cell short. Loading still succeeds and the
    // error only appears when the program is run.
    auto vm = loaded(imageOf("CONST 1, EXIT"), 0, 72);
    EXPECT_EQ(vm->Run(0), 0);
    EXPECT_EQ(vm->lastError(), VmError::FrameOutside);
}
