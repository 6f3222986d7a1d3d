#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Files/Bundle.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"

namespace UIKit {

// An interface file by name in a bundle. There are no files here: what a nib holds is registered by
// whoever provides it, and the name is looked up only when the nib is instantiated.
class PLATFORM_API UINib : public Foundation::NSObject {
public:
    using Contents = std::function<std::vector<std::shared_ptr<Foundation::NSObject>>()>;

    static std::shared_ptr<UINib> create(std::string nibName, std::shared_ptr<Foundation::Bundle> bundle);
    ~UINib() override;

    const std::string& name() const { return name_; }
    const std::shared_ptr<Foundation::Bundle>& bundle() const { return bundle_; }

    // Makes the nib `name` of `bundle` (null: the main bundle) hold what `contents` makes, replacing
    // what was registered before.
    static void registerContents(const std::string& name, const std::shared_ptr<Foundation::Bundle>& bundle,
                                 Contents contents);
    // New top-level objects; a nib nobody registered stops the process.
    std::vector<std::shared_ptr<Foundation::NSObject>> instantiate() const;

private:
    UINib(std::string name, std::shared_ptr<Foundation::Bundle> bundle);

    std::string name_;
    std::shared_ptr<Foundation::Bundle> bundle_;
};

// A storyboard by name in a bundle; only its identity is kept.
class PLATFORM_API UIStoryboard : public Foundation::NSObject {
public:
    static std::shared_ptr<UIStoryboard> create(std::string name, std::shared_ptr<Foundation::Bundle> bundle);
    ~UIStoryboard() override;

    const std::string& name() const { return name_; }
    const std::shared_ptr<Foundation::Bundle>& bundle() const { return bundle_; }

private:
    UIStoryboard(std::string name, std::shared_ptr<Foundation::Bundle> bundle);

    std::string name_;
    std::shared_ptr<Foundation::Bundle> bundle_;
};

}  // namespace UIKit
