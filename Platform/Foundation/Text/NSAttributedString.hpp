#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/Foundation/Text/NSRange.hpp"

namespace Foundation {

// Text with values attached to spans of it, in UTF-16 units. A shared object: whoever holds it sees
// the changes made to a mutable one.
class PLATFORM_API NSAttributedString : public NSObject {
public:
    struct Key {
        std::string rawValue;
        // A UIColor.
        static Key foregroundColor() { return {"NSColor"}; }
        // A UIFont.
        static Key font() { return {"NSFont"}; }
        // A URL or a string.
        static Key link() { return {"NSLink"}; }
        auto operator<=>(const Key&) const = default;
    };
    using Attributes = std::map<Key, std::any>;
    // A span whose characters carry the same attributes.
    struct Run {
        NSRange range;
        Attributes attributes;
    };

    static std::shared_ptr<NSAttributedString> create(std::string string, Attributes attributes = {});
    ~NSAttributedString() override;

    const std::string& string() const { return string_; }
    std::size_t length() const { return length_; }
    // The runs from the start to the end, in order; none for the empty text.
    const std::vector<Run>& runs() const { return runs_; }
    // The attributes of the character at the index (an index past the end stops the process).
    const Attributes& attributes(std::size_t at) const;
    // The value of the key at the index; none when that character lacks it.
    const std::any* attribute(const Key& key, std::size_t at) const;

protected:
    NSAttributedString(std::string string, Attributes attributes);

    // Splits runs so that one begins at the offset.
    void splitAt(std::size_t offset);
    // The range clamped to the text, else stops the process.
    NSRange checked(NSRange range) const;

    std::string string_;
    std::size_t length_;
    std::vector<Run> runs_;
};

class PLATFORM_API NSMutableAttributedString : public NSAttributedString {
public:
    static std::shared_ptr<NSMutableAttributedString> create(std::string string, Attributes attributes = {});

    // Sets the key's value on every character of the range; a range past the end stops the process.
    void addAttribute(const Key& name, std::any value, NSRange range);
    void removeAttribute(const Key& name, NSRange range);

private:
    using NSAttributedString::NSAttributedString;
    // The attributes of the runs that make up the range, split at its ends.
    std::vector<Attributes*> attributesSplitTo(NSRange range);
};

}  // namespace Foundation
