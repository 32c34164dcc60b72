#pragma once
// The application object and its one event loop.

namespace platform {

// Creates the application (once); later calls do nothing. Tests call it with their argv.
void InitApplication(int& argc, char** argv);
// Runs the event loop until QuitApplication; returns the exit code.
int RunEventLoop();
void QuitApplication(int code = 0);
// Delivers pending events (tests drive timers and paints this way).
void ProcessEvents();
bool ApplicationExists();
// Destroys the application object (before static destruction begins).
void ShutdownApplication();

}  // namespace platform
