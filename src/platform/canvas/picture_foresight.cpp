// Pictures hidden under later ones. A redraw of parts stacked over each other wrote every picture
// whole, each blended over the last: 10,000 flasks stacked in the lab's view wrote each device
// pixel hundreds of times, most of a redraw at every ratio. A pixel a later picture writes opaque
// is that picture's whatever was written there before, so a drawing that tells its pictures
// beforehand (Canvas::ForeseePictures) has each written but for what later ones cover: the
// pictures are gone through from the last, each run of each row cut by the device pixels the
// later ones' opaque runs cover there, and the pieces left, with their pixels, are what the
// drawing of each writes. What is drawn between them (a part's overlays and texts) is drawn as
// ever, and covered by the later pictures as ever. A picture told with the box of all that is
// drawn with it, which the later ones cover whole, is hidden: the drawing may leave out the part,
// its overlays and texts, which in a stack is most of them (a drag step over 10,000 stacked flasks
// drew them all within its boxes, overlays and texts included).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/canvas/parts.h"

namespace platform {

struct PictureForesight {
    struct Piece {
        int row = 0, left = 0, length = 0;
        bool opaque = false;
        const QRgb* pixels = nullptr;  // in what `holders` hold
    };
    struct Entry {
        const PictureData* pic = nullptr;
        int x = 0, y = 0;
        size_t first = 0, end = 0;  // its pieces
    };
    std::vector<Entry> entries;
    std::vector<char> hidden;  // of each picture foreseen, in the drawing's order
    std::vector<Piece> pieces;
    // The pictures' pixels the pieces are written from, held here: a copy at a ratio may be
    // dropped from among the kept ones before the drawing comes to its picture. Copied here
    // instead, the pixels of a view of stacked parts took several times the raster's memory.
    std::vector<std::shared_ptr<const void>> holders;
    size_t next = 0;
    bool failed = false;
    // What the pieces were found for.
    uint64_t clipSerial = 0;
    QSize raster;
    double ratio = 1;
};

namespace {

int64_t& Written() {
    static int64_t written = 0;
    return written;
}

// The device pixels of a row that later opaque runs cover: boxes from left to right, apart, each
// from its first to its last pixel. A row keeps its longest boxes: one that is left out leaves
// pixels to be written again, never one unwritten.
using Covered = std::vector<std::pair<int, int>>;
constexpr size_t kMostBoxes = 48;

// The first box that ends at `x` or right of it.
Covered::const_iterator FirstReaching(const Covered& row, int x) {
    return std::lower_bound(row.begin(), row.end(), x,
                            [](const std::pair<int, int>& box, int at) { return box.second < at; });
}

bool CoversAll(const Covered& row, int left, int right) {
    const auto it = FirstReaching(row, left);
    return it != row.end() && it->first <= left && it->second >= right;
}

// Calls `f(left, right)` for each piece of left..right no box covers.
template <typename F>
void ForEachUncovered(const Covered& row, int left, int right, F&& f) {
    for (auto it = FirstReaching(row, left); left <= right; ++it) {
        if (it == row.end() || it->first > right) {
            f(left, right);
            return;
        }
        if (it->first > left) f(left, it->first - 1);
        left = it->second + 1;
    }
}

void Cover(Covered& row, int left, int right) {
    // The boxes it touches or meets end to end are joined with it.
    auto first = row.begin() + (FirstReaching(row, left - 1) - row.cbegin());
    auto last = first;
    while (last != row.end() && last->first <= right + 1) {
        left = std::min(left, last->first);
        right = std::max(right, last->second);
        ++last;
    }
    if (first != last) {
        *first = {left, right};
        row.erase(first + 1, last);
    } else {
        row.insert(first, {left, right});
    }
    if (row.size() <= kMostBoxes) return;
    const auto shortest = std::min_element(row.begin(), row.end(), [](const auto& a, const auto& b) {
        return a.second - a.first < b.second - b.first;
    });
    row.erase(shortest);
}

// Whether every device pixel of `box` (canvas pixels) that may be drawn is covered already. A
// drawing within the box touches no device pixel past those its edges fall in; one more on each
// side is spared for the painter's rounding.
bool CoveredWhole(CanvasData& d, const CanvasBox& box, const std::vector<Covered>& covered) {
    const double ratio = d.ratio;
    const auto edge = [ratio](int v, bool up) {
        const double at = static_cast<double>(v) * ratio;
        return std::clamp(up ? std::ceil(at) : std::floor(at), -1e9, 1e9);
    };
    const QRect area(
        QPoint(static_cast<int>(edge(box.left, false)) - 1, static_cast<int>(edge(box.top, false)) - 1),
        QPoint(static_cast<int>(edge(box.right, true)), static_cast<int>(edge(box.bottom, true))));
    thread_local std::vector<QRect> parts;
    DrawableParts(d, area, parts);
    for (const QRect& part : parts)
        for (int py = part.top(); py <= part.bottom(); ++py)
            if (!CoversAll(covered[static_cast<size_t>(py)], part.left(), part.right())) return false;
    return true;
}

// What drawing the picture at (x, y) writes, found as the drawing finds it (pictures.cpp);
// false where the painter draws it or nothing of it is drawn.
bool RunsOf(CanvasData& d, const PictureData& pic, int x, int y, PictureRunSource& out) {
    if (d.ratio == 1) return PlainRunsOf(d, pic, x, y, out);
    return KeptRunsOf(d, {pic, false, 0, x, y, pic.Image().width(), pic.Image().height()}, out) ==
               KeptDrawing::Written &&
           !out.box.isEmpty();
}

// Finds the pieces of the picture no later picture covers, and covers what it writes opaque.
void Foresee(CanvasData& d, PictureForesight& f, PictureForesight::Entry& entry,
             const PictureRunSource& source, std::vector<Covered>& covered) {
    entry.first = f.pieces.size();
    thread_local std::vector<QRect> parts;
    DrawableParts(d, source.target & source.box, parts);
    const PictureRuns& runs = *source.runs;
    const int x = source.box.left(), y = source.box.top();
    for (const QRect& part : parts)
        for (int py = part.top(); py <= part.bottom(); ++py) {
            const size_t sy = static_cast<size_t>(py - y);
            const PictureRuns::Run* const begin = runs.runs.data() + runs.rowStart[sy];
            const PictureRuns::Run* const end = runs.runs.data() + runs.rowStart[sy + 1];
            if (begin == end) continue;
            Covered& row = covered[static_cast<size_t>(py)];
            const int left = std::max(begin->start + x, part.left());
            const int right = std::min((end - 1)->start + (end - 1)->length - 1 + x, part.right());
            if (left > right || CoversAll(row, left, right)) continue;
            const QRgb* const base = source.Row(static_cast<int>(sy));
            for (const PictureRuns::Run* run = begin; run != end; ++run) {
                const int start = run->start + x;
                const int l = std::max(start, part.left()),
                          r = std::min(start + run->length - 1, part.right());
                if (l > r) continue;
                ForEachUncovered(row, l, r, [&](int pl, int pr) {
                    const QRgb* from = base + run->pixel + (pl - start);
                    f.pieces.push_back({py, pl, pr - pl + 1, run->opaque, from});
                });
            }
            for (uint32_t k = runs.solidRowStart[sy]; k < runs.solidRowStart[sy + 1]; ++k) {
                const int l = std::max(runs.solid[k].first + x, part.left());
                const int r = std::min(runs.solid[k].second + x, part.right());
                if (l <= r) Cover(row, l, r);
            }
        }
    entry.end = f.pieces.size();
    if (entry.end == entry.first) return;
    // The picture's own raster is shared, not copied.
    f.holders.push_back(source.holder ? source.holder : std::make_shared<const QImage>(entry.pic->Image()));
}

}  // namespace

void Canvas::ForeseePictures(const std::vector<ForeseenPicture>& pictures) {
    d_->foresight.reset();
    if (pictures.size() < 2 || !d_->Writes()) return;
    auto f = std::make_shared<PictureForesight>();
    const QImage& raster = d_->Raster();
    f->clipSerial = d_->clipSerial;
    f->raster = raster.size();
    f->ratio = d_->ratio;
    std::vector<Covered> covered(static_cast<size_t>(raster.height()));
    // From the last: each copy is used as soon as it is found, before another may take its place
    // among the kept ones. A picture whose drawing the painter makes is drawn as ever, covering
    // nothing.
    std::vector<PictureForesight::Entry> entries;
    f->hidden.assign(pictures.size(), 0);
    for (size_t i = pictures.size(); i-- > 0;) {
        const ForeseenPicture& p = pictures[i];
        // Hidden whole, it adds nothing to the cover either.
        if (p.drawing.right > p.drawing.left && p.drawing.bottom > p.drawing.top &&
            CoveredWhole(*d_, p.drawing, covered)) {
            f->hidden[i] = 1;
            continue;
        }
        if (!p.picture || p.picture->IsEmpty()) continue;
        const PictureData& data = *p.picture->data_;
        const QSize size = d_->Size();
        if (int64_t{p.x} + p.picture->Width() <= 0 || int64_t{p.y} + p.picture->Height() <= 0 ||
            p.x >= size.width() || p.y >= size.height())
            continue;
        PictureRunSource source;
        if (!RunsOf(*d_, data, p.x, p.y, source)) continue;
        PictureForesight::Entry entry{&data, p.x, p.y, 0, 0};
        Foresee(*d_, *f, entry, source, covered);
        entries.push_back(entry);
    }
    std::reverse(entries.begin(), entries.end());
    f->entries = std::move(entries);
    d_->foresight = std::move(f);
}

bool Canvas::EndForeseenPictures() {
    if (!d_->foresight) return true;
    const PictureForesight& f = *d_->foresight;
    const bool kept = !f.failed && f.next == f.entries.size();
    d_->foresight.reset();
    return kept;
}

bool Canvas::ForeseenHidden(size_t k) const {
    return d_->foresight && k < d_->foresight->hidden.size() && d_->foresight->hidden[k];
}

int64_t ForeseenPixelsWritten() {
    return Written();
}

bool WroteForeseenPicture(CanvasData& d, const PictureData& pic, int x, int y) {
    PictureForesight& f = *d.foresight;
    if (f.failed || f.next == f.entries.size()) return false;
    const PictureForesight::Entry& entry = f.entries[f.next];
    if (entry.pic != &pic || entry.x != x || entry.y != y) return false;
    QImage& image = d.Raster();
    if (d.clipSerial != f.clipSerial || image.size() != f.raster || d.ratio != f.ratio) {
        f.failed = true;
        return false;
    }
    ++f.next;
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const RowBlend blend = FastestRowBlend();
    for (size_t k = entry.first; k < entry.end; ++k) {
        const PictureForesight::Piece& piece = f.pieces[k];
        QRgb* to = reinterpret_cast<QRgb*>(bits + stride * piece.row) + piece.left;
        const QRgb* from = piece.pixels;
        Written() += piece.length;
        if (piece.opaque)
            std::memcpy(to, from, static_cast<size_t>(piece.length) * sizeof(QRgb));
        else
            blend(to, from, piece.length);
    }
    return true;
}

}  // namespace platform
