/*
 * Makes a nib's objects by running registered code. registerContents() stores a function under the
 * bundle's path and the nib's name, and instantiate() looks it up and calls it, so registering has
 * to come first. A storyboard just stores its name and bundle here.
 */
#include "Platform/UIKit/Resources/UINib.hpp"

#include <map>
#include <utility>

#include "Platform/Base/FatalError.hpp"

namespace UIKit {

namespace {

using Key = std::pair<std::string, std::string>;

// No bundle means the main one. Keying by path lets separate Bundle objects with the same path
// find the same contents.
Key keyOf(const std::string& name, const std::shared_ptr<Foundation::Bundle>& bundle) {
    auto owner = bundle ? bundle : Foundation::Bundle::main();
    return {owner->bundlePath(), name};
}

std::map<Key, UINib::Contents>& registry() {
    // Created on first use, so code that runs during static initialisation can already register.
    static std::map<Key, UINib::Contents> nibs;
    return nibs;
}

}  // namespace

std::shared_ptr<UINib> UINib::create(std::string nibName, std::shared_ptr<Foundation::Bundle> bundle) {
    return std::shared_ptr<UINib>(new UINib(std::move(nibName), std::move(bundle)));
}

UINib::UINib(std::string name, std::shared_ptr<Foundation::Bundle> bundle)
    : name_(std::move(name)), bundle_(std::move(bundle)) {}

UINib::~UINib() = default;

void UINib::registerContents(const std::string& name, const std::shared_ptr<Foundation::Bundle>& bundle,
                             Contents contents) {
    // Registering the same name and bundle again replaces the earlier contents.
    registry()[keyOf(name, bundle)] = std::move(contents);
}

std::vector<std::shared_ptr<Foundation::NSObject>> UINib::instantiate() const {
    auto key = keyOf(name_, bundle_);
    auto found = registry().find(key);
    if (found == registry().end()) {
        Base::fatalError("Could not load NIB in bundle: '" + key.first + "' with name '" + name_ + "'");
    }
    // The function runs anew on every call; its result is not kept here.
    return found->second();
}

std::shared_ptr<UIStoryboard> UIStoryboard::create(std::string name, std::shared_ptr<Foundation::Bundle> bundle) {
    return std::shared_ptr<UIStoryboard>(new UIStoryboard(std::move(name), std::move(bundle)));
}

UIStoryboard::UIStoryboard(std::string name, std::shared_ptr<Foundation::Bundle> bundle)
    : name_(std::move(name)), bundle_(std::move(bundle)) {}

UIStoryboard::~UIStoryboard() = default;

}  // namespace UIKit
