// The faces of the canvas's text: fontconfig's fallback sets, FreeType's faces and sizes, HarfBuzz's
// fonts (see font_faces.h).
#include "platform/canvas/font_faces.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_FONT_FORMATS_H
#include FT_MODULE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H
#include <fcntl.h>
#include <hb-ot.h>
#include <hb.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "platform/canvas/hash.h"
#include "platform/canvas/kept_by_bytes.h"
#include "platform/canvas/utf32.h"
#include "platform/text.h"

namespace platform {

namespace {

int64_t filesOpened = 0, setQueries = 0, sizesMade = 0;

// ---- FreeType, counting what it holds ----

// What FreeType has allocated and not freed: a face's or a size's bytes are what its making added.
size_t freeTypeBytes = 0;

void* CountedAlloc(FT_Memory, long size) {
    auto* block = static_cast<size_t*>(std::malloc(static_cast<size_t>(size) + 16));
    if (!block) return nullptr;
    *block = static_cast<size_t>(size);
    freeTypeBytes += static_cast<size_t>(size);
    return reinterpret_cast<char*>(block) + 16;
}

void CountedFree(FT_Memory, void* p) {
    if (!p) return;
    auto* block = reinterpret_cast<size_t*>(static_cast<char*>(p) - 16);
    freeTypeBytes -= std::min(*block, freeTypeBytes);
    std::free(block);
}

void* CountedRealloc(FT_Memory memory, long, long size, void* p) {
    if (!p) return CountedAlloc(memory, size);
    auto* block = reinterpret_cast<size_t*>(static_cast<char*>(p) - 16);
    const size_t was = *block;
    auto* moved = static_cast<size_t*>(std::realloc(block, static_cast<size_t>(size) + 16));
    if (!moved) return nullptr;
    *moved = static_cast<size_t>(size);
    freeTypeBytes = freeTypeBytes - std::min(was, freeTypeBytes) + static_cast<size_t>(size);
    return reinterpret_cast<char*>(moved) + 16;
}

FT_Library Library() {
    // Never destroyed, as the caches are not (kept_by_bytes.h): a face let go at exit closes into it.
    static FT_Library library = [] {
        static FT_MemoryRec_ memory{nullptr, CountedAlloc, CountedFree, CountedRealloc};
        FT_Library l = nullptr;
        if (FT_New_Library(&memory, &l) == 0) FT_Add_Default_Modules(l);
        // The compact outline format's stems darkened, as the toolkit draws them: thin stems of
        // small text keep their weight (its edges are blended to match, glyphs.cpp).
        FT_Bool noDarkening = 0;
        FT_Property_Set(l, "cff", "no-stem-darkening", &noDarkening);
        return l;
    }();
    return library;
}

// ---- Font files, read ----

// FreeType reads a face's outlines through positioned reads rather than from a mapping of its file:
// each fault in a mapped file maps the 64 KB around it, so a few hundred Chinese characters, whose
// outlines lie scattered over a file of 20 MB, kept most of it resident for a few kilobytes of
// outlines. What FreeType reads for good (a face's tables, its subroutines) it holds on its own
// account; the outlines are read, drawn and let go. HarfBuzz maps the file still: it reads only the
// tables that shaping needs.
class FontFileStream {
  public:
    // The blocks kept of the file: FreeType reads a glyph's offsets and metrics a few bytes at a time.
    static constexpr unsigned long kBlock = 2048;
    static constexpr int kBlocks = 4;
    static constexpr size_t kBytes = kBlock * kBlocks;

    // Font files held open at once: a scene of every face of a machine with thousands of fonts
    // must not take the process's descriptors from its other files. A file let go is opened again
    // at its next read.
    static constexpr size_t kMostOpen = 32;
    static size_t& MostOpen() {
        static size_t most = kMostOpen;
        return most;
    }
    static size_t HeldOpen() { return Held().size(); }

