#include "examples/Gallery/Scene.hpp"

#include <algorithm>

#include "Platform/UIKit/Resources/UITraitCollection.hpp"

namespace Gallery {

std::string_view name(Appearance appearance) {
    return appearance == Appearance::light ? "light" : "dark";
}

CoreGraphics::CGImage draw(const Scene& scene, Appearance appearance, UIKit::CGFloat scale) {
    auto before = UIKit::UITraitCollection::current();
    auto traits = before;
    traits.userInterfaceStyle =
        appearance == Appearance::light ? UIKit::UIUserInterfaceStyle::light : UIKit::UIUserInterfaceStyle::dark;
    UIKit::UITraitCollection::setCurrent(traits);
    auto stage = Stage::create();
    scene.setUp(*stage);
    auto picture = stage->draw(scale);
    UIKit::UITraitCollection::setCurrent(before);
    return picture;
}

const Scene* find(const std::vector<Scene>& scenes, std::string_view name) {
    auto found = std::find_if(scenes.begin(), scenes.end(), [&](const Scene& scene) { return scene.name == name; });
    return found == scenes.end() ? nullptr : &*found;
}

}  // namespace Gallery
