#include "platform/app.h"

#include <QApplication>
#include <memory>

#include "platform/qt_bridge.h"
#include "platform/window.h"

namespace platform {
namespace {
std::unique_ptr<QApplication> g_app;
}

void InitApplication(int& argc, char** argv) {
    if (QCoreApplication::instance()) return;
    g_app = std::make_unique<QApplication>(argc, argv);
}

int RunEventLoop() {
    return QApplication::exec();
}

void QuitApplication(int code) {
    QCoreApplication::exit(code);
}

void ProcessEvents() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

bool ApplicationExists() {
    return QCoreApplication::instance() != nullptr;
}

void ShutdownApplication() {
    // Windows go before the application object that owns their resources.
    DestroyAllWindows();
    ForgetKeptTexts();
    g_app.reset();
}

}  // namespace platform
