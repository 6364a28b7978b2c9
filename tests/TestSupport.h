// Small helpers shared by the tests.
#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace testsupport {

// Path of a fixture file below tests/, e.g. dataPath("ce/syntax/data/x.xml").
inline std::string dataPath(const std::string& relative)
{
    return std::string(CODEEDIT_TEST_DATA) + "/" + relative;
}

// The build tree's resource folder (languages, templates).
inline std::string resourceDir()
{
    return CODEEDIT_RESOURCE_DIR;
}

// The calling thread's processor time: a busy machine that lets the thread
// wait does not count. For tests of how a cost grows, never of how long
// something takes.
inline double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The suite's own fixed-pitch font, loaded from its file: what a test sees
// of glyphs is then the same on every machine, whatever family "Courier"
// resolves to there.
inline QFont suiteFont(qreal pointSize = 12)
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(CODEEDIT_TEST_FONT));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    }();
    if (family.isEmpty())
        ADD_FAILURE() << "cannot load the test font " << CODEEDIT_TEST_FONT;
    QFont font(family);
    font.setPointSizeF(pointSize);
    return font;
}

} // namespace testsupport
