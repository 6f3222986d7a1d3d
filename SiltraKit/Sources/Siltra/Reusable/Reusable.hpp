#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>

#include "Platform/Base/FatalError.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Files/Bundle.hpp"
#include "Platform/UIKit/Lists/UICollectionView.hpp"
#include "Platform/UIKit/Lists/UITableView.hpp"
#include "Platform/UIKit/Resources/UINib.hpp"

namespace SiltraKit {

// A class with a declared type name (BASE_TYPE_NAME) is reusable under that name, or under the text
// of its own static reuseIdentifier().
template <class T>
concept Reusable = std::is_class_v<T> && Base::HasTypeName<T>;

template <Reusable T>
std::string reuseIdentifier() {
    if constexpr (requires { T::reuseIdentifier(); }) {
        return T::reuseIdentifier();
    } else {
        return Base::typeName<T>();
    }
}

// Markers a cell class derives from to say where it comes from. A class may give its own static
// bundle(), nib() or storyboardName(); the defaults are the bundle of the class's library, the nib
// named after the reuse identifier there, and the reuse identifier.
struct BundleContained {};
struct NibReusable : virtual BundleContained {};
struct StoryboardReusable : virtual BundleContained {};

template <class T>
requires std::derived_from<T, BundleContained> std::shared_ptr<Foundation::Bundle> bundle() {
    if constexpr (requires { T::bundle(); }) {
        return T::bundle();
    } else {
        return Foundation::Bundle::forClass<T>();
    }
}

template <Reusable T>
requires std::derived_from<T, NibReusable> std::shared_ptr<UIKit::UINib> nib() {
    if constexpr (requires { T::nib(); }) {
        return T::nib();
    } else {
        return UIKit::UINib::create(reuseIdentifier<T>(), bundle<T>());
    }
}

template <Reusable T>
requires std::derived_from<T, StoryboardReusable> std::string storyboardName() {
    if constexpr (requires { T::storyboardName(); }) {
        return T::storyboardName();
    } else {
        return reuseIdentifier<T>();
    }
}

// A new storyboard object at every call.
template <Reusable T>
requires std::derived_from<T, StoryboardReusable> std::shared_ptr<UIKit::UIStoryboard> storyboard() {
    return UIKit::UIStoryboard::create(storyboardName<T>(), bundle<T>());
}

namespace detail {

// A storyboard cell comes from its storyboard's prototype, so nothing is registered for it.
template <Reusable T, class View>
void registerCell(View& view) {
    if constexpr (std::derived_from<T, StoryboardReusable>) {
        return;
    } else if constexpr (std::derived_from<T, NibReusable>) {
        view.register_(nib<T>(), reuseIdentifier<T>());
    } else {
        view.register_(View::template cellClass<T>(), reuseIdentifier<T>());
    }
}

}  // namespace detail

template <Reusable T>
void register_(UIKit::UITableView& tableView) {
    detail::registerCell<T>(tableView);
}

template <Reusable T>
void register_(UIKit::UICollectionView& collectionView) {
    detail::registerCell<T>(collectionView);
}

namespace detail {

template <class T, class Cell>
std::shared_ptr<T> typedCell(std::shared_ptr<Cell> cell) {
    auto typed = std::dynamic_pointer_cast<T>(std::move(cell));
    if (!typed) Base::fatalError("Unable to dequeue cell type '" + Base::typeName<T>() + "'");
    return typed;
}

}  // namespace detail

template <Reusable T>
std::shared_ptr<T> dequeue(UIKit::UITableView& tableView, const Foundation::IndexPath& at) {
    return detail::typedCell<T>(tableView.dequeueReusableCell(reuseIdentifier<T>(), at));
}

template <Reusable T>
std::shared_ptr<T> dequeue(UIKit::UICollectionView& collectionView, const Foundation::IndexPath& at) {
    return detail::typedCell<T>(collectionView.dequeueReusableCell(reuseIdentifier<T>(), at));
}

}  // namespace SiltraKit
