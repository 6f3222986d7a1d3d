/*
 * Converts between JSON bytes and the Value tree. Reading runs nlohmann's event parser over a
 * TreeBuilder, which hangs each value on the innermost open container; readTree returns either the
 * finished tree or a message, and the two reading entry points turn that message into a
 * FormatError or into nullopt. Writing walks the tree recursively with a Writer made for one call,
 * which appends to a single string and throws EncodingError with the path of a value it cannot
 * write. Because of that throw, text reaches the caller only when the whole tree could be written.
 */
#include "Platform/Foundation/Coding/JSONSerialization.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Platform/Foundation/Coding/CodingError.hpp"
#include "Platform/Foundation/Coding/TextCheck.hpp"

namespace Foundation {
namespace {

// As deep as the original platform's reader goes; also keeps the recursive tree code off the stack's end.
constexpr std::size_t maximumDepth = 512;

// Only the position: the parser's own message quotes the text it read.
std::string unexpectedInput(std::size_t position) {
    return "The data is not valid JSON: unexpected input at byte " + std::to_string(position) + ".";
}

// Builds the tree straight from the parser's events, without a second document in between.
class TreeBuilder {
public:
    using Json = nlohmann::json;

    Value root;
    std::string failure;

    bool null() { return add(Value()); }
    bool boolean(bool value) { return add(Value(value)); }
    bool number_integer(std::int64_t value) { return add(Value(value)); }
    // Integers without a minus sign arrive here, and Value stores them as integer where they fit:
    // 5 becomes integer, while 9223372036854775808 becomes unsignedInteger.
    bool number_unsigned(std::uint64_t value) { return add(Value(value)); }
    bool number_float(double value, const std::string&) { return add(Value(value)); }
    bool string(std::string& value) { return add(Value(std::move(value))); }
    bool binary(std::vector<std::uint8_t>&) { return false; }  // JSON text has none
    bool start_object(std::size_t) { return open(Value::Object()); }
    bool key(std::string& key) {
        key_ = std::move(key);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Value::Array()); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
        failure = unexpectedInput(position);
        return false;
    }

private:
    // Stores a value and returns its address: as the root when nothing is open, else at the end of
    // the open array or under the last key read. The pointer is never null, so the scalar
    // callbacks above return it as true, which tells the parser to go on.
    Value* add(Value value) {
        if (open_.empty()) {
            root = std::move(value);
            return &root;
        }
        auto& parent = *open_.back();
        if (auto array = parent.arrayValue()) {
            array->push_back(std::move(value));
            return &array->back();
        }
        // A repeated key overwrites in place: {"a":1,"b":2,"a":3} leaves a = 3 ahead of b = 2. The
        // moved key is spent here, but the parser reports a new one before each further member.
        return &parent.objectValue()->set(std::move(key_), std::move(value));
    }
    bool open(Value container) {
        // Checked before the container is added: the 512th nested one finds 511 open and is
        // accepted, the 513th finds 512 and stops the parse. No parse_error event follows a false
        // returned here, so the message has to be set first.
        if (open_.size() == maximumDepth) {
            failure = "The data is not valid JSON: too many nested arrays or dictionaries.";
            return false;
        }
        open_.push_back(add(std::move(container)));
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    // The containers being filled; a parent gets no new member while a child is open, so the pointers hold.
    std::vector<Value*> open_;
    // One string is enough for nested objects, since open() spends the outer key before the inner
    // object's first key arrives.
    std::string key_;
};

class Writer {
public:
    explicit Writer(JSONSerialization::WritingOptions options, const JSONSerialization::Replacement* replace = nullptr)
        : pretty_(Base::contains(options, JSONSerialization::WritingOptions::prettyPrinted)),
          sorted_(Base::contains(options, JSONSerialization::WritingOptions::sortedKeys)),
          escapeSlashes_(!Base::contains(options, JSONSerialization::WritingOptions::withoutEscapingSlashes)),
          replace_(replace) {}

    std::string text;

