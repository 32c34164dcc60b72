#include "diagram/plan_drawing.h"

#include "diagram/render/draw_element.h"
#include "diagram/render/primitives.h"

void DrawDiagramPlan(DiagramPlan& plan) {
    if (!DiagramCanvas) return;
    platform::Canvas& canvas = *DiagramCanvas;
    canvas.Clear();
    canvas.SetPenColour(0);
    canvas.SetTextColour(0);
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
}
