// SPDX-License-Identifier: MIT
// The two embedded faces and the private font setup that holds only them. Lettering
// is drawn with these faces alone: the fontconfig configuration behind the Pango font
// map is created empty (no system configuration, no font directories) and is given
// exactly Font_4 and Font_5, so fallback can only ever pick one of the two. Creating
// it takes a few milliseconds because nothing on the system is scanned.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoContext PangoContext;
typedef struct _FcConfig FcConfig;

namespace amud::text {

enum class FaceId { Main, Numeral };

// How a run's family string reaches an embedded face.
struct FaceInfo {
    FaceId id;
    std::string_view className;    // "Font_4", "Font_5"
    std::string_view runFamily;    // the family the runs name: "Adobe Arabic", "B Compset"
    std::string_view faceFamily;   // the family inside the face file
    std::string_view file;         // the face file, as the repository holds it
    // Every run in this face is drawn at sizeAdjust × its stored size, as CSS's
    // size-adjust does for a substitute face; line heights and tracking stay
    // percentages of the stored size (content/faces/README.md says why).
    double sizeAdjust;
};

// Both faces, the main face first.
std::span<const FaceInfo> embeddedFaces();

// The face a run family maps to, or nullptr for a family the app does not use.
const FaceInfo* faceForRunFamily(std::string_view runFamily);
// The face whose own family name is faceFamily, or nullptr (never happens for a font
// Pango chose, since only the two faces are registered).
const FaceInfo* faceForFaceFamily(std::string_view faceFamily);

class Faces {
public:
    // The faces of this process, made on first use. They are immutable and shared by
    // every layout and label, as the embedded bytes themselves are.
    static const Faces& embedded();

    // A fresh, independent setup (tests use it to time and inspect the creation).
    static std::unique_ptr<Faces> create();

    ~Faces();
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;

    PangoFontMap* fontMap() const { return fontMap_; }
    FcConfig* config() const { return config_; }

    // The family of every font in the configuration, sorted: exactly the two faces'.
    std::vector<std::string> families() const;

    // A new Pango context on this font map with the settings every block shares:
    // base direction left-to-right, language en_AE, unhinted metrics so that a
    // layout is the same at every device scale, and greyscale anti-aliasing.
    // The caller owns it (g_object_unref).
    PangoContext* createContext() const;

private:
    Faces() = default;
    bool registerFace(const unsigned char* begin, const unsigned char* end, std::string_view name);

    FcConfig* config_ = nullptr;
    PangoFontMap* fontMap_ = nullptr;
    std::vector<int> faceFiles_;   // in-memory files that hold the face bytes
};

}  // namespace amud::text
