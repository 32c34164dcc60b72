#pragma once
// The lab's carried pictures: the tables the drawing indexes, the manifest that maps every
// index to its resource file, and the two lead curves of the multimeter.
#include <optional>
#include <string>

#include "platform/list.h"
#include "platform/canvas/picture.h"

// One picture of a table: its resource path below resources/, its size, and for a knob
// drawn from one file the angle (degrees, clockwise) its "rotor" group is turned by.
struct ManifestEntry {
    std::string path;
    int width = 0;
    int height = 0;
    std::optional<double> rotorAngle;
};

struct ManifestTable {
    std::string name;
    List<ManifestEntry> entries;
};

// Every table of carried pictures, in the order start-up fills them; the instrument windows'
// own tables come last (their windows load them).
extern const List<ManifestTable> LabPictureManifest;

// Lab tables, with their member counts from program start and empty pictures until loaded.
extern platform::Picture PaletteBitmap;   // 130 x 24, colour bar of the small panel
extern platform::Picture PaletteBitmap2;  // 195 x 36, colour bar of the large panel
// The tool box's faces, 71 x 23: the box's kinds (LabToolBoxKinds), then annotate, arrow, pen.
extern List<platform::Picture> LabToolButtonPictures;
extern List<platform::Picture> ToolRadioPictures;   // select, delete, wire faces, 71 x 23
extern List<platform::Picture> ToolScrollPictures;  // down and up triangles, 23 x 24
extern platform::Picture ZeroModePicture;
extern List<platform::Picture> ZeroKnobHoverPictures;  // 2
extern List<platform::Picture> ComponentPictures;      // 71
extern List<platform::Picture> LabMultimeterPictures20;
extern List<platform::Picture> LabMultimeterPictures10;
extern List<platform::Picture> MeterFacePictures;
extern List<platform::Picture> DialPictures;
extern List<platform::Picture> ShapePictures;     // 6 thermometer scales and the liquid column
extern List<platform::Picture> ProbePenPictures;  // red, black
extern platform::Picture FlamePicture;
extern List<platform::Picture> DialFacePictures;  // "流计单", "流表双", "压表双", "流表单", "压表单"

// The multimeter's leads: (dx, dy) offsets, two integers per point, and their point counts.
extern IntList LabMultimeterTableA;
extern IntList LabMultimeterTableB;
extern int LabMultimeterCountA;  // 285
extern int LabMultimeterCountB;  // 295

// A carried picture rendered at w x h; with a rotor angle, the SVG's "rotor" group is first
// turned clockwise about the picture's centre. Missing or broken files give the empty picture.
platform::Picture LoadCarriedPicture(const std::string& path, int w, int h,
                                     std::optional<double> rotorAngle = std::nullopt);
// The SVG text with its "rotor" group turned; the text unchanged when it has no such group.
std::string RotateSvgRotor(const std::string& svg, double angle, double cx, double cy);

// The manifest table of that name, 0 when there is none.
const ManifestTable* FindManifestTable(const std::string& name);
// Every picture of a manifest table, by index; an unknown name gives the empty list.
List<platform::Picture> LoadManifestTable(const std::string& name);
// Fills every lab table above from the manifest, by index, and copies the lead tables.
void LoadLabPictureTables();
