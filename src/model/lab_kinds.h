#pragma once
// The apparatus lab's kinds: one row of facts per kind. Behaviour that differs by kind is a
// switch over LabKind without a default; every list of kinds (the tool box, its faces, the serial
// slots) is made from this table, and outside it and the scene-text reader no code compares kind
// texts. What a kind's setting means where it is a state: model/lab_states.h.
#include <string>
#include <string_view>

#include "model/kinds.h"
#include "model/records.h"
#include "platform/list.h"

enum LabKind {
    kKindOther = 0,  // a kind text the lab does not know
    kKindSource,
    kKindSwitch,
    kKindDoubleThrow,
    kKindLamp,
    kKindTemperatureLamp,
    kKindBell,
    kKindResistor,
    kKindResistanceBox,
    kKindRheostat,
    kKindMotor,
    kKindGalvanometer,
    kKindAmmeter,
    kKindDualAmmeter,
    kKindVoltmeter,
    kKindDualVoltmeter,
    kKindMultimeter,
    kKindDiode,
    kKindBindingPost,
    kKindWireBench,
    kKindFlask,
};

// Which terminals a kind has, by their suffixes.
enum class LabTerminalSet { TwoPoles, OnePole, DoubleThrow, Rheostat };

// A box relative to a component's corner: x..x + w across, y + top..y + h down.
struct LabBodyBox {
    int w, top, h;
};

struct LabKindRow {
    LabKind kind;
    const char* text;  // the kind text of the scene
    int serialSlot;    // 1-based slot in LabKindSerials
    KindDefaults defaults;
    const char* refusal;  // for a kind the lab holds only once: the message refusing a second
    Point placeAnchor;    // the picture point a placing press becomes
    LabBodyBox body;      // the picture's body for hit tests; w 0: none (the power supply: by type)
    Point labelAnchor;    // the label is centred on x + anchor.x with its top at y + anchor.y
    bool hasLabelAnchor;  // false: the label is placed by the kind's own rule
    LabTerminalSet terminals;
    int picture;           // the ComponentPictures entry of a kind with one picture, 0 by state
    bool dialMeter;        // a needle meter (the dial windows show it)
    bool dualRange;        // a dual-range meter
    bool measuresVoltage;  // a voltmeter (a needle meter otherwise measures current)
    int dialFace;          // a needle meter's face in the dial window's table, 0 none
    const char* dialName;  // what the dial window calls a needle meter without a label
    const char* word;      // what the analysis messages call it
    int toolBoxPlace;      // its 1-based place among the tool box's kinds; 0: not placed from the box
    const char* toolFace;  // the carried picture of its tool-box button (71 x 23), with a place
};

// Every lab kind, in the order of LabKind (kKindOther has no row).
const List<LabKindRow>& LabKindTable();
// The row of a kind; the fatal report for kKindOther.
const LabKindRow& LabKindRowOf(LabKind kind);
// The kind of a kind text, kKindOther for a text the lab does not know.
LabKind LabKindOf(const std::string& kindText);
inline LabKind LabKindOf(const Component& c) {
    return LabKindOf(c.kind);
}
// The row of a kind text, nullptr for a text the lab does not know.
const LabKindRow* FindLabKindRow(const std::string& kindText);
// The kind whose name prefix starts `name` (a component's name, or a terminal's), the longest
// such prefix deciding; a meter's prefix counts also without its "理想". kKindOther for none.
LabKind LabKindOfName(std::string_view name);

// The kinds the tool box offers, in the order of their buttons (by toolBoxPlace).
const List<LabKind>& LabToolBoxKinds();
// The number of slots of LabKindSerials: the highest serialSlot of the table.
int LabKindSerialSlotCount();

// Needle meters of either quantity, and the multimeter.
bool IsDialMeterKind(LabKind k);
bool IsAmmeterKind(LabKind k);    // "流计单", "流表单", "流表双"
bool IsVoltmeterKind(LabKind k);  // "压表单", "压表双"
// The terminal suffixes of a lab kind in order; empty for a kind outside the lab's table.
TextList LabTerminalSuffixes(LabKind kind);
TextList LabTerminalSuffixes(const std::string& kindText);
