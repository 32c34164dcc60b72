#pragma once
// One lab component on the lab canvas: its picture by kind, state, direction and look, the
// overlays that show its state, and its label.
#include <cstdint>
#include <vector>

#include "labview/lab_view_record.h"
#include "model/lab_kinds.h"
#include "model/records.h"
#include "platform/canvas/canvas.h"
#include "platform/list.h"
#include "platform/canvas/picture.h"

// Draws member i of a picture table at (x, y); a missing member draws nothing.
void DrawTablePicture(platform::Canvas& canvas, const List<platform::Picture>& table, int i, int x, int y);

// The length of a meter's needle on the lab canvas.
int LabNeedleLength(LabKind kind);

// The ComponentPictures entry of a lamp ("电灯" 5..12, "温变电灯" 59..66) by its state and look.
int LampPictureEntry(const Component& c);

// The terminal points of a power supply relative to its position (none for an unknown type, or
// for an accumulator whose direction is neither 0 nor 1).
List<Point> SourceTerminalOffsets(const Component& c);

// A box of canvas pixels in 64 bits: left and top included, right and bottom left out.
struct LabBox {
    int64_t left = 0, top = 0, right = 0, bottom = 0;
    bool Meets(const LabBox& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const LabBox&) const = default;
};
inline LabBox UniteBoxes(const LabBox& a, const LabBox& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return {a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
            a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
}

// What one step of an analysis or of a slider can change in a component's drawing, apart from
// the rest of its record: the redraw of a step compares them to find what to draw again.
struct ComponentLook {
    // The record without its results (and without a rheostat's contact or a flask's temperature).
    Component rest;
    LabKind kind = kKindOther;  // the kind of rest.kind
    int entry = 0;              // the main picture
    Point needleTip;            // from the pivot, as drawn: a needle that moves less than a pixel stays
    int contact = 0;            // a rheostat's, held to 0..100
    int ringing = 0;
    // A flask's temperature as drawn: a running lab warms it a little every tick, mostly by less
    // than a pixel of its columns.
    struct FlaskLevels {
        int heater = 0;       // the height of the heater's column
        int scaleRow = 0;     // the thermometer's scale picture
        int thermometer = 0;  // the height of its column
        bool operator==(const FlaskLevels&) const = default;
    } flask;
    bool operator==(const ComponentLook&) const = default;
};
// The forms that take a LabDisplay draw and measure with it (the redraw's, from its view record);
// those without it read the display as the menus have set it now.
ComponentLook LookOf(const Component& c);
// The same into `look` (its texts' storage reused), for a component of the given kind.
void LookInto(const Component& c, LabKind kind, const LabDisplay& display, ComponentLook& look);

// The look's main picture where it stands (the point it stands at while its table is not
// loaded): what a user grabs it by.
LabBox LabComponentPictureBox(const ComponentLook& look);
// Every pixel DrawLabComponent may touch for the look, and DrawLabComponentLabel for its label.
LabBox LabComponentBox(const ComponentLook& look);
LabBox LabComponentLabelBox(const ComponentLook& look, const LabDisplay& display);
// The box the look's label is written in, measured on `canvas` as DrawLabComponentLabel writes
// it there (empty where it writes none). Leaves the canvas's font changed.
LabBox LabComponentLabelDrawnBox(platform::Canvas& canvas, const ComponentLook& look,
                                 const LabDisplay& display);
// Every pixel that can differ between the drawings of two looks whose rest is the same, as
// boxes appended to `out`.
void LookChangeBoxes(const ComponentLook& before, const ComponentLook& after, std::vector<LabBox>& out);

// Draw on the lab's back canvas (nothing for what lies wholly outside it); the kind, when given,
// is the component's (a redraw finds each once).
void DrawLabComponent(int index);
void DrawLabComponent(int index, LabKind kind, const LabDisplay& display);
// The picture DrawLabComponent draws first for the component, and where (x, y); null when it
// draws none there (a component that cannot show on the canvas, a multimeter, a table not loaded).
const platform::Picture* LabComponentPicture(int index, LabKind kind, const LabDisplay& display, int& x,
                                             int& y);
void DrawLabComponentLabel(int index);
void DrawLabComponentLabel(int index, LabKind kind, const LabDisplay& display);
