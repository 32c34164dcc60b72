// A control that is not shown gets its widget when it is first shown. Until then what the program
// sets is kept and shown once the widget exists: a control built that late must look and answer
// exactly as one built at once that was given the same calls.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/canvas/canvas.h"
#include "platform/screen.h"
#include "platform/widgets_qt.h"
#include "platform/window.h"

using namespace platform;

namespace {

class ShownControlsTest : public ::testing::Test {
  protected:
    void TearDown() override {
        DestroyAllWindows();
        ProcessEvents();
    }
};

// The controls of one side: every kind that may wait for its first showing, a label that scrolls
// and a group box within the group.
const char* const kStems[] = {"标签", "单行", "多行", "富文本", "列表", "复选",   "按钮",
                              "开关", "图框", "画板", "调节",   "内组", "内标签", "滚标签"};

std::vector<ControlForm> Side(const std::string& side) {
    const std::string g = side + "组";
    return {
        {g, ControlGroupBox, side == "早" ? 0 : 300, 0, 290, 420, "组", side == "早" ? "" : "hidden"},
        {"标签" + side, ControlLabel, 10, 20, 120, 20, "标签", "", g},
        {"单行" + side, ControlEdit, 10, 50, 120, 22, "12", "", g},
        {"多行" + side, ControlEdit, 10, 80, 120, 60, "", "multiline", g},
        {"富文本" + side, ControlRichEdit, 10, 150, 120, 50, "", "readonly", g},
        {"列表" + side, ControlListBox, 140, 20, 100, 100, "甲|乙|丙", "", g},
        {"复选" + side, ControlCheck, 140, 130, 100, 20, "复选", "checked", g},
        {"按钮" + side, ControlButton, 140, 160, 80, 24, "按钮", "", g},
        {"开关" + side, ControlButton, 140, 190, 80, 24, "开关", "toggle", g},
        {"图框" + side, ControlPictureBox, 10, 210, 40, 40, "", "", g},
        {"画板" + side, ControlCanvas, 60, 210, 60, 40, "", "", g},
        {"调节" + side, ControlSpinner, 130, 220, 16, 30, "", "", g},
        {"内组" + side, ControlGroupBox, 10, 270, 270, 140, "内", "hidden", g},
        {"内标签" + side, ControlLabel, 10, 20, 100, 20, "内标签", "", "内组" + side},
        {"滚标签" + side, ControlLabel, 160, 220, 120, 40, "一行\r\n二行\r\n三行\r\n四行", "scroll wrap top",
         g},
    };
}

Window* Open(const std::string& name, int w, int h, std::vector<ControlForm> controls) {
    WindowForm f;
    f.name = name;
    f.w = w;
    f.h = h;
    f.controls = std::move(controls);
    return CreateFormWindow(f);
}

// "早": in a shown group, built with the window; "晚": in a hidden one, built when it is shown.
Window* OpenTwins() {
    std::vector<ControlForm> controls = Side("早");
    for (const ControlForm& c : Side("晚")) controls.push_back(c);
    return Open("TwinWindow", 600, 430, controls);
}

Picture SmallPicture(int32_t colour) {
    Canvas c(12, 10);
    c.Clear(colour);
    c.FillRect(2, 2, 6, 5, 0xFF0000);
    return c.ToPicture();
}

// One call of the program on a control, the same on both sides.
using Step = std::function<void(Control&)>;

Step RandomStep(std::mt19937& rng) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    static const char* const texts[] = {"",  "文字", "A\r\nB", "1.5", "很长的一段文字，比框宽得多的一段文字",
                                        "&K"};
    const std::string text = texts[pick(0, 5)];
    const int a = pick(-2, 5), b = pick(0, 60), c = pick(0, 140);
    switch (pick(0, 21)) {
        case 0:
        case 1:
        case 15:
            return [text](Control& x) { x.SetText(text); };
        case 2:
            return [a](Control& x) { x.SetVisible(a % 2 != 0); };
        case 3:
            return [a](Control& x) { x.SetEnabled(a % 3 != 0); };
        case 4:
            return [a](Control& x) { x.SetChecked(a % 2 == 0); };
        case 5:
            return [b, c](Control& x) { x.SetBounds(b, c, 20 + c, 12 + b); };
        case 6:
            return [text](Control& x) { x.AddItem(text); };
        case 7:
            return [a, text](Control& x) { x.InsertItem(a, text); };
        case 8:
            return [a](Control& x) { x.SetSelectedIndex(a); };
        case 9:
            return [](Control& x) { x.ClearItems(); };
        case 10:
            return [text](Control& x) { x.SetItems({text, "二", "三"}); };
        case 11:
            return [b](Control& x) { x.SetPicture(b % 4 ? SmallPicture(0x00FF00 + b) : Picture()); };
        case 12:
            return [b](Control& x) { x.SetFont(FontOf(b % 2 ? "宋体" : "黑体", 9 + b % 5, b % 3 == 0)); };
        case 13:
            return [b](Control& x) { x.SetBackColour(0x102030 * (b % 5)); };
        case 14:
            return [b](Control& x) { x.SetForeColour(0x0000FF << (b % 3 * 8)); };
        case 16:
            return [a](Control& x) { x.SetCursor(a < 0 ? CursorHand : a); };
        case 17:
            return [b](Control& x) { x.SetCursorPicture(SmallPicture(b), 1, 2); };
        case 18:
            return [a](Control& x) { x.SetDecimalInput(a % 2 == 0); };
        case 19:
            return [a](Control& x) { x.SetTag(a); };
        case 20:
            return [a](Control& x) { x.Spin(a); };
        default:
            return [a](Control& x) { x.ChooseItem(a); };
    }
}

