#pragma once
// The board window's controls by the names its form gives them, written once, and the way to
// reach one while the window is open.
#include <string>

#include "platform/window.h"

namespace board_controls {

inline constexpr char kWindow[] = "BoardWindow";

// Toolbars, canvases, prompt box, annotation box.
inline constexpr char kMenuToolbar[] = "手绘菜单工具条";
inline constexpr char kToolbar[] = "手绘工具条";
inline constexpr char kBackCanvas[] = "手绘后画板";
inline constexpr char kFrontCanvas[] = "手绘前画板";
inline constexpr char kPromptBox[] = "手绘提示超级编辑框";
inline constexpr char kAnnotationBox[] = "手绘注释编辑框";

// The tool box and the component box.
inline constexpr char kToolBoxBottom[] = "工具箱底标签";
inline constexpr char kToolBoxTop[] = "工具箱顶标签";
inline constexpr char kSelectRadio[] = "手绘_选择";
inline constexpr char kDeleteRadio[] = "手绘_删除";
inline constexpr char kWireRadio[] = "手绘_导线";
inline constexpr char kWireSwatch[] = "手绘导线标签";
inline constexpr char kComponentBoxBottom[] = "元件箱底标签";
inline constexpr char kComponentBoxTop[] = "元件箱顶标签";
inline constexpr char kScrollLabel[] = "手绘上下标签";
inline constexpr char kFirstToolButton[] = "手绘父按钮";

// The tab control, its four pages' panels and their colour bars.
inline constexpr char kPanelTabs[] = "手绘选择夹";
inline constexpr char kComponentPanel[] = "手绘元件分组框";
inline constexpr char kAnnotationPanel[] = "手绘注释分组框";
inline constexpr char kArrowPanel[] = "手绘箭头分组框";
inline constexpr char kPenPanel[] = "手绘画笔分组框小";
inline constexpr char kComponentColourBar[] = "手绘元件彩条框";
inline constexpr char kAnnotationColourBar[] = "手绘注释彩条框";
inline constexpr char kArrowColourBar[] = "手绘箭头彩条框";
inline constexpr char kPenColourBar[] = "手绘画笔彩条框小";

// Page 0: the current component.
inline constexpr char kNameBox[] = "手绘名称编辑框";
inline constexpr char kKindBox[] = "手绘类别编辑框";
inline constexpr char kComponentHelp[] = "手绘元说明标签";
inline constexpr char kFlipLeftRight[] = "手绘左右翻标签";
inline constexpr char kFlipUpDown[] = "手绘上下翻标签";
inline constexpr char kRotateClockwise[] = "手绘顺时针标签";
inline constexpr char kRotateCounterClockwise[] = "手绘逆时针标签";
inline constexpr char kGridBox[] = "手绘问对框";

// Page 1: the annotation font.
inline constexpr char kFontNameLabel[] = "手绘字体名标签";
inline constexpr char kFontNameDrop[] = "手绘字体名下拉标签";
inline constexpr char kFontNameList[] = "手绘字体名列表框";
inline constexpr char kFontSizeLabel[] = "手绘字体大小标签";
inline constexpr char kFontSizeDrop[] = "手绘字大小下拉标签";
inline constexpr char kFontSizeList[] = "手绘字体大小列表框";
inline constexpr char kBoldItem[] = "粗体项标签";
inline constexpr char kBoldValue[] = "手绘粗体标签";
inline constexpr char kItalicItem[] = "倾斜项标签";
inline constexpr char kItalicValue[] = "手绘倾斜标签";
inline constexpr char kUnderlineItem[] = "下划线项标签";
inline constexpr char kUnderlineValue[] = "手绘下划线标签";
inline constexpr char kAnnotationHelp[] = "手绘注释说明标签";

// Page 2: arrows.
inline constexpr char kArrowPreview[] = "手绘箭头画板";
inline constexpr char kArrowKindSpinner[] = "手绘箭头调节器";
inline constexpr char kHeadLengthBox[] = "手绘箭刃编辑框";
inline constexpr char kHeadLengthSpinner[] = "手绘箭刃调节器";
inline constexpr char kShaftWidthBox[] = "手绘箭柄编辑框";
inline constexpr char kShaftWidthSpinner[] = "手绘箭粗调节器";
inline constexpr char kArrowHelp[] = "箭头说明标签";

// Page 3: the pen.
inline constexpr char kLineModeLabel[] = "手绘线画法标签小";
inline constexpr char kLineModeDrop[] = "手绘线画法下拉标签小";
inline constexpr char kLineModeList[] = "手绘线画法列表框小";
inline constexpr char kPenWidthLabel[] = "手绘线粗细标签小";
inline constexpr char kPenWidthDrop[] = "手绘细粗细下拉标签小";
inline constexpr char kPenWidthList[] = "手绘线粗细列表框小";
inline constexpr char kPenHelp[] = "手绘画笔说明标签小";

}  // namespace board_controls

// The board window's control of that name; nullptr while the window is closed or when the form
// holds no such control.
platform::Control* BoardControl(const std::string& name);
