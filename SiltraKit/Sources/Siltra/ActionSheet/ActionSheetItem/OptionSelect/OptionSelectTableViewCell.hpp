/*
 * Declares the table cell that is configured with an OptionSelectViewModel, made through create
 * and then driven by the table through configure, setSelected and prepareForReuse.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/UIKit/Lists/UITableViewCell.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/Traits/Configurable.hpp"

namespace SiltraKit {

// Declared forward because the view model's header includes this one; including it back would make
// a cycle.
class OptionSelectViewModel;

// An option's row: its title, and a check mark in the highlight colour while selected.
class SILTRAKIT_API OptionSelectTableViewCell : public UIKit::UITableViewCell,
                                                public Configurable<OptionSelectViewModel> {
public:
    static std::shared_ptr<OptionSelectTableViewCell> create(CellStyle style,
                                                             std::optional<std::string> reuseIdentifier);
    ~OptionSelectTableViewCell() override;

    void configure(const std::shared_ptr<OptionSelectViewModel>& with) override;
    void prepareForReuse() override;
    void setSelected(bool selected, bool animated) override;

protected:
    // Protected, so outside code gets its cells from create, which also passes them through
    // finishCreating.
    OptionSelectTableViewCell(CellStyle style, std::optional<std::string> reuseIdentifier);
    void didCreate() override;
};

}  // namespace SiltraKit

BASE_TYPE_NAME(SiltraKit::OptionSelectTableViewCell, "OptionSelectTableViewCell");
