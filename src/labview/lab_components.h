#pragma once
// One lab component on the lab canvas: its picture by kind, state, direction and look, the
// overlays that show its state, and its label.
#include "model/records.h"
#include "platform/canvas.h"
#include "platform/list.h"
#include "platform/picture.h"

// Draws member i of a picture table at (x, y); a missing member draws nothing.
void DrawTablePicture(platform::Canvas& canvas, const List<platform::Picture>& table, int i, int x, int y);

// The ComponentPictures entry of a lamp ("电灯" 5..12, "温变电灯" 59..66) by its state and look.
int LampPictureEntry(const Component& c);

// The ComponentPictures entry of the component's main picture, 0 when it has none (a kind
// outside the lab, a power supply of an unknown type).
int ComponentPictureEntry(const Component& c);

// The terminal points of a power supply relative to its position (none for an unknown type, or
// for an accumulator whose direction is neither 0 nor 1).
List<Point> SourceTerminalOffsets(const Component& c);

// The label anchor of a kind: the label is centred on x + cx with its top at y + ty. 0 for a
// kind without one (the multimeter's label sits above it and is placed by its own rule).
int LabelAnchor(const Component& c, int& cx, int& ty);

// 0 when nothing DrawLabComponent draws for the component can fall on the canvas: the redraw then
// skips it, so that its cost follows what is visible.
int LabComponentMayShow(const Component& c, const platform::Canvas& canvas);

// Draw on the lab's back canvas (nothing for what lies wholly outside it).
void DrawLabComponent(int index);
void DrawLabComponentLabel(int index);
