#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "Platform/Base/TypeName.hpp"
#include "TevoKit/Sources/HTTP/HTTPRequest.hpp"
#include "TevoKit/Sources/Networking/APIOperation.hpp"

namespace Testing {

// An operation whose request a test makes, anew at each attempt, and whose answer is handled by default
// (decoded for a decodable Response, ignored for void). It counts how often its request was built.
//
//   Testing::RequestOperation<Greeting> operation([&] { return TevoKit::HTTPRequest(...); });
template <class R>
class RequestOperation : public TevoKit::APIOperationBase {
public:
    using Response = R;
    using Make = std::function<TevoKit::HTTPRequest()>;

    explicit RequestOperation(Make make) : make_(std::move(make)) {}
    // A GET of the URL without headers, parameters or body.
    explicit RequestOperation(Foundation::URL url) : RequestOperation([url] { return get(url); }) {}

    static TevoKit::HTTPRequest get(const Foundation::URL& url) {
        return TevoKit::HTTPRequest(TevoKit::HTTPMethod::get(), url, {}, {}, TevoKit::HTTPBody::none());
    }

    TevoKit::HTTPRequest createRequest() const {
        ++*builds_;
        return make_();
    }
    int builds() const { return *builds_; }

private:
    Make make_;
    std::shared_ptr<std::atomic<int>> builds_ = std::make_shared<std::atomic<int>>(0);
};

}  // namespace Testing

template <class R>
struct Base::TypeName<Testing::RequestOperation<R>> {
    static constexpr std::string_view value = "RequestOperation";
};
