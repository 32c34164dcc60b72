// The simplified diagram of a scene from the command line, for tests and for checking diagrams by
// hand:
//   diagramtool FILE OUT.png [--direction 0|1]
// FILE is a plain scene text of the lab (header mode 1) or of the board (mode 2). The diagram
// window is made as the toolbar makes it (no frame, the board counted as open), generates and is
// painted; --direction then chooses that item of the power-direction box as the user would.
// QT_SCALE_FACTOR gives the screen a pixel ratio.
// stdout: one JSON object per record of the final pseudo-component table, in table order
// ("name", "kind", "members", "sides", "width", "height"), then the result:
//   {"result": 0, "nodes": [[...], ...], "free": [{"name", "width", "height"}, ...], "canvas": [w, h],
//    "ratio": R}
// (R the device pixels per canvas pixel of the canvas's raster) with the canvas written to OUT.png
// at its size in canvas pixels, exit 0; or {"result": 1, "refused": TEXT}, no picture, exit 1. A
// text that cannot be read, a household scene or a usage error: a message on stderr, exit 2.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../common/scene_file.h"
#include "diagram/diagram_window.h"
#include "model/editor_port.h"
#include "model/files.h"
#include "model/scene_text.h"
#include "platform/app.h"
#include "platform/canvas/picture_export.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace {

int Usage() {
    std::fputs("usage: diagramtool FILE OUT.png [--direction 0|1]\n", stderr);
    return 2;
}

int Failure(const std::string& message) {
    std::fprintf(stderr, "diagramtool: %s\n", message.c_str());
    return 2;
}

std::string TextArray(const TextList& texts) {
    std::string out = "[";
    for (const std::string& t : texts) out += (out.size() > 1 ? ", " : "") + text::JsonText(t);
    return out + "]";
}

// What the last generation left.
struct Finished {
    PseudoComponentTable table;
    NodeList nodes;
    FreeCircuitList numbered;
};

void PrintTable(const PseudoComponentTable& table) {
    for (const PseudoComponent& r : table)
        std::printf(
            "{\"name\": %s, \"kind\": %s, \"members\": %s, \"sides\": %s, \"width\": %s, \"height\": %s}\n",
            text::JsonText(r.name).c_str(), text::JsonText(r.kindCode).c_str(), TextArray(r.members).c_str(),
            TextArray(r.sides).c_str(), text::JsonNumber(r.width).c_str(),
            text::JsonNumber(r.height).c_str());
}

std::string NodesArray(const NodeList& nodes) {
    std::string out = "[";
    for (const Node& node : nodes) out += (out.size() > 1 ? ", " : "") + TextArray(node.terminals);
    return out + "]";
}

std::string FreeArray(const FreeCircuitList& numbered) {
    std::string out = "[";
    for (const FreeCircuit& c : numbered)
        out += std::string(out.size() > 1 ? ", " : "") + "{\"name\": " + text::JsonText(c.name) +
               ", \"width\": " + text::JsonNumber(c.width) + ", \"height\": " + text::JsonNumber(c.height) +
               "}";
    return out + "]";
}

// The editor of a scene text by its header "SCENE|1|<mode>‖", 0 when there is none.
int HeaderMode(const std::string& sceneText) {
    const std::string line = sceneText.substr(0, sceneText.find('\n'));
    const TextList fields = text::Split(line, "|");
    if (fields.Count() != 3 || fields[1] != "SCENE") return 0;
    int32_t mode = 0;
    if (!text::ParseInt(fields[3].substr(0, fields[3].find("‖")), mode)) return 0;
    return mode;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) return Usage();
    int direction = -1;
    if (argc == 5) {
        const std::string option = argv[3], value = argv[4];
        if (option != "--direction" || (value != "0" && value != "1")) return Usage();
        direction = value[0] - '0';
    }
    const std::string file = argv[1], out = argv[2];

    std::string sceneText;
    if (!ReadToolText("diagramtool", file, sceneText)) return 2;
    const int mode = HeaderMode(sceneText);
    if (mode == 3) return Failure(file + " is a household scene; only the lab and the board have diagrams");
    if (mode != 1 && mode != 2) return Failure(file + " is not a scene text of the lab or the board");

    Editor editor = Editor::Lab;
    EditorOfNumber(mode, editor);
    if (!ParseToolScene("diagramtool", file, sceneText, editor)) return 2;

#ifndef _WIN32
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // the window is never on screen
#endif
    platform::InitApplication(argc, argv);

    platform::ScopedScriptedDialogs dialogs;
    Finished last;
    DiagramObserver observer;
    observer.finished = [&last](const DiagramReductionState& state, const FreeCircuitList& numbered) {
        last = {state.table, state.workNodes, numbered};
    };
    DiagramWindowObserver = &observer;
    DiagramSourceMode = mode;
    if (mode == 2) TheBoardPort.windowOpen = [] { return true; };

    CreateDiagramWindow()->Show();  // the created handler generates
    if (platform::Window* w = DiagramWindow(); w && direction >= 0)
        w->Get("电源方向组合框").ChooseItem(direction);
    // Painted as on a screen, where the canvas takes the screen's ratio as far as it may.
    platform::ProcessEvents();

    PrintTable(last.table);
    platform::Window* w = DiagramWindow();
    int rc = 0;
    if (DiagramShown == 1 && w) {
        const platform::Canvas& canvas = w->Get("电路图画板").Raster();
        std::printf("{\"result\": 0, \"nodes\": %s, \"free\": %s, \"canvas\": [%d, %d], \"ratio\": %s}\n",
                    NodesArray(last.nodes).c_str(), FreeArray(last.numbered).c_str(), canvas.Width(),
                    canvas.Height(), text::JsonNumber(canvas.PixelRatio()).c_str());
        if (platform::SaveCanvasAsPng(canvas, out) != 1) rc = Failure("cannot write " + out);
    } else {
        const std::string refused =
            dialogs.dialogs.messages.empty() ? std::string() : dialogs.dialogs.messages.back().text;
        std::printf("{\"result\": 1, \"refused\": %s}\n", text::JsonText(refused).c_str());
        rc = 1;
    }
    std::fflush(stdout);
    DiagramWindowObserver = nullptr;
    if (platform::Window* open = DiagramWindow()) open->Close();
    platform::DestroyAllWindows();
    platform::ShutdownApplication();
    return rc;
}