    void write(const Value& value, const CodingPathStep& at, std::size_t depth) {
        switch (value.kind()) {
            case Value::Kind::null:
                text += "null";
                break;
            case Value::Kind::boolean:
                text += *value.boolValue() ? "true" : "false";
                break;
            case Value::Kind::integer:
                number(*value.intValue());
                break;
            case Value::Kind::unsignedInteger:
                number(*value.uintValue());
                break;
            case Value::Kind::real:
                real(*value.doubleValue(), at);
                break;
            case Value::Kind::string:
                requireUTF8(*value.stringValue(), at);
                string(*value.stringValue());
                break;
            case Value::Kind::data:
                // invalid() does not return, so the missing break cannot run into the next case.
                invalid("Data", at);
            case Value::Kind::date:
                invalid("Date", at);
            case Value::Kind::array:
                array(*value.arrayValue(), at, depth);
                break;
            case Value::Kind::object:
                object(*value.objectValue(), at, depth);
                break;
        }
    }

    void write(const Value::Object& members) { object(members, CodingPathStep{}, 0); }

private:
    [[noreturn]] static void invalid(std::string type, const CodingPathStep& at) {
        throw EncodingError::invalidValue(type, {at.keys(), "Invalid type in JSON write (" + type + ")."});
    }

    template <class N>
    void number(N value) {
        // Wide enough for a 64-bit integer (at most 20 characters) and for the shortest form of a
        // double (at most 24), so to_chars cannot run out of room.
        char buffer[32];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        text.append(buffer, end);
    }

    void real(double value, const CodingPathStep& at) {
        if (!std::isfinite(value)) {
            throw EncodingError::invalidValue(
                "Double", {at.keys(), std::string("Unable to encode Double.") +
                                          (std::isnan(value) ? "nan" : "infinity") + " directly in JSON."});
        }
        // to_chars gives the shortest digits that read back as the same double: 0.1 is written as
        // 0.1, and 1.0 as 1, which jsonObject then reads as an integer.
        number(value);
    }

    // Whether the character is written as itself.
    bool plain(char c) const {
        // Without the cast, bytes of multi-byte UTF-8 characters would be negative where char is
        // signed and would be escaped as if they were control characters.
        return static_cast<unsigned char>(c) >= 0x20 && c != '"' && c != '\\' && (c != '/' || !escapeSlashes_);
    }

    void string(const std::string& value) {
        static constexpr char hex[] = "0123456789abcdef";
        text += '"';
        for (std::size_t i = 0; i < value.size(); ++i) {
            // Runs of plain characters, most of any text, go in at once.
            auto run = i;
            while (run < value.size() && plain(value[run])) ++run;
            // For a"b the first pass appends a and then the escaped quote; ++i steps past the
            // quote, and the second pass appends b and leaves the loop.
            text.append(value, i, run - i);
            if (run == value.size()) break;
            i = run;
            char c = value[i];
            switch (c) {
                case '"':
                    text += "\\\"";
                    break;
                case '\\':
                    text += "\\\\";
                    break;
                case '/':
                    text += escapeSlashes_ ? "\\/" : "/";
                    break;
                case '\b':
                    text += "\\b";
                    break;
                case '\f':
                    text += "\\f";
                    break;
                case '\n':
                    text += "\\n";
                    break;
                case '\r':
                    text += "\\r";
                    break;
                case '\t':
                    text += "\\t";
                    break;
                default:
                    text += "\\u00";
                    text += hex[(c >> 4) & 0xF];
                    text += hex[c & 0xF];
            }
        }
        text += '"';
    }

    void newline(std::size_t depth) {
        if (!pretty_) return;
        text += '\n';
        text.append(depth * 2, ' ');
    }

    void array(const Value::Array& elements, const CodingPathStep& at, std::size_t depth) {
        // A list is replaced whole or written whole.
        auto replace = std::exchange(replace_, nullptr);
        text += '[';
        for (std::size_t i = 0; i < elements.size(); ++i) {
            if (i > 0) text += ',';
            newline(depth + 1);
            write(elements[i], at.down(i), depth + 1);
        }
        // The closing bracket returns to the list's own depth; an empty list stays [] even when
        // pretty.
        if (!elements.empty()) newline(depth);
        text += ']';
        // Put back so that later members of the enclosing object are offered again. An exception
        // skips this, but it also ends the data call that owns the Writer.
        replace_ = replace;
    }