// What the program can ask of a control; the text of a box of several lines only when `text`,
// as asking for it builds the box.
std::string Answers(Control& c, bool text = true) {
    std::string s = std::to_string(c.Visible()) + std::to_string(c.Enabled()) + std::to_string(c.Checked()) +
                    "|" + std::to_string(c.Tag()) + "|" + std::to_string(c.DecimalInput());
    const Rect r = c.Bounds();
    s += "|" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.width) + "," +
         std::to_string(r.height);
    s += "|" + std::to_string(c.ItemCount()) + "|" + std::to_string(c.SelectedIndex());
    for (int i = 0; i < c.ItemCount(); ++i) s += "|" + c.ItemText(i);
    if (text) s += "|" + c.Text();
    const CanvasFont f = c.Font();
    s += "|" + f.face + std::to_string(f.size) + std::to_string(f.bold);
    s += "|" + std::to_string(!c.ShownPicture().IsEmpty());
    return s;
}

// What a user sees of a built control: its pixels, and what the pixels do not show.
std::string Looks(Control& c) {
    QWidget* w = c.impl()->widget;
    if (!w) return "none";
    std::string s = S(w->toolTip()) + "|" + std::to_string(w->isEnabled()) + std::to_string(w->isHidden()) +
                    "|" + std::to_string(static_cast<int>(c.impl()->mouseTarget->cursor().shape()));
    if (auto* e = qobject_cast<QLineEdit*>(w)) s += "|" + std::to_string(e->validator() != nullptr);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) s += "|" + std::to_string(b->isCheckable());
    if (auto* l = qobject_cast<QListWidget*>(w))
        s += "|" + std::to_string(l->currentRow()) + std::to_string(l->selectedItems().size());
    return s;
}

// The event loop, waiting for events as the program's does.
void RunLoopFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QImage Pixels(Control& c) {
    QWidget* w = c.impl()->widget;
    return w ? w->grab().toImage() : QImage();
}

}  // namespace

TEST_F(ShownControlsTest, OnlyWhatIsShownIsBuiltAndShowingBuildsIt) {
    Window* w = OpenTwins();
    for (const char* stem : kStems) {
        const bool inner = std::string(stem).starts_with("内");
        EXPECT_EQ(w->Get(std::string(stem) + "早").WidgetBuilt(), !inner) << stem;
        EXPECT_FALSE(w->Get(std::string(stem) + "晚").WidgetBuilt()) << stem;
    }
    // A control asked for what only its widget has is built then, hidden as before.
    int x = 0, y = 0;
    w->Get("单行晚").CaretPoint(x, y);
    EXPECT_TRUE(w->Get("单行晚").WidgetBuilt());
    EXPECT_TRUE(w->Get("晚组").WidgetBuilt());
    EXPECT_FALSE(w->Get("晚组").Visible());
    EXPECT_FALSE(w->Get("标签晚").WidgetBuilt());

    w->Get("晚组").SetVisible(true);
    EXPECT_TRUE(w->Get("标签晚").WidgetBuilt());
    EXPECT_FALSE(w->Get("内标签晚").WidgetBuilt());  // its group box is still hidden
    w->Get("内组晚").SetVisible(true);
    EXPECT_TRUE(w->Get("内标签晚").WidgetBuilt());
}

