#pragma once
// The lab's animation timer (电机时钟, every 100 ms for the whole program), the looping bell
// sound, and the start-up wiring of the instrument windows into the drawing's port.
#include <string>

#include "platform/hook.h"

inline constexpr int AnimationIntervalMs = 100;

// How the tick brings a command-line board or household window to the front. Unset: the open
// window of that form name is raised and activated, a closed one is left alone.
struct AnimationPortRecord {
    Hook<void(const std::string& windowName)> bringWindowToFront;
};
inline AnimationPortRecord AnimationPort;

// One tick: nothing while an analysis runs; otherwise the windows asked to come forward, the
// flasks and the powered-time clock, the motors' frames and the bell's loop, and a redraw when
// something moved.
void OnAnimationTick();

// A window a command-line start opened (the board's or the household's, by its form name) comes to
// the front at the second tick from now, once the window system has shown it and the main window
// behind it; the ticks while an analysis runs do not count.
void BringToFrontAtSecondTick(const std::string& windowName);

// The bell sound in a loop, and whether it was asked to play (silent without an audio device).
void StartBellLoop();
void StopBellLoop();
bool BellLoopPlaying();

// Starts the timer once; it is never stopped.
void StartAnimationTimer();

// Destroys the dial, resistance-box and multimeter windows that exist; their destroy handlers
// run, so the open flags, names and pictures are reset by their owners.
void DestroyInstrumentWindows();

// Fills the drawing's port with the instrument windows and the bell: redrawing the dial and
// multimeter windows after an analysis, destroying the four windows when the lab is cleared,
// stopping the bell's loop.
void InstallLabInstruments();
