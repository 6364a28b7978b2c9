/*
 * Each adapter class connects a sender's signal, named by a text in the form old-style string
 * connections use, to its own slot with the matching parameter types. The slot then passes the
 * values on to the adapter's signal member. KStringSignal converts the QString to a Latin-1
 * std::string on the way; every other adapter passes its values as they are. Each slot makes its
 * call inside guarded(), labelled with the class and slot name. KDummyIntSignal makes no
 * connection, so its signal is reached only when its slot is called directly.
 */
#include "qtu/SignalAdapters.h"

#include "qtu/EventGuard.h"
#include "qtu/QtStrings.h"

namespace qtu {

namespace {

// Whether the connection holds is deliberately not checked: the toolkit
// warns about a missing or mismatched signal itself.
void connectAdapter(QObject* sender, const std::string& signalText, QObject* adapter,
                    const char* slotText)
{
    // A null sender or an empty text leaves the adapter unconnected; its slot can still be called
    // directly and then passes the value on.
    if (sender == nullptr || signalText.empty())
        return;
    // Sender and slot are matched by their signature texts at run time, so each adapter's slot
    // text must name exactly the sender's parameter types, such as slot(int, int, int) for a
    // signal with three ints.
    QObject::connect(sender, signalText.c_str(), adapter, slotText);
}

} // namespace

KEmptySignal::KEmptySignal(QObject* sender, const std::string& signalText)
{
    connectAdapter(sender, signalText, this, SLOT(slot()));
}

KEmptySignal::~KEmptySignal() = default;

void KEmptySignal::slot()
{
    // The call with no arguments is made inside guarded(), under the slot's name.
    guarded("KEmptySignal::slot", [&] { signal(); });
}

KStringSignal::KStringSignal(QObject* sender, const std::string& signalText)
{
    connectAdapter(sender, signalText, this, SLOT(slot(const QString&)));
}

KStringSignal::~KStringSignal() = default;

void KStringSignal::slot(const QString& text)
{
    // The conversion also runs inside the guard; a character above U+00FF arrives as '?'.
    guarded("KStringSignal::slot", [&] { signal(toStdString(text)); });
}

KStdStringSignal::KStdStringSignal(QObject* sender, const std::string& signalText)
{
    // Only a sender signal declared with a const std::string& parameter matches this slot text.
    connectAdapter(sender, signalText, this, SLOT(slot(const std::string&)));
}

KStdStringSignal::~KStdStringSignal() = default;

void KStdStringSignal::slot(const std::string& text)
{
    guarded("KStdStringSignal::slot", [&] { signal(text); });
}

KWidgetSignal::KWidgetSignal(QObject* sender, const std::string& signalText)
{
    connectAdapter(sender, signalText, this, SLOT(slot(QWidget*)));
}

KWidgetSignal::~KWidgetSignal() = default;

void KWidgetSignal::slot(QWidget* widget)
{
    guarded("KWidgetSignal::slot", [&] { signal(widget); });
}

KObjectSignal::KObjectSignal(QObject* sender, const std::string& signalText)
{
    connectAdapter(sender, signalText, this, SLOT(slot(QObject*)));
}

KObjectSignal::~KObjectSignal() = default;

void KObjectSignal::slot(QObject* object)
{
    guarded("KObjectSignal::slot", [&] { signal(object); });
}

KBoolSignal::KBoolSignal(QObject* sender, const std::string& signalText)
{
    connectAdapter(sender, signalText, this, SLOT(slot(bool)));
}

KBoolSignal::~KBoolSignal() = default;

void KBoolSignal::slot(bool value)
{
    guarded("KBoolSignal::slot", [&] { signal(value); });
}

KOrientationSignal::KOrientationSignal(QObject* sender, const std::string& signalText)
{
    // Qt::Orientation must be spelled as in the sender's signal, since string connections compare
    // signature texts.
    connectAdapter(sender, signalText, this, SLOT(slot(Qt::Orientation)));
}

KOrientationSignal::~KOrientationSignal() = default;

void KOrientationSignal::slot(Qt::Orientation orientation)
{
    guarded("KOrientationSignal::slot", [&] { signal(orientation); });
}

KIntSignal::KIntSignal(QObject* sender, const std::string& signalText)
{
    connectAdapter(sender, signalText, this, SLOT(slot(int)));
}

KIntSignal::~KIntSignal() = default;

void KIntSignal::slot(int value)
{
    guarded("KIntSignal::slot", [&] { signal(value); });
}

KDummyIntSignal::KDummyIntSignal(QObject* sender, const std::string& signalText)
{
    (void)sender;
    (void)signalText;
}

KDummyIntSignal::~KDummyIntSignal() = default;

// Reached only by direct calls, because the constructor connects nothing.
void KDummyIntSignal::slot(int value)
{
    guarded("KDummyIntSignal::slot", [&] { signal(value); });
}

KIntIntIntSignal::KIntIntIntSignal(QObject* sender, const std::string& signalText)
{
    connectAdapter(sender, signalText, this, SLOT(slot(int, int, int)));
}

KIntIntIntSignal::~KIntIntIntSignal() = default;

void KIntIntIntSignal::slot(int a, int b, int c)
{
    guarded("KIntIntIntSignal::slot", [&] { signal(a, b, c); });
}

KIconViewItemSignal::KIconViewItemSignal(QObject* sender, const std::string& signalText)
{
    // Takes the same QListWidgetItem parameter as KListBoxItemSignal; the two classes differ only
    // in name and guard label.
    connectAdapter(sender, signalText, this, SLOT(slot(QListWidgetItem*)));
}

KIconViewItemSignal::~KIconViewItemSignal() = default;

void KIconViewItemSignal::slot(QListWidgetItem* item)
{
    guarded("KIconViewItemSignal::slot", [&] { signal(item); });
}

KListViewItemSignal::KListViewItemSignal(QObject* sender, const std::string& signalText)
{
    // The list-view adapters take QTreeWidgetItem pointers, while the icon-view and list-box
    // adapters take QListWidgetItem pointers.
    connectAdapter(sender, signalText, this, SLOT(slot(QTreeWidgetItem*)));
}

KListViewItemSignal::~KListViewItemSignal() = default;

void KListViewItemSignal::slot(QTreeWidgetItem* item)
{
    guarded("KListViewItemSignal::slot", [&] { signal(item); });
}

KIconViewItemPointSignal::KIconViewItemPointSignal(QObject* sender, const std::string& signalText)
{
    connectAdapter(sender, signalText, this, SLOT(slot(QListWidgetItem*, const QPoint&)));
}

KIconViewItemPointSignal::~KIconViewItemPointSignal() = default;

void KIconViewItemPointSignal::slot(QListWidgetItem* item, const QPoint& point)
{
    guarded("KIconViewItemPointSignal::slot", [&] { signal(item, point); });
}

KListViewItemPointIntSignal::KListViewItemPointIntSignal(QObject* sender,
                                                         const std::string& signalText)
{
    // The item, the point and the column are passed on in the order the sender gives them.
    connectAdapter(sender, signalText, this, SLOT(slot(QTreeWidgetItem*, const QPoint&, int)));
}

KListViewItemPointIntSignal::~KListViewItemPointIntSignal() = default;

void KListViewItemPointIntSignal::slot(QTreeWidgetItem* item, const QPoint& point, int column)
{
    guarded("KListViewItemPointIntSignal::slot", [&] { signal(item, point, column); });
}

KListViewItemIntStringSignal::KListViewItemIntStringSignal(QObject* sender,
                                                           const std::string& signalText)
{
    connectAdapter(sender, signalText, this, SLOT(slot(QTreeWidgetItem*, int, const QString&)));
}

KListViewItemIntStringSignal::~KListViewItemIntStringSignal() = default;

void KListViewItemIntStringSignal::slot(QTreeWidgetItem* item, int column, const QString& text)
{
    // Unlike in KStringSignal, the text reaches signal as the QString the slot received.
    guarded("KListViewItemIntStringSignal::slot", [&] { signal(item, column, text); });
}

KIconViewItemStringSignal::KIconViewItemStringSignal(QObject* sender, const std::string& signalText)
{
    connectAdapter(sender, signalText, this, SLOT(slot(QListWidgetItem*, const QString&)));
}

KIconViewItemStringSignal::~KIconViewItemStringSignal() = default;

void KIconViewItemStringSignal::slot(QListWidgetItem* item, const QString& text)
{
    guarded("KIconViewItemStringSignal::slot", [&] { signal(item, text); });
}

KListBoxItemSignal::KListBoxItemSignal(QObject* sender, const std::string& signalText)
{
    connectAdapter(sender, signalText, this, SLOT(slot(QListWidgetItem*)));
}

KListBoxItemSignal::~KListBoxItemSignal() = default;

void KListBoxItemSignal::slot(QListWidgetItem* item)
{
    guarded("KListBoxItemSignal::slot", [&] { signal(item); });
}

KRenameSymbolSignal::KRenameSymbolSignal(QObject* sender, const std::string& signalText)
{
    // Both names are std::string, so the sender's signal must declare both parameters the same
    // way.
    connectAdapter(sender, signalText, this, SLOT(slot(const std::string&, const std::string&)));
}

KRenameSymbolSignal::~KRenameSymbolSignal() = default;

void KRenameSymbolSignal::slot(const std::string& oldName, const std::string& newName)
{
    guarded("KRenameSymbolSignal::slot", [&] { signal(oldName, newName); });
}

KIntIntSignal::KIntIntSignal(QObject* sender, const std::string& signalText)
{
    connectAdapter(sender, signalText, this, SLOT(slot(int, int)));
}

KIntIntSignal::~KIntIntSignal() = default;

void KIntIntSignal::slot(int a, int b)
{
    // As in the other adapters, both ints are passed on unchanged and in order inside the guard.
    guarded("KIntIntSignal::slot", [&] { signal(a, b); });
}
} // namespace qtu