namespace {

// Runs the steps on the controls of both sides, comparing what the program can ask of them after
// each; then shows and builds the late side and compares the two to their pixels.
void ExpectTwinsAlike(const std::vector<std::pair<std::string, Step>>& steps, const std::string& what) {
    Window* w = OpenTwins();
    w->Show();
    int changed[2] = {0, 0}, selected[2] = {0, 0}, spun[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        const std::string side = k ? "晚" : "早";
        for (const char* stem : {"单行", "多行", "富文本"})
            w->Get(stem + side).handlers.changed = [&changed, k] { ++changed[k]; };
        w->Get("列表" + side).handlers.selected = [&selected, k] { ++selected[k]; };
        w->Get("调节" + side).handlers.spin = [&spun, k](int) { ++spun[k]; };
    }
    for (const auto& [stem, step] : steps) {
        Control& early = w->Get(stem + "早");
        Control& late = w->Get(stem + "晚");
        step(early);
        step(late);
        const bool text = !(stem == "多行" || stem == "富文本") || late.WidgetBuilt();
        ASSERT_EQ(Answers(late, text), Answers(early, text)) << what << " " << stem;
    }
    EXPECT_EQ(changed[1], changed[0]) << what;
    EXPECT_EQ(selected[1], selected[0]) << what;
    EXPECT_EQ(spun[1], spun[0]) << what;

    w->Get("晚组").SetVisible(true);
    // A control left hidden is not built by its group's showing; asking where it is on the screen
    // builds it.
    for (const char* stem : kStems)
        for (const char* side : {"早", "晚"}) w->Get(std::string(stem) + side).ScreenBounds();
    for (const char* stem : kStems) {
        Control& early = w->Get(std::string(stem) + "早");
        Control& late = w->Get(std::string(stem) + "晚");
        ASSERT_TRUE(late.WidgetBuilt()) << stem;
        EXPECT_EQ(Answers(late), Answers(early)) << what << " " << stem;
        EXPECT_EQ(Looks(late), Looks(early)) << what << " " << stem;
    }
    // The pixels as a user sees them: every control shown, laid out (item views do that on timers
    // of their own), none with the focus the first box of the window takes.
    for (const char* stem : kStems)
        for (const char* side : {"早", "晚"}) w->Get(std::string(stem) + side).SetVisible(true);
    RunLoopFor(30);
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    for (const char* stem : kStems)
        EXPECT_TRUE(Pixels(w->Get(std::string(stem) + "晚")) == Pixels(w->Get(std::string(stem) + "早")))
            << what << " " << stem;
    DestroyAllWindows();
    ProcessEvents();
}

}  // namespace

