// The print command: the default controler runs it through Execute, so it
// reaches the widget's observers, runs in read-only mode and is passed over
// by undo.
#include "EditFixture.h"
#include "ce/model/CCodeEditDefaultControler.h"
#include "ce/model/commands/DialogCommands.h"
#include "ce/widget/CCodeEdit.h"
#include "ce/widget/ICodeEditObserver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QTimer>
#include <gtest/gtest.h>

using edittest::CountingObserver;

namespace {

// Cancels every print dialog as soon as it is open and modal, counting
// them, so that no test ever waits for a user.
class PrintDialogCanceller
{
public:
    PrintDialogCanceller()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(5);
    }

    int seen = 0;

private:
    void poll()
    {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            ++seen;
            dialog->reject();
        }
    }

    QTimer m_timer;
};

// A command that keeps every default of the command library.
struct LibraryDefault : bsc::CCommand
{
    LibraryDefault() : bsc::CCommand(false) {}
    void Do() override {}
    void Undo() override {}
};

TEST(PrintCommand, ChangesNoTextAndKeepsTheLibraryDescription)
{
    ce::CCodeEdit edit(nullptr);
    ce::CCmdPrint print(&edit);
    EXPECT_FALSE(print.IsModifying());
    EXPECT_EQ(LibraryDefault().Description(), print.Description());
}

TEST(PrintCommand, DefaultControlerPrintsThroughExecuteAlsoReadOnly)
{
    ce::CCodeEdit edit(nullptr);
    edittest::setText(edit, L"one\ntwo");
    CountingObserver observer;
    edit.registerObserver(&observer);
    edit.setReadOnly(true);
    ce::CCodeEditDefaultControler controler(&edit);
    {
        PrintDialogCanceller canceller;
        controler.onPrint();
        EXPECT_EQ(1, canceller.seen);
    }
    EXPECT_EQ(2, observer.before); // read-only, then the print command
    EXPECT_EQ(2, observer.after);
    EXPECT_EQ(L"one\ntwo", edittest::textOf(edit));
    EXPECT_FALSE(edit.isModified());
    edit.uregisterObserver(&observer);
}

// Undo passes over a print to the edit before it; redo does the edit again
// but does not print again.
TEST(PrintCommand, UndoAndRedoPassOverAPrint)
{
    ce::CCodeEdit edit(nullptr);
    ce::CCodeEditDefaultControler controler(&edit);
    PrintDialogCanceller canceller;
    controler.onInsertText(QStringLiteral("abc"));
    controler.onPrint();
    ASSERT_EQ(1, canceller.seen);
    controler.onUndo();
    EXPECT_EQ(L"", edittest::textOf(edit));
    EXPECT_EQ(1, canceller.seen); // undoing printed nothing
    EXPECT_FALSE(edit.isModified());
    controler.onRedo(); // the insertion
    controler.onRedo(); // the print
    EXPECT_FALSE(edit.RedoPossible());
    EXPECT_EQ(L"abc", edittest::textOf(edit));
    EXPECT_EQ(1, canceller.seen);
}

TEST(PrintCommand, ControlPInTheViewOpensThePrintDialog)
{
    ce::CCodeEdit edit(nullptr);
    edittest::setText(edit, L"a\nb");
    edit.resize(300, 200);
    edit.show();
    QApplication::processEvents();
    QWidget* view = edit.focusProxy();
    ASSERT_NE(nullptr, view);

    PrintDialogCanceller canceller;
    QKeyEvent ctrlP(QEvent::KeyPress, Qt::Key_P, Qt::ControlModifier);
    QApplication::sendEvent(view, &ctrlP);
    EXPECT_EQ(1, canceller.seen);
    EXPECT_EQ(L"a\nb", edittest::textOf(edit));
}

} // namespace
