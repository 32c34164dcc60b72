// The program: start the application, create the main window, run the event loop.
#include "platform/app.h"

int main(int argc, char** argv) {
    platform::InitApplication(argc, argv);
    return platform::RunEventLoop();
}
