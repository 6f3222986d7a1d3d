#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/Mutex.hpp"

namespace CoreText {

enum class CTFontManagerScope { none, process, persistent, session };

// Makes the faces of a font file available to this process (as a fontconfig application font, its
// names read with FreeType). Refuses, answering false, a file that cannot be read as a font, a file
// already registered, and a scope other than the process.
PLATFORM_API bool CTFontManagerRegisterFontsForURL(const std::filesystem::path& url, CTFontManagerScope scope);

// Held around every use of fontconfig's shared configuration, which is not safe across threads.
PLATFORM_API Base::Mutex& fontconfigMutex();

// The process's registered faces, in registration order.
class PLATFORM_API CTFontRegistry {
public:
    struct Face {
        std::string postScriptName;
        std::string familyName;
        std::filesystem::path file;
        int faceIndex = 0;
        int weightClass = 0;  // of the OS/2 table: 400 regular, 700 bold; 0 without one
    };
    struct Attempt {
        std::filesystem::path file;
        bool registered;
    };

    static std::vector<Face> faces();
    static std::optional<Face> face(const std::string& postScriptName);
    // Every registration asked for, with its outcome.
    static std::vector<Attempt> attempts();
    // Forgets every registration and attempt, and the fontconfig application fonts.
    static void resetForTesting();
};

}  // namespace CoreText
