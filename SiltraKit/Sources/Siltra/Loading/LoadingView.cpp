/*
 * Shows an image and spins it with a Core Animation rotation on the image view's layer. didCreate,
 * prepareForInterfaceBuilder and setImage all end in applySpinnerLook, which hands image_ to the
 * image view and pins that view to the edges afresh. start and stop touch the layer's animation
 * alone and keep no flag of their own.
 */
#include "SiltraKit/Sources/Siltra/Loading/LoadingView.hpp"

#include <limits>
#include <numbers>

#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/QuartzCore/CAAnimation.hpp"
#include "SiltraKit/Sources/Siltra/Form/VisualFormats.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"

namespace SiltraKit {

std::shared_ptr<LoadingView> LoadingView::create(UIKit::CGRect frame) {
    return finishCreating(new LoadingView(frame));
}

// Gives null, with no view built, when the coder reports that decoding fails.
std::shared_ptr<LoadingView> LoadingView::create(const Foundation::NSCoder& coder) {
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new LoadingView(coder), coder);
}

LoadingView::LoadingView(UIKit::CGRect frame)
    : UIView(frame), imageView_(UIKit::UIImageView::create()), image_(SiltraAsset::Icon::spinner().image()) {}

LoadingView::LoadingView(const Foundation::NSCoder& coder)
    : UIView(coder), imageView_(UIKit::UIImageView::create()), image_(SiltraAsset::Icon::spinner().image()) {}

void LoadingView::didCreate() {
    UIView::didCreate();
    applySpinnerLook();
}

void LoadingView::setImage(UIKit::UIImage image) {
    image_ = std::move(image);
    applySpinnerLook();
}

std::optional<std::string> LoadingView::imageViewAccessibilityIdentifier() const {
    return imageView_->accessibilityIdentifier();
}

void LoadingView::setImageViewAccessibilityIdentifier(std::optional<std::string> identifier) {
    imageView_->setAccessibilityIdentifier(std::move(identifier));
}

std::optional<std::vector<std::shared_ptr<Foundation::NSObject>>> LoadingView::accessibilityElements() const {
    return std::vector<std::shared_ptr<Foundation::NSObject>>{imageView_};
}

void LoadingView::start() {
    auto rotation = QuartzCore::CABasicAnimation::create("transform.rotation.z");
    rotation->toValue = 2 * std::numbers::pi;
    rotation->duration = 0.8;
    // One turn of 2π takes 0.8 seconds, and each repeat adds to the angle the last one reached.
    rotation->isCumulative = true;
    rotation->repeatCount = std::numeric_limits<float>::max();
    // Core Animation would otherwise drop the animation when the app goes to the background,
    // leaving a still spinner on return.
    rotation->isRemovedOnCompletion = false;
    imageView_->layer()->add(*rotation, rotationAnimationKey);
}

void LoadingView::stop() {
    imageView_->layer()->removeAnimation(rotationAnimationKey);
}

void LoadingView::prepareForInterfaceBuilder() {
    UIView::prepareForInterfaceBuilder();
    applySpinnerLook();
}

void LoadingView::setValue(const std::any& value, const std::string& forKey) {
    // Goes through setImage rather than the field, so the image view is refreshed too.
    if (forKey == "image")
        setImage(attributeValue<UIKit::UIImage>(value, forKey));
    else
        UIView::setValue(value, forKey);
}

void LoadingView::applySpinnerLook() {
    imageView_->setImage(image_);
    configureConstraints();
}

void LoadingView::configureConstraints() {
    imageView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Added again, the image view keeps its pins: the new ones replace them rather than pile up.
    std::vector<std::shared_ptr<UIKit::NSLayoutConstraint>> pins;
    // The pins are gathered before any is deactivated, since deactivating takes constraints out of
    // the list being walked.
    for (const auto& constraint : constraints())
        if (constraint->firstItem() == imageView_ || constraint->secondItem() == imageView_) pins.push_back(constraint);
    UIKit::NSLayoutConstraint::deactivate(pins);
    // Must come before the activation: a constraint between two views needs them in one hierarchy.
    addSubview(imageView_);
    UIKit::NSLayoutConstraint::activate(
        constraintsFromVisualFormats({"H:|[imageView]|", "V:|[imageView]|"}, {{"imageView", imageView_}}));
}

}  // namespace SiltraKit
