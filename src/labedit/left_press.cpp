#include "labedit/left_press.h"

#include <functional>
#include <string>

#include "labedit/control_port.h"
#include "model/editor_state.h"
#include "labedit/placing.h"
#include "labedit/tool_box.h"

namespace {

// A tool word, the page both tool panels turn to (-1 leaves them), and its press.
struct ToolRow {
    const char* tool;
    int page;
    Hook<void(int, int)> LabPressTools::*press;
};

const ToolRow kTools[] = {
    {"导线", 0, &LabPressTools::wire},        {"删除元素", 0, &LabPressTools::erase},
    {"吸管", -1, &LabPressTools::eyedropper}, {"染色", -1, &LabPressTools::colour},
    {"注释", 1, &LabPressTools::annotate},    {"箭头", 2, &LabPressTools::arrow},
    {"画笔", 3, &LabPressTools::pen},         {"", 0, &LabPressTools::select},
};

void SetPanels(int page) {
    if (page >= 0 && TheLabControls.setPanelPage) TheLabControls.setPanelPage(page);
}

}  // namespace

void OnLabCanvasLeftPressed(int x, int y, int /*keys*/) {
    LabArrowStart = {x, y};
    LabLeftButtonDown = 0;
    LabAnnotationEditing = 0;
    // Text still being typed becomes an annotation before the tool acts.
    CommitLabAnnotation();
    for (const ToolRow& row : kTools) {
        if (LabTool != row.tool) continue;
        SetPanels(row.page);
        (TheLabPressTools.*row.press)(x, y);

        return;
    }
    // Any other tool is a component kind to place.
    SetPanels(0);
    PlaceLabComponent(x, y);
}