    void object(const Value::Object& members, const CodingPathStep& at, std::size_t depth) {
        std::vector<const Value::Object::Member*> order;
        order.reserve(members.size());
        for (const auto& member : members) order.push_back(&member);
        // Keys compare byte by byte, so "B" comes before "a"; they are unique within an object, so
        // no ties arise. Sorting pointers leaves the caller's object in its own order.
        if (sorted_) std::sort(order.begin(), order.end(), [](auto a, auto b) { return a->first < b->first; });
        text += '{';
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (i > 0) text += ',';
            newline(depth + 1);
            requireUTF8(order[i]->first, at.down(order[i]->first));
            string(order[i]->first);
            text += pretty_ ? " : " : ":";
            member(order[i]->second, at.down(order[i]->first), depth + 1);
        }
        if (!order.empty()) newline(depth);
        text += '}';
    }

    void member(const Value& value, const CodingPathStep& at, std::size_t depth) {
        // Objects go on to write(), and object() then brings each of their members back here. An
        // empty function counts as no replacement, since calling it would throw.
        if (replace_ && *replace_ && value.kind() != Value::Kind::object) {
            if (auto replacement = (*replace_)(value)) {
                requireUTF8(*replacement, at);
                return string(*replacement);
            }
        }
        write(value, at, depth);
    }

    bool pretty_;
    bool sorted_;
    bool escapeSlashes_;
    const JSONSerialization::Replacement* replace_;
};

bool isContainer(const Value& value) {
    return value.kind() == Value::Kind::array || value.kind() == Value::Kind::object;
}

// The tree of the text, or why there is none.
std::variant<Value, std::string> readTree(const Data& data, JSONSerialization::ReadingOptions options) {
    // In the result a bare std::string always means failure. JSON text that is itself a string
    // comes back inside a Value, so "abc" read as a fragment is not taken for an error.
    TreeBuilder builder;
    auto bytes = reinterpret_cast<const char*>(data.bytes());
    // The parser takes a NUL byte as the end of the input; JSON text has none, not even inside a string.
    if (auto nul = std::find(bytes, bytes + data.count(), '\0'); nul != bytes + data.count()) {
        // Positions count from 1, so a NUL at offset 3 is reported as byte 4.
        return unexpectedInput(static_cast<std::size_t>(nul - bytes) + 1);
    }
    if (!nlohmann::json::sax_parse(bytes, bytes + data.count(), &builder)) {
        return builder.failure.empty() ? std::string("The data is not valid JSON.") : std::move(builder.failure);
    }
    // Tested after the whole parse, so a malformed fragment reports its syntax error instead of
    // this one.
    if (!Base::contains(options, JSONSerialization::ReadingOptions::fragmentsAllowed) && !isContainer(builder.root)) {
        return std::string("JSON text did not start with array or object and option to allow fragments not set.");
    }
    return std::move(builder.root);
}

}  // namespace

Value JSONSerialization::jsonObject(const Data& data, ReadingOptions options) {
    auto outcome = readTree(data, options);
    if (auto* failure = std::get_if<std::string>(&outcome)) throw FormatError(std::move(*failure));
    return std::move(std::get<Value>(outcome));
}

std::optional<Value> JSONSerialization::jsonObjectIfValid(const Data& data, ReadingOptions options) {
    auto outcome = readTree(data, options);
    if (auto* tree = std::get_if<Value>(&outcome)) return std::move(*tree);
    return std::nullopt;
}

Data JSONSerialization::data(const Value& object, WritingOptions options) {
    if (!Base::contains(options, WritingOptions::fragmentsAllowed) && !isContainer(object)) {
        throw EncodingError::invalidValue("Value", {{}, "Invalid top-level type in JSON write."});
    }
    Writer writer(options);
    writer.write(object, CodingPathStep{}, 0);
    return Data::fromString(writer.text);
}

Data JSONSerialization::data(const Value::Object& object, WritingOptions options, const Replacement& replace) {
    Writer writer(options, &replace);
    writer.write(object);
    return Data::fromString(writer.text);
}

bool JSONSerialization::isValidJSONObject(const Value& object) {
    try {
        // Writes the whole text and drops it, so the check costs as much as data() itself.
        // Exceptions other than EncodingError pass through.
        data(object);
        return true;
    } catch (const EncodingError&) {
        return false;
    }
}

}  // namespace Foundation