    ~FontFileStream() { Close(); }
    // The stream of the file, or null when it cannot be read.
    FT_Stream Open(const std::string& path) {
        path_ = path;
        if (Fd() < 0) return nullptr;
        const off_t size = ::lseek(fd_, 0, SEEK_END);
        if (size <= 0 || size > 0x7FFFFFFF) {
            Close();
            return nullptr;
        }
        rec_.size = static_cast<unsigned long>(size);
        rec_.descriptor.pointer = this;
        rec_.read = Read;
        rec_.close = nullptr;  // the file is closed with the face's OpenFace, after FreeType's face
        blocks_.reset(new unsigned char[kBytes]);
        starts_.fill(~0ul);
        return &rec_;
    }

  private:
    // The streams whose files are open, the one read longest ago first.
    static std::vector<FontFileStream*>& Held() {
        static auto& held = *new std::vector<FontFileStream*>;
        return held;
    }
    int Fd() {
        auto& held = Held();
        if (fd_ >= 0) {
            if (held.back() != this) {
                held.erase(std::find(held.begin(), held.end(), this));
                held.push_back(this);
            }
            return fd_;
        }
        while (!held.empty() && held.size() >= std::max<size_t>(1, MostOpen())) held.front()->Close();
        fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ >= 0) held.push_back(this);
        return fd_;
    }
    void Close() {
        if (fd_ < 0) return;
        ::close(fd_);
        fd_ = -1;
        auto& held = Held();
        held.erase(std::find(held.begin(), held.end(), this));
    }
    bool ReadFully(unsigned long offset, unsigned char* buffer, unsigned long count) {
        if (Fd() < 0) return false;
        while (count > 0) {
            const ssize_t n = ::pread(fd_, buffer, count, static_cast<off_t>(offset));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            offset += static_cast<unsigned long>(n);
            buffer += n;
            count -= static_cast<unsigned long>(n);
        }
        return true;
    }
    // FreeType's read: a count of 0 is a seek, answered 0 when it lies within the file.
    static unsigned long Read(FT_Stream s, unsigned long offset, unsigned char* buffer, unsigned long count) {
        auto& file = *static_cast<FontFileStream*>(s->descriptor.pointer);
        if (offset > s->size) return count == 0 ? 1 : 0;
        count = std::min(count, s->size - offset);
        if (count == 0) return 0;
        const unsigned long first = offset / kBlock;
        if ((offset + count - 1) / kBlock != first) return file.ReadFully(offset, buffer, count) ? count : 0;
        const int slot = static_cast<int>(first % kBlocks);
        unsigned char* block = file.blocks_.get() + static_cast<size_t>(slot) * kBlock;
        if (file.starts_[slot] != first * kBlock) {
            const unsigned long length = std::min(kBlock, s->size - first * kBlock);
            if (!file.ReadFully(first * kBlock, block, length)) {
                file.starts_[slot] = ~0ul;
                return 0;
            }
            file.starts_[slot] = first * kBlock;
        }
        std::memcpy(buffer, block + (offset - first * kBlock), count);
        return count;
    }

    FT_StreamRec rec_{};
    std::string path_;
    int fd_ = -1;
    std::unique_ptr<unsigned char[]> blocks_;
    std::array<unsigned long, kBlocks> starts_{};
};

// ---- Names ----

// Every installed family by its folded name, as the font database first spells it: listed once, as
// the installed fonts do not change while the program runs.
const std::unordered_map<std::string, std::string>& InstalledFamilies() {
    static const auto& families = *[] {
        auto* found = new std::unordered_map<std::string, std::string>;
        FcPattern* all = FcPatternCreate();
        FcObjectSet* fields = FcObjectSetBuild(FC_FAMILY, nullptr);
        if (FcFontSet* set = FcFontList(nullptr, all, fields)) {
            for (int i = 0; i < set->nfont; ++i) {
                FcChar8* family = nullptr;
                for (int k = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, k, &family) == FcResultMatch;
                     ++k)
                    found->emplace(text::FoldedName(reinterpret_cast<const char*>(family)),
                                   reinterpret_cast<const char*>(family));
            }
            FcFontSetDestroy(set);
        }
        FcObjectSetDestroy(fields);
        FcPatternDestroy(all);
        return found;
    }();
    return families;
}

