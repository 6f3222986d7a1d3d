#include "TevoKit/Sources/Storage/DataStore/Transaction.hpp"

namespace TevoKit {

Transaction::~Transaction() = default;

}  // namespace TevoKit
