/*
 * Turns property list bytes into a Value tree, and hands trees to the binary writer. Data that
 * starts with the binary signature goes to the binary reader; anything else is taken for XML,
 * which libplist parses into its own nodes and treeOf then converts recursively into Values.
 * Before that parse, the size is checked and the raw text is scanned for its element nesting. The
 * libplist tree is owned for the length of the conversion, so it is freed whether treeOf returns
 * or throws.
 */
#include "Platform/Foundation/Coding/PropertyListSerialization.hpp"

#include <plist/plist.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <string_view>

#include "Platform/Foundation/Coding/BinaryPropertyList.hpp"

namespace Foundation {
namespace {

constexpr std::size_t maximumDepth = 512;

[[noreturn]] void fail(const std::string& what) {
    throw FormatError("The data is not a valid XML property list: " + what + ".");
}

// Takes a text libplist allocated.
std::string adopt(char* text) {
    // Owned before the copy is made, so the text is freed even if building the string throws. Null
    // yields an empty string.
    std::unique_ptr<char, decltype(&std::free)> owner(text, &std::free);
    return text ? std::string(text) : std::string();
}

Value treeOf(plist_t node, std::size_t depth) {
    // The root has depth 0, so a node with 512 containers above it is still accepted.
    if (depth > maximumDepth) fail("nodes nested too deeply");
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: {
            std::uint8_t value = 0;
            plist_get_bool_val(node, &value);
            return Value(value != 0);
        }
        case PLIST_UINT: {
            // libplist keeps integers as 64 bits without their sign; negative numbers are the common case.
            std::uint64_t value = 0;
            plist_get_uint_val(node, &value);
            return Value(static_cast<std::int64_t>(value));
        }
        case PLIST_UID: {
            std::uint64_t value = 0;
            plist_get_uid_val(node, &value);
            // The tree has no kind for UIDs, so one becomes an ordinary whole number.
            return Value(value);
        }
        case PLIST_REAL: {
            double value = 0;
            plist_get_real_val(node, &value);
            return Value(value);
        }
        case PLIST_STRING: {
            // libplist keeps a NUL of the text, and its copying accessor aborts on one.
            std::uint64_t length = 0;
            const char* text = plist_get_string_ptr(node, &length);
            if (!text) return Value(std::string());
            // length() stops at the first NUL: for the three characters a, NUL, b it gives 1
            // against a stored length of 3.
            if (std::char_traits<char>::length(text) != length) fail("a string holding a NUL");
            return Value(std::string(text, length));
        }
        case PLIST_DATA: {
            char* bytes = nullptr;
            std::uint64_t count = 0;
            plist_get_data_val(node, &bytes, &count);
            std::unique_ptr<char, decltype(&std::free)> owner(bytes, &std::free);
            return Value(Data(bytes, count));
        }
        case PLIST_DATE: {
            std::int32_t seconds = 0, microseconds = 0;
            plist_get_date_val(node, &seconds, &microseconds);
            // Both parts count from the reference date: 10 seconds and 500000 microseconds give
            // 10.5.
            return Value(Date::fromTimeIntervalSinceReferenceDate(seconds + microseconds / 1e6));
        }
        case PLIST_ARRAY: {
            Value::Array elements;
            auto count = plist_array_get_size(node);
            elements.reserve(count);
            for (std::uint32_t i = 0; i < count; ++i)
                elements.push_back(treeOf(plist_array_get_item(node, i), depth + 1));
            return Value(std::move(elements));
        }
        case PLIST_DICT: {
            Value::Object members;
            plist_dict_iter iterator = nullptr;
            plist_dict_new_iter(node, &iterator);
            std::unique_ptr<void, decltype(&std::free)> owner(iterator, &std::free);
            for (;;) {
                char* key = nullptr;
                plist_t member = nullptr;
                plist_dict_next_item(node, iterator, &key, &member);
                // A null member marks the end of the dictionary; the iterator itself does not
                // tell.
                if (!member) break;
                auto name = adopt(key);  // first, so a member that fails does not leak the key
                members.set(std::move(name), treeOf(member, depth + 1));
            }
            return Value(std::move(members));
        }
        default:
            fail("a node of an unknown type");
    }
}

// The '>' that ends a start tag as libplist reads it: the first one outside double-quoted attribute values.
std::size_t startTagEnd(std::string_view text, std::size_t from) {
    // In <a b="x>y"> the search stops at the opening quote, jumps past the closing one, and so
    // returns the last '>' and not the one inside the value. An unclosed quote gives npos.
    for (auto i = text.find_first_of("\">", from); i != std::string_view::npos; i = text.find_first_of("\">", i)) {
        if (text[i] == '>') return i;
        auto closing = text.find('"', i + 1);
        if (closing == std::string_view::npos) return closing;
        i = closing + 1;
    }
    return std::string_view::npos;
}

// libplist parses nested elements by recursion, so nesting is checked before it sees the text. Elements
// sit two levels below the nodes they hold: under <plist>, and a leaf's own element.
void requireShallowElements(std::string_view text) {
    // A string inside a top-level array has node depth 1 and element nesting 3: <plist>, <array>,
    // <string>. A leaf at the deepest allowed depth, 512, therefore reaches 514.
    constexpr std::size_t maximumNesting = maximumDepth + 2;
    auto skipPast = [&](std::size_t from, std::string_view end) {
        auto found = text.find(end, from);
        return found == std::string_view::npos ? text.size() : found + end.size();
    };
    std::size_t nesting = 0;
    for (auto i = text.find('<'); i < text.size(); i = text.find('<', i)) {
        auto rest = text.substr(i);
        // Comments and CDATA must be tested before the general "<!" case, which matches them too
        // and would stop at the first '>' inside them, counting the markup that follows as
        // elements.
        if (rest.starts_with("<!--")) {
            i = skipPast(i + 4, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            i = skipPast(i + 9, "]]>");
        } else if (rest.starts_with("<?")) {
            i = skipPast(i + 2, "?>");
        } else if (rest.starts_with("<!")) {
            i = skipPast(i + 2, ">");
        } else if (rest.starts_with("</")) {
            // A stray end tag must not take the unsigned count below zero, where it would wrap to
            // a huge number.
            if (nesting > 0) --nesting;
            i = skipPast(i + 2, ">");
        } else {
            auto end = startTagEnd(text, i + 1);
            if (end == std::string_view::npos) return;  // unterminated: libplist refuses it
            // A self-closing element holds nothing, so it does not raise the count; treeOf still
            // checks the depth of its node.
            if (text[end - 1] != '/' && ++nesting > maximumNesting) fail("nodes nested too deeply");
            i = end + 1;
        }
    }
}

Value valueOfXMLPropertyList(const Data& data) {
    // plist_from_xml takes a 32-bit length, so a larger count would be cut short by the cast
    // below.
    if (data.count() > std::numeric_limits<std::uint32_t>::max()) fail("too large");
    requireShallowElements(std::string_view(reinterpret_cast<const char*>(data.bytes()), data.count()));
    plist_t root = nullptr;
    plist_from_xml(reinterpret_cast<const char*>(data.bytes()), static_cast<std::uint32_t>(data.count()), &root);
    if (!root) fail("no property list");
    std::unique_ptr<void, decltype(&plist_free)> owner(root, &plist_free);
    // The nodes belong to root, so the conversion has to finish before owner goes out of scope.
    return treeOf(root, 0);
}

bool isBinary(const Data& data) {
    static constexpr std::string_view magic = "bplist";
    // The size is compared first so that shorter data is not read past its end.
    return data.count() >= magic.size() && std::equal(magic.begin(), magic.end(), data.bytes());
}

}  // namespace

Value PropertyListSerialization::propertyList(const Data& data) {
    // The signature alone decides: data that begins with it is not tried as XML if the binary
    // reader refuses it.
    return isBinary(data) ? valueOfBinaryPropertyList(data) : valueOfXMLPropertyList(data);
}

Data PropertyListSerialization::data(const Value& propertyList) {
    return binaryPropertyList(propertyList);
}

}  // namespace Foundation