// The installed spelling of a family, or empty. A name may carry its maker in brackets after it, as
// lists of fonts tell apart the makers of one family ("C059 [UKWN]").
std::string InstalledSpelling(const std::string& family) {
    const auto& families = InstalledFamilies();
    auto it = families.find(text::FoldedName(family));
    if (it == families.end() && !family.empty() && family.back() == ']') {
        const size_t open = family.rfind(" [");
        if (open != std::string::npos) it = families.find(text::FoldedName(family.substr(0, open)));
    }
    return it == families.end() ? std::string() : it->second;
}

std::string FirstInstalled(std::initializer_list<const char*> candidates, const char* fallback) {
    for (const char* c : candidates)
        if (std::string s = InstalledSpelling(c); !s.empty()) return s;
    return fallback;
}

// ---- Font files ----

struct DesignMetrics {
    bool known = false;
    int upem = 1000;
    int ascender = 800, descender = 200;  // both above and below the baseline, positive
    int underlinePosition = -100, underlineThickness = 50;
};

struct FileRecord {
    std::string path;
    int index = 0;
    DesignMetrics design;
};

std::vector<FileRecord>& Files() {
    static auto& files = *new std::vector<FileRecord>;
    return files;
}

FaceFile FileNumber(const char* path, int index) {
    static auto& numbers = *new std::unordered_map<std::string, FaceFile>;
    std::string key = path;
    key += '\n';
    key += std::to_string(index);
    const auto [it, added] = numbers.emplace(std::move(key), static_cast<FaceFile>(Files().size()));
    if (added) Files().push_back({path, index, {}});
    return it->second;
}

DesignMetrics DesignOf(FT_Face face) {
    DesignMetrics d;
    d.known = true;
    d.upem = face->units_per_EM > 0 ? face->units_per_EM : 1000;
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // The typographic values where the face asks for them, else the horizontal header's, else what
    // FreeType found: as a text layout reads them.
    if (os2 && os2->version != 0xFFFF && (os2->fsSelection & 0x80)) {
        d.ascender = os2->sTypoAscender;
        d.descender = -os2->sTypoDescender;
    } else if (hhea && (hhea->Ascender != 0 || hhea->Descender != 0)) {
        d.ascender = hhea->Ascender;
        d.descender = -hhea->Descender;
    } else {
        d.ascender = face->ascender;
        d.descender = -face->descender;
    }
    d.underlinePosition = face->underline_position;
    d.underlineThickness = face->underline_thickness;
    return d;
}

}  // namespace

// ---- Open faces ----

class OpenFace {
  public:
    OpenFace(FaceFile f, hb_blob_t* b, FT_Face ft) : file(f), blob(b), face(ft) {
        hbFace = hb_face_create(blob, static_cast<unsigned>(Files()[f].index));
    }
    ~OpenFace();
    void DestroyFonts() {
        for (auto& [px, font] : shaping) hb_font_destroy(font);
        if (designFont) hb_font_destroy(designFont);
        if (face) FT_Done_Face(face);  // with its sizes
        hb_face_destroy(hbFace);
        hb_blob_destroy(blob);
    }
    OpenFace(const OpenFace&) = delete;
    OpenFace& operator=(const OpenFace&) = delete;
    // The face that draws its glyphs: itself, or the first face opened of its collection with the
    // same outlines (the regional faces of a Chinese, Japanese and Korean collection share theirs
    // and differ in their character maps), so that a file's outlines are one FreeType face with one
    // size per pixel size, however many of its faces are used.
    OpenFace& Outlines() { return outlines ? *outlines : *this; }

