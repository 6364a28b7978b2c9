/*
 * Tests the message box class: how its five button specifiers become buttons, with warnings for
 * bad combinations, then button texts, layout, keyboard answers and the static helpers. Modal
 * boxes are run through driveModals, which hands the box to an action once it is the active modal
 * window, and the value the static call returns is checked. WarningCatcher collects the Qt
 * warnings raised meanwhile, and from(prefix) keeps only those the box raised.
 */
#include "qtu/KMessageBoxEx.h"

#include "ModalDriver.h"
#include "WarningCatcher.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using qtu::KMessageBoxEx;

namespace {

// Buttons are found by the object names button1 to button5, so the vector follows the box's button
// order and skips numbers that are missing.
std::vector<QPushButton*> buttonsOf(const KMessageBoxEx& box)
{
    std::vector<QPushButton*> buttons;
    for (int i = 1; i <= 5; ++i)
        if (auto* b = box.findChild<QPushButton*>(QString("button%1").arg(i)))
            buttons.push_back(b);
    return buttons;
}

// Runs `show`, which runs a modal box, and applies `act` to the box.
int driveModal(const std::function<int()>& show, const std::function<void(KMessageBoxEx*)>& act)
{
    // One action only; driveModals also checks that the box did come up and was acted on.
    return driveModals<int>(show, {[&](QWidget* w) {
                                auto* box = qobject_cast<KMessageBoxEx*>(w);
                                ASSERT_NE(box, nullptr);
                                act(box);
                            }});
}

struct SpecifierCase
{
    int spec[5];
    std::vector<int> codes; // the buttons made, in order
    const char* warning;    // the one warning expected, or null
};

// Default and Escape are flag bits ORed onto a button code, as in Y | D.
const int Y = KMessageBoxEx::Yes, N = KMessageBoxEx::No, D = KMessageBoxEx::Default,
          E = KMessageBoxEx::Escape;
// A zero means no button in that place, yet all zeros still give one button with code 1. An
// invalid code 12 becomes code 1. A zero before a later button falls back to a single code-1
// button, except that a button 5 after an empty fourth place is just dropped. Two defaults or two
// escapes only warn.
const SpecifierCase specifierCases[] = {
    {{0, 0, 0, 0, 0}, {1}, nullptr},
    {{Y | D, N | E, 0, 0, 0}, {3, 4}, nullptr},
    {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, nullptr},
    {{8, 9, 6, 7, 0}, {8, 9, 6, 7}, nullptr},
    {{Y | D, N | D, 0, 0, 0}, {3, 4}, "KMessageBoxEx: There can be at most one default button"},
    {{Y | E, N | E, 0, 0, 0}, {3, 4}, "KMessageBoxEx: There can be at most one escape button"},
    {{12, 0, 0, 0, 0}, {1}, "KMessageBoxEx: Invalid button specifier"},
    {{Y, N, 12, 0, 0}, {3, 4, 1}, "KMessageBoxEx: Invalid button specifier"},
    {{Y, 0, 6, 0, 0}, {1}, "KMessageBoxEx: Inconsistent button parameters"},
    {{0, N, 0, 0, 0}, {1}, "KMessageBoxEx: Inconsistent button parameters"},
    {{Y, N, 2, 0, 7},
     {3, 4, 2},
     "KMessageBoxEx: Inconsistent button parameters; button 5 defined but not button 4"},
};

} // namespace

TEST(KMessageBoxEx, SpecifierTable)
{
    for (const SpecifierCase& c : specifierCases) {
        WarningCatcher catcher;
        KMessageBoxEx box("caption", "text", KMessageBoxEx::Information, c.spec[0], c.spec[1],
                          c.spec[2], c.spec[3], c.spec[4]);
        std::vector<int> made;
        for (QPushButton* b : buttonsOf(box))
            for (int code = 1; code <= 9; ++code)
                if (box.buttonText(code) == b->text())
                    made.push_back(code);
        EXPECT_EQ(made, c.codes) << "specifier " << c.spec[0] << "," << c.spec[1] << ","
                                 << c.spec[2] << "," << c.spec[3] << "," << c.spec[4];
        const QStringList expected = c.warning ? QStringList{c.warning} : QStringList{};
        // from keeps only the warnings with this prefix, so exactly the expected warning, or none,
        // must have been raised.
        EXPECT_EQ(catcher.from("KMessageBoxEx:"), expected);
    }
}

