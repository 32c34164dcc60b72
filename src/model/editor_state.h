#pragma once
// The state that an editor's canvas handlers leave for each other between the events of one
// gesture (press, moves, release, sometimes a second press), and the tool settings the presses
// read. Data only: the editing code writes it, the drawing reads the items in progress from it.
// Each editor holds one value of each; resetting one is assigning a fresh value.
#include <cstdint>
#include <string>

#include "model/records.h"

// A wire that follows a moved component, bench clip or probe: its index in the editor's wires
// and copies of what it was when the part was grabbed, so every move recomputes it from the grab.
struct TestLead {
    int32_t wireIndex = 0;  // 1-based
    List<Point> path;
    std::string endA, endB;
    bool operator==(const TestLead&) const = default;
};

// What the gestures of every editor have in common: the press, the annotation, arrow and pen
// tools, and the grabs of annotations, arrows and pen drawings.
struct GestureState {
    Point arrowStart;        // the point of the last left press
    int leftButtonDown = 0;  // 1 while a press has armed a drag
    Point mousePoint;        // the last mouse move, for the wheel

    // The arrow tool.
    Point arrowEnd;
    int arrowInProgress = 0;

    // The pen tool.
    int strokeInProgress = 0;
    PenStroke strokeDraft;
    int64_t strokePressTime = 0;    // uptime ms at the last pen press
    int64_t strokeReleaseTime = 0;  // uptime ms at the last pen release, 0 before the first
    int lastDrawingIndex = 0;       // 1-based in the pen drawings, 0 none
    PenDrawing newPenDrawing;

    // The annotation tool.
    int annotationEditing = 0;
    Annotation annotationDraft;
    Point annotationOffset;
    int annotationBoxWidth = 0, annotationBoxHeight = 0;

    // Grabs of the select tool that every editor shares; at most one is active after a press.
    int dragDrawingIndex = 0;  // 1-based in the pen drawings, 0 none
    PenDrawing dragDrawing;
    int dragArrowIndex = 0;       // 1-based in the arrows, 0 none
    int dragAnnotationIndex = 0;  // 1-based in the annotations, 0 none
    Point dragOrigin;
    List<Annotation> moveBaseAnnotations;
    List<Arrow> moveBaseArrows;
    List<PenDrawing> moveBasePenDrawings;
    int dragChanged = 0;

    // The delete tool: 1 when the last press removed something.
    int deleteHit = 0;
};

// The lab's own gestures besides the shared ones: wires, sliders, components, probes.
struct LabGestureState : GestureState {
    int wiringInProgress = 0;
    List<Point> wirePath;
    std::string wireStart;

    int componentDragging = 0;
    int rheostatSliding = 0;
    int benchSlider1Sliding = 0, benchSlider2Sliding = 0;
    int sliderStartValue = 0;
    int selectedWire = 0;  // 1-based in LabWires, 0 none
    int wireEndDragging = 0;
    int wirePointDragging = 0;  // 1-based bend point index, 0 none
    int wirePointMoved = 0;
    List<Point> dragWirePath;
    List<Component> moveBaseComponents;
    List<Wire> moveBaseWires;
    int leadsStale = 0;
    List<TestLead> leadWiresA;  // move whole with the part
    List<TestLead> leadWiresB;  // end A on the part: stretched, end A moving
    List<TestLead> leadWiresC;  // end B on the part: stretched, end B moving
    int heldProbe = 0;          // 0 none, 1 the "多用表1∧" probe, 2 the "多用表1∨" probe
    // 1 from a right press that dropped a wire, kept an annotation or reset the tool until the
    // right release, which then does nothing else.
    int rightPressHandled = 0;
};

// The tool settings one editor's presses read. The arrow values are those the start-up applies
// when no preference is stored, so an arrow drawn before it has a visible head.
struct ToolSettings {
    // "" select and operate, "导线", "删除元素", "染色", "注释", "箭头", "画笔", "吸管", "测电笔", or a kind.
    std::string tool;
    int32_t colour = 0;  // 0x00BBGGRR of new wires, strokes, arrows and annotations; black at start
    int penWidth = 3;
    std::string lineMode = "自由曲线";  // "自由曲线", "自由直线", "垂直线", "水平线"
    int arrowKind = 0;                  // 0 filled head, 1 open head
    int arrowHeadLength = 15;
    int arrowShaftWidth = 3;
    // The width of "aaa" and the height of "f" in the annotation font, measured when it changes.
    int annotationCharWidth = 0, annotationLineHeight = 0;
};

// The lab's values. They live for the whole program.
inline LabGestureState LabGesture;
inline ToolSettings LabToolSettings;

