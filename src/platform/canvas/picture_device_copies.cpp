// Pictures kept as drawing them writes them into the raster. The painter scales a picture to the
// device pixels it covers at every drawing above a pixel ratio of 1, and a colour-keyed picture was
// keyed pixel by pixel at every drawing: a hundred times the cost of copying the pixels, most of a
// redraw of board symbols or household items. What the painter writes depends only on the picture,
// its key, the ratio, the box of canvas pixels it is drawn over and where the box's corner falls
// within a device pixel (a canvas pixel's edge falls on a whole or half device pixel at 1.5, on a
// quarter at 1.25 and 1.75, and the painter samples the picture from there). So the picture is
// drawn once by the painter itself onto a transparent raster, with the canvas's scale and its
// corner at the same place within its device pixel, and its pixels that are not fully transparent
// are kept, packed in runs; a drawing writes the runs, blended as the painter blends
// (RunsBlendAsThePainter).
//
// The painter scales a raster by its ratio in steps of 1/65536 (a paint device gives its ratio so):
// every coordinate it maps is then exact in floating point, and every sum it makes of them, so the
// transparent raster, moved by whole device pixels, holds the canvas's own pixels wherever the
// picture lies, at every ratio. The place within the device pixel is kept exactly; at the ratios
// screens take there are one (2), two (1.5) or four (1.25, 1.75) places in each direction, at a
// ratio such as 1.1 a place for nearly every coordinate, past the budget the painter's.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/canvas/hash.h"
#include "platform/canvas/kept_by_bytes.h"
#include "platform/canvas/parts.h"

namespace platform {

namespace {

int64_t& Prepared() {
    static int64_t made = 0;
    return made;
}

// What a kept picture was made from. A keyed raster has no box (width 0) and no place.
struct Made {
    uint64_t picture = 0;
    bool keyed = false;
    QRgb key = 0;
    double ratio = 1;
    int width = 0, height = 0;
    double withinX = 0, withinY = 0;
    bool operator==(const Made&) const = default;
};

struct Kept {
    Made made;
    // A keyed raster.
    QImage keyed;
    // A device copy: its runs, each run's pixels in `pixels` from `Run::pixel`, the runs' rows in
    // `box`, device pixels from the device pixel that holds the corner of the box drawn over.
    PictureRuns runs;
    // Shared with the foresight of a drawing (picture_foresight.cpp), which writes from them after
    // the copy may have been dropped.
    std::shared_ptr<std::vector<QRgb>> pixels = std::make_shared<std::vector<QRgb>>();
    QRect box;
};

// Every canvas's kept pictures: the pictures of a class's scenes at every place within a device
// pixel the ratio has, many times over (a household item at a ratio of 1.75 takes some 40 KB at
// each of its 16 places), past which a picture not kept is the painter's: a redraw draws its
// pictures in the same order every time, and one that needs more than the budget would otherwise
// make each picture again before its next use.

struct Store {
    KeptByBytes<Kept> kept;
    // The hashes kept for each picture, by its serial: a picture that goes takes its values along,
    // and a window opened again (its pictures loaded anew) does not fill the budget with the last
    // opening's.
    std::unordered_map<uint64_t, std::vector<uint64_t>> hashes;
    Store() { Opened() = true; }
    ~Store() { Closed() = true; }
    // Plain flags, readable while the program's statics go: a picture may outlive the store.
    static bool& Opened() {
        static bool opened = false;
        return opened;
    }
    static bool& Closed() {
        static bool closed = false;
        return closed;
    }
};

Store& TheStore() {
    static Store store;
    return store;
}

KeptByBytes<Kept>& KeptPictures() {
    return TheStore().kept;
}

// A device copy larger than this many device pixels is left to the painter: the largest pictures
// of a scene (a household meter at a ratio of 2) have a tenth of it.
constexpr int64_t kLargestCopy = int64_t{1} << 20;

uint64_t HashOfMade(const Made& m) {
    return HashOf({m.picture, uint64_t{m.keyed}, uint64_t{m.key}, HashOf(m.ratio),
                   uint64_t{static_cast<uint32_t>(m.width)}, uint64_t{static_cast<uint32_t>(m.height)},
                   HashOf(m.withinX), HashOf(m.withinY)});
}

// The value kept for `made`; null when none (another value under the same hash is dropped).
const Kept* Find(const Made& made, uint64_t hash) {
    return KeptPictures().Find(hash, [&made](const Kept& k) { return k.made == made; });
}

const Kept& Keep(uint64_t hash, Kept kept) {
    const size_t bytes = sizeof(Kept) + 64 + static_cast<size_t>(kept.keyed.sizeInBytes()) +
                         kept.runs.runs.capacity() * sizeof(PictureRuns::Run) +
                         kept.runs.rowStart.capacity() * sizeof(uint32_t) +
                         kept.runs.solid.capacity() * sizeof(std::pair<int, int>) +
                         kept.runs.solidRowStart.capacity() * sizeof(uint32_t) +
                         kept.pixels->capacity() * sizeof(QRgb);
    ++Prepared();
    // A value dropped and made again is under the same hash.
    std::vector<uint64_t>& hashes = TheStore().hashes[kept.made.picture];
    if (std::find(hashes.begin(), hashes.end(), hash) == hashes.end()) hashes.push_back(hash);
    return KeptPictures().Keep(hash, std::move(kept), bytes);
}

QImage MakeKeyed(const QImage& from, QRgb key) {
    QImage keyed = from.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < keyed.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            const QRgb c = row[x];
            const int a = qAlpha(c);
            if (a == 0) continue;
            if (((a == 255 ? c : qUnpremultiply(c)) & 0x00FFFFFF) == key) row[x] = 0;
        }
    }
    return keyed;
}

