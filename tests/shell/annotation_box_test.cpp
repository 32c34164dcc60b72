// The annotation box of each editor as the user types into it: it grows with its text and shows
// every line typed, the first one included, and a right press in it keeps the text without
// opening the box's own menu over the canvas.
#include <QApplication>
#include <QContextMenuEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include "board/board_editor.h"
#include "board/board_tools.h"
#include "board/board_window_controls.h"
#include "editing/canvas_tools.h"
#include "house/house_editor.h"
#include "house/house_window.h"
#include "model/scene.h"
#include "platform/widgets_qt.h"
#include "shell/lab_toolbar.h"
#include "shell_fixture.h"

using platform::Control;
using platform::Window;

namespace {

class AnnotationBoxTest : public ShellTest {
  protected:
    void TearDown() override {
        ShellTest::TearDown();
        // The board's and the household's annotations go with their windows.
        for (Editor e : {Editor::Board, Editor::House}) SceneOfMode(e) = Scene{};
        BoardUndoStack.Clear();
        HouseUndoStack.Clear();
    }
};

// Whether the box's view shows its first and its last line whole.
::testing::AssertionResult ShowsEveryLine(Control& box) {
    auto* edit = qobject_cast<QPlainTextEdit*>(box.impl()->widget.data());
    if (!edit) return ::testing::AssertionFailure() << "no box of several lines";
    const int top = edit->cursorForPosition(QPoint(4, 1)).blockNumber();
    const QRect last = edit->cursorRect(QTextCursor(edit->document()->lastBlock()));
    const int height = edit->viewport()->height();
    if (top == 0 && last.top() >= 0 && last.bottom() < height) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the view shows from line " << top + 1 << " of " << edit->document()->blockCount()
           << ", the last line at " << last.top() << ".." << last.bottom() << " of " << height;
}

TEST_F(AnnotationBoxTest, TheAnnotationBoxShowsEveryLineAndARightPressOpensNoMenu) {
    Window& lab = Start();
    const struct {
        int labButton;  // the lab toolbar's button that opens the editor's window; 0: the lab
        Editor editor;
        const char *window, *canvas, *box;
        void (*chooseAnnotation)();
    } editors[] = {
        {0, Editor::Lab, lab_controls::kWindow, lab_controls::kFrontCanvas, lab_controls::kAnnotationBox,
         [] { ChooseTool(LabEditor(), ToolId::Annotate); }},
        {LabButtonBoard, Editor::Board, board_controls::kWindow, board_controls::kFrontCanvas,
         board_controls::kAnnotationBox, [] { ChooseBoardTool(ToolId::Annotate); }},
        {LabButtonHouse, Editor::House, house_controls::kWindow, house_controls::kFrontCanvas,
         house_controls::kAnnotationBox, [] { ChooseHouseTool(ToolId::Annotate); }},
    };
    auto editorOf = [](Editor editor) -> EditorContext& {
        return editor == Editor::Lab ? LabEditor() : editor == Editor::Board ? BoardEditor() : HouseEditor();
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
        box.SetFocus();
        for (const char* key : {"a", "1", "Return", "b", "2", "Return", "c", "3"}) {
            w->SimulateKey(key);
            platform::ProcessEvents();
            EXPECT_TRUE(ShowsEveryLine(box)) << "after " << key;
        }
        ASSERT_EQ(box.Text(), "a1\r\nb2\r\nc3");

        // The window system follows a right press with the request for a menu.
        const int annotations = SceneOfMode(e.editor).annotations.Count();
        box.SimulateMouse(Control::SimPress, 5, 5, platform::MouseRight);
        QWidget* target = box.impl()->mouseTarget.data();
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(target, &menu);
        box.SimulateMouse(Control::SimRelease, 5, 5, platform::MouseRight);
        platform::ProcessEvents();
        QWidget* popup = QApplication::activePopupWidget();
        EXPECT_EQ(popup, nullptr);
        if (popup) popup->close();
        EXPECT_FALSE(box.Visible());
        // The press is the box's: the canvas does not take it as well, which would end the tool.
        EXPECT_TRUE(editorOf(e.editor).ToolIs(ToolId::Annotate));
        ASSERT_EQ(SceneOfMode(e.editor).annotations.Count(), annotations + 1);
        EXPECT_EQ(SceneOfMode(e.editor).annotations.Last().text, "a1\r\nb2\r\nc3");
    }
}

// The household's annotation box, opened empty by a press of the annotation tool, with the focus.
Control* OpenHouseholdBox(Window& lab) {
    lab.Get(lab_controls::kToolbar).ClickToolButton(LabButtonHouse);
    platform::ProcessEvents();
    Window* w = platform::FindWindow(house_controls::kWindow);
    if (!w) return nullptr;
    ChooseHouseTool(ToolId::Annotate);
    Control& canvas = w->Get(house_controls::kFrontCanvas);
    canvas.SimulateMouse(Control::SimPress, 200, 120);
    canvas.SimulateMouse(Control::SimRelease, 200, 120);
    Control& box = w->Get(house_controls::kAnnotationBox);
    if (!box.Visible()) return nullptr;
    box.SetFocus();
    return &box;
}

// The household's box stands on the canvas without a border or scroll bars: white to its edges,
// every line typed in it shown.
TEST_F(AnnotationBoxTest, TheHouseholdsBoxHasNoBorderAndNoScrollBars) {
    Control* opened = OpenHouseholdBox(Start());
    ASSERT_NE(opened, nullptr);
    Control& box = *opened;
    Window* w = &box.Owner();
    for (const char* key : {"a", "1", "Return", "b", "2"}) w->SimulateKey(key);
    platform::ProcessEvents();
    ASSERT_EQ(box.Text(), "a1\r\nb2");
    EXPECT_TRUE(ShowsEveryLine(box));

    auto* edit = qobject_cast<QPlainTextEdit*>(box.impl()->widget.data());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    const QImage shown = edit->grab().toImage();
    ASSERT_GT(shown.width(), 2);
    ASSERT_GT(shown.height(), 2);
    const QRgb white = qRgb(255, 255, 255);
    for (int x = 0; x < shown.width(); ++x)
        for (const int y : {0, shown.height() - 1})
            ASSERT_EQ(shown.pixel(x, y) | 0xFF000000u, white) << "at " << x << "," << y;
    for (int y = 0; y < shown.height(); ++y)
        for (const int x : {0, shown.width() - 1})
            ASSERT_EQ(shown.pixel(x, y) | 0xFF000000u, white) << "at " << x << "," << y;
}

// The rows the box lays its lines out in: the text of each row, line by line.
std::vector<std::vector<QString>> RowsOf(const QPlainTextEdit& edit) {
    std::vector<std::vector<QString>> rows;
    for (QTextBlock b = edit.document()->firstBlock(); b.isValid(); b = b.next()) {
        rows.emplace_back();
        const QTextLayout* layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            rows.back().push_back(
                b.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength()));
    }
    return rows;
}

