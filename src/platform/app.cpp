#include "platform/app.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSessionManager>
#include <QTimer>
#include <QTranslator>
#include <memory>
#include <vector>

#include "platform/qt_bridge.h"
#include "platform/window.h"

namespace platform {
namespace {
std::unique_ptr<QApplication> g_app;
std::unique_ptr<QTranslator> g_qtTexts;
std::unique_ptr<QTranslator> g_missingTexts;
std::function<bool()> g_sessionEnd;

// Qt's numbers, dates and sizes (the file dialogs' columns) follow the system's locale, which Qt
// reads from the environment once, when it is first asked. It is asked here, before the
// application exists, with the environment saying Chinese (China); the environment is then put
// back as it was, so that the C library, which the application sets up from it, is untouched.
void UseChineseForQtsLocale() {
    const char* const name = "LC_ALL";
    const bool was = qEnvironmentVariableIsSet(name);
    const QByteArray before = qgetenv(name);
    qputenv(name, "zh_CN.UTF-8");
    (void)QLocale::system();
    if (was)
        qputenv(name, before);
    else
        qunsetenv(name);
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
}

// Texts of Qt's file dialogs that its Chinese translations lack.
class MissingQtTexts : public QTranslator {
  public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
        static const char* const pairs[][2] = {
            {"Folder", "文件夹"},     {"File", "文件"},       {"Drive", "驱动器"},
            {"Shortcut", "快捷方式"}, {"%1 File", "%1 文件"},
        };
        for (const auto& p : pairs)
            if (qstrcmp(source, p[0]) == 0) return QString::fromUtf8(p[1]);
        return {};
    }
};

// The program speaks Chinese whatever the system's language, so Qt's own texts (the standard
// buttons of message boxes, the file dialogs) come from Qt's Chinese translations: those
// installed with Qt, else a "translations" folder beside the program.
void InstallQtChineseTexts() {
    g_missingTexts = std::make_unique<MissingQtTexts>();
    QCoreApplication::installTranslator(g_missingTexts.get());
    auto translator = std::make_unique<QTranslator>();
    const QString name = QStringLiteral("qt_zh_CN");
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        !translator->load(name, QCoreApplication::applicationDirPath() + QStringLiteral("/translations")))
        return;
    // Installed last, asked first.
    QCoreApplication::installTranslator(translator.get());
    g_qtTexts = std::move(translator);
}

// Watches every event until a widget is first painted; from then on, the first time the event
// loop is about to wait, the work kept for that moment runs.
class FirstPaint : public QObject {
  public:
    enum Stage { BeforePaint, Painted, Passed };
    Stage stage = BeforePaint;
    std::vector<std::function<void()>> waiting;

    void Watch() {
        stage = BeforePaint;
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Paint || stage != BeforePaint) return false;
        stage = Painted;
        QCoreApplication::instance()->removeEventFilter(this);
        QObject::connect(
            QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] {
                // From a timer, not from inside the dispatcher's own notice; the loop does not
                // wait while it is due.
                QTimer::singleShot(0, this, [this] { RunWaiting(); });
            },
            Qt::SingleShotConnection);
        return false;
    }

  private:
    void RunWaiting() {
        stage = Passed;
        auto work = std::move(waiting);
        waiting.clear();
        for (auto& w : work) w();
    }
};

FirstPaint* g_firstPaint = nullptr;  // owned by the application object

}  // namespace

void InitApplication(int& argc, char** argv) {
    if (QCoreApplication::instance()) return;
    UseChineseForQtsLocale();
    g_app = std::make_unique<QApplication>(argc, argv);
    InstallQtChineseTexts();
    g_firstPaint = new FirstPaint;
    g_firstPaint->setParent(g_app.get());
    g_firstPaint->Watch();
#ifndef QT_NO_SESSIONMANAGER
    QObject::connect(g_app.get(), &QGuiApplication::commitDataRequest, [](QSessionManager& session) {
        // A session that lets no one answer cannot be asked; the work is then as the user left it.
        if (!session.allowsInteraction()) return;
        const bool mayEnd = AskSessionEnd();
        session.release();
        if (!mayEnd) session.cancel();
    });
#endif
}

void AfterFirstPaint(std::function<void()> work) {
    if (!g_firstPaint || g_firstPaint->stage == FirstPaint::Passed) {
        work();
        return;
    }
    g_firstPaint->waiting.push_back(std::move(work));
}

void ForgetFirstPaintForTests() {
    if (!g_firstPaint) return;
    QCoreApplication::instance()->removeEventFilter(g_firstPaint);
    QObject::disconnect(QAbstractEventDispatcher::instance(), nullptr, g_firstPaint, nullptr);
    g_firstPaint->waiting.clear();
    g_firstPaint->Watch();
}

void SetSessionEndQuestion(std::function<bool()> mayEnd) {
    g_sessionEnd = std::move(mayEnd);
}

bool AskSessionEnd() {
    return g_sessionEnd ? g_sessionEnd() : true;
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
    g_firstPaint = nullptr;
    g_app.reset();
    g_qtTexts.reset();
    g_missingTexts.reset();
}

}  // namespace platform