// The picture as the painter draws it over the box, its corner at its place within the device pixel
// (0, 0), onto a transparent raster: packed by runs.
Kept MakeCopy(const PicturePlacing& at, const Made& made, double scale, DeviceCoordinate left,
              DeviceCoordinate top) {
    const QImage source = at.keyed ? KeyedImage(at.pic, at.key, made.ratio) : at.pic.ImageAt(made.ratio);
    // Every device pixel the drawing may touch, with one to spare.
    const int width = static_cast<int>(std::ceil(left.within + scale * at.width)) + 2;
    const int height = static_cast<int>(std::ceil(top.within + scale * at.height)) + 2;
    QImage scratch(width, height, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter p(&scratch);
        // The canvas's scale, moved by whole device pixels: the picture lands where it lands there.
        p.setTransform(QTransform(scale, 0, 0, scale, -static_cast<double>(left.pixel),
                                  -static_cast<double>(top.pixel)));
        p.drawImage(QRectF(at.x, at.y, at.width, at.height), source, QRectF(source.rect()));
    }
    Kept kept;
    kept.made = made;
    const QRect box = OpaqueBox(scratch);
    if (box.isEmpty()) return kept;
    kept.box = box;
    FindRuns(scratch.copy(box), kept.runs);
    size_t count = 0;
    for (PictureRuns::Run& run : kept.runs.runs) {
        run.pixel = static_cast<uint32_t>(count);
        count += static_cast<size_t>(run.length);
    }
    kept.runs.runs.shrink_to_fit();
    kept.pixels->resize(count);
    for (int y = 0; y < box.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(box.top() + y)) + box.left();
        for (uint32_t k = kept.runs.rowStart[static_cast<size_t>(y)];
             k < kept.runs.rowStart[static_cast<size_t>(y) + 1]; ++k) {
            const PictureRuns::Run& run = kept.runs.runs[k];
            std::memcpy(kept.pixels->data() + run.pixel, row + run.start,
                        static_cast<size_t>(run.length) * sizeof(QRgb));
        }
    }
    return kept;
}

}  // namespace

double PainterScale(const QImage& raster) {
    return static_cast<const QPaintDevice&>(raster).devicePixelRatio();
}

