/*
 * Turns a value tree into a binary property list and back. Writing first flattens the tree into a
 * numbered list of objects, because the width of a reference depends on how many there are, then
 * writes the objects, a table of their offsets and a trailer. Reading goes the other way: the
 * trailer locates the table, the table locates each object, and containers are followed by
 * recursion from the top object. Input is checked against the bounds of the object area, a depth
 * limit and a size budget, and failures are thrown as FormatError.
 */
#include "Platform/Foundation/Coding/BinaryPropertyList.hpp"

#include <unicode/ustring.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "Platform/Foundation/Coding/CodingError.hpp"
#include "Platform/Foundation/Coding/FormatError.hpp"
#include "Platform/Foundation/Coding/TextCheck.hpp"

namespace Foundation {
namespace {

constexpr char magic[] = "bplist00";
constexpr std::size_t magicSize = 8;
constexpr std::size_t trailerSize = 32;
// Bounds the reader's recursion and so its use of the stack; the top object has depth 0.
constexpr std::size_t maximumDepth = 512;

// For most kinds the high four bits name the type and the low four carry a size or count, so 0x53
// is an ASCII string of three characters. Null, the booleans and the date are matched as whole
// bytes.
enum Marker : std::uint8_t {
    nullMarker = 0x00,
    falseMarker = 0x08,
    trueMarker = 0x09,
    integerMarker = 0x10,
    realMarker = 0x20,
    dateMarker = 0x33,
    dataMarker = 0x40,
    asciiMarker = 0x50,
    utf16Marker = 0x60,
    uidMarker = 0x80,
    arrayMarker = 0xA0,
    dictionaryMarker = 0xD0,
};

// Files written before nulls were null objects hold this text in their place; a flag in the trailer's unused
// first byte tells the files whose texts are all texts.
constexpr std::string_view legacyNullText = "$null";
constexpr std::size_t nullObjectsFlag = 0;

bool isASCII(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Only powers of two come back, which writeInteger relies on to turn a size into its exponent.
std::uint8_t bytesFor(std::uint64_t value) {
    if (value <= 0xFF) return 1;
    if (value <= 0xFFFF) return 2;
    if (value <= 0xFFFFFFFF) return 4;
    return 8;
}

// Every object once, in the order written; a container lists the objects it refers to.
struct FlatObject {
    // One of value and text is set and the other is null. Both point into the tree given to write,
    // which must stay unchanged until writing ends.
    const Value* value;
    const std::string* text;  // a dictionary key, written as a string
    std::vector<std::uint64_t> references;
};

// Good for a single write: the object list and key map are not reset, and the output is moved out
// at the end.
class Writer {
public:
    Data write(const Value& root) {
        // The root is flattened first and so becomes object 0, the top object named in the
        // trailer.
        flatten(root, CodingPathStep{});
        // Must be settled before any container is written: up to 255 objects take one-byte
        // references, 256 take two.
        referenceSize_ = bytesFor(objects_.size());
        out_.append(magic, magicSize);
        std::vector<std::uint64_t> offsets;
        offsets.reserve(objects_.size());
        for (const auto& object : objects_) {
            offsets.push_back(out_.count());
            writeObject(object);
        }
        auto tableOffset = out_.count();
        // Every offset is smaller than the table's own, so a width that holds this one holds them
        // all. A table at 300 gives two-byte entries.
        auto offsetSize = bytesFor(tableOffset);
        for (auto offset : offsets) writeUnsigned(offset, offsetSize);
        // These six bytes, two widths and three eight-byte numbers make up the 32 bytes of
        // trailerSize, in the layout that Reader::read expects.
        std::uint8_t trailer[6] = {};
        trailer[nullObjectsFlag] = 1;
        out_.append(trailer, sizeof trailer);
        writeUnsigned(offsetSize, 1);
        writeUnsigned(referenceSize_, 1);
        writeUnsigned(objects_.size(), 8);
        writeUnsigned(0, 8);
        writeUnsigned(tableOffset, 8);
        return std::move(out_);
    }

private:
    // Gives the value the next number before its children get theirs, and returns it. For {"a": 1,
    // "b": 2} the dictionary is 0, the keys 1 and 2, the numbers 3 and 4, and its references are
    // 1, 2, 3, 4.
    std::uint64_t flatten(const Value& value, const CodingPathStep& at) {
        auto index = objects_.size();
        objects_.push_back({&value, nullptr, {}});
        // Collected apart from objects_, because the recursion appends to that vector and may move
        // its elements.
        std::vector<std::uint64_t> references;
        if (auto array = value.arrayValue()) {
            references.reserve(array->size());
            for (std::size_t i = 0; i < array->size(); ++i) references.push_back(flatten((*array)[i], at.down(i)));
        } else if (auto object = value.objectValue()) {
            references.reserve(2 * object->size());
            for (const auto& member : *object) {
                // A key is written once, however many dictionaries hold it.
                auto [key, added] = keys_.try_emplace(member.first, objects_.size());
                // When the key is new, the number stored for it is the size of objects_ before the
                // push, which is the place it takes here.
                if (added) {
                    checkText(member.first, at.down(member.first));
                    objects_.push_back({nullptr, &member.first, {}});
                }
                references.push_back(key->second);
            }
            // A second pass over the same members puts the values after all the keys, in the same
            // order, as the format pairs them by position.
            for (const auto& [key, member] : *object) references.push_back(flatten(member, at.down(key)));
        } else if (auto text = value.stringValue()) {
            checkText(*text, at);
        }
        objects_[index].references = std::move(references);
        return index;
    }

    static void checkText(const std::string& text, const CodingPathStep& at) {
        // ASCII is valid UTF-8 already, so only other text needs the full check. It happens while
        // flattening, before a byte is written.
        if (!isASCII(text)) requireUTF8(text, at);
    }

    void writeObject(const FlatObject& object) {
        if (object.text) return writeString(*object.text);
        const auto& value = *object.value;
        switch (value.kind()) {
            case Value::Kind::null:
                return writeByte(nullMarker);
            case Value::Kind::boolean:
                return writeByte(*value.boolValue() ? trueMarker : falseMarker);
            case Value::Kind::integer:
                return writeInteger(*value.intValue());
            case Value::Kind::unsignedInteger:
                // The reader takes eight-byte integers as signed, so 2^63 in that form would come
                // back negative. Sixteen bytes with a zero high half keep it unsigned.
                writeByte(integerMarker | 4);
                writeUnsigned(0, 8);
                return writeUnsigned(*value.uintValue(), 8);
            case Value::Kind::real:
                // The low bits are the exponent of the size: 3 stands for 2^3 = 8 bytes.
                writeByte(realMarker | 3);
                return writeUnsigned(std::bit_cast<std::uint64_t>(*value.doubleValue()), 8);
            case Value::Kind::string:
                return writeString(*value.stringValue());
            case Value::Kind::data:
                writeMarker(dataMarker, value.dataValue()->count());
                return out_.append(*value.dataValue());
            case Value::Kind::date:
                writeByte(dateMarker);
                return writeUnsigned(std::bit_cast<std::uint64_t>(value.dateValue()->timeIntervalSinceReferenceDate()),
                                     8);
            case Value::Kind::array:
                writeMarker(arrayMarker, object.references.size());
                return writeReferences(object.references);
            case Value::Kind::object:
                // The list holds a key and a value for each member, while the marker counts
                // members.
                writeMarker(dictionaryMarker, object.references.size() / 2);
                return writeReferences(object.references);
        }
    }

    void writeString(std::string_view text) {
        if (isASCII(text)) {
            writeMarker(asciiMarker, text.size());
            return out_.append(text.data(), text.size());
        }
        // UTF-16 never takes more units than UTF-8 takes bytes: a two-byte character needs one
        // unit and a four-byte one needs two.
        std::u16string units(text.size(), u'\0');
        std::int32_t length = 0;
        UErrorCode status = U_ZERO_ERROR;
        u_strFromUTF8(units.data(), static_cast<std::int32_t>(units.size()), &length, text.data(),
                      static_cast<std::int32_t>(text.size()), &status);
        // The count is in UTF-16 units, not bytes or characters, so it is known only after the
        // conversion.
        writeMarker(utf16Marker, static_cast<std::uint64_t>(length));
        for (std::int32_t i = 0; i < length; ++i) writeUnsigned(units[static_cast<std::size_t>(i)], 2);
    }

    void writeInteger(std::int64_t value) {
        if (value < 0) {
            // Shorter integers are read as unsigned, so -1 in one byte would come back as 255;
            // negatives take all eight bytes.
            writeByte(integerMarker | 3);
            return writeUnsigned(static_cast<std::uint64_t>(value), 8);
        }
        auto size = bytesFor(static_cast<std::uint64_t>(value));
        // For 300 the size is 2 and the exponent 1, giving the bytes 0x11 0x01 0x2C.
        writeByte(integerMarker | static_cast<std::uint8_t>(std::countr_zero(size)));
        writeUnsigned(static_cast<std::uint64_t>(value), size);
    }

    void writeMarker(std::uint8_t marker, std::uint64_t count) {
        // Counts up to 14 fit in the low bits; 15 there announces an integer object with the
        // count. An array of 20 starts with 0xAF 0x10 0x14.
        if (count < 15) return writeByte(marker | static_cast<std::uint8_t>(count));
        writeByte(marker | 0x0F);
        writeInteger(static_cast<std::int64_t>(count));
    }

    void writeReferences(const std::vector<std::uint64_t>& references) {
        for (auto reference : references) writeUnsigned(reference, referenceSize_);
    }

    void writeByte(std::uint8_t byte) { out_.append(&byte, 1); }

    // Writes the low `size` bytes of the value, most significant first; `size` must not exceed 8.
    void writeUnsigned(std::uint64_t value, std::size_t size) {
        std::uint8_t bytes[8];
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * (size - 1 - i)));
        out_.append(bytes, size);
    }

