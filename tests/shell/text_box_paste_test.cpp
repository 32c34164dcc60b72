// Pasting into the program's text boxes: data that holds text is pasted, and a data object without
// any format, as X hands a paste when no program owns the clipboard, leaves the box as typed, in
// each editor's annotation box and in a dialog's box. An annotation box takes no more of a paste,
// or of what is typed, than the scene has room for, before it lays anything out, and says so.
#include <QApplication>
#include <QInputMethodEvent>
#include <optional>

#include "board/board_editor.h"
#include "board/board_tools.h"
#include "board/board_window_controls.h"
#include "editing/canvas_tools.h"
#include "editing/shared_tools.h"
#include "house/house_editor.h"
#include "house/house_window.h"
#include "platform/widgets_qt.h"
#include "shell/lab_toolbar.h"
#include "shell/parameter_apply.h"
#include "shell/parameter_dialog.h"
#include "shell_fixture.h"
#include "support/limit_scenes.h"

using platform::Control;
using platform::Window;

namespace {

class TextBoxPasteTest : public ShellTest {
  protected:
    void TearDown() override {
        ParameterDialogScriptForTests = nullptr;
        ParameterRequest.clear();
        ShellTest::TearDown();
        // The board's and the household's annotations go with their windows.
        for (Editor e : {Editor::Board, Editor::House}) SceneOfMode(e) = Scene{};
        BoardUndoStack.Clear();
        HouseUndoStack.Clear();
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

// Each editor's window with its annotation tool, and where it shows what it says.
struct EditorWindow {
    int labButton;  // the lab toolbar's button that opens the editor's window; 0: the lab
    Editor editor;
    const char *window, *canvas, *box, *prompt;
    void (*chooseAnnotation)();
    EditorContext& (*context)();
};

const EditorWindow kEditors[] = {
    {0, Editor::Lab, lab_controls::kWindow, lab_controls::kFrontCanvas, lab_controls::kAnnotationBox,
     lab_controls::kPromptBox, [] { ChooseTool(LabEditor(), ToolId::Annotate); }, LabEditor},
    {LabButtonBoard, Editor::Board, board_controls::kWindow, board_controls::kFrontCanvas,
     board_controls::kAnnotationBox, board_controls::kPromptBox, [] { ChooseBoardTool(ToolId::Annotate); },
     BoardEditor},
    {LabButtonHouse, Editor::House, house_controls::kWindow, house_controls::kFrontCanvas,
     house_controls::kAnnotationBox, house_controls::kHintBox, [] { ChooseHouseTool(ToolId::Annotate); },
     HouseEditor},
};

// Opens the editor's window from the lab, as the user does.
Window& OpenEditor(Window& lab, const EditorWindow& e) {
    if (e.labButton) lab.Get(lab_controls::kToolbar).ClickToolButton(e.labButton);
    platform::ProcessEvents();
    Window* w = platform::FindWindow(e.window);
    EXPECT_NE(w, nullptr);
    return *w;
}

// The annotation tool's box opened by a press at (200, 120).
Control& OpenBox(Window& w, const EditorWindow& e) {
    e.chooseAnnotation();
    Control& canvas = w.Get(e.canvas);
    canvas.SimulateMouse(Control::SimPress, 200, 120);
    canvas.SimulateMouse(Control::SimRelease, 200, 120);
    platform::ProcessEvents();
    return w.Get(e.box);
}

// Text of `count` different characters, from U+4E00 + `first` on.
std::string DifferentCharacters(int count, int first = 0) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const int ch = 0x4E00 + first + i;
        text += static_cast<char>(0xE0 | (ch >> 12));
        text += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (ch & 0x3F));
    }
    return text;
}

std::string Repeated(const std::string& piece, size_t bytes) {
    std::string text;
    text.reserve(bytes);
    while (text.size() + piece.size() <= bytes) text += piece;
    return text;
}

}  // namespace

