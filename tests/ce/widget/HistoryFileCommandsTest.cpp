// Undo, redo, load and save run outside Execute: nothing to undo changes
// nothing, and in read-only mode they still run, unheard by the observers.
// Going to a line is a cursor command that ends the selection.
#include "EditFixture.h"
#include "ce/model/CCodeEditDefaultControler.h"
#include "ce/widget/CCodeEdit.h"
#include "ce/widget/ICodeEditObserver.h"
#include "cpp/KGenericNotifier.h"
#include "tests/cpp/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using edittest::CountingObserver;
using edittest::Snapshot;
using edittest::textOf;

namespace {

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
    notifier.subscribe("ModifiedFlagChanged", 1, [&](cpp::KNotifierDataPtr) { ++announced; });
    edit.setNotifier(notifier);
    edittest::setText(edit, L"one\ntwo");
    edit.moveTextCursor(2, 2);
    const Snapshot start = Snapshot::of(edit);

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
    EXPECT_EQ(0, announced);
    notifier.unsubscribe(1);
}

TEST(UndoRedoCommands, UndoRedoLoadAndSaveRunReadOnlyAndUnheard)
{
    testsupport::TempFolder folder;
    const std::string other = folder.write("other.txt", "loaded\n");
    ce::CCodeEdit edit(nullptr);
    edit.insertText(edittest::qs(L"ab"), 0, 0, 0);
    edit.setReadOnly(true);
    CountingObserver observer;
    edit.registerObserver(&observer);

    edit.Undo();
    EXPECT_EQ(L"", textOf(edit));
    edit.Redo();
    EXPECT_EQ(L"ab", textOf(edit));
    edit.save(folder.file("doc.txt"), 0);
    EXPECT_EQ("ab\n", readBytes(folder.file("doc.txt")));
    EXPECT_FALSE(edit.isModified());
    edit.load(other);
    EXPECT_EQ(L"loaded", textOf(edit));
    EXPECT_TRUE(edit.isReadOnly());

    EXPECT_EQ(0, observer.before);
    EXPECT_EQ(0, observer.after);
    edit.uregisterObserver(&observer);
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
    EXPECT_EQ(1, observer.after); // a command through Execute
    EXPECT_FALSE(edit.isModified());
    edit.uregisterObserver(&observer);
}

} // namespace
