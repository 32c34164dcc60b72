#include "model/display_switches.h"

#include <array>
#include <cmath>

#include "platform/text.h"

namespace {

// A switch that only shows or hides something: its "shown" item stores `on`, its "hidden" one
// `off`, in the order `shownFirst` says the menu lists them.
std::vector<SwitchChoice> OnOff(const char* shown, const char* on, const char* hidden, const char* off,
                                bool shownFirst = true) {
    if (shownFirst) return {{shown, 1, on}, {hidden, 0, off}};
    return {{hidden, 0, off}, {shown, 1, on}};
}

// The row of each switch. The keys, texts and items are what the stored preferences of every
// earlier run hold and what the menus have always said: never change them.
DisplaySwitchRow RowFor(DisplaySwitch which) {
    switch (which) {
        case DisplaySwitch::PanelSize:
            // The value is 1 while the large panel shows.
            return {.key = "XSDMB",
                    .menu = "设置面板大小",
                    .choices = {{"小面板", 0, "1"}, {"大面板", 1, ""}},
                    .missing = "",
                    .otherText = 0,
                    .redraws = kRedrawsLabView};
        case DisplaySwitch::WireThickness:
            // The pen width of the lab's wires and leads.
            return {.key = "DXCX",
                    .menu = "导线粗细设置",
                    .choices = {{"特粗", 6, "T"}, {"粗", 5, "C"}, {"中", 4, ""}, {"细", 3, "X"}},
                    .missing = "",
                    .otherText = std::nullopt,
                    .redraws = kRedrawsLab};
        case DisplaySwitch::ComponentLabels:
            // Stored as the mode's text.
            return {.key = "XSYJBQ",
                    .menu = "标签显隐设置",
                    .parent = "元件标签设置",
                    .choices = {{"显示所有元件标签", static_cast<int>(LabelMode::ShowAll), "全部显示"},
                                {"只隐藏电源标签", static_cast<int>(LabelMode::HideSources), "隐藏电源"},
                                {"隐藏所有元件标签", static_cast<int>(LabelMode::HideAll), "全部隐藏"}},
                    .missing = "全部显示",
                    .otherText = 0,
                    .redraws = kRedrawsLab};
        case DisplaySwitch::LabelTextSize:
            return {.key = "SYJDZT",
                    .menu = "标签字体大小",
                    .parent = "元件标签设置",
                    .choices = {{"小字体", 0, "X"}, {"大字体", 1, "D"}},
                    .missing = "X",
                    .otherText = 0,
                    .redraws = kRedrawsLab};
        case DisplaySwitch::LetterR:
            // The board and the diagram write their labels with the same letter.
            return {.key = "RZQX",
                    .menu = "R字是否倾斜",
                    .parent = "元件标签设置",
                    .choices = OnOff("倾斜", "QX", "不倾斜", "BQ"),
                    .missing = "QX",
                    .otherText = std::nullopt,
                    .redraws = kRedrawsLab | kRedrawsBoard | kRedrawsDiagram};
        case DisplaySwitch::ShortCircuitWarning:
            // 1: the prompt alone, no flame at a short-circuited source.
            return {.key = "BXSZH",
                    .menu = "短路提示设置",
                    .choices = OnOff("仅文字提示", "Z", "文字提示加着火效果", ""),
                    .missing = "",
                    .otherText = 1,
                    .redraws = kRedrawsLab};
        case DisplaySwitch::Clock:
            // The powered-time clock, drawn over the lab's picture.
            return {.key = "HSPSZ",
                    .menu = "烧瓶时钟设置",
                    .choices = OnOff("通电显示时钟", "Z", "不显示时钟", "J"),
                    .missing = "Z",
                    .otherText = 0,
                    .redraws = kRedrawsLabView};
        case DisplaySwitch::TerminalTags:
            // The rheostats' terminal tags: none, "P" on the moving contact only, all.
            return {
                .key = "BZQBS",
                .menu = "变阻器标识显隐",
                .choices = {{"显示全部标识", 2, "2"}, {"只显动触头标识", 1, "1"}, {"隐藏全部标识", 0, "0"}},
                .missing = "0",
                .otherText = std::nullopt,
                .readAsNumber = true,
                .redraws = kRedrawsLab};
        case DisplaySwitch::BigMeterNames:
            // Only the dial windows show the names.
            return {.key = "BPDZ",
                    .menu = "大字表名显隐",
                    .parent = "放大表盘窗设置",
                    .choices = OnOff("显示大字表名", "Z", "隐藏大字表名", "J"),
                    .missing = "Z",
                    .otherText = 0,
                    .redraws = kRedrawsDials,
                    .sameValueIgnored = true};
        case DisplaySwitch::ZeroMode:
            // 1: the meters need zeroing by hand. Changing it moves needles and readings, which
            // its own setter draws (SetZeroMode).
            return {.key = "SDTL",
                    .menu = "指针调零与否",
                    .parent = "放大表盘窗设置",
                    .choices = OnOff("需手动调零", "Z", "已调零免操作", ""),
                    .missing = "",
                    .otherText = 1,
                    .redraws = kRedrawsLab | kRedrawsDials};
        case DisplaySwitch::BurntLamp:
            // 1: a burnt lamp keeps its look rather than turning black.
            return {.key = "SHBBY",
                    .menu = "电灯丝烧断外观",
                    .choices = OnOff("灯泡外观无变化", "Z", "灯泡发黑（默认）", "", false),
                    .missing = "",
                    .otherText = 1,
                    .redraws = kRedrawsLab,
                    .sameValueIgnored = true,
                    .undoStep = true};
        case DisplaySwitch::BoardNames:
            // 0 leaves only the circle symbols' letters.
            return {.editor = Editor::Board,
                    .key = "XSSHM",
                    .menu = "元件名标签显隐",
                    .parent = "手绘习惯设置",
                    .choices = OnOff("显示元件名", "Z", "隐藏元件名", ""),
                    .missing = "Z",
                    .otherText = 1,
                    .redraws = kRedrawsBoard};
        case DisplaySwitch::BoardMarks:
            // The "P" beside every rheostat's slider.
            return {.editor = Editor::Board,
                    .key = "XSPBS",
                    .menu = "动触头标识显隐",
                    .parent = "手绘习惯设置",
                    .choices = OnOff("显示标识P", "Z", "隐藏标识P", "", false),
                    .missing = "",
                    .otherText = 1,
                    .redraws = kRedrawsBoard};
        case DisplaySwitch::HouseNames:
            return {.editor = Editor::House,
                    .key = "XSJDM",
                    .menu = "元件名标签显隐",
                    .choices = OnOff("显示元件名", "Z", "隐藏元件名", ""),
                    .missing = "Z",
                    .otherText = 1,
                    .redraws = kRedrawsHouse};
    }
    return {};
}

using SwitchTable = std::array<DisplaySwitchRow, kDisplaySwitches>;

const SwitchTable& Rows() {
    static const SwitchTable rows = [] {
        SwitchTable t;
        for (int i = 0; i < kDisplaySwitches; ++i) {
            t[i] = RowFor(static_cast<DisplaySwitch>(i));
            t[i].which = static_cast<DisplaySwitch>(i);
        }
        return t;
    }();
    return rows;
}

}  // namespace