    std::shared_ptr<OpenFace> outlines;
    FaceFile file;
    hb_blob_t* blob;
    FT_Face face;
    hb_face_t* hbFace = nullptr;
    FontFileStream stream;  // FreeType's reads of the file; outlives its face
    hb_font_t* designFont = nullptr;
    std::vector<std::pair<int, hb_font_t*>> shaping;
    std::unordered_map<int64_t, FT_Size> sizes;
    int64_t activeSize = -1;
    // Whether FreeType darkens the face's stems (the compact outline format's faces).
    bool DarkenedStems() const {
        const char* format = face ? FT_Get_Font_Format(face) : nullptr;
        return format && std::strcmp(format, "CFF") == 0;
    }
};

namespace {

// A face's bytes besides what FreeType holds for it: HarfBuzz's face and the tables it makes ready.
constexpr size_t kShapingFaceBytes = 32 << 10;
constexpr size_t kShapingFontBytes = 1 << 10;

KeptByBytes<std::shared_ptr<const FaceSet>>& FaceSets() {
    static auto& sets = *new KeptByBytes<std::shared_ptr<const FaceSet>>(KeptCost::Dear);
    return sets;
}

KeptByBytes<std::shared_ptr<OpenFace>>& OpenFaces() {
    static auto& faces = *new KeptByBytes<std::shared_ptr<OpenFace>>(KeptCost::Dear);
    return faces;
}

// A size of an open face, a value of its own on the account: a face of many subfonts takes tens of
// kilobytes a size, and a size is made again in a fraction of a millisecond, as cheaply as a glyph.
struct SizeOfFace {
    SizeOfFace(OpenFace* f, int64_t p, FT_Size s) : face(f), ppem64(p), size(s) {}
    ~SizeOfFace();
    SizeOfFace(const SizeOfFace&) = delete;
    SizeOfFace& operator=(const SizeOfFace&) = delete;
    OpenFace* face;
    int64_t ppem64;
    FT_Size size;
};

KeptByBytes<std::unique_ptr<SizeOfFace>>& Sizes() {
    static auto& sizes = *new KeptByBytes<std::unique_ptr<SizeOfFace>>;
    return sizes;
}

uint64_t SizeHash(FaceFile file, int64_t ppem64) {
    return HashOf({0x512E, file, static_cast<uint64_t>(ppem64)});
}

// The account's record of a face grows with its sizes and fonts.
void Grew(FaceFile file, size_t bytes) {
    OpenFaces().Grow(HashOf({0x0F17E, file}), bytes);
}

}  // namespace

SizeOfFace::~SizeOfFace() {
    face->sizes.erase(ppem64);
    if (face->activeSize == ppem64) face->activeSize = -1;
    FT_Done_Size(size);
}

OpenFace::~OpenFace() {
    // Its sizes go with it, off the account first.
    std::vector<int64_t> made;
    for (const auto& [ppem64, size] : sizes) made.push_back(ppem64);
    for (const int64_t ppem64 : made) Sizes().Erase(SizeHash(file, ppem64));
    DestroyFonts();
}

