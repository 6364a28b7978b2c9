// Shared main of every test executable: a QApplication exists for the tests
// that need fonts, widgets or the clipboard, then GoogleTest runs.
#include <QApplication>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("TZ", "UTC", 1);
    ::setlocale(LC_ALL, "C");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ::setlocale(LC_ALL, "C"); // QApplication may have changed it
    return RUN_ALL_TESTS();
}
