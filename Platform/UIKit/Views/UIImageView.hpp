#pragma once

#include <memory>
#include <optional>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Resources/UIImage.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace UIKit {

// A view showing an image, placed by its content mode; a template image takes the view's tint.
class PLATFORM_API UIImageView : public UIView {
public:
    static std::shared_ptr<UIImageView> create(CGRect frame = CGRect::zero());
    // Sized to the image, at the origin.
    static std::shared_ptr<UIImageView> create(std::optional<UIImage> image);
    // Decodes "image" (a UIImage) besides the view's own values; none when the coder fails.
    static std::shared_ptr<UIImageView> create(const Foundation::NSCoder& coder);
    ~UIImageView() override;

    const std::optional<UIImage>& image() const { return image_; }
    virtual void setImage(std::optional<UIImage> image) { setOnMainThread(image_, std::move(image)); }

    void draw(CGRect rect) override;
    // Where an image of that size shows in the bounds under the mode.
    static CGRect imageRect(CGSize image, CGRect bounds, UIViewContentMode mode);

protected:
    explicit UIImageView(CGRect frame);
    explicit UIImageView(const Foundation::NSCoder& coder);

private:
    std::optional<UIImage> image_;
};

}  // namespace UIKit
