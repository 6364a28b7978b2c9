// A small host for the editor widget: a main window with the editor as its
// centre, opened on the file named on the command line (a sample VHDL file
// when none is given). With --png FILE it renders the window into FILE and
// exits, for machines without a display.
#include "ce/widget/CCodeEdit.h"
#include "qtu/MainWidget.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QPixmap>

#include <cstdio>
#include <exception>

namespace {

// The sample ships beside the build's resources: <root>/share/codeedit-demo.
QString samplePath()
{
    const QDir bin(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(bin.filePath(QStringLiteral("../share/codeedit-demo/counter.vhd")));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("codeedit-demo"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Opens a file in the CodeEdit editor."));
    parser.addHelpOption();
    const QCommandLineOption png(QStringLiteral("png"),
                                 QStringLiteral("Render the window to <file> and exit."),
                                 QStringLiteral("file"));
    parser.addOption(png);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The file to open."));
    parser.process(app);

    const QString file =
        parser.positionalArguments().isEmpty() ? samplePath() : parser.positionalArguments()[0];

    QMainWindow window;
    auto* editor = new ce::CCodeEdit(&window);
    window.setCentralWidget(editor);
    window.setWindowTitle(QFileInfo(file).fileName() + QStringLiteral(" - CodeEdit"));
    window.resize(900, 640);
    qtu::setMainWidget(&window);

    try {
        editor->load(QFile::encodeName(file).toStdString());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "codeedit-demo: cannot open %s: %s\n",
                     QFile::encodeName(file).constData(), e.what());
        if (parser.isSet(png))
            return 1;
    }

    window.show();
    editor->setFocus();
    if (parser.isSet(png)) {
        QApplication::processEvents();
        const bool saved = window.grab().save(parser.value(png), "PNG");
        if (!saved)
            std::fprintf(stderr, "codeedit-demo: cannot write %s\n",
                         QFile::encodeName(parser.value(png)).constData());
        return saved ? 0 : 1;
    }
    return app.exec();
}
