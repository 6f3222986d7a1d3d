/*
 * Passes the tree that the encode template built on to the property list writer.
 */
#include "Platform/Foundation/Coding/PropertyListEncoder.hpp"

#include "Platform/Foundation/Coding/PropertyListSerialization.hpp"

namespace Foundation {

Data PropertyListEncoder::write(const Value& tree) {
    return PropertyListSerialization::data(tree);
}

}  // namespace Foundation
