#include "testing/LayoutAudit.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <sstream>
#include <typeinfo>

#include "Platform/UIKit/Controls/UIControl.hpp"
#include "Platform/UIKit/Layout/LayoutEngine.hpp"
#include "Platform/UIKit/Views/UILabel.hpp"

namespace Testing {
namespace {

using UIKit::CGRect;
using UIKit::UIView;

// Half a point: frames are snapped to the screen's pixels.
constexpr UIKit::CGFloat tolerance = 0.5;

std::string rectText(const CGRect& rect) {
    std::ostringstream text;
    text << "{" << rect.origin.x << ", " << rect.origin.y << ", " << rect.size.width << ", " << rect.size.height << "}";
    return text.str();
}

bool shares(const CGRect& a, const CGRect& b) {
    return a.minX() + tolerance < b.maxX() && b.minX() + tolerance < a.maxX() && a.minY() + tolerance < b.maxY() &&
           b.minY() + tolerance < a.maxY();
}

bool within(const CGRect& inner, const CGRect& outer) {
    return inner.minX() + tolerance >= outer.minX() && inner.maxX() <= outer.maxX() + tolerance &&
           inner.minY() + tolerance >= outer.minY() && inner.maxY() <= outer.maxY() + tolerance;
}

bool shows(const UIView& view) {
    return !view.isHidden() && view.alpha() > 0 && view.bounds().size.width > 0 && view.bounds().size.height > 0;
}

class Auditor {
public:
    Auditor(const std::shared_ptr<UIView>& root, LayoutAudit::Exemption mayOverlap)
        : root_(root), mayOverlap_(mayOverlap) {}

    void visit(const std::shared_ptr<UIView>& view, LayoutAudit& audit) const {
        // What is not shown cannot look wrong.
        if (!shows(*view)) return;
        if (view->hasAmbiguousLayout())
            audit.ambiguous.push_back(describeView(*view) + " " + rectText(view->frame()) +
                                      (view->superview() ? " in " + describeView(*view->superview()) : ""));
        if (auto control = std::dynamic_pointer_cast<UIKit::UIControl>(view);
            control && !within(inRoot(view), root_->bounds()))
            audit.controlsOutside.push_back(describeView(*view) + " at " + rectText(inRoot(view)));
        if (auto label = std::dynamic_pointer_cast<UIKit::UILabel>(view)) checkText(*label, audit);
        checkSiblings(*view, audit);
        for (const auto& subview : view->subviews()) visit(subview, audit);
    }

private:
    CGRect inRoot(const std::shared_ptr<UIView>& view) const { return root_->convert(view->bounds(), view); }

    void checkText(const UIKit::UILabel& label, LayoutAudit& audit) const {
        if (!label.text() || label.text()->empty()) return;
        auto layout = label.textLayout();
        auto size = label.bounds().size;
        if (!layout.truncated && layout.size.width <= size.width + tolerance &&
            layout.size.height <= size.height + tolerance)
            return;
        // What the whole text takes: on one line, or wrapped at the label's width.
        auto needed = label.sizeThatFits({label.numberOfLines() == 1 ? 0 : size.width, 0});
        std::ostringstream text;
        text << describeView(label) << " \"" << *label.text() << "\" needs " << needed.width << " x " << needed.height
             << " in " << size.width << " x " << size.height;
        audit.textsCut.push_back(text.str());
    }

    void checkSiblings(const UIView& parent, LayoutAudit& audit) const {
        const auto& subviews = parent.subviews();
        for (std::size_t i = 0; i < subviews.size(); ++i) {
            const auto& a = *subviews[i];
            if (!shows(a) || (mayOverlap_ && mayOverlap_(a))) continue;
            for (std::size_t j = i + 1; j < subviews.size(); ++j) {
                const auto& b = *subviews[j];
                if (!shows(b) || (mayOverlap_ && mayOverlap_(b))) continue;
                if (shares(a.frame(), b.frame()))
                    audit.overlaps.push_back(describeView(a) + " " + rectText(a.frame()) + " and " + describeView(b) +
                                             " " + rectText(b.frame()) + " in " + describeView(parent));
            }
        }
    }

    std::shared_ptr<UIView> root_;
    LayoutAudit::Exemption mayOverlap_;
};

}  // namespace

LayoutAudit LayoutAudit::of(const std::shared_ptr<UIView>& root, const std::vector<std::string>& logTexts,
                            Exemption mayOverlap) {
    LayoutAudit audit;
    for (const auto& text : logTexts)
        if (text.rfind(UIKit::LayoutEngine::unsatisfiableMessage, 0) == 0) audit.conflicts.push_back(text);
    Auditor(root, mayOverlap).visit(root, audit);
    return audit;
}

std::string describeView(const UIView& view) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(view).name(), nullptr, nullptr, &status);
    std::string name = status == 0 ? demangled : typeid(view).name();
    std::free(demangled);
    if (const auto& identifier = view.accessibilityIdentifier()) name += " \"" + *identifier + "\"";
    return name;
}

}  // namespace Testing
