#pragma once
// Drawing primitives shared by every canvas of the program (lab, board, household, diagram,
// instrument windows and the arrow previews of the panels), and two small point helpers.
#include <cstdint>
#include <string>

#include "model/records.h"
#include "platform/canvas.h"

// Sets the canvas pen width (0 draws one pixel) and colour, leaves its pen type, and draws the
// points as one connected line shifted by (dx + dx2, dy + dy2). Fewer than two points draw
// nothing. Returns the number of points.
int DrawPolyline(platform::Canvas& canvas, const List<Point>& points, int penWidth, int32_t penColour,
                 int dx = 0, int dy = 0, int dx2 = 0, int dy2 = 0);

// One arrow from (startX, startY) to its tip (startX + dx, startY + dy). Kind 0: filled head
// of half-angle 20°, the shaft a line below width 4 and a filled band from 4 on; kind 1: open
// head of half-angle 30°, shaft and barbs as lines of the shaft width; any other kind only sets
// the colours. The canvas keeps the pen and brush left here.
void DrawArrow(platform::Canvas& canvas, int kind, int32_t colour, int headLength, int shaftWidth, int startX,
               int startY, int dx, int dy);

double PointDistance(const Point& a, const Point& b);

// Smooths a hand-made path: keeps its first and last point and every point more than 40 pixels
// from the last one kept, then lays a Catmull-Rom curve through the kept points sampled about
// every 5 pixels. The output starts and ends exactly on the input's end points.
void ThinPointList(const List<Point>& points, List<Point>& out);

inline constexpr const char* MaskedPromptText = "已隐藏电路提示，双击提示栏恢复显示。";

// The prompt as the class may see it: a message about the circuit's state is replaced by the
// masked notice while flag is 1.
std::string MaskCircuitPrompt(int flag, const std::string& text);
