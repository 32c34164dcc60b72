// Pasting into the program's text boxes: data that holds text is pasted, and a data object without
// any format, as X hands a paste when no program owns the clipboard, leaves the box as typed, in
// each editor's annotation box and in a dialog's box.
#include <optional>

#include "board/board_tools.h"
#include "board/board_window_controls.h"
#include "editing/canvas_tools.h"
#include "house/house_editor.h"
#include "house/house_window.h"
#include "shell/lab_toolbar.h"
#include "shell/parameter_apply.h"
#include "shell/parameter_dialog.h"
#include "shell_fixture.h"

using platform::Control;
using platform::Window;

namespace {

class TextBoxPasteTest : public ShellTest {
  protected:
    void TearDown() override {
        ParameterDialogScriptForTests = nullptr;
        ParameterRequest.clear();
        ShellTest::TearDown();
    }

    // Types "abc" into the box as the user does, then pastes data without text and data with text.
    static void TypeAndPaste(Control& box) {
        box.SetFocus();
        for (const char* key : {"a", "b", "c"}) box.Owner().SimulateKey(key);
        ASSERT_EQ(box.Text(), "abc");
        box.PasteForTests(std::nullopt);
        EXPECT_EQ(box.Text(), "abc");
        box.PasteForTests("de");
        EXPECT_EQ(box.Text(), "abcde");
    }
};

}  // namespace

TEST_F(TextBoxPasteTest, EachEditorsAnnotationBoxPastesOnlyText) {
    Window& lab = Start();
    const struct {
        int labButton;  // the lab toolbar's button that opens the editor's window; 0: the lab
        const char *window, *canvas, *box;
        void (*chooseAnnotation)();
    } editors[] = {
        {0, lab_controls::kWindow, lab_controls::kFrontCanvas, lab_controls::kAnnotationBox,
         [] { ChooseTool(LabEditor(), ToolId::Annotate); }},
        {LabButtonBoard, board_controls::kWindow, board_controls::kFrontCanvas,
         board_controls::kAnnotationBox, [] { ChooseBoardTool(ToolId::Annotate); }},
        {LabButtonHouse, house_controls::kWindow, house_controls::kFrontCanvas,
         house_controls::kAnnotationBox, [] { ChooseHouseTool(ToolId::Annotate); }},
    };
    for (const auto& e : editors) {
        SCOPED_TRACE(e.window);
        if (e.labButton) lab.Get(lab_controls::kToolbar).ClickToolButton(e.labButton);
        platform::ProcessEvents();
        Window* w = platform::FindWindow(e.window);
        ASSERT_NE(w, nullptr);
        e.chooseAnnotation();
        Control& canvas = w->Get(e.canvas);
        canvas.SimulateMouse(Control::SimPress, 200, 120);
        canvas.SimulateMouse(Control::SimRelease, 200, 120);
        Control& box = w->Get(e.box);
        ASSERT_TRUE(box.Visible());
        TypeAndPaste(box);
    }
}

TEST_F(TextBoxPasteTest, TheParameterDialogsBoxPastesOnlyText) {
    Start();
    bool shown = false;
    ParameterDialogScriptForTests = [&](Window& dialog) {
        shown = true;
        TypeAndPaste(dialog.Get(parameter_dialog::kEdit));
    };
    ParameterRequest = "修改元件名称";
    OpenParameterDialog();
    EXPECT_TRUE(shown);
}