namespace {

// Every face open, kept or not: a face let go by the cache while in use is kept again when asked
// for, never opened twice.
std::unordered_map<FaceFile, std::weak_ptr<OpenFace>>& LiveFaces() {
    static auto& live = *new std::unordered_map<FaceFile, std::weak_ptr<OpenFace>>;
    return live;
}

// Where a face's outlines lie in its file; -1 for a face of no tables (a face of another format).
long OutlinesAt(hb_blob_t* blob, hb_face_t* face) {
    unsigned length = 0;
    const char* base = hb_blob_get_data(blob, &length);
    for (const hb_tag_t tag :
         {HB_TAG('C', 'F', 'F', ' '), HB_TAG('C', 'F', 'F', '2'), HB_TAG('g', 'l', 'y', 'f')}) {
        hb_blob_t* table = hb_face_reference_table(face, tag);
        unsigned size = 0;
        const char* data = hb_blob_get_data(table, &size);
        hb_blob_destroy(table);
        if (size > 0 && data) return static_cast<long>(data - base);
    }
    return -1;
}

// The face that first drew each file's outlines at their place.
FaceFile OutlinesOwner(FaceFile file, long at) {
    static auto& owners = *new std::unordered_map<std::string, FaceFile>;
    const FileRecord& record = Files()[file];
    return owners
        .try_emplace(record.path + '\n' + (at < 0 ? "#" + std::to_string(record.index) : std::to_string(at)),
                     file)
        .first->second;
}

}  // namespace

std::shared_ptr<OpenFace> OpenFaceOf(FaceFile file) {
    const uint64_t hash = HashOf({0x0F17E, file});
    if (auto* kept =
            OpenFaces().Find(hash, [file](const std::shared_ptr<OpenFace>& f) { return f->file == file; }))
        return *kept;
    if (std::shared_ptr<OpenFace> live = LiveFaces()[file].lock())
        return OpenFaces().Keep(hash, std::move(live), sizeof(OpenFace) + 256 + kShapingFaceBytes);
    FileRecord& record = Files()[file];
    const size_t before = freeTypeBytes;
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(record.path.c_str());
    if (!blob) blob = hb_blob_get_empty();
    std::shared_ptr<OpenFace> open;
    hb_face_t* probe = hb_face_create(blob, static_cast<unsigned>(record.index));
    const FaceFile owner = OutlinesOwner(file, OutlinesAt(blob, probe));
    hb_face_destroy(probe);
    if (owner != file) {
        std::shared_ptr<OpenFace> outlines = OpenFaceOf(owner);
        hb_blob_destroy(blob);
        open = std::make_shared<OpenFace>(file, hb_blob_reference(outlines->blob), nullptr);
        record.design = Files()[owner].design;
        open->outlines = std::move(outlines);
    } else {
        open = std::make_shared<OpenFace>(file, blob, nullptr);
        FT_Open_Args args{};
        args.flags = FT_OPEN_STREAM;
        args.stream = open->stream.Open(record.path);
        if (!args.stream || FT_Open_Face(Library(), &args, record.index, &open->face) != 0)
            open->face = nullptr;
        ++filesOpened;
        if (open->face && !record.design.known) record.design = DesignOf(open->face);
    }
    LiveFaces()[file] = open;
    const size_t bytes = sizeof(OpenFace) + 256 + (freeTypeBytes - std::min(before, freeTypeBytes)) +
                         kShapingFaceBytes + (open->outlines ? 0 : FontFileStream::kBytes);
    return OpenFaces().Keep(hash, std::move(open), bytes);
}

namespace {

// A glyph's advance as FreeType gives it unhinted at a pixel size, and as a text layout takes it:
// the face's design advance by FreeType's 16.16 scale of the size, rounded as FreeType rounds,
// then cut to 64ths. So lines are as wide as the toolkit measures them, to the pixel.
struct Advances {
    hb_font_t* design = nullptr;  // the face at its own units
    int64_t scale = 0;            // FreeType's x scale of the size, 16.16
};

void AdvancesOf(hb_font_t*, void* data, unsigned count, const hb_codepoint_t* glyphs, unsigned glyphStride,
                hb_position_t* advances, unsigned advanceStride, void*) {
    const auto& a = *static_cast<const Advances*>(data);
    for (unsigned i = 0; i < count; ++i) {
        const int64_t design = hb_font_get_glyph_h_advance(a.design, *glyphs);
        const int64_t linear = (design * a.scale + 32) / 64;  // 16.16 pixels
        *advances = static_cast<hb_position_t>(linear >> 10);
        glyphs = reinterpret_cast<const hb_codepoint_t*>(reinterpret_cast<const char*>(glyphs) + glyphStride);
        advances = reinterpret_cast<hb_position_t*>(reinterpret_cast<char*>(advances) + advanceStride);
    }
}

hb_font_funcs_t* AdvanceFuncs() {
    static hb_font_funcs_t* funcs = [] {
        hb_font_funcs_t* f = hb_font_funcs_create();
        hb_font_funcs_set_glyph_h_advances_func(f, AdvancesOf, nullptr, nullptr);
        hb_font_funcs_make_immutable(f);
        return f;
    }();
    return funcs;
}

}  // namespace

