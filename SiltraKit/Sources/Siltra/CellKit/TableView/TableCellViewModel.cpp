/*
 * Anchors the row base class by defining its destructor here.
 */
#include "SiltraKit/Sources/Siltra/CellKit/TableView/TableCellViewModel.hpp"

namespace SiltraKit {

AnyTableCellViewModel::~AnyTableCellViewModel() = default;

}  // namespace SiltraKit
