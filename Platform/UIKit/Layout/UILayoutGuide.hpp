#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/CoreGraphics/CGGeometry.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/UIKit/Layout/NSLayoutAnchor.hpp"

namespace UIKit {

class UIView;

// A rectangle in a view's layout that constraints can reach without a view of its own. Constraints on
// it are held as if they were on its owning view.
class PLATFORM_API UILayoutGuide : public Foundation::NSObject, public NSLayoutAnchorSource<UILayoutGuide> {
public:
    static std::shared_ptr<UILayoutGuide> create();
    ~UILayoutGuide() override;

    std::shared_ptr<UIView> owningView() const { return owningView_.lock(); }
    const std::optional<std::string>& identifier() const { return identifier_; }
    void setIdentifier(std::optional<std::string> identifier) { identifier_ = std::move(identifier); }

    // In the owning view's coordinates: its bounds less its safe-area insets or its margins for those
    // guides, else where the last layout pass put it.
    CoreGraphics::CGRect layoutFrame() const;

private:
    friend class UIView;
    friend class LayoutEngine;
    enum class Kind { plain, safeArea, margins };
    UILayoutGuide() = default;

    std::weak_ptr<UIView> owningView_;
    Kind kind_ = Kind::plain;
    std::optional<std::string> identifier_;
    CoreGraphics::CGRect layoutFrame_ = CoreGraphics::CGRect::zero();
};

// The view a constraint's item lays out in: the view itself, or a guide's owning view.
PLATFORM_API std::shared_ptr<UIView> layoutItemView(const std::shared_ptr<Foundation::NSObject>& item);

}  // namespace UIKit