// The household's box breaks a line wider than itself at its right edge and never scrolls sideways:
// the box is as wide as the line of most bytes, and a line of fewer but wider letters goes on in a
// row below. The lines it is fitted to stay whole on one row, a long pasted one too.
TEST_F(AnnotationBoxTest, TheHouseholdsBoxBreaksALineWiderThanItselfAtItsRightEdge) {
    Control* opened = OpenHouseholdBox(Start());
    ASSERT_NE(opened, nullptr);
    Control& box = *opened;
    auto* edit = qobject_cast<QPlainTextEdit*>(box.impl()->widget.data());
    ASSERT_NE(edit, nullptr);
    for (const char* key :
         {"i", "i", "i", "i", "i", "i", "i", "i", "Return", "w", "w", "w", "w", "w", "w", "w"})
        box.Owner().SimulateKey(key);
    platform::ProcessEvents();
    ASSERT_EQ(box.Text(), "iiiiiiii\r\nwwwwwww");
    const auto rows = RowsOf(*edit);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], std::vector<QString>{"iiiiiiii"});
    EXPECT_GT(rows[1].size(), 1u);
    const int room = edit->viewport()->width() - 2 * static_cast<int>(edit->document()->documentMargin());
    for (QTextBlock b = edit->document()->firstBlock(); b.isValid(); b = b.next())
        for (int i = 0; i < b.layout()->lineCount(); ++i)
            EXPECT_LE(b.layout()->lineAt(i).naturalTextWidth(), room)
                << b.text().toStdString() << " row " << i;
    EXPECT_EQ(edit->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(edit->horizontalScrollBar()->value(), 0);

    // Pasted lines of letters and of Chinese, each the box's widest: one row each.
    for (const std::string& line : {std::string(3000, 'a') + "W", [] {
                                        std::string chinese;
                                        for (int i = 0; i < 400; ++i) chinese += "注释文字";
                                        return chinese;
                                    }()}) {
        box.SetText("");
        box.PasteForTests("iiii\r\n" + line);
        platform::ProcessEvents();
        ASSERT_EQ(box.Text(), "iiii\r\n" + line);
        const auto pasted = RowsOf(*edit);
        ASSERT_EQ(pasted.size(), 2u);
        EXPECT_EQ(pasted[1].size(), 1u) << line.substr(0, 12);
        EXPECT_EQ(edit->horizontalScrollBar()->value(), 0);
    }
}

// A line that wrapped in a box two lines high scrolls the first line out of sight. Typed on
// until it is the line of most bytes, it widens the box and wraps no more; taken back, it wraps
// and unwraps again in a box of the same size. Whenever every row has room, the box shows its
// text from the first line.
TEST_F(AnnotationBoxTest, TheHouseholdsBoxShowsItsTextFromTheTopWhenItHasRoomForIt) {
    Control* opened = OpenHouseholdBox(Start());
    ASSERT_NE(opened, nullptr);
    Control& box = *opened;
    auto* edit = qobject_cast<QPlainTextEdit*>(box.impl()->widget.data());
    ASSERT_NE(edit, nullptr);
    for (const char* key : {"i", "i", "i", "i", "i", "i", "i", "i", "Return"}) box.Owner().SimulateKey(key);
    std::string typed = "iiiiiiii\r\n";
    int wrapped = 0, whole = 0;
    auto typeKey = [&](const char* key) {
        box.Owner().SimulateKey(key);
        platform::ProcessEvents();
        ASSERT_EQ(box.Text(), typed);
        // Wrapped, the W line takes more rows than the box has: the box shows the caret's row.
        if (RowsOf(*edit)[1].size() > 1) {
            ++wrapped;
            return;
        }
        ++whole;
        EXPECT_TRUE(ShowsEveryLine(box)) << typed.size() - 10 << " W after " << key;
    };
    for (int n = 1; n <= 16; ++n) {
        typed += 'W';
        typeKey("Shift+W");
    }
    for (int n = 1; n <= 16; ++n) {
        typed.pop_back();
        typeKey("Backspace");
    }
    // Both ways the line wrapped for a while.
    EXPECT_GT(wrapped, 1);
    EXPECT_GT(whole, 16);
}

}  // namespace
