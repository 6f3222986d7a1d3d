/*
 * Fills a value tree in place: an encoder writes through its slot, containers add members or
 * elements to the object or array found there, and each child encoder gets a slot inside its
 * parent. Children share their parent's options and list of replaced values. A null place counts
 * as unwritten, which lets a container request either create its collection or continue an
 * existing one.
 */
#include "Platform/Foundation/Coding/Encoder.hpp"

#include <cmath>

#include "Platform/Base/FatalError.hpp"
#include "Platform/Foundation/Coding/CodingError.hpp"
#include "Platform/Foundation/Coding/InternetDateTime.hpp"

namespace Foundation {

Value& Encoder::Slot::resolve() const {
    if (object) return object->member(position).second;
    if (array) return (*array)[position];
    return *root;
}

void Encoder::overwrite(Value& target, Value value) const {
    // Has to precede the assignment, which would otherwise destroy the old contents; replaced
    // scalars are simply dropped.
    if (target.arrayValue() || target.objectValue()) replaced_->push_back(std::move(target));
    target = std::move(value);
}

Value Encoder::boxDate(const Date& date, const ValueLocation& at) const {
    if (options_->nativeDatesAndData) return Value(date);
    switch (options_->dateStrategy) {
        case DateCodingStrategy::deferredToDate:
            return Value(date.timeIntervalSinceReferenceDate());
        case DateCodingStrategy::secondsSince1970:
            return Value(date.timeIntervalSince1970());
        case DateCodingStrategy::millisecondsSince1970:
            // Stays floating point, so 1.5 s gives 1500.0 and 0.0005 s gives 0.5, not 0.
            return Value(date.timeIntervalSince1970() * 1000.0);
        case DateCodingStrategy::iso8601: {
            // The formatter writes nothing, or nonsense for NaN, for a date it cannot hold.
            auto text = std::isfinite(date.timeIntervalSince1970()) ? internetDateTimeText(date) : std::string();
            if (text.empty())
                throw EncodingError::invalidValue("Date",
                                                  {at.keys(), "Date is outside the range ISO 8601 text can hold."});
            return Value(std::move(text));
        }
    }
    // Reached only when dateStrategy holds none of the values above; it then acts like
    // deferredToDate.
    return Value(date.timeIntervalSinceReferenceDate());
}

Value Encoder::boxData(const Data& data) const {
    if (options_->nativeDatesAndData) return Value(data);
    return Value(data.base64EncodedString());
}

KeyedEncodingContainer Encoder::container() {
    auto& target = slot_.resolve();
    // Asking twice returns the same object with its members kept, while a scalar or array already
    // here ends in the fatal error.
    if (target.isNull()) target = Value::Object();
    auto object = target.objectValue();
    if (!object)
        Base::fatalError("Attempt to push new keyed encoding container when already previously encoded at this path.");
    return KeyedEncodingContainer(object, *this);
}

UnkeyedEncodingContainer Encoder::unkeyedContainer() {
    auto& target = slot_.resolve();
    if (target.isNull()) target = Value::Array();
    auto array = target.arrayValue();
    if (!array)
        Base::fatalError(
            "Attempt to push new unkeyed encoding container when already previously encoded at this path.");
    return UnkeyedEncodingContainer(array, *this);
}

SingleValueEncodingContainer Encoder::singleValueContainer() {
    return SingleValueEncodingContainer(*this);
}

void KeyedEncodingContainer::put(const CodingKey& key, Value value) {
    // Replacing in place leaves every member's position unchanged, which the slots of sibling
    // encoders depend on.
    if (auto existing = object_->find(key.stringValue)) return encoder_.overwrite(*existing, std::move(value));
    object_->set(key.stringValue, std::move(value));
}

Encoder KeyedEncodingContainer::memberEncoder(const CodingKey& key) {
    // The null must go in first: it gives the key a position to look up and clears any earlier
    // value. A second nested container under the same key therefore starts empty, and the first
    // one's contents leave the tree.
    put(key, Value());
    auto position = *object_->position(key.stringValue);
    return Encoder(Encoder::Slot{nullptr, nullptr, object_, position}, encoder_.path_.appending(key), encoder_.options_,
                   encoder_.replaced_);
}

void KeyedEncodingContainer::encodeNil(const CodingKey& key) {
    put(key, Value());
}

KeyedEncodingContainer KeyedEncodingContainer::nestedContainer(const CodingKey& key) {
    return memberEncoder(key).container();
}

UnkeyedEncodingContainer KeyedEncodingContainer::nestedUnkeyedContainer(const CodingKey& key) {
    return memberEncoder(key).unkeyedContainer();
}

Encoder KeyedEncodingContainer::superEncoder() {
    return memberEncoder("super");
}

Encoder KeyedEncodingContainer::superEncoder(const CodingKey& key) {
    return memberEncoder(key);
}

Encoder UnkeyedEncodingContainer::elementEncoder() {
    // Appending comes first, so with 2 elements present the new one sits at position 2, used for
    // both slot and path. It stays null if nothing is written to it.
    array_->emplace_back();
    auto position = array_->size() - 1;
    return Encoder(Encoder::Slot{nullptr, array_, nullptr, position},
                   encoder_.path_.appending(CodingKey::index(static_cast<int>(position))), encoder_.options_,
                   encoder_.replaced_);
}

void UnkeyedEncodingContainer::encodeNil() {
    array_->emplace_back();
}

KeyedEncodingContainer UnkeyedEncodingContainer::nestedContainer() {
    return elementEncoder().container();
}

UnkeyedEncodingContainer UnkeyedEncodingContainer::nestedUnkeyedContainer() {
    return elementEncoder().unkeyedContainer();
}

Encoder UnkeyedEncodingContainer::superEncoder() {
    return elementEncoder();
}

void SingleValueEncodingContainer::encodeNil() {
    // Leaves the place looking unwritten, so a container can still be requested there afterwards.
    encoder_.overwrite(encoder_.slot_.resolve(), Value());
}

}  // namespace Foundation
