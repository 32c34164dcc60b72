#pragma once
// The main window's controls by the names its form gives them, written once. A twin is a control
// of the two tool panels: it exists twice, its name ending in 小 (small panel) and 大 (large);
// the constants of twins are the stem without that ending.
#include <functional>
#include <string>

#include "platform/list.h"
#include "platform/window.h"

namespace lab_controls {

inline constexpr char kWindow[] = "LabWindow";

// Canvases, prompt and tool box.
inline constexpr char kFrontCanvas[] = "实物前画板";
inline constexpr char kBackCanvas[] = "实物后画板";
inline constexpr char kPromptBox[] = "实物提示超级编辑框";
inline constexpr char kPromptSign[] = "提示状态标签";
inline constexpr char kAnnotationBox[] = "实物注释编辑框";
inline constexpr char kToolbar[] = "实物工具条";
inline constexpr char kMenuToolbar[] = "菜单工具条";
inline constexpr char kSelectRadio[] = "实物_选择";
inline constexpr char kDeleteRadio[] = "实物_删除";
inline constexpr char kWireRadio[] = "实物_导线";
inline constexpr char kFirstToolButton[] = "实物父按钮";
inline constexpr char kScrollButton[] = "实物上下标签";
inline constexpr char kWireSwatch[] = "实物导线标签";
inline constexpr char kToolBoxTop[] = "工具箱顶标签";
inline constexpr char kToolBoxBottom[] = "工具箱底标签";
inline constexpr char kComponentBoxTop[] = "元件箱顶标签";
inline constexpr char kComponentBoxBottom[] = "元件箱底标签";
// The nudge labels of the rheostat's contact, plus and minus, on the small and the large panel.
inline constexpr char kSmallPlusLabel[] = "小加标签";
inline constexpr char kSmallMinusLabel[] = "小减标签";
inline constexpr char kLargePlusLabel[] = "大加标签";
inline constexpr char kLargeMinusLabel[] = "大减标签";

// Twins (append 小 or 大).
inline constexpr char kPanelTabs[] = "实物选择夹";
inline constexpr char kComponentColourBar[] = "实物元件彩条框";
inline constexpr char kAnnotationColourBar[] = "实物注释彩条框";
inline constexpr char kArrowColourBar[] = "实物箭头彩条框";
inline constexpr char kPenColourBar[] = "实物画笔彩条框";
inline constexpr char kFontList[] = "实物字体名列表框";
inline constexpr char kFontSizeList[] = "实物字体大小列表框";
inline constexpr char kBoldValue[] = "粗体标签";
inline constexpr char kBoldItem[] = "粗体项目标签";
inline constexpr char kItalicValue[] = "倾斜标签";
inline constexpr char kItalicItem[] = "倾斜项目标签";
inline constexpr char kUnderlineValue[] = "下划线标签";
inline constexpr char kUnderlineItem[] = "下划线项目标签";
inline constexpr char kFontNameLabel[] = "实物字体名标签";
inline constexpr char kFontSizeLabel[] = "实物字体大小标签";
inline constexpr char kLineWidthLabel[] = "实物线粗细标签";
inline constexpr char kLineWidthList[] = "实物线粗细列表框";
inline constexpr char kLineModeLabel[] = "实物线画法标签";
inline constexpr char kLineModeList[] = "实物线画法列表框";
inline constexpr char kArrowHeadBox[] = "实物箭刃编辑框";
inline constexpr char kArrowShaftBox[] = "实物箭柄编辑框";
inline constexpr char kArrowPreview[] = "实物箭头画板";
inline constexpr char kArrowKindSpinner[] = "实物箭类调节器";
inline constexpr char kArrowHeadSpinner[] = "实物箭刃调节器";
inline constexpr char kArrowShaftSpinner[] = "实物箭粗调节器";
// The small button labels beside the drop-down lists' value labels.
inline constexpr char kFontNameDrop[] = "实物字体名下拉标签";
inline constexpr char kFontSizeDrop[] = "实物字大小下拉标签";
inline constexpr char kLineModeDrop[] = "实物线画法下拉标签";
inline constexpr char kLineWidthDrop[] = "实物细粗细下拉标签";
inline constexpr char kComponentHeading[] = "元件设置标签";
inline constexpr char kAnnotationHeading[] = "注释设置标签";
inline constexpr char kArrowHeading[] = "画箭头设置标签";
inline constexpr char kPenHeading[] = "实物画笔设置标签";
inline constexpr char kComponentHelp[] = "实物元件说明标签";
inline constexpr char kComponentHelpTitle[] = "元件说明标题标签";
inline constexpr char kAnnotationHelp[] = "注释说明标签";
inline constexpr char kArrowHelp[] = "箭头说明标签";
inline constexpr char kPenHelp[] = "实物画笔说明标签";
inline constexpr char kComponentGroup[] = "元件设置分组框";
inline constexpr char kAnnotationGroup[] = "实物注释分组框";
inline constexpr char kArrowGroup[] = "实物箭头分组框";
inline constexpr char kPenGroup[] = "实物画笔分组框";
inline constexpr char kResistanceValueBox[] = "电阻值编辑框";
// The property panel's boxes, the captions that change with the kind, and the check box.
inline constexpr char kNameBox[] = "名称编辑框";
inline constexpr char kKindBox[] = "类别编辑框";
inline constexpr char kVoltageBox[] = "电压编辑框";
inline constexpr char kContactBox[] = "触点位编辑框";
inline constexpr char kRatedVoltageBox[] = "额压编辑框";
inline constexpr char kRatedCurrentBox[] = "额流编辑框";
inline constexpr char kVoltageCaption[] = "电压标签";
inline constexpr char kResistanceCaption[] = "电阻标签";
inline constexpr char kContactCaption[] = "触点位标签";
inline constexpr char kRatedVoltageCaption[] = "额压标签";
inline constexpr char kRatedCurrentCaption[] = "额流标签";
inline constexpr char kValuesCheckBox[] = "实物问对框";

inline constexpr char kSmall[] = "小";
inline constexpr char kLarge[] = "大";

// Every single control above, and every twin stem.
TextList SingleNames();
TextList TwinStems();

}  // namespace lab_controls

// A control of the main window by name; nullptr while the window or the control does not exist.
platform::Control* LabControl(const std::string& name);
// Both copies of a twin, small first; a copy that does not exist is skipped.
void ForLabTwins(const std::string& stem, const std::function<void(platform::Control&)>& act);
