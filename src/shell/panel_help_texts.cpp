/*
 * Maps a component's kind, and where it matters its setting or picture, to fixed Chinese help text
 * for the lab, board and household property panels. The texts are built once at start-up as string
 * constants, some by appending a shared passage to a line of their own, so a shared passage has to
 * be defined above the texts that use it. The lookup functions only select: they hand out
 * references to these constants, keep no state and touch no panel, which leaves showing the text
 * to the caller. The numbers in the texts are plain words, not read from the model, so a changed
 * limit or range must be changed here as well.
 */
#include "shell/panel_help_texts.h"

#include "model/house_states.h"
#include "model/lab_states.h"

namespace {

// The lookups return references, so even "no help" needs an object that outlives the call; a
// literal "" returned there would bind to a temporary.
const std::string kNone;

// clang-format off
const std::string kSourceHighEnergy =
    "  高能电池电压和内阻可在设置面板中随意设置。\r\n"
    "  高能电池未连接导线时，在设置面板中可更改电池正负极方向。\r\n"
    "  高能电池未连接导线时，可在设置面板中切换成干电池组或蓄电池组；双击可直接切换成干电池组。";
// The 1.5 volts per cell agrees with ApplyChoice, which stores 1.5 * n: three cells give 4.5 V.
const std::string kSourceDryCells =
    "  每节干电池电压1.5伏，内阻可随意设置。\r\n"
    "  干电池未连接导线时，在设置面板中可设置干电池节数和电池正负极方向。\r\n"
    "  干电池未连接导线时，可在设置面板中切换成蓄电池组或高能电池，其中高能电池电压可以任意设置；双击可直接切换成蓄电池组。";
// ApplyChoice stores 2.0 * n for accumulators, so three cells give 6 V. As worded, the double
// clicks of the three supply texts form a ring: high-energy to dry cells, dry cells to
// accumulators, accumulators back to high-energy.
const std::string kSourceAccumulators =
    "  每节蓄电池电压为2伏，内阻可随意设置。\r\n"
    "  蓄电池未连接导线时，在设置面板中可设置蓄电池节数和电池正负极方向。\r\n"
    "  蓄电池未连接导线时，可在设置面板中切换成高能电池或干电池组，其中高能电池电压可以任意设置；双击可直接切换成高能电池。";
const std::string kSwitch =
    "  用选择工具双击可改变开关的开合状态。\r\n"
    " (鼠标右击实验区可快速切换到选择工具)";
const std::string kDoubleThrow =
    "  用选择工具双击双掷开关左半侧或右半侧可改变其原有的开合状态。\r\n"
    " (鼠标右击实验区可快速切换到选择工具)";
// The two lamps differ in their first line only.
const std::string kLampBehaviour =
    "  电灯两端电压≤1/4额定电压不亮，＞1/4且≤1/2额定电压灯丝发红，＞1/2且≤3/4额定电压低亮， ＞3/4且≤1.1额定电压明亮，＞1.1且≤1.2额定电压耀眼，＞1.2额定电压损坏。\r\n"
    "  上述状态只反映电灯发光颜色，不代表发光强度。\r\n"
    "  用选择工具双击可把非断路电灯切换成断路电灯(灯丝烧断)，也可把断路电灯切换成正常电灯。\r\n"
    "  用选择工具右击可把非短路电灯切换成短路电灯，也可把短路电灯切换成正常电灯。\r\n"
    " (鼠标右击实验区可快速切换到选择工具)";
// kLampBehaviour is copied in here, which works because constants of one source file are
// initialised from top to bottom. Its steps for a lamp rated 6 V: dark up to 1.5 V, red up to 3 V,
// dim up to 4.5 V, bright up to 6.6 V, dazzling up to 7.2 V, and broken above that.
const std::string kLamp =
    "  软件默认常规电灯随温度变化电阻基本不变。\r\n" + kLampBehaviour;
// The panel's resistance is the one at room temperature, which parameter_apply.cpp keeps in the
// component's extra field, apart from the resistance the analysis works out.
const std::string kTemperatureLamp =
    "  变阻电灯模拟现实中的白炽灯电阻随温度增加而增大。设置面板中的电阻值为常温下的电阻值，不是升温后的实时电阻值。\r\n" + kLampBehaviour;
const std::string kBell =
    "  此电铃不分正负极，通电时电铃内电磁铁吸引金属弹片使弹片末端的小锤敲击铃铛，同时弹片离开电磁铁的电极触点致电磁铁断电失去磁性，于是弹片重新回位又接触电磁铁电极触点使电磁铁再次通电致小锤再次敲击铃铛，周而复始，小锤反复敲击铃铛发出连续铃声。\r\n"
    "  软件默认电铃发声时及不发声时电阻均基本不变。电铃两端电压＜2/3额定电压不发声，≥2/3额定电压时电铃工作发出铃声。";
const std::string kResistor =
    "  教学电阻，可在设置面板中设置自定义电阻值及状态。\r\n"
    "  用选择工具双击可把非断路电阻切换成断路电阻，也可把断路电阻切换成正常电阻。\r\n"
    "  用选择工具右击可把非短路电阻切换成短路电阻，也可把短路电阻切换成正常电阻。\r\n"
    " (鼠标右击实验区可快速切换到选择工具)";
const std::string kResistanceBox =
    "  电阻箱可调阻值范围0—9999.9Ω，用选择工具右击电阻箱可显示电阻箱设置窗口，并可操作旋钮。\r\n"
    " (鼠标右击实验区可快速切换到选择工具)";
const std::string kRheostat =
    "  当选择工具指针在动触头矩形范围内，用鼠标拖动动触头可改变动触头位置。\r\n"
    "  在设置面板中点击触点位置项的＋－号可微调动触头位置。\r\n"
    "  当选择工具指针在动触头矩形范围内，且鼠标左右键为放松状态时，滚动鼠标滚轮也可微调动触头位置。\r\n"
    "  在文件菜单中可设置是否显示变阻器的各端点标识。\r\n"
    " (鼠标右击实验区可快速切换到选择工具)";
// For a motor rated 6 V the steps read: slow up to 2 V, medium up to 4 V, fast above.
const std::string kMotor =
    "  电动机内电流方向决定转动方向，从红接线柱流向蓝接线柱顺时针转，从蓝接线柱流向红接线柱反时针转。\r\n"
    "\r\n"
    "  电压等于零不转，＞0且≤1/3额定电压慢转，＞1/3且≤2/3额定电压中速转，＞2/3额定电压高速转。";
const std::string kGalvanometer =
    "  量程值为电流计的额定电流值，量程和内阻可随意设置。\r\n"
    "  鼠标右击电流计可显示放大的表盘。\r\n"
    "  在文件菜单中可设置是否在放大表盘中显示放大的表名。";
const std::string kAmmeter =
    "  量程值为电流表的额定电流值，通用电流表的量程和内阻可随意设置。\r\n"
    "  电流表未连接导线时，可在设置面板中切换电流表类别，也可双击直接切换成双量程电流表。\r\n"
    "  鼠标右击通用电流表可显示放大的表盘。\r\n"
    "  在文件菜单中可设置是否在放大表盘中显示放大的表名。";
// A dual-range meter's three texts differ in the range of their first line only.
const std::string kDualAmmeterUse =
    "  电流表未连接导线时，可在设置面板中切换电流表类别，也可双击直接切换成通用电流表。\r\n"
    "  双量程电流表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n"
    "  鼠标右击双量程电流表可显示放大的表盘。\r\n"
    "  在文件菜单中可设置是否在放大表盘中显示放大的表名。";
// The text for setting 0, when no range post is chosen. Its 3 A must agree with the full scale
// that FallBackToLargestRange in panel_locks.cpp writes.
const std::string kDualAmmeter0 =
    "  量程值为电流表的额定电流值，最大额定电流为3A，内阻可随意设置。\r\n" + kDualAmmeterUse;
const std::string kDualAmmeter1 =
    "  量程值为电流表的额定电流值，当前额定电流为0.6A，内阻可随意设置。\r\n" + kDualAmmeterUse;
const std::string kDualAmmeter2 =
    "  量程值为电流表的额定电流值，当前额定电流为3A，内阻可随意设置。\r\n" + kDualAmmeterUse;
const std::string kVoltmeter =
    "  量程值为电压表的额定电压值，通用电压表的量程和内阻可随意设置。\r\n"
    "  电压表未连接导线时，可在设置面板中切换电压表类别，也可双击直接切换成双量程电压表。\r\n"
    "  鼠标右击通用电压表可显示放大的表盘。\r\n"
    "  在文件菜单中可设置是否在放大表盘中显示放大的表名。";
const std::string kDualVoltmeterUse =
    "  电压表未连接导线时，可在设置面板中切换电压表类别，也可双击直接切换成通用电压表。\r\n"
    "  双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n"
    "  鼠标右击双量程电压表可显示放大的表盘。\r\n"
    "  在文件菜单中可设置是否在放大表盘中显示放大的表名。";
// The 15 V here is likewise the full scale FallBackToLargestRange gives a voltmeter without a
// chosen range.
const std::string kDualVoltmeter0 =
    "  量程值为电压表的额定电压值，最大额定电压为15V，内阻可随意设置。\r\n" + kDualVoltmeterUse;
const std::string kDualVoltmeter1 =
    "  量程值为电压表的额定电压值，当前额定电压为3V，内阻可随意设置。\r\n" + kDualVoltmeterUse;
const std::string kDualVoltmeter2 =
    "  量程值为电压表的额定电压值，当前额定电压为15V，内阻可随意设置。\r\n" + kDualVoltmeterUse;
const std::string kMultimeter =
    "  电流档内阻约等于0，电压档内阻无穷大，10KΩ档表内电池为9V，1Ω—1KΩ档表内电池为1.5V。\r\n"
    "  右击多用表可显示放大的多用表窗口以操作各旋钮。\r\n"
    "  只允许用表笔去接触元件接线柱或导线端头，不支持用导线去连接表笔。表笔操作：先点击表笔杆再点击目标点。两表笔针尖接触针尖时为表笔短接，否则两表笔为不接触。";
// The colours are listed in the order of kDiodeColours in parameter_apply.cpp, whose index is
// stored as the diode's voltage: 0 red, 1 yellow, 2 blue.
const std::string kDiode =
    "  软件只模拟发光二极管的单向导通特性及导通发光，导通时电阻约等于零，其他特性均不模拟。\r\n"
    "  发光二极管的长引脚为正极，短引脚为负极。二极管未连接导线时，在设置面板中可更改引脚正负极方向。\r\n"
    "  软件默认只有导线端头或多用表表笔尖与引脚末端相接时才算相连，别的方式均视为不相连。\r\n"
    "  发光二极管颜色可任意设置为以下三种颜色之一：1、红色；2、黄色；3、蓝色。";
const std::string kBindingPost =
    "  接线柱用于连接导线，为电路中的节点，方便电路分析。";
// The limits 82.4 cm and 3 mm repeat kMaxWireLength and kMaxWireDiameter in parameter_apply.cpp,
// which refuses larger typed values; change them together.
const std::string kWireBench =
    "  电阻测试台用于研究金属丝电阻与长度、横截面、金属电阻率等因素的关系，软件默认模拟常温下的测试结果。\r\n"
    "  金属丝材料、长度、直径可在设置面板中设置，长度也可通过移动滑块设置。金属丝可设长度≤82.4厘米，金属丝可设直径≤3毫米。";
const std::string kFlask =
    "  电热烧瓶用于探究焦耳定律。\r\n"
    "  烧瓶内装50克煤油，默认常温20摄氏度，温度计刻度从0-80摄氏度，电热丝电阻可在设置面板中随意设置。\r\n"
    "  右击电热烧瓶，可显示或隐藏温度计局部放大图。双击瓶底电阻值标识可弹出电阻值修改窗口。\r\n"
    "  为节约时间，程序不模拟煤油冷却过程，默认当烧瓶电流为零时，煤油即回到常温20摄氏度。\r\n"
    "  文件菜单中可设置电热烧瓶通电时是否显示时钟，单击时钟可切换是否冻结全部电热烧瓶状态。电热烧瓶通电时右击实验区右上角，可切换是否显示时钟。";
// Unlike kDualAmmeter0, this text leaves out the settings panel and the file menu and ends with
// the double click that changes the meter's type.
const std::string kDualAmmeterReset =
    "  量程值为电流表的额定电流值，最大额定电流为3A，内阻可随意设置。\r\n"
    "  双量程电流表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n"
    "  鼠标右击双量程电流表可显示放大的表盘。\r\n"
    "  电流表未连接导线时，用选择工具双击可随意切换电流表类型。";
const std::string kDualVoltmeterReset =
    "  量程值为电压表的额定电压值，最大额定电压为15V，内阻可随意设置。\r\n"
    "  双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n"
    "  鼠标右击双量程电压表可显示放大的表盘。\r\n"
    "  电压表未连接导线时，用选择工具双击可随意切换电压表类型。";
const std::string kBoardSwitch =
    "  用选择工具双击绘图区开关可改变开关的开合状态。\r\n";
const std::string kBoardDoubleThrow =
    "  用选择工具双击绘图区双掷开关的某一侧，可改变被双击一侧的开合状态。\r\n";
const std::string kBoardRheostat =
    "  如果变阻器非动触头接线柱一端空置，用选择工具双击此变阻器可将空置端切换成隐藏或显示。\r\n";
const std::string kHouseSwitch =
    "  为了安全起见，开关一般连接在火线与用电器之间。\r\n"
    "  用选择工具双击作图区开关可改变开关的开合状态。\r\n";
const std::string kHouseDoubleThrow =
    "  用选择工具双击作图区双掷开关的某一侧，可改变被双击一侧的开合状态。\r\n";
const std::string kHouseLamp =
    "  在家庭电路程序中，电灯橙黄色表示明亮，红叉表示低亮，全黑表示不亮。\r\n";
const std::string kHouseAirBreakerAcross =
    "  横向图左侧为输入端，右侧为输出端。程序默认空气开关为2P，即零线火线联动开关。\r\n"
    "  用选择工具双击空气开关可以改变其通断状态。\r\n";
const std::string kHouseAirBreakerUpright =
    "  纵向图上端为输入端，下端为输出端。程序默认空气开关为2P，即零线火线联动开关。\r\n"
    "  用选择工具双击空气开关可以改变其通断状态。\r\n";
const std::string kHouseRcdAcross =
    "  横向图左侧为输入端，右侧为输出端。程序默认漏保开关为2P，即零线火线联动开关。\r\n"
    "  用选择工具双击漏保开关可以改变其通断状态。标T字的为测试按钮，通电状态下点击可使漏保开关跳闸。\r\n";
const std::string kHouseRcdUpright =
    "  纵向图上端为输入端，下端为输出端。程序默认漏保开关为2P，即零线火线联动开关。\r\n"
    "  用选择工具双击漏保开关可以改变其通断状态。标T字的为测试按钮，通电状态下点击可使漏保开关跳闸。。\r\n";
// The household items that are only moved and connected carry those instructions themselves.
const std::string kHouseMoving =
    "  移动元件：用选择工具拖动作图区某元件到目标位置即可。如果目标位置已有元件，此元件将被替代删除。\r\n"
    "  元件放置、移动后，如果此元件接头与导线或其他元件接头重合，则自动与之连接。\r\n"
    "  （右击作图区可快速切换到选择工具）";
// A copy of the moving instructions, so it has to stand below kHouseMoving; above it, the copy
// would be made from a string not yet initialised.
const std::string kHouseMainsTwoWire = kHouseMoving;
const std::string kHouseMainsThreeWire =
    "  程序默认电源地线的接地处，大地有一定电阻。\r\n" + kHouseMoving;
const std::string kHouseMeter =
    "  从左到右，电能表的第一个接线端为火线输入端，第二个接线端为火线输出端，第三个接线端为零线输入端，第四个接线端为零线输出端。\r\n"
    "  用选择工具双击电能表可在机械式和电子式之间切换。\r\n" + kHouseMoving;
const std::string kHouseEarth =
    "  程序默认在接地处，大地有一定电阻。\r\n" + kHouseMoving;
const std::string kHouseTwoPinSocket =
    "  二孔插座左端为零线端，右端为火线端。\r\n" + kHouseMoving;
const std::string kHouseThreePinSocket =
    "  三孔插座左端为零线端，右端为火线端，上端为地线端。\r\n" + kHouseMoving;
// clang-format on

}  // namespace

