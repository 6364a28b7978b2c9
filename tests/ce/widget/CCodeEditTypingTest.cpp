// Keys typed into the editor widget reach the document through the default
// controler and its commands, and the view follows the text.
#include "ce/model/CCodeEditModel.h"
#include "ce/widget/CCodeEdit.h"
#include "ce/widget/CCodeEditView.h"
#include "ce/widget/CCoordinateConverter.h"
#include "ce/widget/CTextViewer.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class Typing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QApplication::setCursorFlashTime(0);
        edit.reset(new ce::CCodeEdit(nullptr));
        edit->resize(400, 300);
        edit->show();
        QApplication::processEvents();
        view = edit->findChild<ce::CCodeEditView*>();
        ASSERT_NE(view, nullptr);
        viewer = view->getTextViewer();
    }
    std::wstring text() { return edit->getModel()->doGetAllText(); }

    std::unique_ptr<ce::CCodeEdit> edit;
    ce::CCodeEditView* view = nullptr;
    ce::CTextViewer* viewer = nullptr;
};

TEST_F(Typing, KeysEditTheText)
{
    edit->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(viewer->hasFocus());
    QTest::keyClicks(viewer, QStringLiteral("abc"));
    EXPECT_EQ(text(), L"abc");
    EXPECT_EQ(edit->getCurrentCharacter(), 4u);
    QTest::keyClick(viewer, Qt::Key_Return);
    QTest::keyClicks(viewer, QStringLiteral("de"));
    EXPECT_EQ(text(), L"abc\nde");
    QTest::keyClick(viewer, Qt::Key_Backspace);
    EXPECT_EQ(text(), L"abc\nd");
    QTest::keyClick(viewer, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), L"abc\nde");
}

TEST_F(Typing, TheCursorStaysInViewAsLinesGrow)
{
    edit->setFocus();
    for (int i = 0; i < 60; ++i)
        QTest::keyClick(viewer, Qt::Key_Return);
    QApplication::processEvents();
    const unsigned lh = view->getConverter()->getLineHeight();
    const unsigned shown = unsigned(viewer->height()) / lh;
    EXPECT_EQ(edit->getCurrentLine(), 61u);
    EXPECT_EQ(viewer->getFirstRow(), 61 - shown + 1);
    EXPECT_EQ(view->getVerticalScrollBar()->value(), int(viewer->getFirstRow()));
    EXPECT_EQ(view->getVerticalScrollBar()->maximum(), int(61 - shown + 1));
}

} // namespace
