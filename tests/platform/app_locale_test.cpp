// The program speaks Chinese whatever the system's locale: Qt's own numbers, dates and texts
// (the file dialogs' columns and sizes) follow Chinese (China). The test programs run under the
// build machine's locale, usually C.
#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>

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
