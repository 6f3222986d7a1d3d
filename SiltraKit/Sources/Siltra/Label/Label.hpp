#pragma once

#include <memory>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Views/UILabel.hpp"

namespace SiltraKit {

// A label whose font is a text style of the default font theme, on as many lines as its text needs.
class SILTRAKIT_API Label : public UIKit::UILabel {
public:
    static std::shared_ptr<Label> create(UIKit::CGRect frame = UIKit::CGRect::zero());
    // None when the coder fails; runtime attributes (such as "fontStyle") apply after the look.
    static std::shared_ptr<Label> create(const Foundation::NSCoder& coder);

    // The style name, matched without regard to case; kept as given. Every assignment applies the look.
    const std::string& fontStyle() const { return fontStyle_; }
    void setFontStyle(std::string fontStyle);

    void prepareForInterfaceBuilder() override;
    void setValue(const std::any& value, const std::string& forKey) override;

protected:
    explicit Label(UIKit::CGRect frame) : UILabel(frame) {}
    explicit Label(const Foundation::NSCoder& coder) : UILabel(coder) {}
    void didCreate() override;

private:
    void applyLabelStyle();

    std::string fontStyle_ = "body";
};

}  // namespace SiltraKit