TEST_F(ShownControlsTest, ALateWidgetShowsWhatWasSetBeforeItExisted) {
    auto text = [](std::string t) { return [t](Control& c) { c.SetText(t); }; };
    auto picture = [](Control& c) { c.SetPicture(SmallPicture(0x00FF00)); };
    struct Script {
        const char* what;
        std::vector<std::pair<std::string, Step>> steps;
    };
    const Script scripts[] = {
        {"the current item stays current as items go in before it and after it",
         {{"列表", [](Control& c) { c.SetSelectedIndex(1); }},
          {"列表", [](Control& c) { c.InsertItem(0, "前"); }},
          {"列表", [](Control& c) { c.AddItem("后"); }},
          {"列表", [](Control& c) { c.RemoveItem(0); }}}},
        {"a list emptied and filled has no current item",
         {{"列表", [](Control& c) { c.SetSelectedIndex(2); }},
          {"列表",
           [](Control& c) {
               c.SetItems({"一", "二"});
           }},
          {"列表", [](Control& c) { c.ChooseItem(1); }}}},
        {"a label shows the last of its text and its picture",
         {{"标签", picture}, {"标签", text("新")}, {"内标签", text("新")}, {"内标签", picture}}},
        {"a label given its own text again keeps its picture",
         {{"标签", text("")}, {"标签", picture}, {"标签", text("")}}},
        {"a plain button checked by the program becomes a toggle",
         {{"按钮", [](Control& c) { c.SetChecked(true); }},
          {"开关", [](Control& c) { c.SetChecked(false); }}}},
        {"a line holds no more than its box's limit", {{"单行", text(std::string(40000, '8'))}}},
        {"boxes of several lines keep their lines and tell their handlers",
         {{"多行", text("甲\r\n乙")}, {"富文本", text("A\r\nB\r\n")}}},
        {"a label that scrolls shows its text, its font and its scroll bar",
         {{"滚标签", picture},
          {"滚标签", text("甲\r\n乙\r\n丙\r\n丁\r\n戊\r\n己")},
          {"滚标签", [](Control& c) { c.SetFont(FontOf("黑体", 12, 1)); }},
          {"滚标签", [](Control& c) { c.SetBounds(160, 200, 120, 70); }},
          {"滚标签", [](Control& c) { c.SetForeColour(0x0000FF); }}}},
        {"colours, pointers and decimal input",
         {{"单行", [](Control& c) { c.SetDecimalInput(true); }},
          {"标签", [](Control& c) { c.SetForeColour(0x0000FF); }},
          {"复选", [](Control& c) { c.SetBackColour(0x00FFFF); }},
          {"图框", [](Control& c) { c.SetCursorPicture(SmallPicture(0), 3, 4); }},
          {"列表", [](Control& c) { c.SetCursor(CursorHand); }}}},
    };
    for (const Script& script : scripts) ExpectTwinsAlike(script.steps, script.what);

    for (uint32_t seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        std::vector<std::pair<std::string, Step>> steps;
        while (steps.size() < 60) {
            const std::string stem =
                kStems[std::uniform_int_distribution<size_t>(0, std::size(kStems) - 1)(rng)];
            if (stem == "内组") continue;  // shown at the end
            // Where its text fits both with the scroll bar and without, which one a scrolling label
            // shows depends on what it showed before, as Qt decides: the scripts above try it.
            if (stem == "滚标签") continue;
            steps.emplace_back(stem, RandomStep(rng));
        }
        ExpectTwinsAlike(steps, "seed " + std::to_string(seed));
    }
}

TEST_F(ShownControlsTest, ALateWidgetKeepsItsPlaceAmongItsNeighbours) {
    // Later controls lie on top: the hidden middle one, built last, still lies between the others.
    Window* w = Open("StackWindow", 200, 200,
                     {
                         {"底", ControlLabel, 0, 0, 100, 100, "底", "border"},
                         {"中", ControlLabel, 20, 20, 100, 100, "中", "border hidden"},
                         {"顶", ControlLabel, 40, 40, 100, 100, "顶", "border"},
                     });
    w->Show();
    ProcessEvents();
    w->Get("中").SetVisible(true);
    QWidget* form = w->impl()->widget;
    EXPECT_EQ(form->childAt(50, 50), w->Get("顶").impl()->widget.data());
    EXPECT_EQ(form->childAt(30, 30), w->Get("中").impl()->widget.data());
    EXPECT_EQ(form->childAt(10, 10), w->Get("底").impl()->widget.data());
}