TEST(KMessageBoxEx, ButtonTextsAndDefault)
{
    // Y|D puts the default on the first button, N|E makes the second the escape button, and YesAll
    // and NoAll fill places three and four.
    KMessageBoxEx box("c", "t", KMessageBoxEx::Question, Y | D, N | E, KMessageBoxEx::YesAll,
                      KMessageBoxEx::NoAll, 0);
    EXPECT_EQ(box.buttonText(Y), "&Yes");
    EXPECT_EQ(box.buttonText(KMessageBoxEx::YesAll), "Yes to &All");
    EXPECT_EQ(box.buttonText(KMessageBoxEx::NoAll), "N&o to All");
    // Retry has no button on this box, so its text is a null QString, not just an empty one.
    EXPECT_TRUE(box.buttonText(KMessageBoxEx::Retry).isNull());
    const auto buttons = buttonsOf(box);
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_TRUE(buttons[0]->isDefault());
    EXPECT_FALSE(buttons[1]->isDefault());
    // setButtonText changes the button already made, not just the stored text.
    box.setButtonText(N, "Never");
    EXPECT_EQ(buttons[1]->text(), "Never");
    EXPECT_EQ(box.windowTitle(), "c");
    EXPECT_EQ(box.text(), "t");
    EXPECT_EQ(box.icon(), KMessageBoxEx::Question);
    box.setIconPixmap(QPixmap(4, 4));
    // A custom pixmap replaces the standard icon, so icon() then reports NoIcon.
    EXPECT_EQ(box.icon(), KMessageBoxEx::NoIcon);
    EXPECT_EQ(box.iconPixmap().size(), QSize(4, 4));
    EXPECT_TRUE(KMessageBoxEx::standardIcon(KMessageBoxEx::NoIcon).isNull());
}

// Under a longer text, all five buttons share one size and one row below the label, stay inside
// the box, and each starts right of the one before.
TEST(KMessageBoxEx, FiveButtonsInOneRowOfOneSize)
{
    KMessageBoxEx box("c", "A somewhat longer text above the buttons", KMessageBoxEx::Warning, 1, 2,
                      3, 4, KMessageBoxEx::YesAll, nullptr, nullptr, false);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const auto buttons = buttonsOf(box);
    ASSERT_EQ(buttons.size(), 5u);
    const QLabel* label = box.findChild<QLabel*>("messageBoxText");
    ASSERT_NE(label, nullptr);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->size(), buttons[0]->size());
        EXPECT_EQ(buttons[i]->y(), buttons[0]->y());
        EXPECT_GT(buttons[i]->y(), label->geometry().bottom());
        EXPECT_LE(buttons[i]->geometry().right(), box.width());
        if (i > 0) {
            EXPECT_GT(buttons[i]->x(), buttons[i - 1]->geometry().right());
        }
    }
}

TEST(KMessageBoxEx, EnterEscapeAndCloseAnswer)
{
    const auto show = [] { return KMessageBoxEx::information(nullptr, "c", "t", Y | D, N | E); };
    // Return answers the default button's code, while Escape and closing the window answer the
    // escape button's code.
    EXPECT_EQ(driveModal(show, [](KMessageBoxEx* b) { QTest::keyClick(b, Qt::Key_Return); }), Y);
    EXPECT_EQ(driveModal(show, [](KMessageBoxEx* b) { QTest::keyClick(b, Qt::Key_Escape); }), N);
    EXPECT_EQ(driveModal(show, [](KMessageBoxEx* b) { b->close(); }), N);
    // A button's mnemonic letter without Alt.
    EXPECT_EQ(driveModal(show, [](KMessageBoxEx* b) { QTest::keyClick(b, Qt::Key_N); }), N);
    // With no escape button, Escape rejects the box.
    EXPECT_EQ(driveModal([] { return KMessageBoxEx::warning(nullptr, "c", "t", Y | D, N); },
                         [](KMessageBoxEx* b) { QTest::keyClick(b, Qt::Key_Escape); }),
              0);
}

