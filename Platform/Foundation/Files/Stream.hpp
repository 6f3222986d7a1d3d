#pragma once

#include <optional>

#include "Platform/Base/Error.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"

namespace Foundation {

enum class StreamStatus { notOpen, open, atEnd, closed, error };

// What input and output streams share: a stream is opened once, used, and closed; it is not reopened.
// Members are virtual so that tests can stand in a stream that fails.
class PLATFORM_API Stream : public NSObject {
public:
    ~Stream() override;

    // Only a stream that was never opened opens; a second call does nothing.
    virtual void open();
    virtual void close();
    virtual StreamStatus streamStatus() const { return status_; }
    // The error that stopped the stream, if one did.
    virtual std::optional<Base::AnyError> streamError() const { return error_; }

protected:
    Stream() = default;
    void setStatus(StreamStatus status) { status_ = status; }
    void fail(Base::AnyError error);

private:
    StreamStatus status_ = StreamStatus::notOpen;
    std::optional<Base::AnyError> error_;
};

}  // namespace Foundation
