#include "platform/app.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QProxyStyle>
#include <QSessionManager>
#include <QStyleOption>
#include <QTimer>
#include <QTranslator>
#ifdef __GLIBC__
#include <malloc.h>
#endif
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

// An icon made by `make` when it is first drawn or measured.
class DeferredIconEngine : public QIconEngine {
  public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    // Asked with the size in device pixels, as the icon asks its own engine for its logical size.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Icon().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

  private:
    const QIcon& Icon() {
        if (make_) {
            icon_ = make_();
            make_ = nullptr;
        }
        return icon_;
    }
    std::function<QIcon()> make_;
    QIcon icon_;
};

// The application's style, answering as the platform's own but for the extension arrows of menu
// bars and tool bars, which it reads from their image files only when an arrow is first shown.
// Every menu bar asks for its arrow when it is made, and the first image read loads the image
// readers of every format and the icon theme: most of what a menu bar costs the start. An arrow
// shows only when the window is too narrow for its menus.
class ProgramStyle : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        const Qt::LayoutDirection direction = option ? option->direction : QGuiApplication::layoutDirection();
        QPointer<QStyle> base(baseStyle());
        return QIcon(new DeferredIconEngine([base, icon, direction] {
            if (!base) return QIcon();
            QStyleOption o;
            o.direction = direction;
            return base->standardIcon(icon, &o, nullptr);
        }));
    }
};

}  // namespace

void InitApplication(int& argc, char** argv) {
    if (QCoreApplication::instance()) return;
#ifdef __GLIBC__
    // Blocks of 8 MB and more (the canvases' rasters) are mapped on their own and given back when
    // freed. The allocator's own bound rises to the largest block freed, so once a canvas's raster
    // had gone, the next ones were carved from the heap and, freed, stayed with the program: one
    // opening files one after another grew by tens of megabytes of nothing. Smaller blocks, which
    // a redraw makes and frees again, stay in the heap for the next redraw.
    mallopt(M_MMAP_THRESHOLD, 8 << 20);
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
#endif
    UseChineseForQtsLocale();
    g_app = std::make_unique<QApplication>(argc, argv);
    QApplication::setStyle(new ProgramStyle);  // owned by the application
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
