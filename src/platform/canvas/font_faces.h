#pragma once
// Private to the canvas: the faces its text is drawn in, on the libraries made for text. fontconfig
// is asked once per face name (folded: its case and blanks count for nothing) and style for the
// name's fallback set, sorted, with what each face covers; each face of a font file is opened once,
// as a FreeType face over the file's one mapping (which HarfBuzz reads too), and a font of another
// size is a size of that face: so a new font whose file is open costs FreeType's set-up of a size,
// and a character is looked up in the coverage found once, never searched for again. Faces, their
// sizes and the fallback sets are values on the canvas's account, within its one budget.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace platform {

// A face of an installed font file (a file, or one face of a collection), numbered once per
// program in the order faces are first named.
using FaceFile = uint32_t;

// A face as a font draws it: its file and the styles drawn from it where the file lacks them (a
// bold emboldened, an italic slanted).
struct FaceInFont {
    FaceFile file = 0;
    bool embolden = false;
    bool slant = false;
    bool operator==(const FaceInFont&) const = default;
};

// What the lines of a font stand on, in 64ths of a pixel at the font's pixel size, and in whole
// pixels as the canvas lays lines out.
struct FontMetrics {
    int32_t ascent = 0, descent = 0;  // 64ths
    int32_t lineWidth = 64;           // of an underline or a strike-out, 64ths
    int32_t underlinePosition = 0;    // its top below the baseline, 64ths
    int ascentPixels = 0, descentPixels = 0;
    int Height() const { return ascentPixels + descentPixels; }
};

// The faces a font's characters are drawn in: the fallback set of its face names and style, in
// fontconfig's order, the first the font's own face.
class FaceSet {
  public:
    // The face of the set that draws `c`: the first that has it; 0 (the first face, whose missing
    // glyph stands for it) when none has.
    int FaceFor(char32_t c) const;
    // Whether face `k` has `c`.
    bool Has(int k, char32_t c) const;
    const FaceInFont& Face(int k) const { return faces_[static_cast<size_t>(k)]; }
    int Size() const { return static_cast<int>(faces_.size()); }
    // The set's number, the same for every spelling and font size of its names and style, and what
    // it was found for (its folded names and style).
    uint64_t Number() const { return number_; }
    const std::string& Key() const { return key_; }

    struct Coverage;
    FaceSet(uint64_t number, std::string key, std::vector<FaceInFont> faces,
            std::shared_ptr<Coverage> coverage);
    ~FaceSet();

  private:
    uint64_t number_;
    std::string key_;
    std::vector<FaceInFont> faces_;
    std::shared_ptr<Coverage> coverage_;
};

// The set of a canvas font's face name (as the program maps it: a Chinese name the machine lacks
// to the serif Chinese face, an English one to a sans face) and style.
std::shared_ptr<const FaceSet> FaceSetOf(const std::string& faceName, bool bold, bool italic);

// The metrics of a face at a pixel size.
FontMetrics MetricsOf(FaceFile file, int pixelSize);

// An open face, held while it is used: dropped from the account, it closes when the last holder
// lets it go.
class OpenFace;
std::shared_ptr<OpenFace> OpenFaceOf(FaceFile file);
// HarfBuzz's font of the face at a pixel size, unhinted, in 64ths of a pixel; kept with the face.
hb_font_t* ShapingFontOf(OpenFace& face, int pixelSize);
// FreeType's face at a size of `ppem64` 64ths of a pixel (a device size: the pixel size times the
// canvas.s pixel ratio), that size active; each size is a value of its own on the account.
FT_FaceRec_* SizedFaceOf(OpenFace& face, int64_t ppem64);
// Whether FreeType darkens the face's stems (the faces of the compact outline format), which are
// then blended in light's own measure.
bool DarkenedStems(OpenFace& face);
// The file's path and face index (for the tests and the tools).
std::string FaceFileName(FaceFile file);

// What the text path has asked of the font libraries so far: the tests that bound them read these
// before and after.
int64_t FontFilesOpened();
int64_t FontSetQueries();
int64_t FontSizesMade();
// Font files FreeType holds open now, and how many it may hold (the tests take it down to show a
// file let go is read again).
size_t FontFilesHeldOpen();
void SetMostFontFilesHeldOpen(size_t most);

// The installed family a face name of the program stands for.
std::string CanvasFamilyOf(const std::string& face);
// Every installed family, once, by its name sorted without regard to case or blanks.
std::vector<std::string> InstalledFamilyNames();
// Whether a family of that name (in any case, blanks aside) is installed.
bool FamilyInstalled(const std::string& family);

// Drops the fallback sets, faces and sizes kept (a face in use stays open until it is let go).
void ForgetKeptFaces();

}  // namespace platform
