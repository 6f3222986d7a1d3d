#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Views/UIImageView.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace SiltraKit {

// The spinner: an image view filling the view, turned endlessly while started. It turns exactly while
// the image view's layer holds the animation under rotationAnimationKey.
class SILTRAKIT_API LoadingView : public UIKit::UIView {
public:
    static constexpr const char* rotationAnimationKey = "rotationAnimation";

    // Shows the spinner icon; stops the process when the library's catalogue lacks it.
    static std::shared_ptr<LoadingView> create(UIKit::CGRect frame = UIKit::CGRect::zero());
    static std::shared_ptr<LoadingView> create(const Foundation::NSCoder& coder);

    const UIKit::UIImage& image() const { return image_; }
    void setImage(UIKit::UIImage image);
    std::optional<std::string> imageViewAccessibilityIdentifier() const;
    void setImageViewAccessibilityIdentifier(std::optional<std::string> identifier);

    // Always the image view alone; assignments are ignored.
    std::optional<std::vector<std::shared_ptr<Foundation::NSObject>>> accessibilityElements() const override;
    void setAccessibilityElements(std::optional<std::vector<std::shared_ptr<Foundation::NSObject>>>) override {}
    // Always false; assignments are ignored.
    bool isAccessibilityElement() const override { return false; }
    void setIsAccessibilityElement(bool) override {}

    // A second start replaces the running rotation with a new one.
    void start();
    void stop();

    void prepareForInterfaceBuilder() override;
    void setValue(const std::any& value, const std::string& forKey) override;

protected:
    explicit LoadingView(UIKit::CGRect frame);
    explicit LoadingView(const Foundation::NSCoder& coder);
    void didCreate() override;

private:
    void applySpinnerLook();
    void configureConstraints();

    std::shared_ptr<UIKit::UIImageView> imageView_;
    UIKit::UIImage image_;
};

}  // namespace SiltraKit
