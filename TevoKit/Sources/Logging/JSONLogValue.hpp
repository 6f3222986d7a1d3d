#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/Value.hpp"
#include "TevoKit/Sources/Logging/LogMessageValue.hpp"
#include "TevoKit/Sources/Logging/LogModifier.hpp"
#include "TevoKit/Sources/Logging/LogSegment.hpp"
#include "TevoKit/Sources/Logging/LogValueConvertible.hpp"

namespace TevoKit {

// A JSON object as one message segment: the full text is the object as pretty-printed JSON with sorted
// keys; the shown text is the same JSON with every leaf whose dotted key path is not allowed replaced by
// the modifier's text. A list is one leaf. Allowing the path of an object reveals nothing inside it,
// and a key holding "." can never be allowed. Either text is "<invalid>" when it cannot be written.
//
//   JSONLogValue body(object, {"user.id"}, LogModifier::private_());
//   Value("Body: {}", body)  // shows {"user": {"id": 7, "name": "<private>"}}, pretty-printed
class TEVOKIT_API JSONLogValue : public LogValueConvertible {
public:
    JSONLogValue(const Foundation::Value::Object& value, const std::unordered_set<std::string>& allowed,
                 const LogModifier& modifier);

    LogMessageValue logValue() const override;

private:
    LogSegment segment_;
};

}  // namespace TevoKit
