/*
 * Checks how Value converts between its types, copies and compares nested containers and answers a
 * request for the wrong container, and how Data hands its byte buffer from one object to another.
 * The scalar conversions run from a table, and the edge cases of ownership and lifetime have tests
 * of their own. The wrong-type test swaps the process-wide log sink and must put it back before it
 * ends; the others work on local objects.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "base/CCConsole.h"
#include "base/CCData.h"
#include "base/CCValue.h"

using namespace cocos2d;

namespace {

struct BasicCase {
    const char* name;
    Value value;
    int asInt;
    float asFloat;
    bool asBool;
    std::string asString;
};

TEST(Value, BasicTypesConvertToEachOther)
{
    // Numbers out of int range clamp: 4000000000u gives INT_MAX. A string is read as far as it
    // makes a number of the wanted kind, so "3.5e2" is 3 as an int, stopping at the point, but 350
    // as a float. As a bool, "0" and "false" are false while the empty string is true. Floats
    // print 7 decimals and doubles 16.
    const BasicCase cases[] = {
        {"null", Value(), 0, 0.0f, false, ""},
        {"int", Value(-42), -42, -42.0f, true, "-42"},
        {"zero int", Value(0), 0, 0.0f, false, "0"},
        {"unsigned above int", Value(4000000000u), INT_MAX, 4e9f, true, "4000000000"},
        {"byte prints as number", Value(static_cast<unsigned char>(65)), 65, 65.0f, true, "65"},
        {"float truncates", Value(2.75f), 2, 2.75f, true, "2.7500000"},
        {"negative float", Value(-2.75f), -2, -2.75f, true, "-2.7500000"},
        {"huge double clamps", Value(1e20), INT_MAX, 1e20f, true, "100000000000000000000.0000000000000000"},
        {"nan double", Value(std::nan("")), 0, NAN, true, "nan"},
        {"bool true", Value(true), 1, 1.0f, true, "true"},
        {"bool false", Value(false), 0, 0.0f, false, "false"},
        {"numeric string", Value("  +17 apples"), 17, 17.0f, true, "  +17 apples"},
        {"real string", Value("3.5e2"), 3, 350.0f, true, "3.5e2"},
        {"negative string", Value("-8"), -8, -8.0f, true, "-8"},
        {"overflowing string saturates", Value("99999999999999999999"), INT_MAX, 1e20f, true,
         "99999999999999999999"},
        {"underflowing string saturates", Value("-99999999999999999999"), INT_MIN, -1e20f, true,
         "-99999999999999999999"},
        {"word string", Value("abc"), 0, 0.0f, true, "abc"},
        {"false string", Value("false"), 0, 0.0f, false, "false"},
        {"zero string", Value("0"), 0, 0.0f, false, "0"},
        {"empty string", Value(""), 0, 0.0f, true, ""},
        {"sign only", Value("+-3"), 0, 0.0f, true, "+-3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        // NaN is unequal even to itself, so an equality check would fail on the right answer.
        if (std::isnan(c.asFloat)) {
            EXPECT_TRUE(std::isnan(c.value.asFloat()));
        } else {
            EXPECT_FLOAT_EQ(c.value.asFloat(), c.asFloat);
        }
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(Value, UnsignedAndByteConversions)
{
    // A negative int wraps, so -1 becomes UINT_MAX, whereas the negative double below clamps to 0.
    EXPECT_EQ(Value(-1).asUnsignedInt(), UINT_MAX);
    EXPECT_EQ(Value("-1").asUnsignedInt(), UINT_MAX);
    EXPECT_EQ(Value("4294967295").asUnsignedInt(), UINT_MAX);
    EXPECT_EQ(Value("99999999999").asUnsignedInt(), UINT_MAX);
    EXPECT_EQ(Value(-5.0).asUnsignedInt(), 0u);
    // Only the low byte is kept: 300 - 256 = 44.
    EXPECT_EQ(Value(300).asByte(), static_cast<unsigned char>(44));
    EXPECT_EQ(Value("200").asByte(), static_cast<unsigned char>(200));
    // Too small for a double gives 0, and too large gives infinity.
    EXPECT_DOUBLE_EQ(Value("1e-400").asDouble(), 0.0);
    EXPECT_TRUE(std::isinf(Value("1e400").asDouble()));
}

TEST(Value, ContainersCopyDeeplyAndCompareByContent)
{
    ValueMap inner{{"hp", Value(10)}, {"name", Value("Orlen")}};
    ValueVector list{Value(1), Value(inner), Value(ValueVector{Value(true)})};
    Value a(list);
    Value b = a;
    EXPECT_EQ(a, b);
    // Changes a map two levels down in the copy. If the copy shared any level on that path, a
    // would change as well and both checks below would fail.
    b.asValueVector()[1].asValueMap()["hp"] = Value(11);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.asValueVector()[1].asValueMap().at("hp").asInt(), 10);

    ValueMapIntKey byId{{3, Value("x")}, {-7, Value(2.5f)}};
    Value c(byId);
    EXPECT_EQ(c, Value(byId));
    EXPECT_NE(c, Value(ValueMapIntKey{{3, Value("x")}}));
    // The type takes part in the comparison: a signed 1 and an unsigned 1 differ.
    EXPECT_NE(Value(1), Value(1u));
    EXPECT_EQ(Value(0.1f + 0.2f), Value(0.3f));
    EXPECT_EQ(Value(), Value::Null);
}

TEST(Value, AssigningAnElementOfItsOwnContainerIsSafe)
{
    Value v(ValueVector{Value("keep"), Value(2)});
    // The right side lives inside the vector that this assignment replaces, so the element has to
    // be taken over before the old vector is released.
    v = v.asValueVector()[0];
    EXPECT_EQ(v.asString(), "keep");
    Value m(ValueMap{{"k", Value(ValueVector{Value(5)})}});
    // The same for a move, with the source held in the map that m gives up.
    m = std::move(m.asValueMap()["k"]);
    EXPECT_EQ(m.asValueVector().at(0).asInt(), 5);
}

TEST(Value, ContainerOfTheWrongTypeIsEmptyNeverACrash)
{
    std::vector<std::string> lines;
    // The sink refers to the local lines, so it may stay installed only while this test runs.
    auto previous = setLogSink([&](const std::string& line) { lines.push_back(line); });
    setLogToStderr(false);

    const Value number(5);
    EXPECT_TRUE(number.asValueVector().empty());
    EXPECT_TRUE(number.asValueMap().empty());
    EXPECT_TRUE(number.asIntKeyMap().empty());
    Value mutableNumber(5);
    // On a value that is not const the accessor turns the number into an empty map, so the write
    // has a place to land. The const calls above only return empty containers.
    mutableNumber.asValueMap()["a"] = Value(1);
    EXPECT_EQ(mutableNumber.getType(), Value::Type::MAP);
    EXPECT_EQ(Value(ValueVector{}).asInt(), 0);
    EXPECT_EQ(Value(ValueMap{}).asString(), "");
    EXPECT_FALSE(lines.empty());

    // Reached even when a check above fails, since EXPECT macros let the test run on.
    setLogSink(previous);
    setLogToStderr(true);
}

TEST(Value, DescriptionShowsNestedContent)
{
    Value v(ValueMap{{"list", Value(ValueVector{Value(1), Value("two")})}});
    // Each level of nesting adds a tab, and a map at the top is set off by a newline before and
    // after. With a single key the text can't depend on the map's order.
    EXPECT_EQ(v.getDescription(), "\n{\n\tlist: [\n\t\t1\n\t\ttwo\n\t]\n}\n");
}

TEST(Data, CopyMoveAndTakeKeepOneOwner)
{
    const unsigned char bytes[] = {1, 2, 3};
    Data a;
    EXPECT_TRUE(a.isNull());
    a.copy(bytes, 3);
    Data b = a;
    // A copy gets a buffer of its own; a shared one would be released by both objects.
    EXPECT_NE(a.getBytes(), b.getBytes());
    EXPECT_EQ(b.getSize(), 3);
    Data c = std::move(b);
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(c.getBytes()[2], 3);
    ssize_t size = 0;
    // The caller now holds the buffer and c is left null. It goes back into a below, so the test
    // doesn't free it.
    unsigned char* taken = c.takeBuffer(&size);
    EXPECT_EQ(size, 3);
    EXPECT_TRUE(c.isNull());
    a.fastSet(taken, size);
    cocos2d::Data& same = a; // through a reference: the self-assignment is the case under test
    a = same;
    EXPECT_EQ(a.getBytes()[0], 1);
    // A null source leaves the object null, whatever size is given.
    a.copy(nullptr, 5);
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(Data::Null.isNull());
}

} // namespace
