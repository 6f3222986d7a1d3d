#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"
#include "SiltraKit/Sources/Siltra/ActionSheet/ActionSheetItem/OptionSelect/OptionSelectTableViewCell.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/TableView/TableCellViewModel.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/Traits/Selectable.hpp"

namespace SiltraKit {

// One option of a list of which the user picks one; never diffed.
class SILTRAKIT_API OptionSelectViewModel : public TableCellViewModel<OptionSelectViewModel, OptionSelectTableViewCell>,
                                            public Selectable {
public:
    static std::shared_ptr<OptionSelectViewModel> create(std::string title, std::function<void()> onSelect,
                                                         bool isSelected);
    ~OptionSelectViewModel() override;

    const std::string& title() const { return title_; }
    virtual bool isSelected() const { return isSelected_; }
    virtual void setIsSelected(bool selected) { isSelected_ = selected; }
    const std::function<void()>& onSelect() const { return onSelect_; }

    // Marks the option selected, then runs onSelect.
    void selected() override;
    // Picking another option unmarks this one, so a redisplay never takes the selection back.
    void deselected() override;

protected:
    OptionSelectViewModel(std::string title, std::function<void()> onSelect, bool isSelected);

private:
    std::string title_;
    std::function<void()> onSelect_;
    bool isSelected_;
};

}  // namespace SiltraKit

BASE_TYPE_NAME(SiltraKit::OptionSelectViewModel, "OptionSelectViewModel");
