#pragma once
// The records of a scene, shared by the three editors.
#include <cstdint>
#include <string>

#include "model/analysis_result.h"
#include "platform/canvas/canvas.h"
#include "platform/list.h"

struct Point {
    int32_t x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct FontRecord {
    int32_t angle = 0;  // tenths of a degree; written by no routine, kept
    int32_t bold = 0, italic = 0, strikeOut = 0, underline = 0;
    double size = 9;  // points
    std::string face = "宋体";
    bool operator==(const FontRecord&) const = default;
};

struct Component {
    std::string name;          // kind's name prefix + serial; unique in its editor
    std::string label;         // display label
    int32_t labelIsAscii = 0;  // IsAsciiText(label)
    std::string kind;          // kind text, compared as a whole text
    int32_t setting = 0;       // first per-kind integer (setting or state word)
    int32_t direction = 0;     // second per-kind integer (direction or second setting)
    int32_t x = 0, y = 0;      // top-left corner: in canvas pixels in the lab, in grid cells elsewhere
    double voltage = 0;        // first double
    double resistance = 0;     // second double (ohms)
    double ratedCurrent = 0;   // third double
    double ratedVoltage = 0;   // fourth double
    double extra = 0;          // fifth double (extra value)
    int32_t hideValues = 0;    // the flag word after the doubles
    int32_t glyph = 0;         // glyph code (board 1..48, household 1..37, lab 0)
    int32_t aux1 = 0, aux2 = 0, aux3 = 0, aux4 = 0;
    AnalysisResult results;  // analysis results, not in the scene text

    // Household electricity meter and residual-current device views of the generic fields.
    double& CounterDigit() { return voltage; }
    double& DiscPosition() { return ratedCurrent; }
    double& TurnCount() { return ratedVoltage; }
    double& MeterLoad() { return extra; }
    int32_t& TestButtonArmed() { return hideValues; }

    bool operator==(const Component&) const = default;
};

struct Wire {
    int32_t number = 0;      // lab 0; board, household: unique, >= 1, never reused
    List<Point> path;        // first point at end A, last at end B
    int32_t colour = 0;      // 0x00BBGGRR
    std::string endA, endB;  // TerminalName, "" for a free end
    bool operator==(const Wire&) const = default;
};

struct Junction {
    Point point;               // grid node
    int32_t dot = 0;           // 1 when start + end + names hold 3 or more entries
    List<int32_t> startWires;  // numbers of the wires whose first point lies here
    List<int32_t> endWires;    // numbers of the wires whose last point lies here
    List<std::string> names;   // TerminalNames joined here
    bool operator==(const Junction&) const = default;
};

struct Annotation {
    int32_t left = 0, top = 0, width = 0, height = 0;
    int32_t charWidth = 0;   // width of "aaa" in its font
    int32_t lineHeight = 0;  // height of "f"
    FontRecord font;
    int32_t colour = 0;
    std::string text;  // lines separated by CR LF; blanks kept
    bool operator==(const Annotation&) const = default;
};

struct Arrow {
    int32_t kind = 0;  // 0 filled head, 1 open head
    int32_t colour = 0, headLength = 0, shaftWidth = 0;
    int32_t startX = 0, startY = 0;
    int32_t dx = 0, dy = 0;  // end - start
    bool operator==(const Arrow&) const = default;
};

struct PenStroke {
    List<Point> points;
    int32_t colour = 0;
    int32_t width = 1;
    bool operator==(const PenStroke&) const = default;
};

struct PenDrawing {
    List<PenStroke> strokes;
    bool operator==(const PenDrawing&) const = default;
};

struct Scene {
    List<Component> components;
    List<Wire> wires;
    List<Junction> junctions;  // always empty in the lab
    List<Annotation> annotations;
    List<Arrow> arrows;
    List<PenDrawing> penDrawings;
    bool operator==(const Scene&) const = default;
};

// A font record as a canvas font and back. A canvas font has no angle (no drawing turns text): a
// record's angle is left out, and one made from a canvas font has none.
platform::CanvasFont CanvasFontOf(const FontRecord& f);
FontRecord FontRecordOf(const platform::CanvasFont& f);
