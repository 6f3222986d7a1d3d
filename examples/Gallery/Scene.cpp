/*
 * Turns a scene into a picture and a picture into a PNG file. Drawing makes a new stage, lets the
 * scene fill it and captures the window. The current trait collection is shared state that drawing
 * replaces and then puts back, so draws must run one after another.
 */
#include "examples/Gallery/Scene.hpp"

#include <algorithm>
#include <fstream>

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
    // What resolves a colour outside a view's own traits reads the current ones.
    UIKit::UITraitCollection::setCurrent(traits);
    auto stage = Stage::create(traits.userInterfaceStyle);
    scene.setUp(*stage);
    auto picture = stage->draw(scale);
    // Put back only after the picture exists, as drawing resolves colours too.
    UIKit::UITraitCollection::setCurrent(before);
    return picture;
}

bool writePNG(const std::filesystem::path& file, const CoreGraphics::CGImage& picture) {
    auto bytes = picture.pngData();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// The pointer leads into the caller's vector and is good only while that vector lives unchanged.
const Scene* find(const std::vector<Scene>& scenes, std::string_view name) {
    auto found = std::find_if(scenes.begin(), scenes.end(), [&](const Scene& scene) { return scene.name == name; });
    return found == scenes.end() ? nullptr : &*found;
}

}  // namespace Gallery