TEST_F(TextBoxPasteTest, EachEditorsAnnotationBoxPastesOnlyText) {
    Window& lab = Start();
    for (const EditorWindow& e : kEditors) {
        SCOPED_TRACE(e.window);
        Window& w = OpenEditor(lab, e);
        Control& box = OpenBox(w, e);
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

// A paste into a box that holds "abc" keeps the beginning the scene has room for, near a limit or
// far from all of them, and the box lays out no more than that; the prompt says the paste was
// shortened. The annotation made of it keeps it all, and the scene is as full as the limit lets it
// be. A paste that fits, or holds no text, goes in as ever.
TEST_F(TextBoxPasteTest, APasteIsCutToTheRoomLeftBeforeItEntersTheBox) {
    const std::string megabyte(size_t{1} << 20, 'a');
    const std::string chinese = Repeated("注", size_t{5} << 20);
    enum Said { Nothing, Shortened };
    const struct {
        const char* what;
        // The scene filled until `limit` leaves `room` beside the box's font face and "abc" (None:
        // an empty scene); the different characters in annotations of the box's font.
        SceneLimit limit;
        int64_t room;
        std::optional<std::string> pasted;
        std::string kept;  // what the box takes after "abc"
        Said said;
        int64_t unused;  // what the limit's count leaves after the annotation is made
    } rows[] = {
        {"data without text", SceneLimit::None, 0, std::nullopt, "", Nothing, 0},
        {"an empty text", SceneLimit::None, 0, "", "", Nothing, 0},
        {"a short text", SceneLimit::None, 0, "de\r\nfg", "de\r\nfg", Nothing, 0},
        {"a megabyte on one line, far from the limits", SceneLimit::None, 0, megabyte,
         std::string(kMostCharacters - 3, 'a'), Shortened, 0},
        // Three bytes a character: the most a typed text keeps, less the one byte left.
        {"five megabytes of Chinese on one line", SceneLimit::None, 0, chinese,
         Repeated("注", kMostTypedTextBytes - 3), Shortened, 0},
        {"five megabytes near the text's limit", SceneLimit::TextBytes, 100,
         Repeated("abcd", size_t{5} << 20), Repeated("abcd", 100), Shortened, 0},
        {"a megabyte near the characters' limit", SceneLimit::Characters, 10, megabyte, std::string(10, 'a'),
         Shortened, 0},
        // A line break at the cut goes whole or not at all.
        {"a break at the cut", SceneLimit::TextBytes, 5, Pasted(1000, 4), "aaaa", Shortened, 1},
        {"different characters near their limit", SceneLimit::DistinctCharacters, 2,
         DifferentCharacters(3, 20000) + megabyte, DifferentCharacters(2, 20000), Shortened, 0},
    };
    Window& lab = Start();
    for (const EditorWindow& e : kEditors) {
        SCOPED_TRACE(e.window);
        Window& w = OpenEditor(lab, e);
        Scene& scene = SceneOfMode(e.editor);
        EditorContext& editor = e.context();
        for (const auto& row : rows) {
            SCOPED_TRACE(row.what);
            scene = Scene{};
            Control& box = OpenBox(w, e);
            ASSERT_TRUE(box.Visible());
            Annotation typed;
            typed.font = editor.controls->annotationBoxFont();
            typed.text = "abc";
            // The editors' fonts weigh a character one, as the rows count.
            ASSERT_EQ(CharacterWeight(typed.font), 1);
            const SceneUsage abc = UsageOf(typed);
            switch (row.limit) {
                case SceneLimit::None:
                    break;
                case SceneLimit::DistinctCharacters: {
                    Annotation notes;
                    notes.font = typed.font;
                    notes.text =
                        DifferentCharacters(static_cast<int>(kMostDistinctCharacters - 3 - row.room));
                    scene.annotations.Append(notes);
                    break;
                }
                default:
                    FillUpTo(scene, e.editor, row.limit,
                             MostOf(row.limit) - CountOf(abc, row.limit) - row.room, {});
            }
            box.SetFocus();
            for (const char* key : {"a", "b", "c"}) w.SimulateKey(key);
            ASSERT_EQ(box.Text(), "abc");
            Control& prompt = w.Get(e.prompt);
            const std::string before = prompt.Text();

            box.PasteForTests(row.pasted);
            platform::ProcessEvents();
            // What the box reads back is what its document holds and lays out.
            EXPECT_EQ(box.Text().size(), 3 + row.kept.size());
            EXPECT_TRUE(SameText(box.Text(), "abc" + row.kept));
            EXPECT_EQ(prompt.Text(), row.said == Shortened ? kPasteShortenedPrompt : before);

            // The press elsewhere makes the annotation of it all, as the box holds it.
            const int annotations = scene.annotations.Count();
            w.Get(e.canvas).SimulateMouse(Control::SimPress, 400, 300);
            w.Get(e.canvas).SimulateMouse(Control::SimRelease, 400, 300);
            platform::ProcessEvents();
            ASSERT_EQ(scene.annotations.Count(), annotations + 1);
            EXPECT_TRUE(SameText(scene.annotations.Last().text, "abc" + row.kept));
            EXPECT_EQ(SceneLimitOf(scene, e.editor), SceneLimit::None);
            if (row.said == Shortened && row.limit != SceneLimit::None &&
                row.limit != SceneLimit::DistinctCharacters) {
                EXPECT_EQ(CountOf(UsageOf(scene, e.editor), row.limit), MostOf(row.limit) - row.unused);
            }
        }
        scene = Scene{};
    }
}

// Keys typed into a box near a limit stop where a paste would: what fits goes in, a key beyond it
// is refused with the limit's prompt, and a paste with no room left keeps nothing and says the same;
// an input method's words are cut as a paste is.
TEST_F(TextBoxPasteTest, TypingNearALimitStopsWhereAPasteWould) {
    Window& lab = Start();
    for (const EditorWindow& e : kEditors) {
        SCOPED_TRACE(e.window);
        Window& w = OpenEditor(lab, e);
        Scene& scene = SceneOfMode(e.editor);
        scene = Scene{};
        Control& box = OpenBox(w, e);
        Annotation typed;
        typed.font = e.context().controls->annotationBoxFont();
        typed.text = "a\r\nb";
        FillUpTo(scene, e.editor, SceneLimit::Characters, kMostCharacters - UsageOf(typed).characters, {});
        box.SetFocus();
        for (const char* key : {"a", "Return", "b", "c", "Return"}) w.SimulateKey(key);
        platform::ProcessEvents();
        EXPECT_EQ(box.Text(), "a\r\nb");
        Control& prompt = w.Get(e.prompt);
        EXPECT_EQ(prompt.Text(), SceneLimitPrompt(SceneLimit::Characters));

        prompt.SetText("");
        box.PasteForTests("de");
        EXPECT_EQ(box.Text(), "a\r\nb");
        EXPECT_EQ(prompt.Text(), SceneLimitPrompt(SceneLimit::Characters));

        // Taking a character away makes room for one again, typed or written by an input method.
        w.SimulateKey("Backspace");
        w.SimulateKey("d");
        EXPECT_EQ(box.Text(), "a\r\nd");
        w.SimulateKey("Backspace");
        QInputMethodEvent written;
        written.setCommitString(QStringLiteral("注释"));
        QApplication::sendEvent(box.impl()->widget.data(), &written);
        EXPECT_EQ(box.Text(), "a\r\n注");
        scene = Scene{};
    }
}