TEST(KMessageBoxEx, ByTextsAnswersTheButtonNumber)
{
    // Buttons 0 and 2 only: the box keeps one OK button carrying text 0.
    WarningCatcher catcher;
    QString shownText;
    // The text overload answers the index of the pressed text, not a button code, and an empty
    // middle text raises the same inconsistency warning as a gap in the code specifiers.
    const int answer = driveModal(
        [] { return KMessageBoxEx::warning(nullptr, "c", "t", "First", QString(), "Third"); },
        [&](KMessageBoxEx* b) {
            const auto buttons = buttonsOf(*b);
            ASSERT_EQ(buttons.size(), 1u);
            shownText = buttons[0]->text();
            buttons[0]->click();
        });
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(shownText, "First");
    EXPECT_EQ(catcher.from("KMessageBoxEx:"),
              QStringList{"KMessageBoxEx: Inconsistent button parameters"});

    // The trailing 0 and 2 make Save the default and Cancel the escape text, as the Return and
    // Escape answers below show.
    const auto three = [] {
        return KMessageBoxEx::question(nullptr, "c", "t", "Save", "Discard", "Cancel", QString(),
                                       QString(), 0, 2);
    };
    EXPECT_EQ(driveModal(three, [](KMessageBoxEx* b) { buttonsOf(*b)[1]->click(); }), 1);
    EXPECT_EQ(driveModal(three, [](KMessageBoxEx* b) { QTest::keyClick(b, Qt::Key_Escape); }), 2);
    EXPECT_EQ(driveModal(three, [](KMessageBoxEx* b) { QTest::keyClick(b, Qt::Key_Return); }), 0);
}

TEST(KMessageBoxEx, AboutQtNamesTheRunningVersion)
{
    QString text, caption;
    driveModal(
        [] {
            KMessageBoxEx::aboutQt(nullptr);
            return 0;
        },
        [&](KMessageBoxEx* b) {
            text = b->text();
            caption = b->windowTitle();
            b->close();
        });
    // The text must name the Qt version the program runs with, as qVersion reports it.
    EXPECT_TRUE(text.contains(QString::fromLatin1(qVersion()))) << qPrintable(text);
    EXPECT_FALSE(text.contains("3.3.6"));
    EXPECT_EQ(caption, "About Qt");
}

// The static boxes show the caller's text as it is (a file name, a searched
// text): markup in it is not interpreted. The About Qt box keeps its own
// rich text.
TEST(KMessageBoxEx, StaticBoxesShowTheirTextAsPlainText)
{
    // Holds a bold tag and an image tag that rich text would render; every box must show them
    // verbatim.
    const QString text = QStringLiteral("<b>q</b> <img src=\"x.png\">");
    // All four static kinds called with a button code, plus the overload that takes button texts.
    const std::function<int()> boxes[] = {
        [&] { return KMessageBoxEx::information(nullptr, "c", text, KMessageBoxEx::Ok); },
        [&] { return KMessageBoxEx::question(nullptr, "c", text, KMessageBoxEx::Ok); },
        [&] { return KMessageBoxEx::warning(nullptr, "c", text, KMessageBoxEx::Ok); },
        [&] { return KMessageBoxEx::critical(nullptr, "c", text, KMessageBoxEx::Ok); },
        [&] { return KMessageBoxEx::warning(nullptr, "c", text, QStringLiteral("Go")); },
    };
    for (const auto& box : boxes) {
        driveModal(box, [&](KMessageBoxEx* b) {
            // The box's textFormat and its label's are checked separately, so a box that reports
            // plain text while its label renders rich text still fails.
            EXPECT_EQ(Qt::PlainText, b->textFormat());
            auto* label = b->findChild<QLabel*>("messageBoxText");
            ASSERT_NE(nullptr, label);
            EXPECT_EQ(Qt::PlainText, label->textFormat());
            EXPECT_EQ(text, label->text());
            b->close();
        });
    }
    driveModal(
        [] {
            KMessageBoxEx::aboutQt(nullptr);
            return 0;
        },
        [](KMessageBoxEx* b) {
            EXPECT_EQ(Qt::RichText, b->textFormat());
            b->close();
        });
}
