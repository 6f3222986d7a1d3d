#pragma once

#include <memory>

#include "Platform/Base/FatalError.hpp"

namespace SiltraKit {

// Reaches the view a sheet item built last (a button), for the host to change it after the sheet
// shows: proxy->setLoading(true). Reaching through an empty proxy stops the process.
template <class Item>
class ActionSheetItemProxy {
public:
    static std::shared_ptr<ActionSheetItemProxy> create() { return std::make_shared<ActionSheetItemProxy>(); }

    Item* operator->() const { return &**this; }
    Item& operator*() const {
        if (!item_) Base::fatalError("The action sheet item has not been built yet");
        return *item_;
    }
    const std::shared_ptr<Item>& item() const { return item_; }
    // Set by the builder; the proxy keeps the newest view.
    void setItem(std::shared_ptr<Item> item) { item_ = std::move(item); }

private:
    std::shared_ptr<Item> item_;
};

}  // namespace SiltraKit
