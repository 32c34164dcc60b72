#include "diagram/plan_drawing.h"

#include "diagram/render/draw_element.h"
#include "diagram/render/primitives.h"

void DrawDiagramPlan(DiagramPlan& plan) {
    if (!DiagramCanvas) return;
    platform::Canvas& canvas = *DiagramCanvas;
    canvas.Clear();
    canvas.SetPenColour(0);
    canvas.SetTextColour(0);
    // The rails are drawn after the load and the source row, each with its box truncated to whole
    // pixels, so a rail can stand one pixel beyond the end of the wire that runs into it: the
    // wires of the whole plan are joined together, not only those inside one element.
    BeginJoiningDiagramWires();
    for (const DiagramStep& step : plan.steps) {
        switch (step.kind) {
            case DiagramStepKind::Element:
                DrawDiagramElement(step.text, plan.attach, plan.parts, plan.table, step.x, step.y, step.w,
                                   step.h, step.numberStyle);
                break;
            case DiagramStepKind::Line:
                canvas.SetPenWidth(step.penWidth);
                DiagramLine(step.x, step.y, step.x2, step.y2);
                break;
            case DiagramStepKind::Ellipse:
                canvas.SetPenWidth(step.penWidth);
                canvas.Ellipse(step.x, step.y, step.x2, step.y2);
                break;
            case DiagramStepKind::Text:
                canvas.SetTextColour(step.colour);
                canvas.Text(step.x, step.y, step.text);
                break;
        }
    }
    EndJoiningDiagramWires();
}
