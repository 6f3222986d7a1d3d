#include "Platform/UIKit/Views/UILabel.hpp"

#include "Platform/CoreText/TextDrawing.hpp"
#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/UIKit/Drawing/UIGraphics.hpp"
#include "Platform/UIKit/Text/TextLayoutOptions.hpp"

namespace UIKit {

std::shared_ptr<UILabel> UILabel::create(CGRect frame) {
    return finishCreating(new UILabel(frame));
}

std::shared_ptr<UILabel> UILabel::create(const Foundation::NSCoder& coder) {
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new UILabel(coder), coder);
}

UILabel::UILabel(CGRect frame) : UIView(frame) {
    setContentHuggingPriority(251, NSLayoutConstraint::Axis::horizontal);
    setContentHuggingPriority(251, NSLayoutConstraint::Axis::vertical);
}

UILabel::UILabel(const Foundation::NSCoder& coder) : UIView(coder) {
    if (auto text = coder.decode<std::string>("text")) text_ = *text;
}

UILabel::~UILabel() = default;

CoreText::TextLayout UILabel::textLayout(CGFloat width) const {
    auto options = textLayoutOptions(width, textAlignment_, lineBreakMode_);
    options.maxLines = numberOfLines_;
    return CoreText::TextLayout::cached(text_.value_or(""), {{0, font_.textFont()}}, options);
}

void UILabel::draw(CGRect) {
    auto* context = UIGraphicsGetCurrentContext();
    if (!context || !text_ || text_->empty()) return;
    auto box = bounds();
    auto layout = textLayout(box.width());
    CoreText::drawText(layout, {box.minX(), box.midY() - layout.size.height / 2}, {{0, textColor_.cgColor()}},
                       *context);
}

void UILabel::setValue(const std::any& value, const std::string& forKey) {
    if (forKey == "text") {
        setText(attributeValue<std::string>(value, forKey));
    } else if (forKey == "numberOfLines") {
        setNumberOfLines(attributeValue<int>(value, forKey));
    } else {
        UIView::setValue(value, forKey);
    }
}

}  // namespace UIKit