// The setting matters only for power sources and dual-range meters; other kinds ignore it. The
// reference stays valid while the program runs, so callers may keep it without copying.
const std::string& LabHelpText(LabKind kind, int setting) {
    switch (kind) {
        case kKindSource:
            if (setting == kSupplyHighEnergy) return kSourceHighEnergy;
            if (IsDryCellSupply(setting)) return kSourceDryCells;
            if (IsAccumulatorSupply(setting)) return kSourceAccumulators;
            // A setting outside the three supply groups gets no text rather than that of a wrong
            // battery.
            return kNone;
        case kKindSwitch:
            return kSwitch;
        case kKindDoubleThrow:
            return kDoubleThrow;
        case kKindLamp:
            return kLamp;
        case kKindTemperatureLamp:
            return kTemperatureLamp;
        case kKindBell:
            return kBell;
        case kKindResistor:
            return kResistor;
        case kKindResistanceBox:
            return kResistanceBox;
        case kKindRheostat:
            return kRheostat;
        case kKindMotor:
            return kMotor;
        case kKindGalvanometer:
            return kGalvanometer;
        case kKindAmmeter:
            return kAmmeter;
        case kKindDualAmmeter:
            // Setting 1 gives the 0.6 A text and 2 the 3 A text; 0 or any other value falls to the
            // text of the unchosen range.
            return setting == 1 ? kDualAmmeter1 : setting == 2 ? kDualAmmeter2 : kDualAmmeter0;
        case kKindVoltmeter:
            return kVoltmeter;
        case kKindDualVoltmeter:
            return setting == 1 ? kDualVoltmeter1 : setting == 2 ? kDualVoltmeter2 : kDualVoltmeter0;
        case kKindMultimeter:
            return kMultimeter;
        case kKindDiode:
            return kDiode;
        case kKindBindingPost:
            return kBindingPost;
        case kKindWireBench:
            return kWireBench;
        case kKindFlask:
            return kFlask;
        case kKindOther:
            break;
    }
    return kNone;
}

