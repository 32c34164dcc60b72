#pragma once
// The lab's multimeter: its body with selector, ohm-adjust knob and needle, and the two test
// leads hanging from its sockets to the probe pens whose tips are aux1..aux4.
#include "labview/lab_view_record.h"
#include "model/records.h"
#include "platform/canvas/canvas.h"

void DrawLabMultimeterBody(platform::Canvas& canvas, const Component& m);

// The points of one lead: from the pen's back end along the carried curve to its socket.
// lead 1 is the red lead of "多用表1∧", lead 2 the black one of "多用表1∨".
// Along the curves of `leads`; without them, along the carried curves as loaded.
List<Point> LabMultimeterLeadPoints(const Component& m, int lead, const LabLeads& leads);
List<Point> LabMultimeterLeadPoints(const Component& m, int lead);

// The leads, then the pens over them, in the display's wire width.
void DrawLabMultimeterLeads(platform::Canvas& canvas, const Component& m, const LabLeads& leads,
                            const LabDisplay& display);