TEST_F(ShownControlsTest, TabTakesLateWidgetsInTheOrderOfTheForm) {
    Window* w = Open("TabWindow", 300, 300,
                     {
                         {"前", ControlEdit, 0, 0, 80, 20},
                         {"组", ControlGroupBox, 0, 30, 200, 200, "", "hidden"},
                         {"组中", ControlEdit, 10, 20, 80, 20, "", "", "组"},
                         {"调节", ControlSpinner, 100, 20, 16, 30, "", "", "组"},
                         {"内组", ControlGroupBox, 10, 60, 150, 100, "", "hidden", "组"},
                         {"内组中", ControlListBox, 10, 20, 80, 60, "", "", "内组"},
                         {"组后", ControlCheck, 10, 170, 80, 20, "", "", "组"},
                         {"后", ControlEdit, 0, 240, 80, 20},
                     });
    w->Show();
    ProcessEvents();
    w->Get("组").SetVisible(true);
    w->Get("内组").SetVisible(true);
    // The stops of the focus chain from the first box, as the controls' names.
    std::vector<std::string> stops;
    QWidget* first = w->Get("前").impl()->widget;
    for (QWidget* at = first; stops.size() < 20;) {
        for (const char* name : {"前", "组中", "调节", "内组中", "组后", "后"}) {
            Control& c = w->Get(name);
            if (c.impl()->widget == at || (c.impl()->widget && c.impl()->widget->isAncestorOf(at)))
                if (at->focusPolicy() & Qt::TabFocus) stops.push_back(name);
        }
        at = at->nextInFocusChain();
        if (at == first) break;
    }
    EXPECT_EQ(stops, (std::vector<std::string>{"前", "组中", "调节", "调节", "内组中", "组后", "后"}));
}

TEST_F(ShownControlsTest, ControlsOfADestroyedContainerStayWithoutWidgets) {
    Window* w = Open("GoneWindow", 300, 300,
                     {
                         {"组", ControlGroupBox, 0, 0, 200, 200, "组"},
                         {"页", ControlGroupBox, 0, 0, 200, 200, "页", "hidden", "组"},
                         {"字", ControlLabel, 10, 10, 50, 20, "字", "", "页"},
                     });
    w->DestroyControl("组");
    ProcessEvents();
    // Nothing is built for it any more, as nothing would be left of it had it been built.
    Control& held = w->Get("字");
    held.SetVisible(true);
    held.SetText("新");
    held.Click();
    EXPECT_FALSE(held.WidgetBuilt());
    EXPECT_FALSE(w->Get("页").WidgetBuilt());
}

// A list whose items are gathered late (the font families) holds, once used, what a list filled at
// once holds: the same items in the same order and the same current item, whether it is first
// shown, read or changed; until then nothing gathers them.
TEST_F(ShownControlsTest, ItemsGatheredOnFirstUseMatchAListFilledAtOnce) {
    const TextList families = FontFamilies();
    ASSERT_GT(families.Count(), 0);
    const std::string chosen = families[families.Count()];
    const std::vector<std::pair<const char*, std::function<void(Control&)>>> firstUses = {
        {"shown", [](Control& c) { c.SetVisible(true); }},
        {"counted", [](Control& c) { (void)c.ItemCount(); }},
        {"choice read", [](Control& c) { (void)c.SelectedIndex(); }},
        {"text read", [](Control& c) { (void)c.Text(); }},
        {"item added", [](Control& c) { c.AddItem("末"); }},
    };
    for (const auto& [what, use] : firstUses) {
        SCOPED_TRACE(what);
        Window* w = Open("LateItems", 300, 200,
                         {{"早", ControlListBox, 0, 0, 100, 120, "", "hidden"},
                          {"晚", ControlListBox, 120, 0, 100, 120, "", "hidden"}});
        Control& early = w->Get("早");
        Control& late = w->Get("晚");
        for (const std::string& f : families) early.AddItem(f);
        for (int i = 0; i < early.ItemCount(); ++i)
            if (early.ItemText(i) == chosen) early.SetSelectedIndex(i);
        int gathered = 0;
        late.SetItemsWhenFirstUsed(
            [&] {
                ++gathered;
                return FontFamilies();
            },
            chosen);
        w->Show();
        ProcessEvents();
        EXPECT_EQ(gathered, 0);
        use(late);
        use(early);
        EXPECT_EQ(gathered, 1);
        ASSERT_EQ(late.ItemCount(), early.ItemCount());
        for (int i = 0; i < early.ItemCount(); ++i) EXPECT_EQ(late.ItemText(i), early.ItemText(i)) << i;
        EXPECT_EQ(late.SelectedIndex(), early.SelectedIndex());
        EXPECT_EQ(late.Text(), early.Text());
        late.SetVisible(true);
        EXPECT_EQ(gathered, 1);
        DestroyAllWindows();
        ProcessEvents();
    }
}
