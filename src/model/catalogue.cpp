#include "model/catalogue.h"

#include <cmath>
#include <vector>

#include "model/ascii_path.h"
#include "model/editor_port.h"
#include "model/physics.h"
#include "model/scene.h"
#include "platform/clock.h"

namespace {

enum LabelRule { Numbered, Fixed, Letter };

struct KindRow {
    const char* kind;
    const char* namePrefix;
    const char* label;  // the fixed label, or the prefix of a numbered one
    LabelRule rule;
    int setting, direction;
    double voltage, resistance, ratedCurrent, ratedVoltage, extra;
    int glyph, width, height;  // board and household only
};

// The lab's rows are built on first use: the bench's row is computed, and a component may be
// placed by another file's start-up code.
const std::vector<KindRow>& LabRows() {
    // The bench's new wire: nickel-chrome, 50 cm, 0.5 mm, first block at 106.
    static const double kBenchResistance = WireResistance(1, 50, 0.5);
    static const int kBenchSecondClip = ClipXForWireLength(50, 106);
    static const std::vector<KindRow> rows = {
        {"电源", "电源", "电源", Fixed, 4, 1, 6.0, 0, 0, 0, 0, 0, 0, 0},
        {"开关", "开关", "S", Numbered, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"双掷", "双掷开关", "S", Numbered, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"电灯", "电灯", "L", Numbered, 0, 0, 0, 10.0, 0, 6.0, 0, 0, 0, 0},
        {"温变电灯", "温变电灯", "L", Numbered, 0, 0, 0, 10.0, 0, 6.0, 10.0, 0, 0, 0},
        {"电铃", "电铃", "HA", Numbered, 0, 0, 0, 5.0, 0, 3.0, 0, 0, 0, 0},
        {"电阻", "电阻", "R", Numbered, 0, 0, 0, 5.0, 0, 0, 0, 0, 0, 0},
        {"电阻箱", "电阻箱", "R", Numbered, 0, 0, 0, 10.0, 0, 0, 0, 0, 0, 0},
        {"变阻器", "变阻器", "R", Numbered, 50, 0, 0, 50.0, 0, 0, 0, 0, 0, 0},
        {"电动机", "电动机", "M", Numbered, 0, 0, 0, 18.0, 0, 6.0, 2.0, 0, 0, 0},
        {"流计单", "理想电流计", "G", Numbered, 0, 1, 0, 0, 0.003, 0, 0, 0, 0, 0},
        {"流表双", "理想电流表", "A", Numbered, 0, 1, 0, 0, 3.0, 0, 0, 0, 0, 0},
        {"流表单", "理想电流表", "A", Numbered, 0, 1, 0, 0, 1.0, 0, 0, 0, 0, 0},
        {"压表双", "理想电压表", "V", Numbered, 0, 1, 0, 0, 0, 15.0, 0, 0, 0, 0},
        {"压表单", "理想电压表", "V", Numbered, 0, 1, 0, 0, 0, 10.0, 0, 0, 0, 0},
        {"多用表", "多用表", "多用表", Fixed, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0},
        {"二极管", "二极管", "D", Numbered, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"接线柱", "接线柱", "", Letter, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"电阻测试", "电阻测试", "R", Numbered, 106, kBenchSecondClip, 1, kBenchResistance, 0.5, 50.0, 0, 0,
         0, 0},
        {"电热烧瓶", "电热烧瓶", "R", Numbered, 0, 0, 0, 5.0, 0, 0, 20.0, 0, 0, 0},
    };
    return rows;
}

const KindRow kBoardRows[] = {
    {"电源", "电源", "电源", Fixed, 4, 1, 6.0, 0, 0, 0, 0, 1, 0, 0},
    {"交流电源", "电源", "电源", Fixed, 0, 0, 220.0, 0, 0, 0, 0, 47, 0, 0},
    {"开关", "开关", "S", Numbered, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0},
    {"双掷", "双掷开关", "S", Numbered, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0},
    {"电灯", "电灯", "L", Numbered, 0, 0, 0, 10.0, 0, 6.0, 0, 21, 0, 0},
    {"电铃", "电铃", "HA", Numbered, 0, 0, 0, 5.0, 0, 3.0, 0, 23, 0, 0},
    {"电阻", "电阻", "R", Numbered, 0, 0, 0, 5.0, 0, 0, 0, 25, 0, 0},
    {"电阻箱", "电阻箱", "R", Numbered, 0, 0, 0, 10.0, 0, 0, 0, 27, 0, 0},
    {"变阻器", "变阻器", "R", Numbered, 50, 0, 0, 50.0, 0, 0, 0, 29, 0, 0},
    {"电动机", "电动机", "M", Numbered, 0, 0, 0, 18.0, 0, 6.0, 2.0, 45, 0, 0},
    {"流计单", "理想电流计", "G", Numbered, 0, 1, 0, 0, 0.003, 0, 0, 45, 0, 0},
    {"流表双", "理想电流表", "A", Numbered, 0, 1, 0, 0, 3.0, 0, 0, 45, 0, 0},
    {"压表双", "理想电压表", "V", Numbered, 0, 1, 0, 0, 0, 15.0, 0, 45, 0, 0},
    {"二极管", "二极管", "D", Numbered, 0, 0, 0, 0, 0, 0, 0, 33, 0, 0},
};

const KindRow kHouseRows[] = {
    {"进户二线", "电源", "电源", Fixed, 0, 0, 220.0, 0, 0, 0, 0, 1, 90, 90},
    {"进户三线", "电源", "电源", Fixed, 0, 0, 220.0, 0, 0, 0, 0, 2, 90, 120},
    {"电能表", "电能表", "电能表", Numbered, 0, 0, 0, 0, 0, 0, 0, 3, 150, 180},
    {"接地", "接地", "接地", Numbered, 0, 0, 0, 0, 0, 0, 0, 4, 60, 60},
    {"开关", "开关", "S", Numbered, 0, 0, 0, 0, 0, 0, 0, 5, 60, 60},
    {"双掷", "双掷开关", "S", Numbered, 0, 0, 0, 0, 0, 0, 0, 9, 60, 60},
    {"电灯", "电灯", "L", Numbered, 0, 0, 0, 10.0, 0, 0, 0, 21, 60, 60},
    {"空气开关", "空开", "空气开关", Numbered, 1, 0, 0, 0, 0, 0, 0, 25, 90, 90},
    {"漏保开关", "漏保", "漏保开关", Numbered, 1, 0, 0, 0, 0, 0, 0, 29, 90, 90},
    {"二孔插座", "两孔", "P", Numbered, 0, 0, 0, 0, 0, 0, 0, 33, 60, 60},
    {"三孔插座", "三孔", "P", Numbered, 0, 0, 0, 0, 0, 0, 0, 34, 60, 60},
};

const KindRow* FindRow(const std::string& kind, int mode) {
    auto find = [&](const auto& rows) -> const KindRow* {
        for (const KindRow& r : rows)
            if (kind == r.kind) return &r;
        return nullptr;
    };
    switch (mode) {
        case 1:
            return find(LabRows());
        case 2:
            return find(kBoardRows);
        case 3:
            return find(kHouseRows);
        default:
            return nullptr;
    }
}

// The value of a label made of `prefix` and one or more decimal digits only (saturating),
// or -1 when the label has another form.
int64_t LabelNumber(const std::string& label, const std::string& prefix) {
    if (label.size() <= prefix.size() || label.compare(0, prefix.size(), prefix) != 0) return -1;
    int64_t v = 0;
    for (size_t i = prefix.size(); i < label.size(); ++i) {
        char ch = label[i];
        if (ch < '0' || ch > '9') return -1;
        v = v * 10 + (ch - '0');
        if (v > 2147483646) v = 2147483646;
    }
    return v;
}

std::string NextNumberedLabel(const std::string& prefix, const List<Component>& list) {
    int64_t highest = 0;
    for (const Component& other : list) {
        int64_t v = LabelNumber(other.label, prefix);
        if (v > highest) highest = v;
    }
    return prefix + std::to_string(highest + 1);
}

std::string NextLetterLabel(const List<Component>& list) {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        std::string candidate(1, letter);
        bool taken = false;
        for (const Component& other : list)
            if (other.label == candidate) {
                taken = true;
                break;
            }
        if (!taken) return candidate;
    }
    return "";
}

