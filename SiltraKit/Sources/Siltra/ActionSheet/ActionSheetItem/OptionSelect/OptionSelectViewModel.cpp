/*
 * Holds an option's title, callback and selected flag. Being picked sets the flag and runs the
 * callback, while being unpicked only clears the flag.
 */
#include "SiltraKit/Sources/Siltra/ActionSheet/ActionSheetItem/OptionSelect/OptionSelectViewModel.hpp"

namespace SiltraKit {

std::shared_ptr<OptionSelectViewModel> OptionSelectViewModel::create(std::string title, std::function<void()> onSelect,
                                                                     bool isSelected) {
    return std::shared_ptr<OptionSelectViewModel>(
        new OptionSelectViewModel(std::move(title), std::move(onSelect), isSelected));
}

OptionSelectViewModel::OptionSelectViewModel(std::string title, std::function<void()> onSelect, bool isSelected)
    : title_(std::move(title)), onSelect_(std::move(onSelect)), isSelected_(isSelected) {}

OptionSelectViewModel::~OptionSelectViewModel() = default;

void OptionSelectViewModel::selected() {
    setIsSelected(true);
    // The flag is set by now, so the callback already sees this option as selected. An empty
    // callback is skipped, as calling it would throw.
    if (onSelect_) onSelect_();
}

void OptionSelectViewModel::deselected() {
    setIsSelected(false);
}

}  // namespace SiltraKit
