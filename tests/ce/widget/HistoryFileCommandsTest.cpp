// Undo, redo, load and save run at once, whether the widget's own
// operations or a host's Execute runs them: nothing to undo changes nothing,
// and in read-only mode they still run, unheard by the observers.
// Going to a line is a cursor command that ends the selection.
#include "EditFixture.h"
#include "bsc/CExecutor.h"
#include "ce/model/CCodeEditDefaultControler.h"
#include "ce/model/commands/CCmdUndoRedo.h"
#include "ce/model/commands/FileCommands.h"
#include "ce/widget/CCodeEdit.h"
#include "ce/widget/ICodeEditObserver.h"
#include "cpp/KGenericNotifier.h"
#include "tests/cpp/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

using edittest::CountingObserver;
using edittest::Snapshot;
using edittest::textOf;

namespace {

// A file that cannot be opened reads as an empty string, since the iterators start at the end.
// runOneWay relies on this when saved.txt was never written.
std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(UndoRedoCommands, NothingToUndoOrRedoChangesNothing)
{
    ce::CCodeEdit edit(nullptr);
    cpp::KGenericNotifier notifier;
    int announced = 0;
    // Counts the ModifiedFlagChanged announcements under subscription id 1, which is unsubscribed
    // at the end.
    notifier.subscribe("ModifiedFlagChanged", 1, [&](cpp::KNotifierDataPtr) { ++announced; });
    edit.setNotifier(notifier);
    edittest::setText(edit, L"one\ntwo");
    edit.moveTextCursor(2, 2);
    const Snapshot start = Snapshot::of(edit);

    // With an empty history, Undo and Redo both leave text, cursor and flag as they were.
    edit.Undo();
    edit.Redo();
    EXPECT_EQ(start, Snapshot::of(edit));
    EXPECT_FALSE(edit.isModified());
    EXPECT_FALSE(edit.UndoPossible() || edit.RedoPossible());

    // With one edit done, a redo (nothing undone) keeps it.
    edit.insertText(edittest::qs(L"x"), 0, 0, 0);
    const Snapshot edited = Snapshot::of(edit);
    announced = 0;
    edit.Redo();
    EXPECT_EQ(edited, Snapshot::of(edit));
    EXPECT_TRUE(edit.isModified() && edit.UndoPossible());
    // The modified flag does not change, so nothing is announced.
    EXPECT_EQ(0, announced);
    notifier.unsubscribe(1);
}

TEST(UndoRedoCommands, UndoRedoLoadAndSaveRunReadOnlyAndUnheard)
{
    testsupport::TempFolder folder;
    const std::string other = folder.write("other.txt", "loaded\n");
    ce::CCodeEdit edit(nullptr);
    edit.insertText(edittest::qs(L"ab"), 0, 0, 0);
    // Read-only is set after the insertion, so the history still holds one step to undo.
    edit.setReadOnly(true);
    CountingObserver observer;
    edit.registerObserver(&observer);

    edit.Undo();
    EXPECT_EQ(L"", textOf(edit));
    edit.Redo();
    EXPECT_EQ(L"ab", textOf(edit));
    edit.save(folder.file("doc.txt"), 0);
    // Saving appends a line end to "ab", and loading "loaded\n" gives back "loaded" without it.
    EXPECT_EQ("ab\n", readBytes(folder.file("doc.txt")));
    // Saving clears the modified flag even in read-only mode.
    EXPECT_FALSE(edit.isModified());
    edit.load(other);
    EXPECT_EQ(L"loaded", textOf(edit));
    EXPECT_TRUE(edit.isReadOnly());

    // Both observer counts stay at zero through undo, redo, save and load in read-only mode.
    EXPECT_EQ(0, observer.before);
    EXPECT_EQ(0, observer.after);
    edit.uregisterObserver(&observer);
}

// What a host sees of an editor after an operation: text, flag,
// announcements, history and what its observers heard.
struct Seen
{
    std::wstring text;
    bool modified;
    int announced;
    std::vector<std::string> undo, redo;
    // heard is the sum of the observer's before and after counts. file holds the bytes of
    // saved.txt and is empty until a save writes it.
    int heard;
    std::string file;

