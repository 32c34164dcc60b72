#pragma once
// A canvas's raster as it is, device pixel by device pixel: at a pixel ratio other than 1 the
// canvas's own pixels (GetPixel) show only one of each ratio x ratio device pixels, and two
// drawings that must agree must agree in all of them. For the test programs, which see the
// platform's Qt side.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/controls.h"
#include "platform/qt_bridge.h"

struct DevicePixels {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // row by row, 0x00RRGGBB
    bool operator==(const DevicePixels&) const = default;
};

inline DevicePixels DevicePixelsOf(const QImage& raster) {
    DevicePixels d;
    d.width = raster.width();
    d.height = raster.height();
    d.pixels.reserve(static_cast<size_t>(d.width) * static_cast<size_t>(d.height));
    for (int y = 0; y < d.height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(raster.constScanLine(y));
        for (int x = 0; x < d.width; ++x) d.pixels.push_back(row[x] & 0x00FFFFFFu);
    }
    return d;
}

inline DevicePixels DevicePixelsOf(const platform::Canvas& canvas) {
    return DevicePixelsOf(platform::CanvasRaster(canvas));
}

// How many device pixels differ between two rasters of the same size (all of them when their
// sizes differ).
inline int64_t DifferingPixels(const DevicePixels& a, const DevicePixels& b) {
    if (a.width != b.width || a.height != b.height)
        return std::max<int64_t>(int64_t{a.width} * a.height, int64_t{b.width} * b.height);
    int64_t n = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i] ? 1 : 0;
    return n;
}

// The device pixels of a part of a canvas, given in the canvas's pixels (the part a window shows of
// a canvas scrolled over): every device pixel the part touches, at a ratio that is not whole too.
inline DevicePixels DevicePixelsOf(const platform::Canvas& canvas, const platform::Rect& part) {
    const QImage& raster = platform::CanvasRaster(canvas);
    const double ratio = canvas.PixelRatio();
    const int left = static_cast<int>(std::floor(part.left * ratio)),
              top = static_cast<int>(std::floor(part.top * ratio));
    const int right = static_cast<int>(std::ceil((part.left + part.width) * ratio)),
              bottom = static_cast<int>(std::ceil((part.top + part.height) * ratio));
    return DevicePixelsOf(raster.copy(QRect(left, top, right - left, bottom - top) & raster.rect()));
}
