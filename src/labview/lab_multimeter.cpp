/*
 * Draws the multimeter from its record in two separate parts: the body with its dials and needle,
 * and the two leads with their pens. A lead's curve comes from a table of points relative to the
 * pen's back end, and LeadPoints shifts them so that the last one lands on the socket wherever
 * meter and pen stand. The drawing and the public point lists both go through it, so they follow
 * the same curve.
 */
#include "labview/lab_multimeter.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "analysis/lab_results.h"
#include "drawing/primitives.h"
#include "labview/lab_components.h"
#include "labview/meters.h"
#include "labview/pictures.h"

void DrawLabMultimeterBody(platform::Canvas& canvas, const Component& m) {
    // A setting outside 1..20 is drawn as 1 and a direction outside 1..10 as 6; the record itself
    // is left as it is.
    const int p = m.setting >= 1 && m.setting <= 20 ? m.setting : 1;
    const int q = m.direction >= 1 && m.direction <= 10 ? m.direction : 6;
    const int x = CanvasCoordinate(m.x), y = CanvasCoordinate(m.y);
    // The body goes first because the dial pictures and the needle lie on top of it.
    DrawTablePicture(canvas, ComponentPictures, 34, x, y);
    DrawTablePicture(canvas, LabMultimeterPictures20, p, x + 38, y + 150);
    DrawTablePicture(canvas, LabMultimeterPictures10, q, x + 112, y + 112);
    DrawNeedle(canvas, x + 70, y + 104, LabNeedleLength(kKindMultimeter), 2, 3, MeterNeedleAngle(m));
}

namespace {

// The lead's points in 64 bits: a probe and its meter may lie at opposite ends of the range.
std::vector<WidePoint> LeadPoints(const Component& m, int lead, const LabLeads& leads) {
    const IntList& table = lead == 1 ? leads.tableA : leads.tableB;
    int n = lead == 1 ? leads.countA : leads.countB;
    if (n > table.Count() / 2) n = table.Count() / 2;  // never read past the carried numbers
    std::vector<WidePoint> points;
    // The spreading below divides by n - 1, so a curve of fewer than two points gives an empty
    // list.
    if (n < 2) return points;
    const WidePoint tip = lead == 1 ? WidePoint{m.aux1, m.aux2} : WidePoint{m.aux3, m.aux4};
    // The pen's back end lies 80 right of and 80 above the tip for lead 1, 80 left and 80 above
    // for lead 2. DrawLabMultimeterLeads places the pen pictures by the same 80, so change them
    // together.
    const WidePoint back = lead == 1 ? WidePoint{tip.x + 80, tip.y - 80} : WidePoint{tip.x - 80, tip.y - 80};
    const WidePoint socket = lead == 1 ? WidePoint{m.x + int64_t{110}, m.y + int64_t{236}}
                                       : WidePoint{m.x + int64_t{30}, m.y + int64_t{236}};
    // The rope's stretch: spread along the lead so its pen end follows fully and its socket
    // end stays.
    const double dx = static_cast<double>(socket.x - back.x - table[2 * n - 1]);
    const double dy = static_cast<double>(socket.y - back.y - table[2 * n]);
    // The table counts from 1, with x of point k at 2k - 1 and y at 2k. Point k takes (k - 1)/(n -
    // 1) of the gap: with n = 5 and dx = 10 the shifts are 0, 2, 5, 7 and 10.
    for (int k = 1; k <= n; ++k) {
        // Floor rounds down for negative gaps too, where a plain cast would round towards zero:
        // -2.5 becomes -3.
        const auto sx = static_cast<int64_t>(std::floor(dx * (k - 1) / (n - 1)));
        const auto sy = static_cast<int64_t>(std::floor(dy * (k - 1) / (n - 1)));
        points.push_back({back.x + table[2 * k - 1] + sx, back.y + table[2 * k] + sy});
    }
    return points;
}

}  // namespace

List<Point> LabMultimeterLeadPoints(const Component& m, int lead) {
    return LabMultimeterLeadPoints(m, lead,
                                   {.tableA = LabMultimeterTableA,
                                    .tableB = LabMultimeterTableB,
                                    .countA = LabMultimeterCountA,
                                    .countB = LabMultimeterCountB});
}

// Narrows the points to canvas coordinates for callers; the drawing below passes the 64-bit points
// on instead.
List<Point> LabMultimeterLeadPoints(const Component& m, int lead, const LabLeads& leads) {
    List<Point> points;
    for (const WidePoint& p : LeadPoints(m, lead, leads))
        points.Append(Point{CanvasCoordinate(p.x), CanvasCoordinate(p.y)});
    return points;
}

void DrawLabMultimeterLeads(platform::Canvas& canvas, const Component& m, const LabLeads& leads,
                            const LabDisplay& display) {
    canvas.SetPenType(platform::PenSolid);
    DrawWidePolyline(canvas, LeadPoints(m, 1, leads), display.switches[DisplaySwitch::WireThickness],
                     0x000000FF);
    DrawWidePolyline(canvas, LeadPoints(m, 2, leads), display.switches[DisplaySwitch::WireThickness],
                     0x00000000);
    // Pen 1 has its tip 80 below the picture's top on its left edge, pen 2 80 below and 80 right
    // of the corner. The subtraction is done in 64 bits so that an extreme coordinate cannot
    // overflow before CanvasCoordinate takes it.
    DrawTablePicture(canvas, ProbePenPictures, 1, CanvasCoordinate(m.aux1),
                     CanvasCoordinate(int64_t{m.aux2} - 80));
    DrawTablePicture(canvas, ProbePenPictures, 2, CanvasCoordinate(int64_t{m.aux3} - 80),
                     CanvasCoordinate(int64_t{m.aux4} - 80));
}
