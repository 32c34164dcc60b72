#pragma once
// The application object and its one event loop.
#include <functional>

namespace platform {

// Creates the application (once); later calls do nothing. Tests call it with their argv.
void InitApplication(int& argc, char** argv);
// Runs the event loop until QuitApplication; returns the exit code.
int RunEventLoop();
void QuitApplication(int code = 0);
// Delivers pending events (tests drive timers and paints this way).
void ProcessEvents();
// Destroys the application object (before static destruction begins).
void ShutdownApplication();

// Runs `work` once a window of the program has been painted and the event loop next waits for
// events: work that need not delay the program's first sight of itself. At once when that
// moment has passed (or there is no application).
void AfterFirstPaint(std::function<void()> work);
// Makes the next paint the first again (tests).
void ForgetFirstPaintForTests();
// The desktop session is ending (the user logs out or shuts down): `mayEnd` asks the user about
// unsaved work and answers whether the program may end; false asks the session to wait.
void SetSessionEndQuestion(std::function<bool()> mayEnd);
// What the session's end asks (true with no question set); the session manager's request comes
// here, and tests call it as the session would.
bool AskSessionEnd();

}  // namespace platform
