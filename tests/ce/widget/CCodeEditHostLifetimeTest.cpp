// The host's objects that the widget uses (a controler, observers, the
// notifier) going before the widget, in the order a host naturally declares
// them: the window first, so that it and the widget in it go last. Each
// order must end normally; the sanitizer build catches a use of what is gone.
#include "ce/widget/CCodeEdit.h"

#include "EditFixture.h"
#include "ce/markers/CMarkerType.h"
#include "ce/markers/CMarkers.h"
#include "ce/model/CCodeEditDefaultControler.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/model/CCodeEditNullControler.h"
#include "ce/widget/ICodeEditObserver.h"
#include "ce/widget/IContextMenuProvider.h"
#include "ce/widget/ceFindDialog.h"
#include "cpp/KGenericNotifier.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

using ce::CCodeEdit;
using edittest::qs;
using edittest::textOf;

namespace {

struct HostControler : ce::CCodeEditDefaultControler
{
    using CCodeEditDefaultControler::CCodeEditDefaultControler;
    int breakpoints = 0;
    void onInsertBreakpoint(unsigned int line, const std::string& text,
                            ce::CBreakpointType state) override
    {
        ++breakpoints;
        CCodeEditDefaultControler::onInsertBreakpoint(line, text, state);
    }
};

struct CountingObserver : ce::ICodeEditObserver
{
    int* heard;
    explicit CountingObserver(int* heard) : heard(heard) {}
    void notifyAfterCommandExecute(CCodeEdit*, bsc::CCommand*) override { ++*heard; }
    void notifyBeforeRemoveMarker(CCodeEdit*, ce::CMarker*) override { ++*heard; }
};

void type(QWidget* widget, Qt::Key key, const QString& text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &down);
}

} // namespace

// The window declared first and the controler after it, so the controler
// goes first: its widget then ignores what would reach a controler (keys,
// the host's calls, the find dialog open meanwhile), and ends normally with
// the window.
TEST(CCodeEditHostLifetime, AControlerThatGoesFirstUnbindsItsWidget)
{
    for (bool derived : {false, true}) {
        SCOPED_TRACE(derived ? "derived" : "default");
        QMainWindow window;
        CCodeEdit* edit = nullptr;
        {
            std::unique_ptr<ce::CCodeEditDefaultControler> controler;
            if (derived)
                controler = std::make_unique<HostControler>(nullptr);
            else
                controler = std::make_unique<ce::CCodeEditDefaultControler>(nullptr);
            edit = new CCodeEdit(&window, controler.get());
            window.setCentralWidget(edit);
            edit->insertText(qs(L"abc"), 1, 1, 0);
            edit->insertBreakpoint(1, "", ce::BREAKPOINT_ENABLED);
            edit->invokeFindDialog();
        }
        edit->insertText(qs(L"x"), 1, 1, 0);
        edit->insertBookmark(1, "");
        type(edit->focusProxy(), Qt::Key_Y, QStringLiteral("y"));
        const auto forms = edit->findChildren<ce::ceFindDialog*>();
        ASSERT_EQ(1, forms.size());
        forms[0]->d_find->click();
        edit->Undo();
        EXPECT_EQ(L"abc", textOf(*edit));
        EXPECT_TRUE(edit->UndoPossible());
        EXPECT_FALSE(edit->getModel()->getMarkers().find(ce::MARKER_BOOKMARK, 1));
    }
}

// The widget tells no observer while it goes, also of the markers that go
// with it: an observer declared after the window goes first and is not
// called again.
TEST(CCodeEditHostLifetime, AnObserverThatGoesFirstIsNotCalledAsTheWidgetGoes)
{
    int heard = 0;
    {
        QMainWindow window;
        auto* edit = new CCodeEdit(&window);
        window.setCentralWidget(edit);
        CountingObserver observer(&heard);
        edit->registerObserver(&observer);
        edit->insertText(qs(L"abc\ndef"), 1, 1, 0);
        edit->insertBreakpoint(2, "", ce::BREAKPOINT_ENABLED);
        edit->insertBookmark(1, "");
        EXPECT_EQ(3, heard);
        heard = 0;
    }
    EXPECT_EQ(0, heard);
}

// The widget keeps a copy of the notifier, which shares its subscriptions:
// the host's notifier may go first, and the widget announces on.
TEST(CCodeEditHostLifetime, TheNotifierMayGoFirst)
{
    int changes = 0;
    QMainWindow window;
    auto* edit = new CCodeEdit(&window);
    {
        cpp::KGenericNotifier notifier;
        notifier.subscribe("ModifiedFlagChanged", 1, [&](cpp::KNotifierDataPtr) { ++changes; });
        edit->setNotifier(notifier);
    }
    edit->insertText(qs(L"abc"), 1, 1, 0);
    edit->Undo();
    EXPECT_EQ(1, changes);
    ASSERT_NE(nullptr, edit->getNotifier());
    edit->getNotifier()->unsubscribe(1);
    edit->Redo();
    EXPECT_EQ(1, changes);
}

// A controler that implements the interface directly and a context-menu
// provider have no tie to the widget; going just before it, as the window
// goes, they are not called.
TEST(CCodeEditHostLifetime, AnUntiedControlerAndMenuProviderMayGoJustBeforeTheWidget)
{
    struct Provider : ce::IContextMenuProvider
    {
        void showContextMenu(int, int) override {}
    };
    QMainWindow window;
    ce::CCodeEditNullControler controler;
    Provider provider;
    auto* edit = new CCodeEdit(&window, &controler);
    window.setCentralWidget(edit);
    edit->setContextMenuProvider(&provider);
    edit->getModel()->doInsertText(L"abc", 1, 1, 0);
    window.show();
    edit->setFocus();
}
