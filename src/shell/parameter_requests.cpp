#include "shell/parameter_requests.h"

#include "model/lab_kinds.h"

namespace {

struct RequestRow {
    const char* word;
    Editor editor;
    ParameterLayout layout;
    const char* prompt;
};

constexpr const char* kPick = "请选择或输入参数值：";
constexpr const char* kNewName = "请输入元件新名称：";

const RequestRow kRequests[] = {
    {"修改元件名称", Editor::Lab, ParameterLayout::TextEntry, kNewName},
    {"修改手绘元件名称", Editor::Board, ParameterLayout::TextEntry, kNewName},
    {"修改家庭电路元件名称", Editor::House, ParameterLayout::TextEntry, kNewName},
    {"修改电源电压", Editor::Lab, ParameterLayout::TextEntry, "请输入参数值："},
    {"修改金属丝长度", Editor::Lab, ParameterLayout::TextEntry, "请输入0～82.4之间数值："},
    {"修改金属丝直径", Editor::Lab, ParameterLayout::TextEntry, "请输入0.001～3之间数值："},
    {"修改干电池数", Editor::Lab, ParameterLayout::ChoiceList, "请选择干电池节数："},
    {"修改蓄电池数", Editor::Lab, ParameterLayout::ChoiceList, "请选择蓄电池节数："},
    {"修改二极管颜色", Editor::Lab, ParameterLayout::ChoiceList, "请任选一种颜色："},
    {"修改元件状态", Editor::Lab, ParameterLayout::ChoiceList, "请选择一种状态："},
    {"修改元件类别", Editor::Lab, ParameterLayout::ChoiceList, "请选择一种元件类别："},
    {"修改金属丝类别", Editor::Lab, ParameterLayout::ChoiceList, "请选择一种金属丝："},
    {"修改电源内阻", Editor::Lab, ParameterLayout::CommonValues, kPick},
    {"修改电阻值", Editor::Lab, ParameterLayout::CommonValues, kPick},
    {"修改常温阻值", Editor::Lab, ParameterLayout::CommonValues, kPick},
    {"修改电灯阻值", Editor::Lab, ParameterLayout::CommonValues, kPick},
    {"修改电灯额定电压", Editor::Lab, ParameterLayout::CommonValues, kPick},
    {"修改额定电压", Editor::Lab, ParameterLayout::CommonValues, kPick},
    {"修改额定电流", Editor::Lab, ParameterLayout::CommonValues, kPick},
    {"修改额定功率", Editor::Lab, ParameterLayout::CommonValues, kPick},
    {"修改电压表内阻", Editor::Lab, ParameterLayout::IdealOrValue, kPick},
    {"修改电流计内阻", Editor::Lab, ParameterLayout::IdealOrValue, kPick},
    {"修改电流表内阻", Editor::Lab, ParameterLayout::IdealOrValue, kPick},
};

const RequestRow* FindRequest(const std::string& request) {
    for (const RequestRow& r : kRequests)
        if (request == r.word) return &r;
    return nullptr;
}

// The pairs of a lamp's rated voltage and resistance offered as common values.
const TextList kLampPairs = {"2.5V  8Ω", "3.8V  12Ω", "6V    12Ω"};

TextList CategoriesOf(const Component* selected) {
    if (!selected) return {};
    switch (LabKindOf(*selected)) {
        case kKindSource:
            return {"干电池", "蓄电池", "高能电池"};
        case kKindAmmeter:
        case kKindDualAmmeter:
            return {"双量程电流表", "通用电流表"};
        case kKindVoltmeter:
        case kKindDualVoltmeter:
            return {"双量程电压表", "通用电压表"};
        case kKindLamp:
        case kKindTemperatureLamp:
            return {"常规电灯", "变阻电灯"};
        // One category only.
        case kKindOther:
        case kKindSwitch:
        case kKindDoubleThrow:
        case kKindBell:
        case kKindResistor:
        case kKindResistanceBox:
        case kKindRheostat:
        case kKindMotor:
        case kKindGalvanometer:
        case kKindMultimeter:
        case kKindDiode:
        case kKindBindingPost:
        case kKindWireBench:
        case kKindFlask:
            return {};
    }
    return {};
}

bool SelectedIs(const Component* selected, LabKind kind) {
    return selected && LabKindOf(*selected) == kind;
}

}  // namespace

Editor ParameterEditorOf(const std::string& request) {
    const RequestRow* r = FindRequest(request);
    return r ? r->editor : Editor::Lab;
}

ParameterLayout ParameterLayoutOf(const std::string& request) {
    const RequestRow* r = FindRequest(request);
    return r ? r->layout : ParameterLayout::TextEntry;
}

std::string ParameterPromptOf(const std::string& request) {
    const RequestRow* r = FindRequest(request);
    return r ? r->prompt : "请输入参数值：";
}

bool IsLabelRequest(const std::string& request) {
    return request == "修改元件名称" || request == "修改手绘元件名称" || request == "修改家庭电路元件名称";
}

TextList ParameterChoicesOf(const std::string& request, const Component* selected) {
    if (request == "修改干电池数") return {"1节", "2节", "3节", "4节"};
    if (request == "修改蓄电池数") return {"1节", "2节", "3节"};
    if (request == "修改二极管颜色") return {"红色", "黄色", "蓝色"};
    if (request == "修改元件状态") return {"正常", "断路", "短路"};
    if (request == "修改元件类别") return CategoriesOf(selected);
    if (request == "修改金属丝类别") return {"镍铬合金丝", "铜镍合金丝", "铁丝", "铝丝", "铜丝"};
    if (request == "修改电源内阻") return {"0Ω", "1Ω", "2Ω", "5Ω", "10Ω"};
    if (request == "修改电阻值") {
        if (SelectedIs(selected, kKindRheostat)) return {"10Ω", "20Ω", "50Ω", "100Ω", "200Ω"};
        return {"1Ω", "2Ω", "5Ω", "10Ω", "20Ω"};
    }
    if (request == "修改常温阻值" || request == "修改电灯阻值" || request == "修改电灯额定电压")
        return kLampPairs;
    if (request == "修改额定电压") {
        if (SelectedIs(selected, kKindVoltmeter)) return {"10V ", "15V", "30V ", "60V ", "300V"};
        return {"1.5V", "3.0V ", "4.5V", "6.0V ", "10V "};
    }
    if (request == "修改额定电流") return {"0.003A", "1A", "3A", "6A", "10A"};
    if (request == "修改额定功率") return {"1W", "2W", "3W", "5W", "10W"};
    return {};
}

std::string IdealRadioCaptionOf(const std::string& request) {
    if (request == "修改电压表内阻") return "无穷大";
    if (ParameterLayoutOf(request) == ParameterLayout::IdealOrValue) return "约等于零";
    return "";
}