    std::vector<FlatObject> objects_;
    // The views point at key strings in the tree, not at copies.
    std::unordered_map<std::string_view, std::uint64_t> keys_;  // the object of each key written
    std::uint8_t referenceSize_ = 1;
    Data out_;
};

// Borrows the bytes, so the data must outlive the reader. Nothing but read may start the work,
// since the other methods depend on the trailer fields it fills and checks.
class Reader {
public:
    explicit Reader(const Data& data) : bytes_(data.bytes()), size_(data.count()) {
        // Shared objects are copied into the tree; this bound on the bytes the tree holds stops a few bytes
        // that refer to the same objects over and over from growing into a huge tree.
        budget_ = 256 * size_ + 65536;
    }

    Value read() {
        // The size test comes first: it keeps memcmp inside the data and the subtraction below
        // from wrapping.
        if (size_ < magicSize + trailerSize || std::memcmp(bytes_, magic, magicSize) != 0) fail("no binary header");
        auto trailer = size_ - trailerSize;
        legacyNulls_ = bytes_[trailer + nullObjectsFlag] == 0;
        offsetSize_ = bytes_[trailer + 6];
        referenceSize_ = bytes_[trailer + 7];
        count_ = unsignedAt(trailer + 8, 8);
        auto top = unsignedAt(trailer + 16, 8);
        tableOffset_ = unsignedAt(trailer + 24, 8);
        // The order matters: a width of zero must be refused before the division, and a table
        // beyond the trailer before the subtraction. Dividing avoids the overflow that count_
        // times the width could have. With the trailer at 100, the table at 90 and two-byte
        // entries, five objects fit.
        if (!validSize(offsetSize_) || !validSize(referenceSize_) || count_ == 0 || top >= count_ ||
            tableOffset_ < magicSize || tableOffset_ > trailer || (trailer - tableOffset_) / offsetSize_ < count_) {
            fail("a damaged trailer");
        }
        return object(top, 0);
    }

private:
    [[noreturn]] static void fail(const std::string& what) {
        throw FormatError("The data is not a valid binary property list: " + what + ".");
    }