hb_font_t* ShapingFontOf(OpenFace& face, int pixelSize) {
    for (auto& [px, font] : face.shaping)
        if (px == pixelSize) return font;
    if (!face.designFont) face.designFont = hb_font_create(face.hbFace);  // at the face's own units
    const int64_t upem = std::max(1u, hb_face_get_upem(face.hbFace));
    auto* advances = new Advances{face.designFont, ((int64_t{pixelSize} * 64 << 16) + upem / 2) / upem};
    hb_font_t* font = hb_font_create_sub_font(face.designFont);
    hb_font_set_funcs(font, AdvanceFuncs(), advances, [](void* a) { delete static_cast<Advances*>(a); });
    hb_font_set_scale(font, pixelSize * 64, pixelSize * 64);
    hb_font_set_ptem(font, 0);
    face.shaping.push_back({pixelSize, font});
    Grew(face.file, kShapingFontBytes);
    return font;
}

FT_Face SizedFaceOf(OpenFace& of, int64_t ppem64) {
    OpenFace& face = of.Outlines();
    if (!face.face) return nullptr;
    const uint64_t hash = SizeHash(face.file, ppem64);
    const auto same = [&face, ppem64](const std::unique_ptr<SizeOfFace>& s) {
        return s->face == &face && s->ppem64 == ppem64;
    };
    if (const auto* kept = Sizes().Find(hash, same)) {
        if (face.activeSize != ppem64) FT_Activate_Size((*kept)->size);
    } else {
        const size_t before = freeTypeBytes;
        FT_Size size = nullptr;
        if (FT_New_Size(face.face, &size) != 0) return nullptr;
        FT_Activate_Size(size);
        FT_Set_Char_Size(face.face, 0, static_cast<FT_F26Dot6>(ppem64), 72, 72);
        ++sizesMade;
        face.sizes.emplace(ppem64, size);
        Sizes().Keep(hash, std::make_unique<SizeOfFace>(&face, ppem64, size),
                     sizeof(SizeOfFace) + 64 + freeTypeBytes - std::min(before, freeTypeBytes));
        // Keeping it may have let it go at once, past the budget: it stays active until the next.
        if (!face.sizes.contains(ppem64)) return face.face;
    }
    face.activeSize = ppem64;
    return face.face;
}

bool DarkenedStems(OpenFace& face) {
    return face.Outlines().DarkenedStems();
}

std::string FaceFileName(FaceFile file) {
    const FileRecord& r = Files()[file];
    return r.index ? r.path + "#" + std::to_string(r.index) : r.path;
}

FontMetrics MetricsOf(FaceFile file, int pixelSize) {
    if (!Files()[file].design.known) OpenFaceOf(file);
    const DesignMetrics& d = Files()[file].design;
    FontMetrics m;
    const int64_t px = pixelSize;
    const auto scaled = [&](int64_t v) { return static_cast<int32_t>((v * px * 64 + d.upem / 2) / d.upem); };
    m.ascent = scaled(d.ascender);
    m.descent = scaled(d.descender);
    // As FreeType scales them: its 16.16 scale of the size, then its rounded product.
    const int64_t yScale = ((px * 64) << 16) / d.upem;
    const auto mulFix = [yScale](int64_t v) {
        const int64_t p = v * yScale;
        return static_cast<int32_t>(p >= 0 ? (p + 0x8000) >> 16 : -((-p + 0x8000) >> 16));
    };
    m.lineWidth = std::max<int32_t>(1, mulFix(d.underlineThickness));
    m.underlinePosition = -mulFix(d.underlinePosition) - m.lineWidth / 2;
    m.ascentPixels = (m.ascent + 32) >> 6;
    m.descentPixels = (m.descent + 32) >> 6;
    return m;
}

