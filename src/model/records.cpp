#include "model/records.h"

TextList LabTerminalSuffixes(const std::string& kind) {
    if (kind == "接线柱") return {"∧"};
    if (kind == "双掷") return {"左∧", "左∨", "右∨"};
    if (kind == "变阻器") return {"左∧", "左∨", "右∧", "右∨"};
    static const char* const kTwo[] = {"电源", "开关", "电灯", "温变电灯", "电铃", "电阻", "电阻箱", "电动机",
                                       "流计单", "流表单", "流表双", "压表单", "压表双", "多用表", "二极管",
                                       "电阻测试", "电热烧瓶"};
    for (const char* k : kTwo)
        if (kind == k) return {"∧", "∨"};
    return {};
}
