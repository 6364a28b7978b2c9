// A modal message dialog like the toolkit's message box, with up to five
// coded buttons (two more standard ones: "Yes to &All" and "N&o to All").
//
// A button specifier is a Button code, optionally with Default (pressed by
// Enter) or Escape (pressed by Escape and by closing the window) added.
// Inconsistent specifiers are mended, with a warning on the toolkit's
// warning output: button 0 is at least OK, a code after a missing button is
// dropped, and at most one button is the default and one the escape button.
//
// The text is shown as plain text unless setTextFormat says otherwise; the
// about boxes read markup in their text.
#pragma once

#include "ce/CodeEditExport.h"

#include <QDialog>
#include <QPixmap>
#include <QString>

#include <memory>

namespace qtu {

class KMessageBoxExLabel;
struct KMessageBoxExData;

class CODEEDIT_EXPORT KMessageBoxEx : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(Icon icon READ icon WRITE setIcon)
    Q_PROPERTY(QPixmap iconPixmap READ iconPixmap WRITE setIconPixmap)
    Q_PROPERTY(Qt::TextFormat textFormat READ textFormat WRITE setTextFormat)

public:
    enum Icon { NoIcon = 0, Information = 1, Warning = 2, Critical = 3, Question = 4 };
    Q_ENUM(Icon)

    enum Button {
        NoButton = 0,
        Ok = 1,
        Cancel = 2,
        Yes = 3,
        No = 4,
        Abort = 5,
        Retry = 6,
        Ignore = 7,
        YesAll = 8,
        NoAll = 9,
        ButtonMask = 0xff,
        Default = 0x100,
        Escape = 0x200
    };

    // A modal box with one OK button.
    explicit KMessageBoxEx(QWidget* parent = nullptr, const char* name = nullptr);
    KMessageBoxEx(const QString& caption, const QString& text, Icon icon, int button0, int button1,
                  int button2, int button3, int button4, QWidget* parent = nullptr,
                  const char* name = nullptr, bool modal = true,
                  Qt::WindowFlags flags = Qt::WindowFlags());
    ~KMessageBoxEx() override;

    QString text() const;
    void setText(const QString& text);
    Icon icon() const;
    // Shows the standard picture of the kind.
    void setIcon(Icon icon);
    // The window's own icon.
    void setIcon(const QPixmap& pixmap);
    QPixmap iconPixmap() const;
    // Shows the picture; the kind becomes NoIcon.
    void setIconPixmap(const QPixmap& pixmap);
    Qt::TextFormat textFormat() const;
    void setTextFormat(Qt::TextFormat format);

    // The text of the button with that code; null when there is none.
    QString buttonText(int button) const;
    void setButtonText(int button, const QString& text);

    // The style's picture for Information, Warning, Critical and Question;
    // null for any other value.
    static QPixmap standardIcon(Icon icon);

    // By button specifiers: the code of the button that ended the box.
    static int information(QWidget* parent, const QString& caption, const QString& text,
                           int button0, int button1 = 0, int button2 = 0, int button3 = 0,
                           int button4 = 0);
    static int question(QWidget* parent, const QString& caption, const QString& text, int button0,
                        int button1 = 0, int button2 = 0, int button3 = 0, int button4 = 0);
    static int warning(QWidget* parent, const QString& caption, const QString& text, int button0,
                       int button1 = 0, int button2 = 0, int button3 = 0, int button4 = 0);
    static int critical(QWidget* parent, const QString& caption, const QString& text, int button0,
                        int button1 = 0, int button2 = 0, int button3 = 0, int button4 = 0);

    // By button texts (an empty text: no such button; button 0 is always
    // there, "OK" when its text is empty): the 0-based number of the button
    // that ended the box, -1 when none did.
    static int information(QWidget* parent, const QString& caption, const QString& text,
                           const QString& button0Text = QString(),
                           const QString& button1Text = QString(),
                           const QString& button2Text = QString(),
                           const QString& button3Text = QString(),
                           const QString& button4Text = QString(), int defaultButtonNumber = 0,
                           int escapeButtonNumber = -1);
    static int question(QWidget* parent, const QString& caption, const QString& text,
                        const QString& button0Text = QString(),
                        const QString& button1Text = QString(),
                        const QString& button2Text = QString(),
                        const QString& button3Text = QString(),
                        const QString& button4Text = QString(), int defaultButtonNumber = 0,
                        int escapeButtonNumber = -1);
    static int warning(QWidget* parent, const QString& caption, const QString& text,
                       const QString& button0Text = QString(),
                       const QString& button1Text = QString(),
                       const QString& button2Text = QString(),
                       const QString& button3Text = QString(),
                       const QString& button4Text = QString(), int defaultButtonNumber = 0,
                       int escapeButtonNumber = -1);
    static int critical(QWidget* parent, const QString& caption, const QString& text,
                        const QString& button0Text = QString(),
                        const QString& button1Text = QString(),
                        const QString& button2Text = QString(),
                        const QString& button3Text = QString(),
                        const QString& button4Text = QString(), int defaultButtonNumber = 0,
                        int escapeButtonNumber = -1);

    // One OK button; the picture is the parent's (or its window's, or the
    // main widget's) icon when one is set.
    static void about(QWidget* parent, const QString& caption, const QString& text);
    // About the running Qt, captioned "About Qt" when no caption is given.
    static void aboutQt(QWidget* parent, const QString& caption = QString());

    // The About Qt text for the running version of the toolkit.
    static QString aboutQtText();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void buttonClicked();

private:
    void init(int button0, int button1, int button2, int button3, int button4);
    void resizeButtons();

    KMessageBoxExLabel* m_label = nullptr;
    std::unique_ptr<KMessageBoxExData> d;
};

} // namespace qtu
