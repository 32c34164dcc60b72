#include "labview/lab_multimeter.h"

#include <cmath>

#include "analysis/lab_results.h"
#include "labview/display_settings.h"
#include "labview/lab_components.h"
#include "labview/meters.h"
#include "labview/pictures.h"
#include "labview/primitives.h"

void DrawLabMultimeterBody(platform::Canvas& canvas, const Component& m) {
    const int p = m.setting >= 1 && m.setting <= 20 ? m.setting : 1;
    const int q = m.direction >= 1 && m.direction <= 10 ? m.direction : 6;
    DrawTablePicture(canvas, ComponentPictures, 34, m.x, m.y);
    DrawTablePicture(canvas, LabMultimeterPictures20, p, m.x + 38, m.y + 150);
    DrawTablePicture(canvas, LabMultimeterPictures10, q, m.x + 112, m.y + 112);
    DrawNeedle(canvas, m.x + 70, m.y + 104, 86, 2, 3, MeterNeedleAngle(m));
}

List<Point> LabMultimeterLeadPoints(const Component& m, int lead) {
    const IntList& table = lead == 1 ? LabMultimeterTableA : LabMultimeterTableB;
    int n = lead == 1 ? LabMultimeterCountA : LabMultimeterCountB;
    if (n > table.Count() / 2) n = table.Count() / 2;  // never read past the carried numbers
    List<Point> points;
    if (n < 2) return points;
    const Point tip = lead == 1 ? Point{m.aux1, m.aux2} : Point{m.aux3, m.aux4};
    const Point back = lead == 1 ? Point{tip.x + 80, tip.y - 80} : Point{tip.x - 80, tip.y - 80};
    const Point socket = lead == 1 ? Point{m.x + 110, m.y + 236} : Point{m.x + 30, m.y + 236};
    // The rope's stretch: spread along the lead so its pen end follows fully and its socket
    // end stays.
    const double dx = static_cast<double>(socket.x) - back.x - table[2 * n - 1];
    const double dy = static_cast<double>(socket.y) - back.y - table[2 * n];
    for (int k = 1; k <= n; ++k) {
        const int sx = static_cast<int>(std::floor(dx * (k - 1) / (n - 1)));
        const int sy = static_cast<int>(std::floor(dy * (k - 1) / (n - 1)));
        points.Append(Point{back.x + table[2 * k - 1] + sx, back.y + table[2 * k] + sy});
    }
    return points;
}

void DrawLabMultimeterLeads(platform::Canvas& canvas, const Component& m) {
    canvas.SetPenType(platform::PenSolid);
    DrawPolyline(canvas, LabMultimeterLeadPoints(m, 1), WireThickness, 0x000000FF);
    DrawPolyline(canvas, LabMultimeterLeadPoints(m, 2), WireThickness, 0x00000000);
    DrawTablePicture(canvas, ProbePenPictures, 1, m.aux1, m.aux2 - 80);
    DrawTablePicture(canvas, ProbePenPictures, 2, m.aux3 - 80, m.aux4 - 80);
}
