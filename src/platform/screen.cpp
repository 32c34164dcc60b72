/*
 * Answers questions about screens, mouse and fonts through Qt. The size and pixel functions first
 * choose a screen with ScreenAt; without a Qt application they give 0 and -1, and the background
 * colour is a fixed grey.
 */
#include "platform/screen.h"

#include <QApplication>
#include <QCursor>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QPixmap>
#include <QScreen>

#include "platform/canvas/font_faces.h"
#include "platform/qt_bridge.h"

namespace platform {
namespace {

// Falls back to the primary screen for a point on no screen; null without an application or a
// screen.
QScreen* ScreenAt(int x, int y) {
    if (!QGuiApplication::instance()) return nullptr;
    QScreen* s = QGuiApplication::screenAt(QPoint(x, y));
    return s ? s : QGuiApplication::primaryScreen();
}

}  // namespace

int ScreenWidth() {
    QScreen* s = ScreenAt(0, 0);
    return s ? s->geometry().width() : 0;
}

int ScreenHeight() {
    QScreen* s = ScreenAt(0, 0);
    return s ? s->geometry().height() : 0;
}

int32_t ReadScreenPixel(int x, int y) {
    QScreen* s = ScreenAt(x, y);
    if (!s) return -1;
    // grabWindow counts from the screen's own corner: on a screen starting at x = 1920, desktop x
    // 2000 becomes 80.
    QPoint local = QPoint(x, y) - s->geometry().topLeft();
    QPixmap px = s->grabWindow(0, local.x(), local.y(), 1, 1);
    if (px.isNull()) return -1;
    QImage img = px.toImage();
    if (img.isNull() || img.width() < 1 || img.height() < 1) return -1;
    return FromQRgb(img.pixel(0, 0));
}

TextList FontFamilies() {
    // The families the canvas's text finds faces in, so that every name the list offers draws in
    // its own face.
    TextList out;
    for (std::string& f : InstalledFamilyNames()) out.Append(std::move(f));
    return out;
}

void MousePosition(int& x, int& y) {
    QPoint p = QCursor::pos();
    x = p.x();
    y = p.y();
}

int32_t DefaultBackgroundColour() {
    if (!QGuiApplication::instance()) return 0x00F0F0F0;
    return FromQColor(QGuiApplication::palette().color(QPalette::Button));
}

}  // namespace platform
