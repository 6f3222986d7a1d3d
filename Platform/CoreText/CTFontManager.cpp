/*
 * Registers font files for the process and keeps a record of what was registered and what was
 * refused. A request passes the scope and repeat checks, has its faces read with FreeType, is
 * handed to fontconfig and is then written to the shared lists. One mutex guards those lists, and
 * the query functions return copies so that callers need no lock. Where both locks are held, the
 * registry's is taken before fontconfig's.
 */
#include "Platform/CoreText/CTFontManager.hpp"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>

namespace CoreText {
namespace {

namespace fs = std::filesystem;

struct Registry {
    Base::Mutex mutex;
    std::vector<CTFontRegistry::Face> faces ORVANE_GUARDED_BY(mutex);
    std::vector<CTFontRegistry::Attempt> attempts ORVANE_GUARDED_BY(mutex);
    std::vector<fs::path> files ORVANE_GUARDED_BY(mutex);
};

Registry& registry() {
    static Registry shared;
    return shared;
}

// The faces of a font file, or none when FreeType cannot read it.
std::optional<std::vector<CTFontRegistry::Face>> readFaces(const fs::path& file) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return std::nullopt;
    std::vector<CTFontRegistry::Face> faces;
    // The number of faces is known only once a face is open, so the loop starts with one and
    // corrects the count from the file.
    FT_Long count = 1;
    for (FT_Long index = 0; index < count; ++index) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), index, &face) != 0) break;
        count = face->num_faces;
        const char* postScript = FT_Get_Postscript_Name(face);
        auto os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        // Faces without both names are passed over, and a file left with none counts as
        // unreadable. The names belong to the FreeType face, so they are copied before it is
        // closed.
        if (postScript && face->family_name)
            faces.push_back(
                {postScript, face->family_name, file, static_cast<int>(index), os2 ? os2->usWeightClass : 0});
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    if (faces.empty()) return std::nullopt;
    return faces;
}

}  // namespace

Base::Mutex& fontconfigMutex() {
    static Base::Mutex mutex;
    return mutex;
}

bool CTFontManagerRegisterFontsForURL(const fs::path& url, CTFontManagerScope scope) {
    std::error_code error;
    // Resolving links and relative parts lets the repeat check recognise one file under two paths.
    // This fails for a missing file, whose attempt is then recorded under its plain absolute path.
    auto file = fs::canonical(url, error);
    if (error) file = fs::absolute(url).lexically_normal();
    auto& shared = registry();
    Base::MutexLock lock(shared.mutex);
    auto refuse = [&]() ORVANE_REQUIRES(shared.mutex) {
        shared.attempts.push_back({file, false});
        return false;
    };
    // fontconfig takes a file twice without complaint; the platform refuses a repeat.
    if (scope != CTFontManagerScope::process || std::ranges::count(shared.files, file) > 0) return refuse();
    auto faces = readFaces(file);
    if (!faces) return refuse();
    {
        // Keep this order of locks, which resetForTesting shares: taking them the other way round
        // elsewhere could deadlock.
        Base::MutexLock fontconfig(fontconfigMutex());
        FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(file.c_str()));
    }
    shared.files.push_back(file);
    shared.faces.insert(shared.faces.end(), faces->begin(), faces->end());
    shared.attempts.push_back({file, true});
    return true;
}

std::vector<CTFontRegistry::Face> CTFontRegistry::faces() {
    auto& shared = registry();
    Base::MutexLock lock(shared.mutex);
    return shared.faces;
}

std::optional<CTFontRegistry::Face> CTFontRegistry::face(const std::string& postScriptName) {
    auto& shared = registry();
    Base::MutexLock lock(shared.mutex);
    // When two files give the same PostScript name, the one registered first is found.
    for (const auto& face : shared.faces)
        if (face.postScriptName == postScriptName) return face;
    return std::nullopt;
}

std::vector<CTFontRegistry::Attempt> CTFontRegistry::attempts() {
    auto& shared = registry();
    Base::MutexLock lock(shared.mutex);
    return shared.attempts;
}

void CTFontRegistry::resetForTesting() {
    auto& shared = registry();
    Base::MutexLock lock(shared.mutex);
    shared.faces.clear();
    shared.attempts.clear();
    shared.files.clear();
    Base::MutexLock fontconfig(fontconfigMutex());
    FcConfigAppFontClear(nullptr);
}

}  // namespace CoreText
