// Code assist in the editor widget: the pop-up's offer for the word being
// typed, what a choice does to the text (and what undo gives back), the keys
// that close it, and the template-insertion command under it.
#include "TestSupport.h"
#include "ce/model/CCodeEditDefaultControler.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/syntax/CKeywords.h"
#include "ce/syntax/CTemplates.h"
#include "ce/text/CTextCursor.h"
#include "ce/text/TextConversions.h"
#include "ce/widget/CCodeAssistDialog.h"
#include "ce/widget/CCodeEdit.h"
#include "ce/widget/CCodeEditView.h"
#include "ce/widget/CCoordinateConverter.h"
#include "ce/widget/CTextViewer.h"

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using ce::CPositionInText;
using ce::CTextRange;

// Keywords "begin end entity else elsif Entry"; templates entity (with a
// description), process (without one) and, in a subfolder, package.
void loadAssistData(ce::CCodeEditModel& model)
{
    model.getKeywords().load(testsupport::dataPath("ce/widget/data/assist/words.cpl"));
    model.getTemplates().load(testsupport::dataPath("ce/widget/data/assist/templates"));
}

class CodeAssist : public ::testing::Test
{
protected:
    void SetUp() override { build(nullptr); }

    void build(ce::ICodeEditControler* controler)
    {
        QApplication::setCursorFlashTime(0);
        edit.reset(controler ? new ce::CCodeEdit(nullptr, controler) : new ce::CCodeEdit(nullptr));
        edit->resize(400, 300);
        edit->show();
        QApplication::processEvents();
        view = edit->findChild<ce::CCodeEditView*>();
        ASSERT_NE(view, nullptr);
        viewer = view->getTextViewer();
        popup = view->findChild<ce::CCodeAssistDialog*>();
        ASSERT_NE(popup, nullptr);
        model = edit->getModel();
        loadAssistData(*model);
    }

    // Types as a user does: while the list is open the keys go to it.
    void type(const char* keys)
    {
        for (const char* k = keys; *k; ++k)
            QTest::keyClick(popup->isVisible() ? static_cast<QWidget*>(popup) : viewer, *k);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(popup->isVisible() ? static_cast<QWidget*>(popup) : viewer, key, modifiers);
    }

    std::vector<std::string> rows() const
    {
        std::vector<std::string> labels;
        for (int i = 0; i < popup->topLevelItemCount(); ++i)
            labels.push_back(popup->topLevelItem(i)->text(0).toStdString());
        return labels;
    }
    std::wstring text() const { return model->doGetAllText(); }
    CPositionInText cursor() const { return model->doGetTextCursorPosition(); }
    CTextRange selection() const
    {
        return model->doIsSelection() ? model->doGetSelection() : CTextRange();
    }

    std::unique_ptr<ce::CCodeEdit> edit;
    ce::CCodeEditView* view = nullptr;
    ce::CTextViewer* viewer = nullptr;
    ce::CCodeAssistDialog* popup = nullptr;
    ce::CCodeEditModel* model = nullptr;
};

TEST_F(CodeAssist, OffersTemplatesThenKeywordsThatBeginWithTheTypedWord)
{
    type("e");
    ASSERT_TRUE(popup->isVisible());
    // Templates first, then keywords in file order; "Entry" differs in case.
    EXPECT_EQ(rows(), (std::vector<std::string>{"entity - Entity declaration", "end", "entity",
                                                "else", "elsif"}));

    // The next letter closes the list, goes into the text, and the longer
    // word is offered again.
    type("n");
    EXPECT_EQ(text(), L"en");
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(rows(), (std::vector<std::string>{"entity - Entity declaration", "end", "entity"}));
    EXPECT_EQ(popup->getRange(), CTextRange(1, 1, 1, 3));
    EXPECT_EQ(popup->objectName(), QStringLiteral("aqq"));
    EXPECT_GE(popup->width(), 250);
    EXPECT_GE(popup->height(), 100);
    // Under the cursor's line.
    const ce::CCoordinateConverter& conv = *view->getConverter();
    const QPoint below(conv.xFromPosition(1, 3),
                       conv.yFromPosition(1, 3) + int(conv.getLineHeight()));
    EXPECT_EQ(popup->pos(), viewer->mapToGlobal(below));
    // Each kind has its icon.
    EXPECT_EQ(popup->topLevelItem(0)->icon(0).availableSizes().value(0), QSize(12, 16));
    EXPECT_FALSE(popup->topLevelItem(1)->icon(0).isNull());
    EXPECT_NE(popup->topLevelItem(0)->icon(0).cacheKey(),
              popup->topLevelItem(1)->icon(0).cacheKey());
}