    static bool validSize(std::uint64_t size) { return size == 1 || size == 2 || size == 4 || size == 8; }

    // `count` bytes at `offset`, inside the object area.
    const std::uint8_t* at(std::uint64_t offset, std::uint64_t count) const {
        // Comparing with what is left, instead of adding offset and count, keeps a huge count from
        // wrapping past the test.
        if (offset > tableOffset_ || count > tableOffset_ - offset) fail("an object past its end");
        return bytes_ + offset;
    }

    // Reads big-endian without a bounds check; callers establish the range first, often through
    // checked.
    std::uint64_t unsignedAt(std::uint64_t offset, std::size_t size) const {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i) value = (value << 8) | bytes_[offset + i];
        return value;
    }

    std::uint64_t objectOffset(std::uint64_t index) const {
        // With the trailer's check, an index below count_ keeps the read inside the offset table.
        if (index >= count_) fail("a reference to no object");
        auto offset = unsignedAt(tableOffset_ + index * offsetSize_, offsetSize_);
        if (offset < magicSize || offset >= tableOffset_) fail("an offset outside the objects");
        return offset;
    }

    Value object(std::uint64_t index, std::size_t depth) {
        // Also ends a container that refers to itself, which would otherwise recurse without end.
        if (depth > maximumDepth) fail("objects nested too deeply");
        // Charged on each visit, so an object referred to ten times costs ten times.
        spend(sizeof(Value));
        auto offset = objectOffset(index);
        auto marker = *at(offset, 1);
        auto info = static_cast<std::uint8_t>(marker & 0x0F);
        ++offset;
        switch (marker & 0xF0) {
            case 0x00:
                if (marker == nullMarker) return Value();
                if (marker == falseMarker || marker == trueMarker) return Value(marker == trueMarker);
                fail("an unknown object");
            case integerMarker:
                return integer(offset, info);
            case realMarker: {
                if (info == 2)
                    return Value(static_cast<double>(
                        std::bit_cast<float>(static_cast<std::uint32_t>(unsignedAt(checked(offset, 4), 4)))));
                if (info == 3) return Value(std::bit_cast<double>(unsignedAt(checked(offset, 8), 8)));
                fail("a real of unknown size");
            }
            case dateMarker & 0xF0:
                if (marker != dateMarker) fail("a date of unknown size");
                return Value(
                    Date::fromTimeIntervalSinceReferenceDate(std::bit_cast<double>(unsignedAt(checked(offset, 8), 8))));
            case dataMarker: {
                auto count = length(offset, info);
                // The range is checked before the bytes are charged and handed to Data.
                auto bytes = at(offset, count);
                spend(count);
                return Value(Data(bytes, count));
            }
            case asciiMarker:
            case utf16Marker:
                return textValue(string(marker, offset, info));
            case uidMarker:
                if (info > 7) fail("a UID of unknown size");
                // The low bits hold the size less one: 0x80 is followed by one byte, 0x87 by
                // eight. The result is a plain number, so writing it again does not give a UID.
                return Value(unsignedAt(checked(offset, info + 1u), info + 1u));
            case arrayMarker:
            case dictionaryMarker: {
                auto count = length(offset, info);  // moves `offset`, so it comes before the offset is passed
                return (marker & 0xF0) == arrayMarker ? array(offset, count, depth) : dictionary(offset, count, depth);
            }
            default:
                fail("an unknown object");
        }
    }

