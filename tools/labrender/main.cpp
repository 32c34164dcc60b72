// labrender FILE OUT.png [WIDTH HEIGHT]: draws a plain lab scene text (no enciphering) as the lab
// shows it after an analysis, without a window, and writes the picture as PNG. For checking
// drawings by eye and in scripts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "analysis/lab_analysis.h"
#include "labview/lab_port.h"
#include "labview/pictures.h"
#include "labview/redraw.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "platform/app.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

uint32_t Crc32(const std::string& bytes, size_t from) {
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        ready = true;
    }
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = from; i < bytes.size(); ++i)
        c = table[(c ^ static_cast<uint8_t>(bytes[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void PutU32(std::string& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<char>((v >> s) & 0xFF));
}

void Chunk(std::string& png, const char* type, const std::string& data) {
    PutU32(png, static_cast<uint32_t>(data.size()));
    const size_t start = png.size();
    png += type;
    png += data;
    PutU32(png, Crc32(png, start));
}

// An RGB PNG with stored (uncompressed) deflate blocks: large but needs no compressor.
std::string EncodePng(const platform::Canvas& canvas) {
    const int w = canvas.Width(), h = canvas.Height();
    std::string raw;
    raw.reserve(static_cast<size_t>(h) * (static_cast<size_t>(w) * 3 + 1));
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < w; ++x) {
            const int32_t c = canvas.GetPixel(x, y);  // 0x00BBGGRR
            raw.push_back(static_cast<char>(c & 0xFF));
            raw.push_back(static_cast<char>((c >> 8) & 0xFF));
            raw.push_back(static_cast<char>((c >> 16) & 0xFF));
        }
    }
    std::string z = "\x78\x01";
    size_t pos = 0;
    do {
        const size_t n = raw.size() - pos < 65535 ? raw.size() - pos : 65535;
        z.push_back(pos + n == raw.size() ? 1 : 0);
        z.push_back(static_cast<char>(n & 0xFF));
        z.push_back(static_cast<char>(n >> 8));
        z.push_back(static_cast<char>(~n & 0xFF));
        z.push_back(static_cast<char>((~n >> 8) & 0xFF));
        z.append(raw, pos, n);
        pos += n;
    } while (pos < raw.size());
    uint32_t a = 1, b = 0;
    for (char ch : raw) {
        a = (a + static_cast<uint8_t>(ch)) % 65521;
        b = (b + a) % 65521;
    }
    PutU32(z, (b << 16) | a);

    std::string png = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    PutU32(ihdr, static_cast<uint32_t>(w));
    PutU32(ihdr, static_cast<uint32_t>(h));
    ihdr += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", "");
    return png;
}

int Usage() {
    std::fprintf(stderr, "usage: labrender FILE OUT.png [WIDTH HEIGHT]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) return Usage();
    int width = 1200, height = 800;
    if (argc == 5 && (!text::ParseInt(argv[3], width) || !text::ParseInt(argv[4], height) || width < 1 ||
                      height < 1 || width > 10000 || height > 10000))
        return Usage();

    std::string bytes;
    if (!platform::ReadWholeFile(argv[1], bytes)) {
        std::fprintf(stderr, "labrender: cannot read %s\n", argv[1]);
        return 1;
    }
    // Scene texts are UTF-8 in memory and GB18030 in files; take either.
    std::string sceneText;
    if (text::SanitizeUtf8(bytes) == bytes)
        sceneText = bytes;
    else if (!text::FromGb18030(bytes, sceneText)) {
        std::fprintf(stderr, "labrender: %s is neither UTF-8 nor GB18030 text\n", argv[1]);
        return 1;
    }

#ifndef _WIN32
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // no window is ever shown; run without a display
#endif
    platform::InitApplication(argc, argv);
    LoadLabPictureTables();
    ParseResult parsed = ParseExperiment(sceneText, 1);
    if (parsed.status == ParseStatus::Rejected) {
        std::fprintf(stderr, "labrender: %s is not a lab scene text (%s)\n", argv[1], parsed.reason.c_str());
        return 1;
    }
    if (parsed.status == ParseStatus::Partial)
        std::fprintf(stderr, "labrender: record %d unreadable, drawing the %d records before it\n",
                     parsed.firstBadRecord, parsed.recordsRead);
    RunLabAnalysis();

    int rc;
    {
        platform::Canvas canvas(width, height);
        LabBackCanvas = &canvas;
        RedrawLab(1);
        LabBackCanvas = nullptr;
        rc = platform::WriteWholeFile(argv[2], EncodePng(canvas)) ? 0 : 1;
        if (rc) std::fprintf(stderr, "labrender: cannot write %s\n", argv[2]);
    }
    platform::ShutdownApplication();
    return rc;
}
