#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Text/NSAttributedString.hpp"
#include "Platform/UIKit/Controls/UIControl.hpp"
#include "Platform/UIKit/Views/UIImageView.hpp"
#include "Platform/UIKit/Views/UILabel.hpp"

namespace UIKit {

// A push button with a title (an attributed one wins), title colour, image and background image per
// control state; its title label and image view show those of the current state (a state without its
// own value shows the normal state's), over the background image stretched to the bounds.
class PLATFORM_API UIButton : public UIControl {
public:
    enum class ButtonType { custom, system, detailDisclosure, infoLight, infoDark, contactAdd, close };

    // A custom button.
    static std::shared_ptr<UIButton> create(CGRect frame = CGRect::zero());
    static std::shared_ptr<UIButton> create(ButtonType type);
    // Decodes "titles" (std::map<UIControlState, std::string>) and "images" (std::map<UIControlState,
    // UIImage>) besides the control's own values; none when the coder fails.
    static std::shared_ptr<UIButton> create(const Foundation::NSCoder& coder);
    ~UIButton() override;

    virtual ButtonType buttonType() const { return buttonType_; }

    void setTitle(std::optional<std::string> title, State forState);
    std::optional<std::string> title(State forState) const;
    std::optional<std::string> currentTitle() const { return title(state()); }
    // Shared with the caller; none removes the state's own.
    void setAttributedTitle(std::shared_ptr<Foundation::NSAttributedString> title, State forState);
    std::shared_ptr<Foundation::NSAttributedString> attributedTitle(State forState) const;
    void setTitleColor(std::optional<UIColor> color, State forState);
    // The colour set for the state, else for the normal state, else the type's default.
    UIColor titleColor(State forState) const;
    void setImage(std::optional<UIImage> image, State forState);
    std::optional<UIImage> image(State forState) const;
    std::optional<UIImage> currentImage() const { return image(state()); }
    void setBackgroundImage(std::optional<UIImage> image, State forState);
    std::optional<UIImage> backgroundImage(State forState) const;
    std::optional<UIImage> currentBackgroundImage() const { return backgroundImage(state()); }

    const std::shared_ptr<UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<UIImageView>& imageView() const { return imageView_; }

    UIEdgeInsets titleEdgeInsets() const { return titleEdgeInsets_; }
    void setTitleEdgeInsets(UIEdgeInsets insets) {
        setOnMainThread(titleEdgeInsets_, insets);
        setNeedsLayout();
    }
    UIEdgeInsets imageEdgeInsets() const { return imageEdgeInsets_; }
    void setImageEdgeInsets(UIEdgeInsets insets) {
        setOnMainThread(imageEdgeInsets_, insets);
        setNeedsLayout();
    }
    UIEdgeInsets contentEdgeInsets() const { return contentEdgeInsets_; }
    void setContentEdgeInsets(UIEdgeInsets insets) {
        setOnMainThread(contentEdgeInsets_, insets);
        setNeedsLayout();
    }

    void tintColorDidChange() override;
    void draw(CGRect rect) override;
    // The image, then the title on one line, centred together inside the content insets; each one's
    // own insets move it by half their difference.
    void layoutSubviews() override;

protected:
    UIButton(CGRect frame, ButtonType type);
    explicit UIButton(const Foundation::NSCoder& coder);

    void didCreate() override;
    void stateDidChange() override;

private:
    template <class T>
    static std::optional<T> valueFor(const std::map<State, T>& values, State state);
    // Sets the state's own value, or removes it for none.
    template <class T>
    static void setValueFor(std::map<State, T>& values, std::optional<T> value, State state);
    // Shows the current state's title, colour and image.
    void updateContent();

    ButtonType buttonType_;
    std::map<State, std::string> titles_;
    std::map<State, std::shared_ptr<Foundation::NSAttributedString>> attributedTitles_;
    std::map<State, UIColor> titleColors_;
    std::map<State, UIImage> images_;
    std::map<State, UIImage> backgroundImages_;
    std::shared_ptr<UILabel> titleLabel_;
    std::shared_ptr<UIImageView> imageView_;
    UIEdgeInsets titleEdgeInsets_;
    UIEdgeInsets imageEdgeInsets_;
    UIEdgeInsets contentEdgeInsets_;
};

}  // namespace UIKit