int PortManualZeroing() {
    return TheLabPort.manualZeroing();
}

}  // namespace

int CatalogueRandom(int lo, int hi) {
    if (hi <= lo) return lo;
    double u = platform::RandomUnit();
    int64_t span = static_cast<int64_t>(hi) - lo + 1;
    auto k = static_cast<int64_t>(std::floor(u * static_cast<double>(span)));
    if (k < 0) k = 0;
    if (k >= span) k = span - 1;  // a source that answers 1.0 still stays in range
    return static_cast<int>(lo + k);
}

bool IsMeterKind(const std::string& kind) {
    return kind == "流计单" || kind == "流表单" || kind == "流表双" || kind == "压表单" || kind == "压表双";
}

std::string KindNamePrefix(const std::string& kind, int mode) {
    const KindRow* row = FindRow(kind, mode);
    return row ? row->namePrefix : "";
}

void InitComponentDefaults(const std::string& kind, const List<Component>& list, int mode, int serial, int x,
                           int y, Component& c) {
    c = Component{};
    c.x = x;
    c.y = y;
    const KindRow* row = FindRow(kind, mode);
    if (!row) {
        c.name = kind + std::to_string(serial);
        c.kind = kind;
        c.labelIsAscii = 1;
        return;
    }
    c.name = row->namePrefix + std::to_string(serial);
    c.kind = kind;
    c.setting = row->setting;
    c.direction = row->direction;
    c.voltage = row->voltage;
    c.resistance = row->resistance;
    c.ratedCurrent = row->ratedCurrent;
    c.ratedVoltage = row->ratedVoltage;
    c.extra = row->extra;
    if (mode == 2) c.glyph = row->glyph;
    if (mode == 3) {
        c.glyph = row->glyph;
        c.aux1 = row->width;
        c.aux2 = row->height;
    }
    switch (row->rule) {
        case Fixed:
            c.label = row->label;
            break;
        case Letter:
            c.label = NextLetterLabel(list);
            break;
        case Numbered:
            c.label = NextNumberedLabel(row->label, list);
            break;
    }
    c.labelIsAscii = IsAsciiText(c.label);

    if (IsMeterKind(kind)) {
        c.voltage = NeedleRest;
        if (PortManualZeroing() == 1) {
            const double* errors =
                (kind == "流表双" || kind == "压表双") ? DualRangeZeroErrors : SingleRangeZeroErrors;
            c.voltage = NeedleRest + errors[CatalogueRandom(1, 8)];
        }
    }
    if (mode == 1) {
        if (kind == "多用表") {
            // The probes rest under the meter.
            c.aux1 = x - 1;
            c.aux2 = y + 348;
            c.aux3 = x + 77;
            c.aux4 = y + 348;
            if (PortManualZeroing() == 1) c.direction = CatalogueRandom(1, 10);
        } else if (kind == "温变电灯") {
            LabHasTemperatureLamp = 1;
        }
    }
}