    // Counts `bytes` more of the tree against the budget.
    void spend(std::uint64_t bytes) {
        // Tested before subtracting, as the unsigned budget would wrap to a huge one.
        if (bytes > budget_) fail("shared objects that make too large a tree");
        budget_ -= bytes;
    }

    Value textValue(std::string text) const {
        // Applied to values only; a dictionary key with this text stays text.
        return legacyNulls_ && text == legacyNullText ? Value() : Value(std::move(text));
    }

    std::uint64_t checked(std::uint64_t offset, std::uint64_t count) const {
        // Called for its bounds check alone; returning the offset lets the check sit inside the
        // reading expression.
        at(offset, count);
        return offset;
    }

    Value integer(std::uint64_t offset, std::uint8_t info) const {
        if (info > 4) fail("an integer of unknown size");
        std::size_t size = std::size_t{1} << info;
        checked(offset, size);
        // Sizes 1, 2 and 4 are unsigned and 8 is signed, matching writeInteger.
        if (size < 8) return Value(unsignedAt(offset, size));
        if (size == 8) return Value(static_cast<std::int64_t>(unsignedAt(offset, 8)));
        auto high = unsignedAt(offset, 8), low = unsignedAt(offset + 8, 8);
        // Sixteen bytes are accepted only if the number fits 64 bits: a zero high half gives an
        // unsigned value, and a high half of all ones is the sign extension of a negative one.
        if (high == 0) return Value(low);
        if (high == ~std::uint64_t{0} && (low >> 63) == 1) return Value(static_cast<std::int64_t>(low));
        fail("an integer out of range");
    }

    // The count of a marker: in its low bits, or in the integer object after it. Moves `offset` past it.
    std::uint64_t length(std::uint64_t& offset, std::uint8_t info) const {
        if (info != 0x0F) return info;
        auto marker = *at(offset, 1);
        // A sixteen-byte count is refused, since it would not fit the result.
        if ((marker & 0xF0) != integerMarker || (marker & 0x0F) > 3) fail("a bad length");
        std::size_t size = std::size_t{1} << (marker & 0x0F);
        auto count = unsignedAt(checked(offset + 1, size), size);
        // Skips the marker and the number: after 0xAF, the bytes 0x10 0x14 give 20 and move the
        // offset by two.
        offset += 1 + size;
        return count;
    }

    std::string string(std::uint8_t marker, std::uint64_t offset, std::uint8_t info) {
        auto count = length(offset, info);
        spend(count);
        return (marker & 0xF0) == asciiMarker ? asciiString(offset, count) : utf16String(offset, count);
    }

