#include "model/scene.h"

#include "platform/fatal.h"

Scene LabScene, BoardScene, HouseScene;

List<Component>& LabComponents = LabScene.components;
List<Wire>& LabWires = LabScene.wires;
List<Annotation>& LabAnnotations = LabScene.annotations;
List<Arrow>& LabArrows = LabScene.arrows;
List<PenDrawing>& LabPenDrawings = LabScene.penDrawings;
List<Component>& BoardComponents = BoardScene.components;
List<Wire>& BoardWires = BoardScene.wires;
List<Junction>& BoardJunctions = BoardScene.junctions;
List<Annotation>& BoardAnnotations = BoardScene.annotations;
List<Arrow>& BoardArrows = BoardScene.arrows;
List<PenDrawing>& BoardPenDrawings = BoardScene.penDrawings;
List<Component>& HouseComponents = HouseScene.components;
List<Wire>& HouseWires = HouseScene.wires;
List<Junction>& HouseJunctions = HouseScene.junctions;
List<Annotation>& HouseAnnotations = HouseScene.annotations;
List<Arrow>& HouseArrows = HouseScene.arrows;
List<PenDrawing>& HousePenDrawings = HouseScene.penDrawings;

int LabSelectedComponent = 0, BoardSelectedComponent = 0, HouseSelectedComponent = 0;

namespace {
IntList Zeros(int n) {
    IntList l;
    for (int i = 0; i < n; ++i) l.Append(0);
    return l;
}
}  // namespace

IntList LabKindSerials = Zeros(18), BoardKindSerials = Zeros(15), HouseKindSerials = Zeros(15);

int LabMultimeter = 0;
int LabHasTemperatureLamp = 0;
int BoardSourceIsAc = 0;
int BoardWireSerial = 0, HouseWireSerial = 0;

std::string LabLastFolder, LabLastFile, BoardLastFolder, BoardLastFile, HouseLastFolder, HouseLastFile;

Scene& SceneOfMode(int mode) {
    switch (mode) {
        case 1: return LabScene;
        case 2: return BoardScene;
        case 3: return HouseScene;
        default: platform::FatalListIndex();
    }
}

int KindSerialSlot(const std::string& kind, int mode) {
    static const char* const kLab[] = {"电源", "开关", "电灯", "电阻", "变阻器", "电动机", "流表双", "压表双", "流计单",
                                       "电阻箱", "多用表", "双掷", "电铃", "二极管", "接线柱", "温变电灯",
                                       "电阻测试", "电热烧瓶"};
    static const char* const kBoard[] = {"电源", "开关", "电灯", "电阻", "变阻器", "电动机", "流表双", "压表双",
                                         "流计单", "电阻箱", "", "双掷", "电铃", "二极管", "交流电源"};
    static const char* const kHouse[] = {"进户二线", "进户三线", "电能表", "接地", "开关", "双掷",
                                         "电灯", "空气开关", "漏保开关", "二孔插座", "三孔插座"};
    if (kind.empty()) return 0;
    if (mode == 1) {
        if (kind == "流表单") return 7;
        if (kind == "压表单") return 8;
        for (int i = 0; i < 18; ++i)
            if (kind == kLab[i]) return i + 1;
    } else if (mode == 2) {
        for (int i = 0; i < 15; ++i)
            if (kind == kBoard[i]) return i + 1;
    } else if (mode == 3) {
        for (int i = 0; i < 11; ++i)
            if (kind == kHouse[i]) return i + 1;
    }
    return 0;
}
