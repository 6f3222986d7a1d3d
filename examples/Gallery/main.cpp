// The gallery: draws the account screens and the controls, light and dark, to PNG files in the folder given
// (the current one when none is).
#include <filesystem>
#include <iostream>
#include <system_error>

#include "examples/Gallery/Scene.hpp"

namespace {

// Pixels per point: a stage of 375 by 667 points becomes a picture of 750 by 1334 pixels.
constexpr UIKit::CGFloat scale = 2;

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: gallery [FOLDER]\n";
        // Wrong usage exits with 2, failures further down with 1.
        return 2;
    }
    std::filesystem::path folder = argc == 2 ? argv[1] : ".";
    std::error_code error;
    // A folder that already exists is no error, so the gallery can be run again into the same one.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "Cannot make " << folder.string() << ": " << error.message() << "\n";
        return 1;
    }
    auto scenes = Gallery::accountScreenScenes();
    auto controls = Gallery::controlScenes();
    scenes.insert(scenes.end(), controls.begin(), controls.end());
    int written = 0;
    for (const auto& scene : scenes) {
        for (auto appearance : {Gallery::Appearance::light, Gallery::Appearance::dark}) {
            // For example "controls-buttons-light.png"; an existing file of that name is
            // overwritten.
            auto file = folder / (scene.name + "-" + std::string(Gallery::name(appearance)) + ".png");
            if (!Gallery::writePNG(file, Gallery::draw(scene, appearance, scale))) {
                std::cerr << "Cannot write " << file.string() << "\n";
                // The first failure ends the run; pictures written before it stay in the folder.
                return 1;
            }
            ++written;
        }
    }
    std::cout << written << " pictures in " << std::filesystem::absolute(folder).lexically_normal().string() << "\n";
    return 0;
}