    bool operator==(const Seen& o) const
    {
        return text == o.text && modified == o.modified && announced == o.announced &&
               undo == o.undo && redo == o.redo && heard == o.heard && file == o.file;
    }
};

// Used by gtest to print a Seen when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Seen& s)
{
    out << "text \"" << ce::wstring2string(s.text) << "\"" << (s.modified ? " modified" : "")
        << " announced " << s.announced << " undo";
    for (const std::string& d : s.undo)
        out << " \"" << d << "\"";
    out << " redo";
    for (const std::string& d : s.redo)
        out << " \"" << d << "\"";
    return out << " heard " << s.heard << " file \"" << s.file << "\"";
}

typedef std::function<void(ce::CCodeEdit&, const testsupport::TempFolder&)> Operation;

// One editor with a history of two insertions, the second undone, set
// read-only; the operation runs (it may load loaded.txt or save saved.txt),
// then an undo and a redo follow.
std::vector<Seen> runOneWay(const Operation& operation)
{
    testsupport::TempFolder folder;
    folder.write("loaded.txt", "loaded\n");
    ce::CCodeEdit edit(nullptr);
    cpp::KGenericNotifier notifier;
    int announced = 0;
    notifier.subscribe("ModifiedFlagChanged", 1, [&](cpp::KNotifierDataPtr) { ++announced; });
    edit.setNotifier(notifier);
    edit.insertText(edittest::qs(L"a"), 1, 1, 0);
    edit.insertText(edittest::qs(L"\nb"), 1, 2, 0);
    edit.Undo();
    edit.setReadOnly(true);
    CountingObserver observer;
    edit.registerObserver(&observer);
    // Reset after setup so that only announcements from the operation onward are counted.
    announced = 0;

    std::vector<Seen> seen;
    // Records up to ten undo and ten redo descriptions at each look. The three looks come after
    // the operation, after the undo and after the redo.
    const auto look = [&] {
        std::vector<std::string> undo, redo;
        edit.executorGet().UndoDescriptions(&undo, 10);
        edit.executorGet().RedoDescriptions(&redo, 10);
        seen.push_back(Seen{textOf(edit), edit.isModified(), announced, undo, redo,
                            observer.before + observer.after, readBytes(folder.file("saved.txt"))});
    };
    operation(edit, folder);
    look();
    edit.Undo();
    look();
    edit.Redo();
    look();
    edit.uregisterObserver(&observer);
    notifier.unsubscribe(1);
    return seen;
}

TEST(UndoRedoCommands, LoadSaveUndoAndRedoThroughExecuteActAsTheWidgetsOwn)
{
    typedef testsupport::TempFolder Folder;
    struct Way
    {
        const char* name;
        Operation own;
        Operation executed;
    };
    // Each command, created with new, is handed to the editor's executor.
    const auto execute = [](ce::CCodeEdit& edit, bsc::CCommand* command) {
        edit.executorGet().Execute(command);
    };
    const Way ways[] = {
        {"load", [](ce::CCodeEdit& e, const Folder& f) { e.load(f.file("loaded.txt")); },
         [&](ce::CCodeEdit& e, const Folder& f) {
             execute(e, new ce::CCmdLoad(&e, f.file("loaded.txt")));
         }},
        {"save", [](ce::CCodeEdit& e, const Folder& f) { e.save(f.file("saved.txt"), 0); },
         [&](ce::CCodeEdit& e, const Folder& f) {
             execute(e, new ce::CCmdSave(&e, f.file("saved.txt"), 0));
         }},
        {"undo", [](ce::CCodeEdit& e, const Folder&) { e.Undo(); },
         [&](ce::CCodeEdit& e, const Folder&) { execute(e, new ce::CCmdUndo(&e)); }},
        {"redo", [](ce::CCodeEdit& e, const Folder&) { e.Redo(); },
         [&](ce::CCodeEdit& e, const Folder&) { execute(e, new ce::CCmdRedo(&e)); }},
    };
    // Each way is run twice on fresh editors, once through the widget's method and once through
    // Execute, and the two are compared step by step.
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const std::vector<Seen> own = runOneWay(way.own);
        const std::vector<Seen> executed = runOneWay(way.executed);
        ASSERT_EQ(own.size(), executed.size());
        for (std::size_t i = 0; i < own.size(); ++i)
            EXPECT_EQ(own[i], executed[i]) << "after step " << i;
    }
}

TEST(CursorCommands, GoToLinePutsTheCursorAtTheLineStartAndEndsTheSelection)
{
    ce::CCodeEdit edit(nullptr);
    edittest::setText(edit, L"abc\ndef\nghi");
    edit.select(ce::CTextRange(1, 2, 2, 3));
    CountingObserver observer;
    edit.registerObserver(&observer);
    ce::CCodeEditDefaultControler controler(&edit);

    controler.onGoToLine(3);
    EXPECT_EQ(ce::CPositionInText(3, 1), edit.getModel()->doGetTextCursorPosition());
    EXPECT_FALSE(edit.getModel()->doIsSelection());
    // Going to a line runs as a command through Execute, so the observer hears it once.
    EXPECT_EQ(1, observer.after); // a command through Execute
    EXPECT_FALSE(edit.isModified());
    edit.uregisterObserver(&observer);
}

} // namespace