TEST_F(CodeAssist, TemplateWithoutDescriptionIsListedByItsKeyword)
{
    type("p");
    ASSERT_TRUE(popup->isVisible());
    std::vector<std::string> labels = rows();
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"package - Package", "process"}));
}

TEST_F(CodeAssist, ChoosingAKeywordInsertsItsRestSelectedAndUndoRemovesIt)
{
    edit->insertText(QStringLiteral("x := \n"), 1, 1, 0);
    edit->moveTextCursor(1, 6);
    type("en");
    ASSERT_TRUE(popup->isVisible());
    press(Qt::Key_Down); // the first row is current: down twice is "entity"
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(text(), L"x := entity\n");
    EXPECT_EQ(selection(), CTextRange(1, 8, 1, 12));

    // Typing on replaces the offered rest.
    type(";");
    EXPECT_EQ(text(), L"x := en;\n");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), L"x := entity\n");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), L"x := en\n");
    EXPECT_EQ(cursor(), CPositionInText(1, 8));
}

TEST_F(CodeAssist, ChoosingATemplateReplacesTheTypedWord)
{
    type("a ");
    type("en");
    ASSERT_TRUE(popup->isVisible());
    press(Qt::Key_Return); // the first row: the entity template
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(text(), L"a entity E is end E;");

    // The template goes, then the typed word comes back.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), L"a ");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), L"a en");
    press(Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(text(), L"a entity E is end E;");
}

TEST_F(CodeAssist, APressOnARowChoosesIt)
{
    type("el");
    ASSERT_TRUE(popup->isVisible());
    ASSERT_EQ(rows(), (std::vector<std::string>{"else", "elsif"}));
    QTreeWidgetItem* elsif = popup->topLevelItem(1);
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, Qt::NoModifier,
                      popup->visualItemRect(elsif).center());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(text(), L"elsif");
    EXPECT_EQ(selection(), CTextRange(1, 3, 1, 6));
}

