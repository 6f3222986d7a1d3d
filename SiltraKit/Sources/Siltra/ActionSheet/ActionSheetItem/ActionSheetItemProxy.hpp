#pragma once

#include <memory>

#include "Platform/Base/FatalError.hpp"

namespace SiltraKit {

// Reaches the view a sheet item built last (a button), for the host to change it after the sheet
// shows: proxy->setLoading(true). Copies share one slot, so the host keeps a copy of what it handed to
// the builder. Reaching through an empty proxy stops the process.
template <class Item>
class ActionSheetItemProxy {
public:
    Item* operator->() const { return &**this; }
    Item& operator*() const {
        if (!*slot_) Base::fatalError("The action sheet item has not been built yet");
        return **slot_;
    }
    const std::shared_ptr<Item>& item() const { return *slot_; }
    // Set by the builder; the proxy keeps the newest view.
    void setItem(std::shared_ptr<Item> item) const { *slot_ = std::move(item); }

private:
    std::shared_ptr<std::shared_ptr<Item>> slot_ = std::make_shared<std::shared_ptr<Item>>();
};

}  // namespace SiltraKit
