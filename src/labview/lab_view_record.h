#pragma once
// What the lab's picture is drawn from besides its scene (the components' looks, the wires and the
// drawn items): the display menus' switches, what a gesture is drawing, the multimeter's leads and
// the pictures. One value, read at each redraw (LabViewNow); the drawing reads it, not the globals
// it was read from, and a kept picture or a drawing of only what changed is used again only while
// the record is the same whole. It holds only what the picture draws: the powered-time clock, which
// changes at every tick of a running lab, is drawn over the picture on its own (powered_clock.h).
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/drawn_items.h"
#include "drawing/labels.h"
#include "model/display_switches.h"
#include "model/records.h"
#include "platform/list.h"

// How the lab's parts are drawn: the display switches that its picture shows (those whose change
// redraws it, kRedrawsLab; the others 0) and the label font.
struct LabDisplay {
    DisplaySwitchValues switches;
    FontRecord labelFont;
    bool operator==(const LabDisplay&) const = default;
};
// As the menus and the zero mode have set it.
LabDisplay LabDisplayNow();

// How a label is written as the label font and the display menu have set it.
LabelLooks LabelLooksNow();

// What a gesture is drawing: the wire's track in the tool's colour, the freehand stroke, the arrow
// with the tool's looks; each one's points and looks (the tool's colour with the wire's track)
// counted only while it is in progress.
struct LabDrafts {
    int wiringInProgress = 0;
    List<Point> wirePath;
    int32_t colour = 0;
    int strokeInProgress = 0;
    PenStroke stroke;
    int arrowInProgress = 0;
    ArrowLooks arrow;
    Point arrowStart, arrowEnd;
    bool operator==(const LabDrafts&) const = default;
};
LabDrafts LabDraftsNow();

// The multimeter's leads: the carried curves ((dx, dy) offsets, two integers a point, and their
// point counts), and which component is the multimeter whose leads are drawn (the first, 0 none).
struct LabLeads {
    IntList tableA, tableB;
    int countA = 0, countB = 0;
    int multimeter = 0;
    bool operator==(const LabLeads&) const = default;
};

struct LabViewRecord {
    LabDisplay display;
    LabDrafts drafts;
    LabLeads leads;
    // The pictures the lab is drawn with, by identity: a table loaded anew draws anew.
    std::vector<const void*> pictures;
    bool operator==(const LabViewRecord&) const = default;
};
// The record as the lab stands now, with the display its components' looks were made with and
// `multimeter` the first multimeter's index among them (0 none).
LabViewRecord LabViewNow(LabDisplay display, int multimeter);