// ---- Fallback sets ----

struct FaceSet::Coverage {
    std::vector<FcCharSet*> sets;
    ~Coverage() {
        for (FcCharSet* s : sets) FcCharSetDestroy(s);
    }
};

FaceSet::FaceSet(uint64_t number, std::string key, std::vector<FaceInFont> faces,
                 std::shared_ptr<Coverage> coverage)
    : number_(number), key_(std::move(key)), faces_(std::move(faces)), coverage_(std::move(coverage)) {}

FaceSet::~FaceSet() = default;

bool FaceSet::Has(int k, char32_t c) const {
    const FcCharSet* s = coverage_->sets[static_cast<size_t>(k)];
    return s && FcCharSetHasChar(s, c);
}

int FaceSet::FaceFor(char32_t c) const {
    for (int k = 0; k < Size(); ++k)
        if (Has(k, c)) return k;
    return 0;
}

namespace {

// The families a face name of the program stands for, as the program's fonts name them: the face
// (or the installed face that stands for it) and the serif Chinese face behind it, so that Chinese
// text never shows boxes.
std::vector<std::string> FamiliesOf(const std::string& face);

std::shared_ptr<const FaceSet> QuerySet(const std::vector<std::string>& families, bool bold, bool italic,
                                        uint64_t number, std::string key) {
    ++setQueries;
    FcPattern* pattern = FcPatternCreate();
    for (const std::string& f : families)
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(f.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* sorted = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
    std::vector<FaceInFont> faces;
    auto coverage = std::make_shared<FaceSet::Coverage>();
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
        FcPattern* font = sorted->fonts[i];
        FcChar8* file = nullptr;
        int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN, spacing = FC_PROPORTIONAL;
        FcBool outline = FcTrue;
        FcCharSet* chars = nullptr;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
        // Faces of bitmaps alone (and of coloured bitmaps) have no outline to render.
        if (FcPatternGetBool(font, FC_OUTLINE, 0, &outline) == FcResultMatch && !outline) continue;
        // Faces of the older outline formats (Type 1) have no tables to shape with; the sorted set
        // holds the same families' OpenType faces, where installed, or the nearest.
        if (FcChar8* format = nullptr; FcPatternGetString(font, FC_FONTFORMAT, 0, &format) == FcResultMatch &&
                                       std::strcmp(reinterpret_cast<const char*>(format), "TrueType") != 0 &&
                                       std::strcmp(reinterpret_cast<const char*>(format), "CFF") != 0)
            continue;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(font, FC_SLANT, 0, &slant);
        FcPatternGetInteger(font, FC_SPACING, 0, &spacing);
        FcPatternGetCharSet(font, FC_CHARSET, 0, &chars);
        FaceInFont f;
        f.file = FileNumber(reinterpret_cast<const char*>(file), index);
        // A style the face lacks is drawn from it: emboldened (not a face of one width, whose
        // letters would no longer fit their cells), slanted.
        f.embolden = bold && weight < FC_WEIGHT_DEMIBOLD && spacing < FC_MONO;
        f.slant = italic && slant == FC_SLANT_ROMAN;
        faces.push_back(f);
        coverage->sets.push_back(chars ? FcCharSetCopy(chars) : nullptr);
    }
    if (sorted) FcFontSetDestroy(sorted);
    FcPatternDestroy(pattern);
    if (faces.empty()) {
        // No font at all: a face of no file draws nothing.
        faces.push_back({FileNumber("", 0), false, false});
        coverage->sets.push_back(nullptr);
    }
    return std::make_shared<const FaceSet>(number, std::move(key), std::move(faces), std::move(coverage));
}

std::vector<std::string> FamiliesOf(const std::string& face) {
    static const std::string serifCjk =
        FirstInstalled({"Noto Serif CJK SC", "AR PL UMing CN", "Noto Sans CJK SC"}, "serif");
    static const std::string sansCjk =
        FirstInstalled({"Noto Sans CJK SC", "WenQuanYi Micro Hei", "Noto Serif CJK SC"}, "sans");
    static const std::string sans =
        FirstInstalled({"Liberation Sans", "DejaVu Sans", "Noto Sans"}, "sans-serif");
    static const std::string serif =
        FirstInstalled({"Liberation Serif", "DejaVu Serif", "Noto Serif"}, "serif");
    std::string family;
    if (face.empty()) {
        family = serifCjk;
    } else if (face == "黑体" || face == "微软雅黑" || face == "幼圆") {
        family = sansCjk;
    } else if (face == "Arial" || face == "Tahoma" || face == "Verdana" || face == "MS Sans Serif") {
        family = sans;
    } else if (face == "Times New Roman") {
        family = serif;
    } else if (std::string installed = InstalledSpelling(face); !installed.empty()) {
        family = installed;
    } else {
        // Any other face with Chinese characters in its name (宋体, 新宋体, 华文中宋, 楷体...) is a
        // Chinese book face; the serif Chinese face is the nearest installed kind.
        std::vector<char32_t> chars;
        DecodeUtf8(face, chars);
        family = sans;
        for (const char32_t c : chars)
            if (c >= 0x2E80) family = serifCjk;
    }
    if (text::FoldedName(family) == text::FoldedName(serifCjk)) return {serifCjk};
    return {family, serifCjk};
}

}  // namespace

