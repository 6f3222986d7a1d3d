#include "Platform/Foundation/Coding/Decoder.hpp"

#include <cfloat>
#include <cmath>

#include "Platform/Foundation/Coding/InternetDateTime.hpp"

namespace Foundation {
namespace {

const Value& nullValue() {
    static const Value null;
    return null;
}

[[noreturn]] void throwNotFound(std::string_view type, const ValueLocation& location) {
    throw DecodingError::valueNotFound(
        std::string(type), {location.keys(), "Expected " + std::string(type) + " value but found null instead."});
}

[[noreturn]] void throwMismatch(std::string_view type, const Value& found, const ValueLocation& location) {
    if (found.isNull()) throwNotFound(type, location);
    throw DecodingError::typeMismatch(std::string(type),
                                      {location.keys(), "Expected to decode " + std::string(type) + " but found " +
                                                            std::string(found.kindDescription()) + " instead."});
}

[[noreturn]] void throwCorrupted(std::string text, const ValueLocation& location) {
    throw DecodingError::dataCorrupted({location.keys(), std::move(text)});
}

// A container asked of a node that is none: null gets its own message, any other kind is a mismatch.
[[noreturn]] void throwNoContainer(std::string_view type, std::string_view kind, const Value& found,
                                   const ValueLocation& location) {
    if (found.isNull()) {
        throw DecodingError::valueNotFound(
            std::string(type),
            {location.keys(), "Cannot get " + std::string(kind) + " decoding container -- found null value instead."});
    }
    throwMismatch(type, found, location);
}

[[noreturn]] void throwDoesNotFit(std::string_view type, const ValueLocation& location) {
    throwCorrupted("Parsed number does not fit in " + std::string(type) + ".", location);
}

// A double that is a whole number in [min, max + 1), as an integer check without overflow.
bool isWholeIn(double value, double min, double maxPlusOne) {
    return std::isfinite(value) && std::trunc(value) == value && value >= min && value < maxPlusOne;
}

}  // namespace

std::vector<CodingKey> ValueLocation::keys() const {
    auto path = container.keys();
    if (key) {
        path.push_back(*key);
    } else if (position) {
        path.push_back(CodingKey::index(*position));
    }
    return path;
}

bool Decoder::unboxBool(const Value& value, const ValueLocation& location) {
    if (auto boolean = value.boolValue()) return *boolean;
    throwMismatch("Bool", value, location);
}

std::int64_t Decoder::unboxSigned(const Value& value, std::int64_t min, std::int64_t max, std::string_view type,
                                  const ValueLocation& location) {
    if (auto integer = value.intValue()) {
        if (*integer < min || *integer > max) throwDoesNotFit(type, location);
        return *integer;
    }
    if (value.uintValue()) throwDoesNotFit(type, location);
    if (auto real = value.doubleValue()) {
        if (!isWholeIn(*real, static_cast<double>(min), static_cast<double>(max) + 1.0))
            throwDoesNotFit(type, location);
        return static_cast<std::int64_t>(*real);
    }
    throwMismatch(type, value, location);
}

std::uint64_t Decoder::unboxUnsigned(const Value& value, std::uint64_t max, std::string_view type,
                                     const ValueLocation& location) {
    if (auto integer = value.intValue()) {
        if (*integer < 0 || static_cast<std::uint64_t>(*integer) > max) throwDoesNotFit(type, location);
        return static_cast<std::uint64_t>(*integer);
    }
    if (auto integer = value.uintValue()) {
        if (*integer > max) throwDoesNotFit(type, location);
        return *integer;
    }
    if (auto real = value.doubleValue()) {
        if (!isWholeIn(*real, 0.0, static_cast<double>(max) + 1.0)) throwDoesNotFit(type, location);
        return static_cast<std::uint64_t>(*real);
    }
    throwMismatch(type, value, location);
}

double Decoder::unboxReal(const Value& value, bool single, const ValueLocation& location) {
    if (auto integer = value.intValue()) return static_cast<double>(*integer);
    if (auto integer = value.uintValue()) return static_cast<double>(*integer);
    if (auto real = value.doubleValue()) {
        if (single && std::isfinite(*real) && std::fabs(*real) > FLT_MAX) throwDoesNotFit("Float", location);
        return *real;
    }
    throwMismatch(single ? "Float" : "Double", value, location);
}

std::string Decoder::unboxString(const Value& value, const ValueLocation& location) {
    if (auto text = value.stringValue()) return *text;
    throwMismatch("String", value, location);
}

Data Decoder::unboxData(const Value& value, const CodingOptions& options, const ValueLocation& location) {
    if (options.nativeDatesAndData) {
        if (auto data = value.dataValue()) return *data;
        throwMismatch("Data", value, location);
    }
    auto text = value.stringValue();
    if (!text) throwMismatch("Data", value, location);
    auto data = Data::fromBase64(*text);
    if (!data) throwCorrupted("Encountered Data is not valid Base64.", location);
    return *data;
}

Date Decoder::unboxDate(const Value& value, const CodingOptions& options, const ValueLocation& location) {
    if (options.nativeDatesAndData) {
        if (auto date = value.dateValue()) return *date;
        throwMismatch("Date", value, location);
    }
    switch (options.dateStrategy) {
        case DateCodingStrategy::deferredToDate:
            return Date::fromTimeIntervalSinceReferenceDate(unboxReal(value, false, location));
        case DateCodingStrategy::secondsSince1970:
            return Date::fromTimeIntervalSince1970(unboxReal(value, false, location));
        case DateCodingStrategy::millisecondsSince1970:
            return Date::fromTimeIntervalSince1970(unboxReal(value, false, location) / 1000.0);
        case DateCodingStrategy::iso8601: {
            auto date = dateFromInternetDateTime(unboxString(value, location));
            if (!date) throwCorrupted("Expected date string to be ISO8601-formatted.", location);
            return *date;
        }
    }
    throwMismatch("Date", value, location);
}

KeyedDecodingContainer Decoder::container() const {
    auto object = node_->objectValue();
    if (!object) throwNoContainer("Dictionary", "keyed", *node_, ValueLocation{path_});
    return KeyedDecodingContainer(object, *this);
}

UnkeyedDecodingContainer Decoder::unkeyedContainer() const {
    auto array = node_->arrayValue();
    if (!array) throwNoContainer("Array", "unkeyed", *node_, ValueLocation{path_});
    return UnkeyedDecodingContainer(array, *this);
}

SingleValueDecodingContainer Decoder::singleValueContainer() const {
    return SingleValueDecodingContainer(*this);
}

std::vector<CodingKey> KeyedDecodingContainer::allKeys() const {
    std::vector<CodingKey> keys;
    keys.reserve(object_->size());
    for (const auto& [key, value] : *object_) keys.emplace_back(key);
    return keys;
}

const Value& KeyedDecodingContainer::member(const CodingKey& key) const {
    if (auto value = object_->find(key.stringValue)) return *value;
    throw DecodingError::keyNotFound(
        key, {decoder_.path_.keys(), "No value associated with key \"" + key.stringValue + "\"."});
}

Decoder KeyedDecodingContainer::memberDecoder(const CodingKey& key) const {
    return Decoder(&member(key), decoder_.path_.appending(key), decoder_.options_);
}

KeyedDecodingContainer KeyedDecodingContainer::nestedContainer(const CodingKey& key) const {
    return memberDecoder(key).container();
}

UnkeyedDecodingContainer KeyedDecodingContainer::nestedUnkeyedContainer(const CodingKey& key) const {
    return memberDecoder(key).unkeyedContainer();
}

Decoder KeyedDecodingContainer::superDecoder() const {
    return superDecoder("super");
}

Decoder KeyedDecodingContainer::superDecoder(const CodingKey& key) const {
    auto value = object_->find(key.stringValue);
    return Decoder(value ? value : &nullValue(), decoder_.path_.appending(key), decoder_.options_);
}

const Value& UnkeyedDecodingContainer::current(std::string_view type) const {
    if (isAtEnd()) {
        throw DecodingError::valueNotFound(std::string(type), {here().keys(), "Unkeyed container is at end."});
    }
    return (*array_)[currentIndex_];
}

bool UnkeyedDecodingContainer::decodeNil() {
    if (!current("Optional").isNull()) return false;
    ++currentIndex_;
    return true;
}

Decoder UnkeyedDecodingContainer::elementDecoder() {
    const auto& element = current("Value");
    return Decoder(&element, decoder_.path_.appending(CodingKey::index(static_cast<int>(currentIndex_))),
                   decoder_.options_);
}

KeyedDecodingContainer UnkeyedDecodingContainer::nestedContainer() {
    auto nested = elementDecoder().container();
    ++currentIndex_;
    return nested;
}

UnkeyedDecodingContainer UnkeyedDecodingContainer::nestedUnkeyedContainer() {
    auto nested = elementDecoder().unkeyedContainer();
    ++currentIndex_;
    return nested;
}

Decoder UnkeyedDecodingContainer::superDecoder() {
    auto decoder = elementDecoder();
    ++currentIndex_;
    return decoder;
}

}  // namespace Foundation