// The lab's names for them.
inline std::string& LabTool = LabToolSettings.tool;
inline int32_t& CurrentColour = LabToolSettings.colour;
inline int& LabPenWidth = LabToolSettings.penWidth;
inline std::string& LabLineMode = LabToolSettings.lineMode;
inline int& ArrowKind = LabToolSettings.arrowKind;
inline int& ArrowHeadLength = LabToolSettings.arrowHeadLength;
inline int& ArrowShaftWidth = LabToolSettings.arrowShaftWidth;
inline int& LabAnnotationCharWidth = LabToolSettings.annotationCharWidth;
inline int& LabAnnotationLineHeight = LabToolSettings.annotationLineHeight;

inline Point& LabArrowStart = LabGesture.arrowStart;
inline int& LabLeftButtonDown = LabGesture.leftButtonDown;
inline Point& LabMousePoint = LabGesture.mousePoint;
inline int& LabWiringInProgress = LabGesture.wiringInProgress;
inline List<Point>& LabWirePath = LabGesture.wirePath;
inline std::string& LabWireStart = LabGesture.wireStart;
inline Point& LabArrowEnd = LabGesture.arrowEnd;
inline int& LabArrowInProgress = LabGesture.arrowInProgress;
inline int& LabStrokeInProgress = LabGesture.strokeInProgress;
inline PenStroke& LabStrokeDraft = LabGesture.strokeDraft;
inline int64_t& LabStrokePressTime = LabGesture.strokePressTime;
inline int64_t& LabStrokeReleaseTime = LabGesture.strokeReleaseTime;
inline int& LabLastDrawingIndex = LabGesture.lastDrawingIndex;
inline PenDrawing& LabNewPenDrawing = LabGesture.newPenDrawing;
inline int& LabAnnotationEditing = LabGesture.annotationEditing;
inline Annotation& LabAnnotationDraft = LabGesture.annotationDraft;
inline Point& LabAnnotationOffset = LabGesture.annotationOffset;
inline int& LabAnnotationBoxWidth = LabGesture.annotationBoxWidth;
inline int& LabAnnotationBoxHeight = LabGesture.annotationBoxHeight;
inline int& LabDragDrawingIndex = LabGesture.dragDrawingIndex;
inline PenDrawing& LabDragDrawing = LabGesture.dragDrawing;
inline int& LabDragArrowIndex = LabGesture.dragArrowIndex;
inline int& LabDragAnnotationIndex = LabGesture.dragAnnotationIndex;
inline Point& LabDragOrigin = LabGesture.dragOrigin;
inline int& LabComponentDragging = LabGesture.componentDragging;
inline int& LabRheostatSliding = LabGesture.rheostatSliding;
inline int& LabBenchSlider1Sliding = LabGesture.benchSlider1Sliding;
inline int& LabBenchSlider2Sliding = LabGesture.benchSlider2Sliding;
inline int& LabSliderStartValue = LabGesture.sliderStartValue;
inline int& LabSelectedWire = LabGesture.selectedWire;
inline int& LabWireEndDragging = LabGesture.wireEndDragging;
inline int& LabWirePointDragging = LabGesture.wirePointDragging;
inline int& LabWirePointMoved = LabGesture.wirePointMoved;
inline List<Point>& LabDragWirePath = LabGesture.dragWirePath;
inline List<Component>& LabMoveBaseComponents = LabGesture.moveBaseComponents;
inline List<Wire>& LabMoveBaseWires = LabGesture.moveBaseWires;
inline List<Annotation>& LabMoveBaseAnnotations = LabGesture.moveBaseAnnotations;
inline List<Arrow>& LabMoveBaseArrows = LabGesture.moveBaseArrows;
inline List<PenDrawing>& LabMoveBasePenDrawings = LabGesture.moveBasePenDrawings;
inline int& LeadsStale = LabGesture.leadsStale;
inline List<TestLead>& LeadWiresA = LabGesture.leadWiresA;
inline List<TestLead>& LeadWiresB = LabGesture.leadWiresB;
inline List<TestLead>& LeadWiresC = LabGesture.leadWiresC;
inline int& LabDragChanged = LabGesture.dragChanged;
inline int& LabHeldProbe = LabGesture.heldProbe;
inline int& LabDeleteHit = LabGesture.deleteHit;
inline int& LabRightPressHandled = LabGesture.rightPressHandled;

// The lab editor at rest, as at program start: no gesture, the select tool, default settings.
inline void ResetLabEditorState() {
    LabGesture = LabGestureState{};
    LabToolSettings = ToolSettings{};
}