DeviceCoordinate DeviceCoordinateOf(int v, double scale) {
    const double at = v * scale;
    const double pixel = std::floor(at);
    return {static_cast<int64_t>(pixel), at - pixel};
}

int64_t PicturesPrepared() {
    return Prepared();
}

size_t KeptPictureBytes() {
    return KeptPictures().Bytes();
}

void ForgetKeptPictures() {
    TheStore().kept.Clear();
    TheStore().hashes.clear();
}

QImage KeyedImage(const PictureData& pic, QRgb key, double ratio) {
    const Made made{pic.serial, true, key, ratio, 0, 0, 0, 0};
    const uint64_t hash = HashOfMade(made);
    if (const Kept* kept = Find(made, hash)) return kept->keyed;
    // Kept even past the budget: a scene has a keyed raster per picture at most, each drawn many
    // times, and the painter draws from it where the copies are not kept.
    QImage keyed = MakeKeyed(pic.ImageAt(ratio), key);
    Kept kept;
    kept.made = made;
    kept.keyed = keyed;
    return Keep(hash, std::move(kept)).keyed;
}

KeptDrawing KeptRunsOf(CanvasData& d, const PicturePlacing& at, PictureRunSource& out) {
    if (!d.Writes() || d.antialias || d.Raster().format() != QImage::Format_RGB32 || !RunsBlendAsThePainter())
        return KeptDrawing::ToThePainter;
    // Below 1 the painter maps a raster otherwise.
    const double scale = PainterScale(d.Raster());
    if (!(scale >= 1)) return KeptDrawing::ToThePainter;
    const DeviceCoordinate left = DeviceCoordinateOf(at.x, scale), top = DeviceCoordinateOf(at.y, scale);
    // Every device pixel the drawing may touch, with one to spare; in 64 bits, so that a picture
    // placed anywhere an int reaches cannot wrap them.
    const int64_t across = static_cast<int64_t>(std::ceil(left.within + scale * at.width)) + 1;
    const int64_t down = static_cast<int64_t>(std::ceil(top.within + scale * at.height)) + 1;
    const QRect drawable = DrawableBox(d);
    if (drawable.isEmpty() || left.pixel > drawable.right() || left.pixel + across <= drawable.left() ||
        top.pixel > drawable.bottom() || top.pixel + down <= drawable.top())
        return KeptDrawing::Outside;
    if (across > kLargestCopy || down > kLargestCopy || across * down > kLargestCopy)
        return KeptDrawing::ToThePainter;
    const Made made{at.pic.serial, at.keyed,  at.keyed ? at.key : 0, d.ratio,
                    at.width,      at.height, left.within,           top.within};
    const uint64_t hash = HashOfMade(made);
    const Kept* kept = Find(made, hash);
    if (!kept) {
        if (KeptPictures().Full()) return KeptDrawing::ToThePainter;
        kept = &Keep(hash, MakeCopy(at, made, scale, left, top));
    }
    out.runs = &kept->runs;
    out.packed = kept->pixels->data();
    out.holder = kept->pixels;
    out.bits = nullptr;
    out.stride = 0;
    // Near the drawable box, so within an int.
    out.box = kept->box.translated(static_cast<int>(left.pixel), static_cast<int>(top.pixel));
    out.target = drawable;
    return KeptDrawing::Written;
}

KeptDrawing WriteKeptPicture(CanvasData& d, const PicturePlacing& at) {
    PictureRunSource source;
    const KeptDrawing drawing = KeptRunsOf(d, at, source);
    if (drawing == KeptDrawing::Written && !source.box.isEmpty())
        WritePackedRuns(d, source.packed, *source.runs, source.box, source.target);
    return drawing;
}

PictureData::~PictureData() {
    if (!Store::Opened() || Store::Closed()) return;
    Store& store = TheStore();
    const auto it = store.hashes.find(serial);
    if (it == store.hashes.end()) return;
    for (uint64_t hash : it->second)
        if (store.kept.Find(hash, [s = serial](const Kept& k) { return k.made.picture == s; }))
            store.kept.Erase(hash);
    store.hashes.erase(it);
}

}  // namespace platform
