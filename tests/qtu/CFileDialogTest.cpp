/*
 * Tests the file dialog wrapper in two ways: filter strings are checked directly, and the modal
 * open, save and directory calls are run through driveModals. driveModals hands each file dialog
 * or message box that comes up to the next action in its list. The actions type a name into the
 * real QFileDialog's field and accept it, reject the dialog, or click a numbered button of the
 * replace question. Each test works in its own QTemporaryDir, so which files exist is under its
 * control.
 */
#include "qtu/CFileDialog.h"
#include "qtu/KMessageBoxEx.h"

#include "ModalDriver.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates an empty file, or truncates an existing one. ASSERT_TRUE works here only because the
// function returns void, and a failure ends just this helper, not the calling test.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Dialog actions.
// Puts the text into the dialog's name field as a user types it: once the
// field has the focus, selectFile alone leaves it as it was.
void enterName(QFileDialog* dialog, const QString& text)
{
    dialog->selectFile(text); // also drops what the list had selected
    // The field is looked up by the object name the dialog gives it, and the ASSERT stops the
    // action if the dialog has no such child.
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr);
    field->setText(text);
}

std::function<void(QWidget*)> choose(const QString& name)
{
    return [name](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        enterName(dialog, name);
        // accept is invoked by name through the meta-object, so the dialog's own accept runs on
        // the entered text as its OK button would.
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

std::function<void(QWidget*)> chooseMany(const QStringList& names)
{
    return [names](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        // Each name is put in double quotes and the quoted names are joined by spaces, e.g. a.vhd
        // and b.vhd become "a.vhd" "b.vhd", the form the name field takes for several files.
        QStringList quoted;
        for (const QString& n : names)
            quoted << '"' + n + '"';
        enterName(dialog, quoted.join(' '));
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

void cancel(QWidget* w)
{
    auto* dialog = qobject_cast<QDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    dialog->reject();
}

std::function<void(QWidget*)> answer(int buttonNumber)
{
    return [buttonNumber](QWidget* w) {
        auto* box = qobject_cast<qtu::KMessageBoxEx*>(w);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Velmora");
        // buttonNumber counts from 0 while the box names its buttons button1 to button5, hence the
        // +1: answer(1) clicks button2.
        auto* button = box->findChild<QPushButton*>(QString("button%1").arg(buttonNumber + 1));
        ASSERT_NE(button, nullptr);
        button->click();
    };
}

std::string path(const QTemporaryDir& dir, const char* name)
{
    return dir.filePath(name).toStdString();
}

} // namespace

// A bare extension gains *. and a list splits on ; with *. added where it is missing; All Files
// (*) is appended last. The selected extension is the first pattern of the selected filter without
// its *. prefix. The first filter added starts selected, and an unknown description leaves the
// selection as it was.
TEST(CFileDialog, FiltersAndTheirExtensions)
{
    qtu::CFileDialog dialog;
    dialog.addFilter("Text", "txt");
    dialog.addFilter("All sources", std::vector<std::string>{"cpp", "h"});
    dialog.addFilterList("Pictures", "*.png;jpg");
    EXPECT_EQ(dialog.getFilters(), "Text (*.txt);;All sources (*.cpp *.h);;Pictures (*.png "
                                   "*.jpg);;All Files (*)");
    EXPECT_EQ(dialog.getSelectedFilterDescription(), "Text");
    EXPECT_EQ(dialog.getSelectedFilterExtension(), "txt");
    dialog.selectFilter("All sources");
    EXPECT_EQ(dialog.getSelectedFilterDescription(), "All sources");
    EXPECT_EQ(dialog.getSelectedFilterExtension(), "cpp");
    dialog.selectFilter("No such filter");
    EXPECT_EQ(dialog.getSelectedFilterDescription(), "All sources");
    dialog.selectFilter("Pictures");
    EXPECT_EQ(dialog.getSelectedFilterExtension(), "png");

    // With setIncludeAllFiles(false) no catch-all filter is appended, and an extension already
    // written as *.txt is not prefixed again.
    qtu::CFileDialog starred;
    starred.setIncludeAllFiles(false);
    starred.addFilter("Text", "*.txt");
    EXPECT_EQ(starred.getFilters(), "Text (*.txt)");
    EXPECT_EQ(starred.getSelectedFilterExtension(), "txt");
}

// The file report exists without an extension, yet the result is report.txt, because the selected
// filter's extension is added to the chosen name. A cancelled call returns false and clears the
// name left by the earlier call.
TEST(CFileDialog, OpenCompletesTheNameAndCancelGivesFalse)
{
    QTemporaryDir dir;
    touch(dir.filePath("report"));
    qtu::CFileDialog dialog;
    dialog.addFilter("Text", "*.txt"); // the default extension is txt, not "*.txt"
    dialog.setDirectory(dir.path().toStdString());
    EXPECT_TRUE(driveModals<bool>([&] { return dialog.getOpenFileName(); }, {choose("report")}));
    EXPECT_EQ(dialog.getFileName(), path(dir, "report.txt"));
    EXPECT_EQ(dialog.getDirectory(), dir.path().toStdString());

    EXPECT_FALSE(driveModals<bool>([&] { return dialog.getOpenFileName(); }, {cancel}));
    EXPECT_EQ(dialog.getFileName(), "");
}

// getFileNames keeps the chosen order and getFileName gives the first of them. A cancelled second
// call leaves the list empty instead of keeping the first call's files.
TEST(CFileDialog, EachOpenFileNamesCallStartsEmpty)
{
    QTemporaryDir dir;
    touch(dir.filePath("a.vhd"));
    touch(dir.filePath("b.vhd"));
    qtu::CFileDialog dialog;
    dialog.addFilter("VHDL", "vhd");
    dialog.setDirectory(dir.path().toStdString());
    ASSERT_TRUE(driveModals<bool>([&] { return dialog.getOpenFileNames(); },
                                  {chooseMany({"a.vhd", "b.vhd"})}));
    EXPECT_EQ(dialog.getFileNames(),
              (std::vector<std::string>{path(dir, "a.vhd"), path(dir, "b.vhd")}));
    EXPECT_EQ(dialog.getFileName(), path(dir, "a.vhd"));

    EXPECT_FALSE(driveModals<bool>([&] { return dialog.getOpenFileNames(); }, {cancel}));
    EXPECT_TRUE(dialog.getFileNames().empty());
}

// Typing out reaches the existing out.txt once txt is added, so the replace question comes up as
// the next modal window after the file dialog. The third action, choose("fresh"), then acts on the
// file dialog shown a second time.
TEST(CFileDialog, SaveAsksBeforeReplacing)
{
    QTemporaryDir dir;
    touch(dir.filePath("out.txt"));
    qtu::CFileDialog dialog;
    dialog.addFilter("Text", "txt");
    dialog.setDirectory(dir.path().toStdString());

    // "&No" shows the dialog again; a new name ends it.
    EXPECT_TRUE(driveModals<bool>([&] { return dialog.getSaveFileName(); },
                                  {choose("out"), answer(1), choose("fresh")}));
    EXPECT_EQ(dialog.getFileName(), path(dir, "fresh.txt"));
    // "&Yes" takes the existing file, "Cancel" gives false.
    EXPECT_TRUE(driveModals<bool>([&] { return dialog.getSaveFileName(); },
                                  {choose("out.txt"), answer(0)}));
    EXPECT_EQ(dialog.getFileName(), path(dir, "out.txt"));
    EXPECT_FALSE(driveModals<bool>([&] { return dialog.getSaveFileName(); },
                                   {choose("out.txt"), answer(2)}));
    // Without the question the existing file is taken at once.
    dialog.setAskOverwrite(false);
    EXPECT_TRUE(driveModals<bool>([&] { return dialog.getSaveFileName(); }, {choose("out.txt")}));
    // With the question turned off, a cancel still gives false.
    EXPECT_FALSE(driveModals<bool>([&] { return dialog.getSaveFileName(); }, {cancel}));
}

TEST(CFileDialog, ExistingDirectory)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("sub");
    qtu::CFileDialog dialog;
    dialog.setDirectory(dir.path().toStdString());
    // The action moves the dialog itself into sub before accepting, and getDirectory then reports
    // that folder, not the one set on the wrapper.
    EXPECT_TRUE(driveModals<bool>([&] { return dialog.getExistingDirectory(); }, {[&](QWidget* w) {
                                      auto* fd = qobject_cast<QFileDialog*>(w);
                                      ASSERT_NE(fd, nullptr);
                                      fd->setDirectory(dir.filePath("sub"));
                                      QMetaObject::invokeMethod(fd, "accept");
                                  }}));
    EXPECT_EQ(dialog.getDirectory(), path(dir, "sub"));
}
