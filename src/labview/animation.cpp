#include "labview/animation.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "analysis/flask_heating.h"
#include "analysis/lab_analysis.h"
#include "labview/dial_window.h"
#include "labview/lab_port.h"
#include "labview/lab_view_state.h"
#include "labview/multimeter_window.h"
#include "labview/redraw.h"
#include "labview/resistance_box_window.h"
#include "model/lab_kinds.h"
#include "model/scene.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace {

// Made on first use and kept to the end of the program, as the timer is: neither may outlive
// the application object in a static destructor.
platform::LoopingSound& BellSound() {
    static auto* sound = new platform::LoopingSound("sounds/bell.wav");
    return *sound;
}

void BringToFront(const std::string& name) {
    if (AnimationPort.bringWindowToFront) {
        AnimationPort.bringWindowToFront(name);
        return;
    }
    if (platform::Window* w = platform::FindWindow(name)) w->BringToFront();
}

// The windows asked to come forward, and the ticks counted since.
struct ComingForward {
    std::vector<std::string> windows;
    int ticks = 0;
};
ComingForward& WindowsComingForward() {
    static ComingForward forward;
    return forward;
}

int TurnMotors() {
    int changed = 0;
    MotorTickCount = (MotorTickCount + 1) % 12;
    for (Component& c : LabScene.components) {
        // The turning ones first: finding a kind from its text, for every part at every tick, cost
        // more than the rest of the tick.
        const int s = c.results.MotorSpeed, r = c.results.MotorDirection;
        if (s < 1 || r == 0 || LabKindOf(c) != kKindMotor) continue;
        // Slow turns a frame every fourth tick, medium every second, fast on every tick.
        const int period = s == 1 ? 4 : s == 2 ? 2 : 1;
        if (MotorTickCount % period != 0) continue;
        int f = c.results.MotorFrame;
        if (f < 16 || f > 19) f = 16;
        c.results.MotorFrame = 16 + ((f - 16 + r) % 4 + 4) % 4;
        changed = 1;
    }
    return changed;
}

}  // namespace

void OnAnimationTick() {
    if (AnalysisBusy == 1) return;

    ComingForward& forward = WindowsComingForward();
    if (!forward.windows.empty() && ++forward.ticks >= 2) {
        for (const std::string& name : std::exchange(forward.windows, {})) BringToFront(name);
        forward.ticks = 0;
    }

    int changed = HeatLabFlasks(AnimationIntervalMs);
    if (TurnMotors()) changed = 1;

    if (LabBellRinging == 1 && BellPlaying == 0) {
        StartBellLoop();
        BellPlaying = 1;
    } else if (LabBellRinging == 0 && BellPlaying == 1) {
        StopBellLoop();
        BellPlaying = 0;
    }

    if (changed == 1) RedrawLabWindow(0);
}

void BringToFrontAtSecondTick(const std::string& windowName) {
    std::vector<std::string>& windows = WindowsComingForward().windows;
    if (std::find(windows.begin(), windows.end(), windowName) == windows.end()) windows.push_back(windowName);
}

void StartBellLoop() {
    BellSound().PlayLoop();
}

void StopBellLoop() {
    BellSound().Stop();
}

bool BellLoopPlaying() {
    return BellSound().IsPlaying();
}

void StartAnimationTimer() {
    static platform::Timer* timer = nullptr;
    if (timer) return;
    timer = new platform::Timer(AnimationIntervalMs, OnAnimationTick);
    timer->Start();
}

void InstallLabInstruments() {
    LabViewPort.redrawMeterDial = RedrawDialWindow;
    LabViewPort.drawMultimeterWindow = DrawMultimeterWindow;
    LabViewPort.destroyInstrumentWindows = DestroyInstrumentWindows;
    LabViewPort.stopBellLoop = StopBellLoop;
}

void DestroyInstrumentWindows() {
    CloseDialWindow(1);
    CloseDialWindow(2);
    CloseResistanceBoxWindow();
    CloseMultimeterWindow();
}
