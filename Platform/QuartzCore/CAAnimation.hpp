#pragma once

#include <any>
#include <memory>
#include <string>

#include "Platform/Base/Export.hpp"

namespace QuartzCore {

// An animation as it was described; layers keep it, nothing runs it.
class PLATFORM_API CAAnimation {
public:
    virtual ~CAAnimation();
    virtual std::shared_ptr<CAAnimation> copy() const = 0;

    double duration = 0.25;
    float repeatCount = 0;
    bool isRemovedOnCompletion = true;

protected:
    CAAnimation() = default;
    CAAnimation(const CAAnimation&) = default;
};

// An animation of one key path between two values; an empty value means "the layer's current value".
class PLATFORM_API CABasicAnimation : public CAAnimation {
public:
    static std::shared_ptr<CABasicAnimation> create(std::string keyPath);
    std::shared_ptr<CAAnimation> copy() const override;

    const std::string& keyPath() const { return keyPath_; }
    std::any fromValue;
    std::any toValue;
    bool isCumulative = false;

protected:
    explicit CABasicAnimation(std::string keyPath) : keyPath_(std::move(keyPath)) {}
    CABasicAnimation(const CABasicAnimation&) = default;

private:
    std::string keyPath_;
};

}  // namespace QuartzCore
