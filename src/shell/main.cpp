// The program: start the application, create the main window (its created handler performs the
// start-up), run the event loop.
#include "platform/app.h"
#include "platform/files.h"
#include "platform/window.h"
#include "shell/lab_window.h"

int main(int argc, char** argv) {
    platform::SetCommandLine(argc, argv);
    platform::InitApplication(argc, argv);
    OpenLabWindow();
    int rc = platform::RunEventLoop();
    platform::DestroyAllWindows();
    platform::ShutdownApplication();
    return rc;
}
