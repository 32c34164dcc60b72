#include "model/records.h"

TextList LabTerminalSuffixes(const std::string& kind) {
    if (kind == "接线柱") return {"∧"};
    if (kind == "双掷") return {"左∧", "左∨", "右∨"};
    if (kind == "变阻器") return {"左∧", "左∨", "右∧", "右∨"};
    static const char* const kTwo[] = {"电源",   "开关",   "电灯",   "温变电灯", "电铃",    "电阻",
                                       "电阻箱", "电动机", "流计单", "流表单",   "流表双",  "压表单",
                                       "压表双", "多用表", "二极管", "电阻测试", "电热烧瓶"};
    for (const char* k : kTwo)
        if (kind == k) return {"∧", "∨"};
    return {};
}

platform::CanvasFont CanvasFontOf(const FontRecord& f) {
    platform::CanvasFont c;
    c.bold = f.bold;
    c.italic = f.italic;
    c.strikeOut = f.strikeOut;
    c.underline = f.underline;
    c.size = f.size;
    c.face = f.face;
    return c;
}

FontRecord FontRecordOf(const platform::CanvasFont& c) {
    FontRecord f;
    f.angle = c.angle;
    f.bold = c.bold;
    f.italic = c.italic;
    f.strikeOut = c.strikeOut;
    f.underline = c.underline;
    f.size = c.size;
    f.face = c.face;
    return f;
}
