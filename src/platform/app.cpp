#include "platform/app.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "platform/qt_bridge.h"
#include "platform/window.h"

namespace platform {
namespace {
std::unique_ptr<QApplication> g_app;
std::unique_ptr<QTranslator> g_qtTexts;

// The program speaks Chinese whatever the system's language, so Qt's own texts (the standard
// buttons of message boxes, the file dialogs) come from Qt's Chinese translations: those
// installed with Qt, else a "translations" folder beside the program.
void InstallQtChineseTexts() {
    auto translator = std::make_unique<QTranslator>();
    const QString name = QStringLiteral("qt_zh_CN");
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        !translator->load(name, QCoreApplication::applicationDirPath() + QStringLiteral("/translations")))
        return;
    QCoreApplication::installTranslator(translator.get());
    g_qtTexts = std::move(translator);
}

}  // namespace

void InitApplication(int& argc, char** argv) {
    if (QCoreApplication::instance()) return;
    g_app = std::make_unique<QApplication>(argc, argv);
    InstallQtChineseTexts();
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
    g_qtTexts.reset();
}

}  // namespace platform
