/*
 * Implements a value that holds one of several types: _type tells which member of _field is live,
 * and strings and containers sit on the heap, owned by the Value. Constructors fill both fields,
 * clear() frees what is owned, and assignments build a temporary first and then take over its
 * content. The as...() conversions switch on _type and leave the value unchanged. The container
 * accessors come in pairs: the non-const one turns a value of another type into an empty
 * container, while the const one returns a shared empty object.
 */
#include "base/CCValue.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <sstream>

#include "base/ccMacros.h"

namespace cocos2d {

// Returned by reference from the const container accessors when the type does not match, so they
// have to outlive such references.
const ValueVector ValueVectorNull;
const ValueMap ValueMapNull;
const ValueMapIntKey ValueMapIntKeyNull;
const Value Value::Null;

namespace {

// Where the number starts once leading blanks and a '+' are skipped, as the C conversions read it.
const char* numberStart(const std::string& text, const char** end)
{
    // std::from_chars accepts neither leading blanks nor '+', so both are stepped over here: "
    // +42" is read from the '4'.
    const char* p = text.data();
    *end = p + text.size();
    // The range '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
    while (p < *end && (*p == ' ' || (*p >= '\t' && *p <= '\r'))) {
        ++p;
    }
    // The '+' stays in front of a '-', so "+-5" fails to parse and gives 0 instead of being read
    // as -5.
    if (p < *end && *p == '+' && p + 1 < *end && *(p + 1) != '-') {
        ++p;
    }
    return p;
}

// Parses a leading integer; out-of-range text saturates instead of wrapping.
template <typename T> T parseInteger(const std::string& text)
{
    const char* end = nullptr;
    const char* p = numberStart(text, &end);
    T value = 0;
    // Text after the number is ignored: "12px" gives 12. With an unsigned T a '-' is not accepted,
    // which is why asUnsignedInt() handles negative text itself.
    auto [ptr, ec] = std::from_chars(p, end, value);
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves value untouched when out of range, so the sign picks the end: for int,
        // "99999999999" gives 2147483647 and "-99999999999" gives -2147483648.
        if (p < end && *p == '-') {
            return std::numeric_limits<T>::min();
        }
        return std::numeric_limits<T>::max();
    }
    // No digits at all, as in "abc" or an empty string, gives 0.
    if (ec != std::errc()) {
        return 0;
    }
    return value;
}

double parseReal(const std::string& text)
{
    const char* end = nullptr;
    const char* p = numberStart(text, &end);
    double value = 0.0;
    // from_chars reads '.' as the decimal point whatever the locale. As with integers, trailing
    // text is ignored.
    auto [ptr, ec] = std::from_chars(p, end, value);
    if (ec == std::errc::result_out_of_range) {
        // Too large saturates to infinity, too small to zero or a denormal, as the C conversion does.
        return std::strtod(std::string(p, end).c_str(), nullptr);
    }
    return ec == std::errc() ? value : 0.0;
}

// Clamps a real into an integer type; NaN gives 0.
template <typename T> T realToInteger(double v)
{
    if (std::isnan(v)) {
        return 0;
    }
    // Casting a real that does not fit the integer type is undefined, so both ends are tested
    // before the cast. For int, 3e9 gives 2147483647, while 2.9 and -2.9 are cut to 2 and -2. With
    // an unsigned T everything below zero becomes 0.
    if (v <= static_cast<double>(std::numeric_limits<T>::min())) {
        return std::numeric_limits<T>::min();
    }
    if (v >= static_cast<double>(std::numeric_limits<T>::max())) {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(v);
}

void logNotBasic(const char* what)
{
    CCLOG("Value: a container cannot be read as %s", what);
}

std::string tabs(int depth)
{
    return std::string(static_cast<size_t>(depth), '\t');
}

// Declared ahead because it and the two container printers call each other, one level of depth per
// nested container.
void describe(std::ostringstream& out, const Value& v, int depth);

void describeVector(std::ostringstream& out, const ValueVector& vec, int depth)
{
    // The bracket is not indented because the caller has already written the tabs or the key
    // before it. Each child ends its own line, so no separator is added.
    out << "[\n";
    for (const auto& child : vec) {
        out << tabs(depth + 1);
        describe(out, child, depth + 1);
    }
    out << tabs(depth) << "]\n";
}

// Serves both map types, as text and int keys print the same way. Entries follow the map's own
// iteration order.
template <typename Map> void describeMap(std::ostringstream& out, const Map& map, int depth)
{
    out << "{\n";
    for (const auto& [key, child] : map) {
        out << tabs(depth + 1) << key << ": ";
        describe(out, child, depth + 1);
    }
    out << tabs(depth) << "}\n";
}

void describe(std::ostringstream& out, const Value& v, int depth)
{
    // v is const, so the const accessors are chosen and printing cannot reset a value. Strings are
    // written as they are, without quotes or escapes.
    switch (v.getType()) {
    case Value::Type::NONE:
        out << "null\n";
        break;
    case Value::Type::VECTOR:
        describeVector(out, v.asValueVector(), depth);
        break;
    case Value::Type::MAP:
        describeMap(out, v.asValueMap(), depth);
        break;
    case Value::Type::INT_KEY_MAP:
        describeMap(out, v.asIntKeyMap(), depth);
        break;
    default:
        out << v.asString() << "\n";
        break;
    }
}

template <typename Map> bool sameMaps(const Map& a, const Map& b)
{
    // With equal sizes and unique keys, finding each entry of a in b is enough; b cannot hold an
    // extra one. Nested containers are compared in turn through the values.
    if (a.size() != b.size()) {
        return false;
    }
    for (const auto& [key, value] : a) {
        auto found = b.find(key);
        if (found == b.end() || found->second != value) {
            return false;
        }
    }
    return true;
}

} // namespace

// ---- construction -----------------------------------------------------------------------------------------

Value::Value()
{
    _field.intVal = 0;
}

Value::Value(unsigned char v) : _type(Type::BYTE)
{
    _field.byteVal = v;
}

Value::Value(int v) : _type(Type::INTEGER)
{
    _field.intVal = v;
}

Value::Value(unsigned int v) : _type(Type::UNSIGNED)
{
    _field.unsignedVal = v;
}

Value::Value(float v) : _type(Type::FLOAT)
{
    _field.floatVal = v;
}

Value::Value(double v) : _type(Type::DOUBLE)
{
    _field.doubleVal = v;
}

Value::Value(bool v) : _type(Type::BOOLEAN)
{
    _field.boolVal = v;
}

// Null becomes an empty string, so the type is STRING and not NONE. Without this overload a
// literal would pick the bool constructor, because the built-in pointer-to-bool conversion beats
// the one to std::string.
Value::Value(const char* v) : Value(std::string(v ? v : "")) {}

Value::Value(const std::string& v) : _type(Type::STRING)
{
    // The Value owns this copy until clear() deletes it or moveFrom() hands it to another Value.
    _field.strVal = new std::string(v);
}

Value::Value(const ValueVector& v) : _type(Type::VECTOR)
{
    _field.vectorVal = new ValueVector(v);
}

Value::Value(ValueVector&& v) : _type(Type::VECTOR)
{
    // The named parameter v is an lvalue, so without std::move the elements would be copied. Only
    // the container object itself is newly allocated.
    _field.vectorVal = new ValueVector(std::move(v));
}

Value::Value(const ValueMap& v) : _type(Type::MAP)
{
    _field.mapVal = new ValueMap(v);
}

Value::Value(ValueMap&& v) : _type(Type::MAP)
{
    _field.mapVal = new ValueMap(std::move(v));
}

Value::Value(const ValueMapIntKey& v) : _type(Type::INT_KEY_MAP)
{
    _field.intKeyMapVal = new ValueMapIntKey(v);
}

Value::Value(ValueMapIntKey&& v) : _type(Type::INT_KEY_MAP)
{
    _field.intKeyMapVal = new ValueMapIntKey(std::move(v));
}

Value::Value(const Value& other)
{
    _field.intVal = 0;
    copyFrom(other);
}

// Being noexcept lets a std::vector of Values move its elements when it grows instead of
// deep-copying each one.
Value::Value(Value&& other) noexcept
{
    _field.intVal = 0;
    moveFrom(other);
}

Value::~Value()
{
    clear();
}

// Expects a target that owns nothing, since _field is overwritten without being freed. Containers
// are copied in depth, because copying their elements comes back here through the copy
// constructor.
void Value::copyFrom(const Value& other)
{
    switch (other._type) {
    case Type::STRING:
        _field.strVal = new std::string(*other._field.strVal);
        break;
    case Type::VECTOR:
        _field.vectorVal = new ValueVector(*other._field.vectorVal);
        break;
    case Type::MAP:
        _field.mapVal = new ValueMap(*other._field.mapVal);
        break;
    case Type::INT_KEY_MAP:
        _field.intKeyMapVal = new ValueMapIntKey(*other._field.intKeyMapVal);
        break;
    default:
        _field = other._field;
        break;
    }
    // Set last, so that if an allocation above throws, the tag does not claim an object that was
    // never made.
    _type = other._type;
}

// Also needs a target that owns nothing. It allocates nothing and passes the pointer on.
void Value::moveFrom(Value& other)
{
    _field = other._field;
    _type = other._type;
    // The source becomes NONE, so its destructor does not delete the object that now belongs to
    // this value.
    other._field.intVal = 0;
    other._type = Type::NONE;
}

Value& Value::operator=(const Value& other)
{
    if (this != &other) {
        // Copy first: other may live inside this value's own container.
        Value copy(other);
        // The old content goes only after the copy has succeeded, so an exception while copying
        // leaves this value as it was. The emptied copy then has nothing to free.
        clear();
        moveFrom(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept
{
    if (this != &other) {
        // The content is taken out before clear() because other may be an element of this value's
        // own vector, as in v = std::move(v.asValueVector()[0]); clearing first would destroy it.
        Value taken(std::move(other));
        clear();
        moveFrom(taken);
    }
    return *this;
}

Value& Value::operator=(unsigned char v)
{
    // This and the following assignments build a temporary Value and move it in. For containers
    // that also means the argument may come from inside this value: it is copied or moved out
    // before the old content is freed.
    return *this = Value(v);
}

Value& Value::operator=(int v)
{
    return *this = Value(v);
}

Value& Value::operator=(unsigned int v)
{
    return *this = Value(v);
}

Value& Value::operator=(float v)
{
    return *this = Value(v);
}

Value& Value::operator=(double v)
{
    return *this = Value(v);
}

Value& Value::operator=(bool v)
{
    return *this = Value(v);
}

Value& Value::operator=(const char* v)
{
    return *this = Value(v);
}

Value& Value::operator=(const std::string& v)
{
    return *this = Value(v);
}

Value& Value::operator=(const ValueVector& v)
{
    return *this = Value(v);
}

Value& Value::operator=(ValueVector&& v)
{
    return *this = Value(std::move(v));
}

Value& Value::operator=(const ValueMap& v)
{
    return *this = Value(v);
}

Value& Value::operator=(ValueMap&& v)
{
    return *this = Value(std::move(v));
}

Value& Value::operator=(const ValueMapIntKey& v)
{
    return *this = Value(v);
}

Value& Value::operator=(ValueMapIntKey&& v)
{
    return *this = Value(std::move(v));
}

void Value::clear()
{
    // Deleting a container destroys its elements, whose destructors call clear() in turn, so a
    // whole tree is released. Plain types own nothing.
    switch (_type) {
    case Type::STRING:
        delete _field.strVal;
        break;
    case Type::VECTOR:
        delete _field.vectorVal;
        break;
    case Type::MAP:
        delete _field.mapVal;
        break;
    case Type::INT_KEY_MAP:
        delete _field.intKeyMapVal;
        break;
    default:
        break;
    }
    // Back to the empty state, so a second clear() or the destructor does not delete again.
    _field.intVal = 0;
    _type = Type::NONE;
}

void Value::reset(Type type)
{
    // Drops the old content, whatever its type, before the empty container is made. The callers
    // here pass only the three container types; the default branch allocates nothing.
    clear();
    switch (type) {
    case Type::VECTOR:
        _field.vectorVal = new ValueVector();
        break;
    case Type::MAP:
        _field.mapVal = new ValueMap();
        break;
    case Type::INT_KEY_MAP:
        _field.intKeyMapVal = new ValueMapIntKey();
        break;
    default:
        break;
    }
    _type = type;
}

// ---- comparison -------------------------------------------------------------------------------------------

bool Value::operator==(const Value& v) const
{
    if (this == &v) {
        return true;
    }
    // Types are not converted for a comparison: the integer 1 differs from the double 1.0 and from
    // the string "1".
    if (v._type != _type) {
        return false;
    }
    switch (_type) {
    case Type::NONE:
        return true;
    case Type::BYTE:
        return v._field.byteVal == _field.byteVal;
    case Type::INTEGER:
        return v._field.intVal == _field.intVal;
    case Type::UNSIGNED:
        return v._field.unsignedVal == _field.unsignedVal;
    case Type::BOOLEAN:
        return v._field.boolVal == _field.boolVal;
    case Type::STRING:
        return *v._field.strVal == *_field.strVal;
    case Type::FLOAT:
        // The tolerance is absolute, about 1.19e-7. Neighbouring floats just above 1 still count
        // as equal, but from 2 upwards they lie further apart, so only identical values match. NaN
        // equals nothing but the very same object, through the check at the top.
        return std::fabs(v._field.floatVal - _field.floatVal) <= std::numeric_limits<float>::epsilon();
    case Type::DOUBLE:
        // Same rule with the double's epsilon, about 2.2e-16.
        return std::fabs(v._field.doubleVal - _field.doubleVal) <= std::numeric_limits<double>::epsilon();
    case Type::VECTOR:
        return *v._field.vectorVal == *_field.vectorVal;
    case Type::MAP:
        return sameMaps(*_field.mapVal, *v._field.mapVal);
    case Type::INT_KEY_MAP:
        return sameMaps(*_field.intKeyMapVal, *v._field.intKeyMapVal);
    }
    return false;
}

// ---- conversions ------------------------------------------------------------------------------------------

unsigned char Value::asByte() const
{
    // Apart from BYTE, each type goes through int and keeps the low 8 bits: 300 and "300" both
    // give 44, and -1 gives 255. Reals are clamped to int before that cut.
    switch (_type) {
    case Type::BYTE:
        return _field.byteVal;
    case Type::STRING:
        return static_cast<unsigned char>(parseInteger<int>(*_field.strVal));
    case Type::FLOAT:
    case Type::DOUBLE:
        return static_cast<unsigned char>(realToInteger<int>(asDouble()));
    default:
        return static_cast<unsigned char>(asInt());
    }
}

int Value::asInt() const
{
    switch (_type) {
    case Type::NONE:
        return 0;
    case Type::BYTE:
        return _field.byteVal;
    case Type::INTEGER:
        return _field.intVal;
    case Type::UNSIGNED:
        // Values above the int range saturate instead of turning negative: 3000000000 gives
        // 2147483647.
        return _field.unsignedVal > static_cast<unsigned>(std::numeric_limits<int>::max())
                   ? std::numeric_limits<int>::max()
                   : static_cast<int>(_field.unsignedVal);
    case Type::FLOAT:
        return realToInteger<int>(_field.floatVal);
    case Type::DOUBLE:
        return realToInteger<int>(_field.doubleVal);
    case Type::BOOLEAN:
        return _field.boolVal ? 1 : 0;
    case Type::STRING:
        return parseInteger<int>(*_field.strVal);
    default:
        // Reached for the three container types: they log a message and read as 0.
        logNotBasic("an int");
        return 0;
    }
}

unsigned int Value::asUnsignedInt() const
{
    switch (_type) {
    case Type::UNSIGNED:
        return _field.unsignedVal;
    case Type::INTEGER:
        // A negative integer wraps, so -1 gives 4294967295 with a 32-bit unsigned, whereas a
        // negative real is clamped to 0 below.
        return static_cast<unsigned int>(_field.intVal);
    case Type::FLOAT:
        return realToInteger<unsigned int>(_field.floatVal);
    case Type::DOUBLE:
        return realToInteger<unsigned int>(_field.doubleVal);
    case Type::STRING: {
        // The sign is looked up first because the unsigned parser would reject it: "-5" is read as
        // an int and wraps to 4294967291, while "3000000000" takes the unsigned path and keeps its
        // value.
        const std::string& s = *_field.strVal;
        const char* end = nullptr;
        const char* p = numberStart(s, &end);
        // A negative text wraps as the C conversion does.
        return p < end && *p == '-' ? static_cast<unsigned int>(parseInteger<int>(s))
                                    : parseInteger<unsigned int>(s);
    }
    default:
        // NONE, BYTE and BOOLEAN are never negative, so the cast keeps them. Containers log in
        // asInt() and give 0.
        return static_cast<unsigned int>(asInt());
    }
}

float Value::asFloat() const
{
    switch (_type) {
    case Type::FLOAT:
        return _field.floatVal;
    default:
        // Going through double covers the other types in one place, but large integers lose their
        // low digits: 16777217 becomes 16777216.
        return static_cast<float>(asDouble());
    }
}

double Value::asDouble() const
{
    switch (_type) {
    case Type::NONE:
        return 0.0;
    case Type::BYTE:
        return _field.byteVal;
    case Type::INTEGER:
        return _field.intVal;
    case Type::UNSIGNED:
        return _field.unsignedVal;
    case Type::FLOAT:
        return _field.floatVal;
    case Type::DOUBLE:
        return _field.doubleVal;
    case Type::BOOLEAN:
        return _field.boolVal ? 1.0 : 0.0;
    case Type::STRING:
        return parseReal(*_field.strVal);
    default:
        logNotBasic("a number");
        return 0.0;
    }
}

bool Value::asBool() const
{
    switch (_type) {
    case Type::NONE:
        return false;
    case Type::BYTE:
        return _field.byteVal != 0;
    case Type::INTEGER:
        return _field.intVal != 0;
    case Type::UNSIGNED:
        return _field.unsignedVal != 0;
    case Type::FLOAT:
        return _field.floatVal != 0.0f;
    case Type::DOUBLE:
        return _field.doubleVal != 0.0;
    case Type::BOOLEAN:
        return _field.boolVal;
    case Type::STRING:
        // Only the exact texts "0" and "false" are false. An empty string, "FALSE" and "0.0" all
        // count as true.
        return !(*_field.strVal == "0" || *_field.strVal == "false");
    default:
        logNotBasic("a bool");
        return false;
    }
}

std::string Value::asString() const
{
    if (_type == Type::STRING) {
        return *_field.strVal;
    }
    std::ostringstream out;
    // A global locale could add digit grouping or a decimal comma, and parseInteger() or
    // parseReal() would then stop early when reading the text back.
    out.imbue(std::locale::classic());
    switch (_type) {
    // NONE gives an empty string here, while getDescription() prints it as "null".
    case Type::NONE:
        break;
    case Type::BYTE:
        // The number, not the character it would code.
        out << static_cast<int>(_field.byteVal);
        break;
    case Type::INTEGER:
        out << _field.intVal;
        break;
    case Type::UNSIGNED:
        out << _field.unsignedVal;
        break;
    case Type::FLOAT:
        // Fixed notation keeps trailing zeros, so 0.5 becomes "0.5000000". Tiny values lose their
        // digits: 1e-9 prints as "0.0000000".
        out << std::fixed << std::setprecision(7) << _field.floatVal;
        break;
    case Type::DOUBLE:
        out << std::fixed << std::setprecision(16) << _field.doubleVal;
        break;
    case Type::BOOLEAN:
        out << (_field.boolVal ? "true" : "false");
        break;
    default:
        logNotBasic("a string");
        break;
    }
    return out.str();
}

// ---- containers -------------------------------------------------------------------------------------------

ValueVector& Value::asValueVector()
{
    // Asking is enough to change the value: a number or string held here is freed and replaced. To
    // look without that effect, call through a const reference. The returned reference ends with
    // the container, at the next assignment for instance.
    if (_type != Type::VECTOR) {
        CCLOG("Value: a value of another type was used as a vector; it is now an empty vector");
        reset(Type::VECTOR);
    }
    return *_field.vectorVal;
}

const ValueVector& Value::asValueVector() const
{
    // Leaves the value alone and does not log; a wrong type simply looks like an empty vector.
    return _type == Type::VECTOR ? *_field.vectorVal : ValueVectorNull;
}

ValueMap& Value::asValueMap()
{
    if (_type != Type::MAP) {
        CCLOG("Value: a value of another type was used as a map; it is now an empty map");
        reset(Type::MAP);
    }
    return *_field.mapVal;
}

const ValueMap& Value::asValueMap() const
{
    return _type == Type::MAP ? *_field.mapVal : ValueMapNull;
}

ValueMapIntKey& Value::asIntKeyMap()
{
    // A string-key map counts as another type too: its entries are dropped, not converted.
    if (_type != Type::INT_KEY_MAP) {
        CCLOG("Value: a value of another type was used as an int-key map; it is now an empty map");
        reset(Type::INT_KEY_MAP);
    }
    return *_field.intKeyMapVal;
}

const ValueMapIntKey& Value::asIntKeyMap() const
{
    return _type == Type::INT_KEY_MAP ? *_field.intKeyMapVal : ValueMapIntKeyNull;
}

std::string Value::getDescription() const
{
    std::ostringstream out;
    // The leading line break puts the opening bracket on a line of its own when the text follows a
    // log prefix. A vector of 1 and true then prints as "[", two lines indented by one tab, and
    // "]".
    out << "\n";
    describe(out, *this, 0);
    return out.str();
}

} // namespace cocos2d