// FallBackToLargestRange calls this for the selected meter only, after setting its range back to
// 0.
const std::string& LabRangeResetText(LabKind kind) {
    switch (kind) {
        case kKindDualAmmeter:
            return kDualAmmeterReset;
        case kKindDualVoltmeter:
            return kDualVoltmeterReset;
        // One range: nothing to reset.
        case kKindOther:
        case kKindSource:
        case kKindSwitch:
        case kKindDoubleThrow:
        case kKindLamp:
        case kKindTemperatureLamp:
        case kKindBell:
        case kKindResistor:
        case kKindResistanceBox:
        case kKindRheostat:
        case kKindMotor:
        case kKindGalvanometer:
        case kKindAmmeter:
        case kKindVoltmeter:
        case kKindMultimeter:
        case kKindDiode:
        case kKindBindingPost:
        case kKindWireBench:
        case kKindFlask:
            return kNone;
    }
    return kNone;
}

// The kinds without help are listed instead of caught by a default, so that a compiler checking
// enum switches can point out a newly added kind.
const std::string& BoardHelpText(BoardKind kind) {
    switch (kind) {
        case BoardKind::Switch:
            return kBoardSwitch;
        case BoardKind::DoubleThrow:
            return kBoardDoubleThrow;
        case BoardKind::Rheostat:
            return kBoardRheostat;
        // No help of its own.
        case BoardKind::Other:
        case BoardKind::Source:
        case BoardKind::AcSource:
        case BoardKind::Lamp:
        case BoardKind::Bell:
        case BoardKind::Resistor:
        case BoardKind::ResistanceBox:
        case BoardKind::Motor:
        case BoardKind::Galvanometer:
        case BoardKind::DualAmmeter:
        case BoardKind::DualVoltmeter:
        case BoardKind::Diode:
            return kNone;
    }
    return kNone;
}

