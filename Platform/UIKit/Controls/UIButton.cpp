/*
 * Stores titles, colours and images per control state and copies those of the current state into a
 * label and an image view. The setters for these, the control's state hook and a tint change all
 * end in updateContent, which refreshes both subviews and asks for layout. The background image
 * takes another path: draw looks it up for the current state. The subviews come into being in
 * didCreate, not in the constructors.
 */
#include "Platform/UIKit/Controls/UIButton.hpp"

#include <algorithm>

#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/UIKit/Drawing/UIGraphics.hpp"

namespace UIKit {

std::shared_ptr<UIButton> UIButton::create(CGRect frame) {
    return finishCreating(new UIButton(frame, ButtonType::custom));
}

std::shared_ptr<UIButton> UIButton::create(ButtonType type) {
    return finishCreating(new UIButton(CGRect::zero(), type));
}

std::shared_ptr<UIButton> UIButton::create(const Foundation::NSCoder& coder) {
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new UIButton(coder), coder);
}

UIButton::UIButton(CGRect frame, ButtonType type) : UIControl(frame), buttonType_(type) {}

// Fills only the maps, since the label and image view do not exist yet; didCreate shows the
// decoded values. A missing key leaves its map empty.
UIButton::UIButton(const Foundation::NSCoder& coder) : UIControl(coder), buttonType_(ButtonType::custom) {
    if (auto titles = coder.decode<std::map<State, std::string>>("titles")) titles_ = *titles;
    if (auto images = coder.decode<std::map<State, UIImage>>("images")) images_ = *images;
}

UIButton::~UIButton() = default;

void UIButton::didCreate() {
    UIControl::didCreate();
    titleLabel_ = UILabel::create();
    imageView_ = UIImageView::create();
    // Added before the label, so the title lies on top where edge insets make the two overlap.
    addSubview(imageView_);
    addSubview(titleLabel_);
    updateContent();
}

// Matches the whole combination of flags, not each flag in it. For selected with highlighted (4 |
// 1 = 5), a value stored under selected (4) is not found and the normal state's is used; without
// that either, the result is none.
template <class T>
std::optional<T> UIButton::valueFor(const std::map<State, T>& values, State state) {
    if (auto found = values.find(state); found != values.end()) return found->second;
    if (auto normal = values.find(State::normal); normal != values.end()) return normal->second;
    return std::nullopt;
}

template <class T>
void UIButton::setValueFor(std::map<State, T>& values, std::optional<T> value, State state) {
    if (value)
        values.insert_or_assign(state, std::move(*value));
    else
        values.erase(state);
}

void UIButton::setTitle(std::optional<std::string> title, State forState) {
    checkMainThread();
    setValueFor(titles_, std::move(title), forState);
    updateContent();
}

std::optional<std::string> UIButton::title(State forState) const {
    return valueFor(titles_, forState);
}

void UIButton::setAttributedTitle(std::shared_ptr<Foundation::NSAttributedString> title, State forState) {
    checkMainThread();
    if (title)
        attributedTitles_[forState] = std::move(title);
    else
        attributedTitles_.erase(forState);
    updateContent();
}

std::shared_ptr<Foundation::NSAttributedString> UIButton::attributedTitle(State forState) const {
    // Turns a missing entry into a null pointer, which updateContent reads as a sign to use the
    // plain title.
    return valueFor(attributedTitles_, forState).value_or(nullptr);
}

void UIButton::setTitleColor(std::optional<UIColor> color, State forState) {
    checkMainThread();
    setValueFor(titleColors_, std::move(color), forState);
    updateContent();
}

UIColor UIButton::titleColor(State forState) const {
    // A colour set for the normal state also covers disabled here, so the dimmed tint below
    // appears only when neither has one.
    if (auto color = valueFor(titleColors_, forState)) return *color;
    if (buttonType() == ButtonType::custom) return UIColor::white();
    return forState == State::disabled ? tintColor().withAlphaComponent(0.35) : tintColor();
}

void UIButton::setImage(std::optional<UIImage> image, State forState) {
    checkMainThread();
    setValueFor(images_, std::move(image), forState);
    updateContent();
}

std::optional<UIImage> UIButton::image(State forState) const {
    return valueFor(images_, forState);
}

void UIButton::setBackgroundImage(std::optional<UIImage> image, State forState) {
    setValueFor(backgroundImages_, std::move(image), forState);
}

std::optional<UIImage> UIButton::backgroundImage(State forState) const {
    return valueFor(backgroundImages_, forState);
}

void UIButton::draw(CGRect) {
    auto* context = UIGraphicsGetCurrentContext();
    if (auto background = currentBackgroundImage(); background && context)
        background->draw(*context, bounds(), tintColor().cgColor());
}

// Places image and title as one centred block. With content from 0 to 100, an image 20 wide and a
// title 40 wide, x is 50 - 30 = 20, so the image starts at 20 and the title at 40.
void UIButton::layoutSubviews() {
    UIControl::layoutSubviews();
    auto content = bounds().inset(contentEdgeInsets_);
    auto image = imageView_->image() ? imageView_->image()->size() : CGSize{};
    auto hasTitle = titleLabel_->text() && !titleLabel_->text()->empty();
    auto title = hasTitle ? titleLabel_->sizeThatFits({}) : CGSize{};
    // The image keeps its full width and the title gives way: beside a 20-wide image in 100
    // points, a 120-wide title is cut to 80. The lower bound of 0 prevents a negative width when
    // the image alone is wider than the content.
    title.width = std::min(title.width, std::max<CGFloat>(content.width() - image.width, 0));
    CGFloat x = content.midX() - (image.width + title.width) / 2;
    // Moves a frame without resizing it: a left inset of 10 and a right one of 0 shift it 5 to the
    // right, and equal insets cancel out.
    auto moved = [](CGRect frame, const UIEdgeInsets& insets) {
        return frame.offsetBy((insets.left - insets.right) / 2, (insets.top - insets.bottom) / 2);
    };
    imageView_->setFrame(moved({x, content.midY() - image.height / 2, image.width, image.height}, imageEdgeInsets_));
    titleLabel_->setFrame(
        moved({x + image.width, content.midY() - title.height / 2, title.width, title.height}, titleEdgeInsets_));
}

void UIButton::stateDidChange() {
    UIControl::stateDidChange();
    updateContent();
}

void UIButton::tintColorDidChange() {
    UIControl::tintColorDidChange();
    // The default title colour of a non-custom button is the tint, so the label's copy of it has
    // to be renewed.
    updateContent();
}

void UIButton::updateContent() {
    if (!titleLabel_) return;  // not created yet
    auto current = state();
    if (auto attributed = attributedTitle(current))
        titleLabel_->setAttributedText(attributed);
    else
        titleLabel_->setText(title(current));
    titleLabel_->setTextColor(titleColor(current));
    imageView_->setImage(image(current));
    // A new title or image may have another size, which moves both subviews.
    setNeedsLayout();
}

}  // namespace UIKit
