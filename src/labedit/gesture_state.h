#pragma once
// The state that the lab canvas's mouse handlers leave for each other between the events of one
// gesture (press, moves, release, sometimes a second press). The drawing reads the items in
// progress and the follow lists from here, so this header holds data only and the drawing does
// not depend on the editing code. Everything is 0 or empty at program start.
#include <cstdint>
#include <string>

#include "model/records.h"

// A wire that follows a moved component, bench clip or probe: its index in LabWires and copies
// of what it was when the part was grabbed, so every move recomputes it from the grab.
struct TestLead {
    int32_t wireIndex = 0;  // 1-based in LabWires
    List<Point> path;
    std::string endA, endB;
    bool operator==(const TestLead&) const = default;
};

// The current tool and the press.
inline std::string
    LabTool;  // "" select and operate, "导线", "删除元素", "染色", "注释", "箭头", "画笔", "吸管", or a kind
inline Point LabArrowStart;        // the point of the last left press
inline int LabLeftButtonDown = 0;  // 1 while a press has armed a drag
inline Point LabMousePoint;        // the last mouse move, for the wheel

// The wire tool.
inline int LabWiringInProgress = 0;
inline List<Point> LabWirePath;
inline std::string LabWireStart;

// The arrow tool.
inline Point LabArrowEnd;
inline int LabArrowInProgress = 0;

// The pen tool.
inline int LabStrokeInProgress = 0;
inline PenStroke LabStrokeDraft;
inline int64_t LabStrokePressTime = 0;    // uptime ms at the last pen press
inline int64_t LabStrokeReleaseTime = 0;  // uptime ms at the last pen release, 0 before the first
inline int LabLastDrawingIndex = 0;       // 1-based in LabPenDrawings, 0 none
inline PenDrawing LabNewPenDrawing;

// The annotation tool.
inline int LabAnnotationEditing = 0;
inline Annotation LabAnnotationDraft;
inline Point LabAnnotationOffset;
inline int LabAnnotationCharWidth = 0;   // width of "aaa" in the annotation font
inline int LabAnnotationLineHeight = 0;  // height of "f"
inline int LabAnnotationBoxWidth = 0, LabAnnotationBoxHeight = 0;

// The select tool's grabs; at most one is active after a press.
inline int LabDragDrawingIndex = 0;  // 1-based in LabPenDrawings, 0 none
inline PenDrawing LabDragDrawing;
inline int LabDragArrowIndex = 0;       // 1-based in LabArrows, 0 none
inline int LabDragAnnotationIndex = 0;  // 1-based in LabAnnotations, 0 none
inline Point LabDragOrigin;
inline int LabComponentDragging = 0;
inline int LabRheostatSliding = 0;
inline int LabBenchSlider1Sliding = 0, LabBenchSlider2Sliding = 0;
inline int LabSliderStartValue = 0;
inline int LabSelectedWire = 0;  // 1-based in LabWires, 0 none
inline int LabWireEndDragging = 0;
inline int LabWirePointDragging = 0;  // 1-based bend point index, 0 none
inline int LabWirePointMoved = 0;
inline List<Point> LabDragWirePath;
inline List<Component> LabMoveBaseComponents;
inline List<Wire> LabMoveBaseWires;
inline List<Annotation> LabMoveBaseAnnotations;
inline List<Arrow> LabMoveBaseArrows;
inline List<PenDrawing> LabMoveBasePenDrawings;
inline int LeadsStale = 0;
inline List<TestLead> LeadWiresA;  // move whole with the part
inline List<TestLead> LeadWiresB;  // end A on the part: stretched, end A moving
inline List<TestLead> LeadWiresC;  // end B on the part: stretched, end B moving
inline int LabDragChanged = 0;
inline int LabHeldProbe = 0;  // 0 none, 1 the "多用表1∧" probe, 2 the "多用表1∨" probe

// The delete tool.
inline int LabDeleteHit = 0;

// Settings the presses and the items in progress read. The arrow values are those the start-up
// applies when no preference is stored, so an arrow drawn before it has a visible head.
inline int32_t CurrentColour = 0;  // 0x00BBGGRR, black at start
inline int LabPenWidth = 3;
// How new pen strokes are drawn: "自由曲线", "自由直线", "垂直线", "水平线".
inline std::string LabLineMode = "自由曲线";
// 1 while the large tool panel is shown (the colour bar and panels read it).
inline int LargePanel = 0;
inline int ArrowKind = 0;  // 0 filled head, 1 open head
inline int ArrowHeadLength = 15;
inline int ArrowShaftWidth = 3;
