#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/UIKit/Lists/UITableView.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/CellModelDequeue.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/TableView/DiffableDataIdentifier.hpp"

namespace SiltraKit {

// A row of a table: it registers its cell class with the table, dequeues a cell and fills it. The type's
// static questions (reuse identifier, registration) are asked through the instance. A model made only
// on this class answers all of them itself; TableCellViewModel answers them from its cell class.
class SILTRAKIT_API AnyTableCellViewModel : public Foundation::NSObject {
public:
    ~AnyTableCellViewModel() override;

    // The name of the model's own class.
    virtual std::string modelTypeName() const = 0;
    virtual std::string reuseIdentifier() const { return modelTypeName(); }
    virtual void register_(UIKit::UITableView& with) const = 0;
    virtual std::optional<DiffableDataIdentifier> identifier() const { return std::nullopt; }
    virtual std::shared_ptr<UIKit::UITableViewCell> dequeue(UIKit::UITableView& from,
                                                            const Foundation::IndexPath& at) = 0;
    bool isDiffable() const { return identifier().has_value(); }

protected:
    AnyTableCellViewModel() = default;
};

// The defaults of a model drawn by TableCell: the cell's reuse identifier, its registration, and a
// dequeue that configures a Configurable cell with the model (a model that is not the cell's
// Configuration stops the process) and hands any other cell out as it comes.
//
//   class OptionModel : public TableCellViewModel<OptionModel, OptionCell>, public Selectable { ... };
template <class Self, class TableCell>
requires std::derived_from<TableCell, UIKit::UITableViewCell>
class TableCellViewModel : public AnyTableCellViewModel {
public:
    using Cell = TableCell;

    std::string modelTypeName() const override { return Base::typeName<Self>(); }
    std::string reuseIdentifier() const override { return SiltraKit::reuseIdentifier<TableCell>(); }
    void register_(UIKit::UITableView& with) const override { SiltraKit::register_<TableCell>(with); }
    std::shared_ptr<UIKit::UITableViewCell> dequeue(UIKit::UITableView& from,
                                                    const Foundation::IndexPath& at) override {
        if constexpr (ConfigurableCell<TableCell>) {
            return detail::configuredCell<TableCell>(from, at, *this, modelTypeName());
        } else {
            return SiltraKit::dequeue<TableCell>(from, at);
        }
    }

protected:
    TableCellViewModel() = default;
};

}  // namespace SiltraKit