std::string CanvasFamilyOf(const std::string& face) {
    return FamiliesOf(face).front();
}

std::shared_ptr<const FaceSet> FaceSetOf(const std::string& faceName, bool bold, bool italic) {
    const std::vector<std::string> families = FamiliesOf(faceName);
    std::string key;
    for (const std::string& f : families) key += text::FoldedName(f) + '\n';
    key += bold ? 'b' : '-';
    key += italic ? 'i' : '-';
    const uint64_t number = HashOfBytes(key);
    if (auto* kept =
            FaceSets().Find(number, [&](const std::shared_ptr<const FaceSet>& s) { return s->Key() == key; }))
        return *kept;
    auto set = QuerySet(families, bold, italic, number, key);
    const size_t bytes = sizeof(FaceSet) + 128 + static_cast<size_t>(set->Size()) * (sizeof(FaceInFont) + 16);
    return FaceSets().Keep(number, std::move(set), bytes);
}

std::vector<std::string> InstalledFamilyNames() {
    std::vector<std::pair<std::string, std::string>> sorted(InstalledFamilies().begin(),
                                                            InstalledFamilies().end());
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::string> names;
    for (auto& [folded, spelled] : sorted) names.push_back(std::move(spelled));
    return names;
}

bool FamilyInstalled(const std::string& family) {
    return !InstalledSpelling(family).empty();
}

int64_t FontFilesOpened() {
    return filesOpened;
}

int64_t FontSetQueries() {
    return setQueries;
}

int64_t FontSizesMade() {
    return sizesMade;
}

size_t FontFilesHeldOpen() {
    return FontFileStream::HeldOpen();
}

void SetMostFontFilesHeldOpen(size_t most) {
    FontFileStream::MostOpen() = most;
}

void ForgetKeptFaces() {
    FaceSets().Clear();
    Sizes().Clear();
    OpenFaces().Clear();
}

}  // namespace platform
