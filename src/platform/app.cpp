#include "platform/app.h"

#include <QApplication>
#include <memory>

namespace platform {
namespace {
std::unique_ptr<QApplication> g_app;
}

void InitApplication(int& argc, char** argv) {
    if (QCoreApplication::instance()) return;
    g_app = std::make_unique<QApplication>(argc, argv);
}

int RunEventLoop() { return QApplication::exec(); }

void QuitApplication(int code) { QCoreApplication::exit(code); }

void ProcessEvents() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

bool ApplicationExists() { return QCoreApplication::instance() != nullptr; }

void ShutdownApplication() { g_app.reset(); }

}  // namespace platform
