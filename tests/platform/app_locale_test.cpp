// The program speaks Chinese whatever the system's locale: Qt's own numbers, dates and texts
// (the file dialogs' columns and sizes) follow Chinese (China). The test programs run under the
// build machine's locale, usually C.
#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIcon>
#include <QLocale>
#include <QProxyStyle>

TEST(AppLocale, QtsOwnNumbersDatesAndTextsAreChinese) {
    const QLocale system = QLocale::system();
    EXPECT_EQ(system.language(), QLocale::Chinese);
    EXPECT_EQ(system.territory(), QLocale::China);
    EXPECT_EQ(QLocale().language(), QLocale::Chinese);
    // What a file dialog shows: sizes, dates, column titles, the type of a folder.
    EXPECT_EQ(system.formattedDataSize(500).toStdString(), "500 字节");
    EXPECT_EQ(system.toString(QDate(2026, 3, 4), QLocale::ShortFormat).toStdString(), "2026/3/4");
    QFileSystemModel model;
    EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString().toStdString(), "修改日期");
    QAbstractFileIconProvider icons;
    EXPECT_EQ(icons.type(QFileInfo(QDir::tempPath())).toStdString(), "文件夹");
}

// The extension arrows of menu bars and tool bars are the platform style's own, read when first
// drawn: the same pixels at every size and scale, and never a null icon.
TEST(AppStyle, ExtensionArrowsAreThePlatformStylesOwn) {
    const auto* program = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(program, nullptr);
    const QStyle* platform = program->baseStyle();
    for (QStyle::StandardPixmap arrow :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon deferred = program->standardIcon(arrow, nullptr, nullptr);
        const QIcon own = platform->standardIcon(arrow, nullptr, nullptr);
        ASSERT_FALSE(own.isNull());
        EXPECT_FALSE(deferred.isNull());
        EXPECT_EQ(deferred.availableSizes(), own.availableSizes());
        for (int size : {12, 16, 32})
            for (qreal scale : {1.0, 1.5, 2.0}) {
                EXPECT_EQ(deferred.actualSize(QSize(size, size)), own.actualSize(QSize(size, size)));
                EXPECT_EQ(deferred.pixmap(QSize(size, size), scale).toImage(),
                          own.pixmap(QSize(size, size), scale).toImage())
                    << arrow << " " << size << " " << scale;
            }
    }
    // Everything else is the platform style's.
    EXPECT_EQ(program->standardIcon(QStyle::SP_DialogOkButton).pixmap(16).toImage(),
              platform->standardIcon(QStyle::SP_DialogOkButton).pixmap(16).toImage());
}
