#pragma once
// The recursive renderer of the simplified diagram: one element into one rectangle of
// 电路图画板 (DiagramCanvas). A pseudo-component is drawn by the arrangement of its kind code
// (arrangement.h), which calls this again for every member; a real part is drawn as its symbol
// between two lead wires, with the numbers of the free circuits that attach to its terminals.
#include <string>

#include "analysis/pseudo_components.h"
#include "diagram/render/arrangement.h"
#include "diagram/render/diagram_globals.h"
#include "model/records.h"

// element: the TerminalName drawn; attach: entry a is the node where free circuit a attaches,
// emptied once its number is drawn (every later call sees that); x, y, w, h: the rectangle in
// pixels; numberStyle 0 grey flags, 1 black dots; stubDirection 0 up, 1 down; sideText "左" or
// "右" for a three-terminal part. A record whose kind has no arrangement draws nothing.
void DrawDiagramElement(const std::string& element, AttachList& attach, const List<Component>& parts,
                        const PseudoComponentTable& table, int x, int y, double w, double h,
                        int numberStyle = 0, int stubDirection = 0, const std::string& sideText = {});

// How many records deep a drawing nests at most: each level is one more call on the stack, so a
// deeper drawing is not drawn below that level.
inline constexpr int kDeepestDiagramNesting = 1000;

// How many records deep the drawing of the elements goes, the elements themselves counted (0 for
// real parts only); a damaged table whose records nest without end gives the largest int.
int DeepestDiagramNesting(const List<std::string>& elements, const PseudoComponentTable& table);

// The record `element` is a terminal of, or nullptr for a real part.
const PseudoComponent* FindDiagramRecord(const std::string& element, const PseudoComponentTable& table);

// What the record's arrangement is given when `element` is drawn into the rectangle: u and v from
// the record's stored size, wi and hi from the table.
ArrangementCall MakeDiagramArrangementCall(const PseudoComponent& record, const std::string& element,
                                           const PseudoComponentTable& table, int x, int y, double w,
                                           double h, int numberStyle = 0, int stubDirection = 0,
                                           const std::string& sideText = {});