const DisplaySwitchRow& RowOf(DisplaySwitch which) {
    const int i = static_cast<int>(which);
    return Rows()[i >= 0 && i < kDisplaySwitches ? i : 0];
}

std::vector<DisplaySwitch> SwitchesOf(Editor editor) {
    std::vector<DisplaySwitch> out;
    for (const DisplaySwitchRow& row : Rows())
        if (row.editor == editor) out.push_back(row.which);
    return out;
}

std::optional<int> SwitchValueOfText(const DisplaySwitchRow& row, const std::string& stored) {
    if (row.readAsNumber) {
        // Truncated toward zero; compared as a number, so that no text is too large for it.
        const double number = std::trunc(text::LeadingNumber(stored));
        for (const SwitchChoice& c : row.choices)
            if (number == c.value) return c.value;
        return row.otherText;
    }
    for (const SwitchChoice& c : row.choices)
        if (stored == c.stored) return c.value;
    return row.otherText;
}

const SwitchChoice* SwitchChoiceOf(const DisplaySwitchRow& row, int value) {
    for (const SwitchChoice& c : row.choices)
        if (c.value == value) return &c;
    return nullptr;
}

std::string SwitchTextOfValue(const DisplaySwitchRow& row, int value) {
    const SwitchChoice* c = SwitchChoiceOf(row, value);
    return c ? c->stored : row.missing;
}

DisplaySwitchValues DisplaySwitchValues::DrawnBy(unsigned redraws) const {
    DisplaySwitchValues out;
    for (const DisplaySwitchRow& row : Rows())
        if (row.redraws & redraws) out[row.which] = (*this)[row.which];
    return out;
}

LabelMode LabelModeOf(const DisplaySwitchValues& values) {
    const int mode = values[DisplaySwitch::ComponentLabels];
    for (const LabelMode m : {LabelMode::HideSources, LabelMode::HideAll})
        if (mode == static_cast<int>(m)) return m;
    return LabelMode::ShowAll;
}
