#pragma once

#include <string>

#include "Core/Sources/Core/Containers/Cloak.hpp"
#include "Platform/Base/Text.hpp"

namespace TevoKit {

// A header or parameter name: compared and hashed on its lower-cased text, as HTTP field names are,
// yet ordered, printed, coded and sent in the case in which it was made.
template <class Derived>
class HTTPKey : public Core::Cloak<Derived, std::string> {
    using Wrapper = Core::Cloak<Derived, std::string>;

public:
    using Wrapper::Wrapper;
    using Wrapper::operator<=>;
    using Wrapper::description;

    bool operator==(const HTTPKey& other) const { return lowercased() == other.lowercased(); }

    std::string lowercased() const { return Base::lowercased(this->rawValue); }
};

}  // namespace TevoKit

// Keys that are equal hash alike: the hash of the lower-cased text.
#define TEVOKIT_HTTP_KEY_HASH(Key)                                                                          \
    template <>                                                                                             \
    struct std::hash<Key> {                                                                                 \
        std::size_t operator()(const Key& key) const { return std::hash<std::string>{}(key.lowercased()); } \
    }
