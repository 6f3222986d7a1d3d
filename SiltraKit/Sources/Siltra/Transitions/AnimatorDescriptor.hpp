#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/UIKit/Presentation/UIViewController.hpp"
#include "Platform/UIKit/Presentation/UIViewControllerTransitioning.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace SiltraKit {

// The four edges of a container.
enum class Edge { left, right, top, bottom };

// A fraction meant to lie in 0...1; only making one checks the range.
struct SILTRAKIT_API Percent {
    double value = 0;

    // None outside the closed range 0...1, and for not-a-number.
    static std::optional<Percent> make(double value);
    UIKit::CGFloat cgFloat() const { return value; }
    static const Percent& hundred();
    static const Percent& seventyFive();
};

// A transition animator made of four steps: its duration, a preparation, the animated end state and a
// tidy-up that runs before the transition is reported complete (or not, when it was cancelled).
class SILTRAKIT_API AnimatorDescriptor : public Foundation::NSObject,
                                         public UIKit::UIViewControllerAnimatedTransitioning {
public:
    struct Transition {
        std::shared_ptr<UIKit::UIView> container;
        std::shared_ptr<UIKit::UIViewController> from;
        std::shared_ptr<UIKit::UIViewController> to;
    };
    using Step = std::function<void(const Transition&)>;

    // Slide in, ending filling a fraction of the container, or out.
    class Direction {
    public:
        static Direction in(UIKit::CGFloat percentage) { return Direction(percentage); }
        static Direction out() { return Direction(std::nullopt); }
        bool isIn() const { return percentage_.has_value(); }
        UIKit::CGFloat percentage() const { return percentage_.value_or(0); }

    private:
        explicit Direction(std::optional<UIKit::CGFloat> percentage) : percentage_(percentage) {}
        std::optional<UIKit::CGFloat> percentage_;
    };

    static std::shared_ptr<AnimatorDescriptor> create(
        std::function<double()> duration, Step setup, Step transition, Step cleanUp = [](const Transition&) {});
    ~AnimatorDescriptor() override;

    // The arriving view fades in over 0.3 s.
    static std::shared_ptr<AnimatorDescriptor> fade();
    // The arriving view is just added.
    static std::shared_ptr<AnimatorDescriptor> none();
    static std::shared_ptr<AnimatorDescriptor> slide(Direction direction, Edge edge);

    // The duration when animated (or asked without a context), else 0.
    double transitionDuration(const UIKit::UIViewControllerContextTransitioning* using_) override;
    void animateTransition(const std::shared_ptr<UIKit::UIViewControllerContextTransitioning>& using_) override;

private:
    AnimatorDescriptor() = default;

    std::function<double()> duration_;
    Step setup_, transition_, cleanUp_;
};

}  // namespace SiltraKit

template <>
struct std::hash<SiltraKit::Edge> {
    std::size_t operator()(SiltraKit::Edge edge) const noexcept { return static_cast<std::size_t>(edge); }
};
