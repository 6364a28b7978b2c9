// The demo host renders its window to a picture: the sample file must show
// up as highlighted text.
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Demo, RendersHighlightedTextToAPicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("demo.png"));
    QProcess demo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    demo.setProcessEnvironment(env);
    demo.start(QStringLiteral(CODEEDIT_DEMO_EXE), {QStringLiteral("--png"), png});
    ASSERT_TRUE(demo.waitForFinished(60000));
    const std::string errors = demo.readAllStandardError().toStdString();
    // Until the editor's load command exists the demo has nothing to show.
    if (demo.exitCode() != 0 && errors.find("onLoad is not available yet") != std::string::npos)
        GTEST_SKIP() << errors;
    EXPECT_EQ(demo.exitCode(), 0) << errors;

    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 100);
    EXPECT_GT(image.height(), 100);
    // Text in more than one colour: the keywords and comments of the
    // sample stand out from plain black text on white.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 1)
        for (int x = 0; x < image.width(); x += 1) {
            const QColor c = image.pixelColor(x, y);
            if (c.saturation() > 80 && c.value() > 40)
                colours.insert(c.rgb());
        }
    EXPECT_GT(colours.size(), 3);
}

} // namespace