TEST_F(CodeAssist, EscapeAndAPressOutsideCloseWithoutChange)
{
    type("el");
    ASSERT_TRUE(popup->isVisible());
    press(Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(text(), L"el");
    EXPECT_EQ(cursor(), CPositionInText(1, 3));
    EXPECT_FALSE(model->doIsSelection());

    press(Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(popup->isVisible());
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(text(), L"el");

    // Losing the focus closes it; a change of window activation does not.
    press(Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(popup->isVisible());
    QFocusEvent activation(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(popup, &activation);
    EXPECT_TRUE(popup->isVisible());
    QFocusEvent lost(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(popup, &lost);
    EXPECT_FALSE(popup->isVisible());

    // Return without a current row only closes the list.
    press(Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(popup->isVisible());
    popup->setCurrentItem(nullptr);
    press(Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(text(), L"el");
}

TEST_F(CodeAssist, ASingleCandidateGoesInAtOnce)
{
    // "b" has one keyword: its rest goes in selected, and typing on
    // replaces the rest and completes again.
    type("beg");
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(text(), L"begin");
    EXPECT_EQ(selection(), CTextRange(1, 4, 1, 6));
    type("x");
    EXPECT_EQ(text(), L"begx");

    // Case counts: "E" is only the keyword Entry.
    press(Qt::Key_Return);
    type("E");
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(model->doGetLine(2), L"Entry");

    // "pr" is only the process template: the word is replaced by its text.
    press(Qt::Key_End);
    press(Qt::Key_Return);
    type("pr");
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(model->doGetLine(3), L"process begin end process;");
}

TEST_F(CodeAssist, ACompletionTheEditorRefusesSelectsNothing)
{
    // Read-only: the rest of "begin" cannot go in, so nothing beyond the
    // line's end may be selected.
    edit->insertText(QStringLiteral("beg"), 1, 1, 0);
    edit->moveTextCursor(1, 4);
    edit->setReadOnly(true);
    press(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(text(), L"beg");
    EXPECT_FALSE(model->doIsSelection());
}

TEST_F(CodeAssist, ControlSpaceOffersForTheWordBeforeTheCursorOnly)
{
    edit->insertText(QStringLiteral("x el"), 1, 1, 0);
    edit->moveTextCursor(1, 5);
    press(Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->getRange(), CTextRange(1, 3, 1, 5));
    press(Qt::Key_Escape);

    // No word: after a blank, and in virtual space beyond the line's end.
    edit->moveTextCursor(1, 3);
    press(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_FALSE(popup->isVisible());
    model->doSetVirtualSpaces(true);
    edit->moveTextCursor(1, 9);
    ASSERT_EQ(cursor(), CPositionInText(1, 9));
    press(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(text(), L"x el");
}

TEST_F(CodeAssist, ASelectedWordIsNotCompletedOverItself)
{
    // "el" selected from its start to the cursor after it: a completion at
    // the cursor would replace the selection and lose the word.
    edit->insertText(QStringLiteral("el"), 1, 1, 0);
    edit->moveTextCursor(1, 1);
    press(Qt::Key_Right, Qt::ShiftModifier);
    press(Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_EQ(selection(), CTextRange(1, 1, 1, 3));
    press(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(text(), L"el");
}

TEST_F(CodeAssist, AChangeOfTheTextWhileOpenClosesTheList)
{
    type("el");
    ASSERT_TRUE(popup->isVisible());
    edit->insertText(QStringLiteral("-- head\n"), 1, 1, 0);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->topLevelItemCount(), 0);
    EXPECT_EQ(text(), L"-- head\nel");
}

// A host controler that records the calls and hands them on to the default.
class Recorder : public ce::CCodeEditDefaultControler
{
public:
    Recorder() : ce::CCodeEditDefaultControler(nullptr) {}
    std::vector<std::string> calls;

    using ce::CCodeEditDefaultControler::onDeleteText;
    using ce::CCodeEditDefaultControler::onInsertTemplate;
    using ce::CCodeEditDefaultControler::onInsertText;

    void onInsertText(const QString& text, unsigned l, unsigned c, int mode) override
    {
        calls.push_back("insert " + text.toStdString() + " " + std::to_string(l) + " " +
                        std::to_string(c) + " " + std::to_string(mode));
        ce::CCodeEditDefaultControler::onInsertText(text, l, c, mode);
    }
    void onSelectText(unsigned l1, unsigned c1, unsigned l2, unsigned c2, int mode,
                      int movement) override
    {
        calls.push_back("select " + std::to_string(l1) + " " + std::to_string(c1) + " " +
                        std::to_string(l2) + " " + std::to_string(c2) + " " + std::to_string(mode) +
                        " " + std::to_string(movement));
        ce::CCodeEditDefaultControler::onSelectText(l1, c1, l2, c2, mode, movement);
    }
    void onDeleteText(int code) override
    {
        calls.push_back("delete " + std::to_string(code));
        ce::CCodeEditDefaultControler::onDeleteText(code);
    }
    void onInsertTemplate(const std::wstring& name) override
    {
        calls.push_back("template " + ce::wstring2string(name));
        ce::CCodeEditDefaultControler::onInsertTemplate(name);
    }
};

TEST_F(CodeAssist, AHostControlerHearsEveryChangeOfAChoice)
{
    Recorder recorder;
    build(&recorder);
    recorder.setCodeEdit(edit.get());
    type("en");
    ASSERT_TRUE(popup->isVisible());
    recorder.calls.clear();
    press(Qt::Key_Return);
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"select 1 1 1 3 0 0", "delete 0", "template ent.tpl"}));
    EXPECT_EQ(text(), L"entity E is end E;");
    edit.reset(); // before the recorder
}

// The template-insertion command, as the host's insertTemplate reaches it.
TEST_F(CodeAssist, InsertTemplateUndoAndRedoAtTheFirstPlace)
{
    edit->insertText(QStringLiteral("ab\ncd"), 1, 1, 0);
    edit->moveTextCursor(1, 2);
    edit->insertTemplate(0, 0, L"proc.tpl");
    EXPECT_EQ(text(), L"aprocess begin end process;b\ncd");
    edit->getModel()->doUndo();
    EXPECT_EQ(text(), L"ab\ncd");
    EXPECT_EQ(cursor(), CPositionInText(1, 2));
    edit->moveTextCursor(2, 3);
    edit->getModel()->doRedo();
    EXPECT_EQ(text(), L"aprocess begin end process;b\ncd");

    // A line or a column of 0 takes the cursor; an unknown name inserts nothing.
    edit->moveTextCursor(2, 2);
    edit->insertTemplate(0, 5, L"pk.tpl");
    EXPECT_EQ(model->doGetLine(2), L"cpackage P is end P;d");
    edit->insertTemplate(1, 1, L"none.tpl");
    EXPECT_EQ(model->doGetLine(1), L"aprocess begin end process;b");

    // In virtual space the blanks before the template go with it on undo.
    edit->insertTemplate(1, 32, L"ent.tpl");
    EXPECT_EQ(model->doGetLine(1), L"aprocess begin end process;b   entity E is end E;");
    edit->getModel()->doUndo();
    EXPECT_EQ(model->doGetLine(1), L"aprocess begin end process;b");

    // A modifying command: refused in read-only mode.
    edit->setReadOnly(true);
    edit->insertTemplate(1, 1, L"ent.tpl");
    EXPECT_EQ(model->doGetLine(1), L"aprocess begin end process;b");
}

} // namespace

namespace {

TEST_F(CodeAssist, TheCodeAssistCommandChangesNoText)
{
    edit->insertText(QStringLiteral("ab"), 1, 1, 0);
    edit->setReadOnly(true);
    ce::CCodeEditDefaultControler controler(edit.get());
    EXPECT_NO_THROW(controler.onInvokeCodeAssist()); // runs in read-only mode too
    EXPECT_EQ(text(), L"ab");
    edit->setReadOnly(false);
    model->doUndo(); // passes over it to the insertion
    EXPECT_EQ(text(), L"");
}

} // namespace

namespace {

TEST_F(CodeAssist, OtherKeysCloseTheListAndActInTheText)
{
    type("el");
    ASSERT_TRUE(popup->isVisible());
    press(Qt::Key_Left);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(cursor(), CPositionInText(1, 2));

    edit->moveTextCursor(1, 3);
    press(Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(popup->isVisible());
    press(Qt::Key_Tab); // indents, as in the text
    EXPECT_FALSE(popup->isVisible());
    EXPECT_NE(text(), L"el");
}

} // namespace

namespace {

TEST(CodeAssistLanguage, ALoadedFileOffersItsLanguagesTemplatesAndKeywords)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("unit.vhd"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("  ent");
    file.close();

    ce::CCodeEdit edit(nullptr);
    edit.resize(400, 300);
    edit.show();
    edit.load(path.toStdString());
    edit.moveTextCursor(1, 6);
    ce::CTextViewer* viewer = edit.findChild<ce::CCodeEditView*>()->getTextViewer();
    auto* popup = edit.findChild<ce::CCodeAssistDialog*>();
    QTest::keyClick(viewer, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(popup->isVisible());
    ASSERT_EQ(popup->topLevelItemCount(), 2);
    EXPECT_EQ(popup->topLevelItem(0)->text(0), QStringLiteral("entity - entity declaration"));
    EXPECT_EQ(popup->topLevelItem(1)->text(0), QStringLiteral("entity"));
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_EQ(edit.getModel()->doGetLine(1).substr(0, 17), L"  entity name is ");
}

} // namespace
