#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "TevoKit/Sources/HTTP/HTTPRequest.hpp"
#include "TevoKit/Sources/HTTP/HTTPResponse.hpp"

namespace TevoKit {

// Root of every operation type. Behaviours find the interfaces an operation adopts (BearerSignedOperation,
// RetryableOperation ...) by casting from it, so an operation derives from it and from those interfaces.
class TEVOKIT_API APIOperationBase {
public:
    virtual ~APIOperationBase();

protected:
    APIOperationBase() = default;
    APIOperationBase(const APIOperationBase&) = default;
    APIOperationBase& operator=(const APIOperationBase&) = default;
};

template <class Op>
concept HandlesResponse = requires(const Op& operation, const HTTPResponse& response) {
    { operation.handleResponse(response) } -> std::same_as<typename Op::Response>;
};

// One call of a web service, written as a value: it builds its request and reads its answer.
//
//   struct TokenOperation final : TevoKit::APIOperationBase {
//       using Response = SSOTokenStatus;     // or void for an operation without an answer value
//       TevoKit::HTTPRequest createRequest() const;  // may throw
//       // Optional: SSOTokenStatus handleResponse(const TevoKit::HTTPResponse&) const;  may throw
//   };
//   BASE_TYPE_NAME(TokenOperation, "TokenOperation");
//
// Without its own handleResponse, a decodable Response is decoded from the body with
// APIClient::defaultJSONDecoder() (defaultHandler), and a void Response succeeds whatever came back.
// The declared type name is how log lines name the operation.
template <class Op>
concept APIOperation = std::derived_from<Op, APIOperationBase> && std::copy_constructible<Op> &&
    Base::HasTypeName<Op> && requires(const Op& operation) {
    typename Op::Response;
    { operation.createRequest() } -> std::same_as<HTTPRequest>;
} &&(std::is_void_v<typename Op::Response> ||
     std::copy_constructible<typename Op::Response>)&&(HandlesResponse<Op> || std::is_void_v<typename Op::Response> ||
                                                       Foundation::Decodable<typename Op::Response>);

// What a behaviour sees of the operation a call performs: its declared type name and the interfaces it
// adopts. Copies share the one operation value, so a hook may keep it beyond its own return.
class TEVOKIT_API AnyAPIOperation {
public:
    template <class Op>
    requires std::derived_from<Op, APIOperationBase> && Base::HasTypeName<Op>
    explicit AnyAPIOperation(Op operation) : AnyAPIOperation(std::make_shared<const Op>(std::move(operation))) {}
    template <class Op>
    requires std::derived_from<Op, APIOperationBase> && Base::HasTypeName<Op>
    explicit AnyAPIOperation(std::shared_ptr<const Op> operation)
        : operation_(std::move(operation)), typeName_(Base::TypeName<Op>::value) {}

    std::string_view typeName() const { return typeName_; }
    // The operation as one of the interfaces it may adopt; null when it does not adopt it.
    template <class Interface>
    const Interface* as() const {
        return dynamic_cast<const Interface*>(operation_.get());
    }
    template <class Interface>
    bool adopts() const {
        return as<Interface>() != nullptr;
    }
    const APIOperationBase& operation() const { return *operation_; }
    // The same for every attempt of one call and for no other call, for behaviours that follow a call.
    std::weak_ptr<const void> identity() const { return operation_; }

private:
    std::shared_ptr<const APIOperationBase> operation_;
    std::string_view typeName_;
};

}  // namespace TevoKit
