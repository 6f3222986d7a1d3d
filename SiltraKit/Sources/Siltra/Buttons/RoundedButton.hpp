#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "SiltraKit/Sources/Siltra/Buttons/Button.hpp"

namespace SiltraKit {

// A button with corners of 8 points and the bold theme's "title" font. When it is made with both an
// image and a title it keeps 8 points between them; a title or image set later keeps the insets.
class SILTRAKIT_API RoundedButton : public Button {
public:
    static std::shared_ptr<RoundedButton> create(UIKit::CGRect frame = UIKit::CGRect::zero());
    static std::shared_ptr<RoundedButton> create(const Foundation::NSCoder& coder);

    void prepareForInterfaceBuilder() override;
    void layoutSubviews() override;

protected:
    explicit RoundedButton(UIKit::CGRect frame) : Button(frame) {}
    explicit RoundedButton(const Foundation::NSCoder& coder) : Button(coder) {}
    void didCreate() override;

private:
    static constexpr UIKit::CGFloat cornerRadius = 8;

    void applyRoundedStyle();
    void updateSpacingIfGlyphIsPresent();
};

// A button whose short ends are half circles (its corner radius is half its frame's height, kept on
// layout) with the bold theme's "detail" font.
class SILTRAKIT_API PillButton : public Button {
public:
    static std::shared_ptr<PillButton> create(UIKit::CGRect frame = UIKit::CGRect::zero());
    static std::shared_ptr<PillButton> create(const Foundation::NSCoder& coder);

    void prepareForInterfaceBuilder() override;
    void layoutSubviews() override;

protected:
    explicit PillButton(UIKit::CGRect frame) : Button(frame) {}
    explicit PillButton(const Foundation::NSCoder& coder) : Button(coder) {}
    void didCreate() override;
};

// The pill button's behaviour, offered as a circle: a circle when its owner makes it square.
class SILTRAKIT_API CircularButton : public Button {
public:
    static std::shared_ptr<CircularButton> create(UIKit::CGRect frame = UIKit::CGRect::zero());
    static std::shared_ptr<CircularButton> create(const Foundation::NSCoder& coder);

    void prepareForInterfaceBuilder() override;
    void layoutSubviews() override;

protected:
    explicit CircularButton(UIKit::CGRect frame) : Button(frame) {}
    explicit CircularButton(const Foundation::NSCoder& coder) : Button(coder) {}
    void didCreate() override;
};

}  // namespace SiltraKit
