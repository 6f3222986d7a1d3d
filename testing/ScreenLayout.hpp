#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace CoreGraphics {

// Geometry in the messages of failed expectations.
inline void PrintTo(const CGPoint& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}
inline void PrintTo(const CGSize& size, std::ostream* out) {
    *out << size.width << " × " << size.height;
}
inline void PrintTo(const CGRect& rect, std::ostream* out) {
    PrintTo(rect.origin, out);
    *out << " ";
    PrintTo(rect.size, out);
}

}  // namespace CoreGraphics

namespace Testing {

// The phone screens geometry is checked on: the common size and the narrowest.
inline const std::vector<UIKit::CGSize> phoneScreens{{375, 667}, {320, 568}};

// "375x667": what a test laid out on the screen is named after.
std::string screenName(UIKit::CGSize screen);
// Names each case of a suite of tests run on every phone screen (its parameter being the screen).
struct ScreenName {
    template <class TestParamInfo>
    std::string operator()(const TestParamInfo& info) const {
        return screenName(info.param);
    }
};

// A view laid out as a screen lays out one of its rows: in a shown window of the screen's size,
// pinned to the window's leading, top and trailing edges, as high as its own constraints and content
// make it; a pass has run when the layout is made, and layOut() runs another after a change.
class ScreenLayout {
public:
    ScreenLayout(std::shared_ptr<UIKit::UIView> row, UIKit::CGSize screen);
    ScreenLayout(const ScreenLayout&) = delete;
    ScreenLayout& operator=(const ScreenLayout&) = delete;

    void layOut();
    // A view of the row's subtree in the row's coordinates.
    UIKit::CGRect frameOf(const std::shared_ptr<UIKit::UIView>& view) const;
    UIKit::CGRect rowFrame() const { return row_->frame(); }
    const std::shared_ptr<UIKit::UIWindow>& window() const { return window_; }

private:
    std::shared_ptr<UIKit::UIWindow> window_;
    std::shared_ptr<UIKit::UIView> row_;
};

}  // namespace Testing
