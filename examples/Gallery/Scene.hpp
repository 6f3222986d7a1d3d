#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/CoreGraphics/CGImage.hpp"
#include "examples/Gallery/Stage.hpp"

namespace Gallery {

// One picture of the gallery: what is put on a fresh stage and done to it before it is drawn.
struct Scene {
    std::string name;
    std::function<void(Stage&)> setUp;
};

enum class Appearance { light, dark };
std::string_view name(Appearance appearance);

// The scene set up on a fresh stage and drawn, with the appearance current the whole time (colours
// resolve while views are made and again while they draw).
CoreGraphics::CGImage draw(const Scene& scene, Appearance appearance, UIKit::CGFloat scale);
// Writes the picture as a PNG file; false when it cannot be written.
bool writePNG(const std::filesystem::path& file, const CoreGraphics::CGImage& picture);
// The scene of that name among these; none when no scene has it.
const Scene* find(const std::vector<Scene>& scenes, std::string_view name);

// The four account screens in each state a user meets, and the bottom sheet with items.
std::vector<Scene> accountScreenScenes();
// Sheets of the controls in their configurations and states.
std::vector<Scene> controlScenes();

}  // namespace Gallery
