#pragma once
// The sound device's side of a looping sound, built as a library of its own that the program
// opens on the first sound it plays: Qt's multimedia library and the dozens of audio, codec and
// network libraries it pulls in then cost nothing at start, and most sessions never ring a bell.
// Plain C entry points, so that the program finds them by name.

extern "C" {

// A sound played in a loop from a carried file ("qrc:/sounds/bell.wav"); null when the machine
// has no audio output (a headless test run stays silent instead of waiting on a missing device).
void* QuorvaneOpenLoop(const char* url);
void QuorvanePlayLoop(void* loop);
void QuorvaneStopLoop(void* loop);
void QuorvaneCloseLoop(void* loop);
}
