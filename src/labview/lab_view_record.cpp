#include "labview/lab_view_record.h"

#include <utility>

#include "drawing/labels.h"
#include "labview/pictures.h"
#include "model/display_switches.h"
#include "model/editor_state.h"
#include "model/lab_state.h"

namespace {

// The pictures the lab is drawn with, by identity, each table's after a mark of its own.
std::vector<const void*> PicturesInUse() {
    std::vector<const void*> out;
    for (const List<platform::Picture>* table :
         {&ComponentPictures, &MeterFacePictures, &ShapePictures, &LabMultimeterPictures20,
          &LabMultimeterPictures10, &ProbePenPictures}) {
        out.push_back(nullptr);  // between tables
        for (const platform::Picture& p : *table) out.push_back(p.data_.get());
    }
    out.push_back(ZeroModePicture.data_.get());
    out.push_back(FlamePicture.data_.get());
    return out;
}

}  // namespace

LabDisplay LabDisplayNow() {
    return {.switches = SwitchValues.DrawnBy(kRedrawsLab), .labelFont = LabelFont};
}

LabelLooks LabelLooksNow() {
    return {LabelFont.face, SwitchValues[DisplaySwitch::LetterR]};
}

LabDrafts LabDraftsNow() {
    const LabGestureState& g = LabGesture;
    LabDrafts d;
    d.wiringInProgress = g.wiringInProgress;
    d.strokeInProgress = g.strokeInProgress;
    d.arrowInProgress = g.arrowInProgress;
    if (d.wiringInProgress == 1) {
        d.wirePath = g.wirePath;
        d.colour = LabToolSettings.colour;
    }
    if (d.strokeInProgress == 1) d.stroke = g.strokeDraft;
    if (d.arrowInProgress == 1) {
        d.arrow = ArrowLooksOf(LabToolSettings);
        d.arrowStart = g.arrowStart;
        d.arrowEnd = g.arrowEnd;
    }
    return d;
}

LabViewRecord LabViewNow(LabDisplay display, int multimeter) {
    return {.display = std::move(display),
            .drafts = LabDraftsNow(),
            .leads = {.tableA = LabMultimeterTableA,
                      .tableB = LabMultimeterTableB,
                      .countA = LabMultimeterCountA,
                      .countB = LabMultimeterCountB,
                      .multimeter = multimeter},
            .pictures = PicturesInUse()};
}