    // A dictionary key: a string object, taken as it is.
    std::string key(std::uint64_t index) {
        // Keys do not pass through object, so their cost is charged here; string adds the length.
        spend(sizeof(std::string));
        auto offset = objectOffset(index);
        auto marker = *at(offset, 1);
        if ((marker & 0xF0) != asciiMarker && (marker & 0xF0) != utf16Marker)
            fail("a dictionary key that is not a string");
        return string(marker, offset + 1, marker & 0x0F);
    }

    std::string asciiString(std::uint64_t offset, std::uint64_t count) const {
        // Checked before the reserve, so a false count cannot ask for more memory than the object
        // area has bytes.
        auto bytes = at(offset, count);
        std::string text;
        text.reserve(count);
        for (std::uint64_t i = 0; i < count; ++i) {
            auto byte = bytes[i];
            if (byte < 0x80) {
                text += static_cast<char>(byte);
            } else {  // the eight-bit form is Latin-1
                // Code points 0x80 to 0xFF take two bytes in UTF-8: 0xE9 becomes 0xC3 0xA9.
                text += static_cast<char>(0xC0 | (byte >> 6));
                text += static_cast<char>(0x80 | (byte & 0x3F));
            }
        }
        return text;
    }

    std::string utf16String(std::uint64_t offset, std::uint64_t count) const {
        // Keeps the buffer of three bytes per unit within the 32-bit lengths ICU takes, and count
        // * 2 from wrapping.
        if (count > std::numeric_limits<std::int32_t>::max() / 3) fail("a string too long");
        auto bytes = at(offset, count * 2);
        std::u16string units(count, u'\0');
        for (std::uint64_t i = 0; i < count; ++i)
            units[i] = static_cast<char16_t>((bytes[2 * i] << 8) | bytes[2 * i + 1]);
        // One unit gives at most three bytes, and a surrogate pair gives four for its two units,
        // so the conversion cannot run out of room.
        std::string text(count * 3, '\0');
        std::int32_t length = 0;
        UErrorCode status = U_ZERO_ERROR;
        u_strToUTF8(text.data(), static_cast<std::int32_t>(text.size()), &length, units.data(),
                    static_cast<std::int32_t>(count), &status);
        // An unpaired surrogate ends up here. A result that fills the buffer exactly is only a
        // warning to ICU and passes.
        if (U_FAILURE(status)) fail("a string that is not valid UTF-16");
        text.resize(static_cast<std::size_t>(length));
        return text;
    }

    Value array(std::uint64_t offset, std::uint64_t count, std::size_t depth) {
        // Each reference takes at least one byte, so a larger count cannot fit. Refusing it first
        // keeps the multiplication below from wrapping.
        if (count > tableOffset_) fail("an array past its end");
        auto references = at(offset, count * referenceSize_);
        Value::Array elements;
        elements.reserve(count);
        for (std::uint64_t i = 0; i < count; ++i) {
            elements.push_back(object(reference(references, i), depth + 1));
        }
        return Value(std::move(elements));
    }

    Value dictionary(std::uint64_t offset, std::uint64_t count, std::size_t depth) {
        if (count > tableOffset_) fail("a dictionary past its end");
        auto references = at(offset, 2 * count * referenceSize_);
        Value::Object members;
        for (std::uint64_t i = 0; i < count; ++i) {
            auto name = key(reference(references, i));
            // Values follow all the keys: with two members, reference 0 pairs with 2 and 1 with 3.
            members.set(std::move(name), object(reference(references, count + i), depth + 1));
        }
        return Value(std::move(members));
    }

    // Does no bounds check, because array and dictionary have passed the whole list through at.
    std::uint64_t reference(const std::uint8_t* references, std::uint64_t i) const {
        std::uint64_t value = 0;
        for (std::size_t k = 0; k < referenceSize_; ++k) value = (value << 8) | references[i * referenceSize_ + k];
        return value;
    }

    const std::uint8_t* bytes_;
    std::uint64_t size_;
    // What the tree may still take; it only falls.
    std::uint64_t budget_;
    std::uint8_t offsetSize_ = 1;
    std::uint8_t referenceSize_ = 1;
    std::uint64_t count_ = 0;
    // Both the start of the offset table and the end of the object area that at enforces.
    std::uint64_t tableOffset_ = 0;
    bool legacyNulls_ = false;  // a "$null" text is a null
};

}  // namespace

Data binaryPropertyList(const Value& root) {
    return Writer().write(root);
}

Value valueOfBinaryPropertyList(const Data& data) {
    return Reader(data).read();
}

}  // namespace Foundation