// The result holds a reference, not a copy, so each return must name one of the constants above; a
// string put together here would be gone before the caller reads it.
HouseHelp HouseHelpText(HouseKind kind, int glyph) {
    switch (kind) {
        case HouseKind::Switch:
            return {kHouseSwitch, true};
        case HouseKind::DoubleThrow:
            return {kHouseDoubleThrow, true};
        case HouseKind::Lamp:
            return {kHouseLamp, true};
        // A breaker's text follows its picture: lying across or standing upright.
        case HouseKind::AirBreaker:
            // The closed and open pictures share one text, so switching the breaker leaves its
            // help unchanged; only its orientation selects another.
            if (glyph == kHouseBreakerOn || glyph == kHouseBreakerOff) return {kHouseAirBreakerAcross, true};
            if (glyph == kHouseBreakerOnUpright || glyph == kHouseBreakerOffUpright)
                return {kHouseAirBreakerUpright, true};
            // An unknown picture still asks for the general note, so the panel is not left without
            // instructions.
            return {kNone, true};
        case HouseKind::ResidualCurrentDevice:
            if (glyph == kHouseRcdOn || glyph == kHouseRcdOff) return {kHouseRcdAcross, true};
            if (glyph == kHouseRcdOnUpright || glyph == kHouseRcdOffUpright) return {kHouseRcdUpright, true};
            return {kNone, true};
        case HouseKind::MainsTwoWire:
            // False here and for the kinds below, because their texts already end with
            // kHouseMoving; with true, the moving instructions would be followed by the general
            // note as well.
            return {kHouseMainsTwoWire, false};
        case HouseKind::MainsThreeWire:
            return {kHouseMainsThreeWire, false};
        case HouseKind::Meter:
            return {kHouseMeter, false};
        case HouseKind::Earth:
            return {kHouseEarth, false};
        case HouseKind::TwoPinSocket:
            return {kHouseTwoPinSocket, false};
        case HouseKind::ThreePinSocket:
            return {kHouseThreePinSocket, false};
        case HouseKind::Other:
            break;
    }
    // Reached by Other and by a value that no case names: no text of its own, just the general
    // note.
    return {kNone, true};
}
