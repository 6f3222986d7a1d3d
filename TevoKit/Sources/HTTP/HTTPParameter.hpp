#pragma once

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/HTTP/HTTPField.hpp"
#include "TevoKit/Sources/HTTP/HTTPKey.hpp"

namespace TevoKit {

class TEVOKIT_API HTTPParameterKey final : public HTTPKey<HTTPParameterKey> {
public:
    using HTTPKey::HTTPKey;
};

// A query parameter of a request; one without a value stays out of the query.
class TEVOKIT_API HTTPParameter final : public HTTPField<HTTPParameter, HTTPParameterKey> {
public:
    using HTTPField::HTTPField;
    using HTTPField::operator==;
};

}  // namespace TevoKit

TEVOKIT_HTTP_KEY_HASH(TevoKit::HTTPParameterKey);
TEVOKIT_HTTP_FIELD_HASH(TevoKit::HTTPParameter);
