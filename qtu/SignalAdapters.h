// Adapters from Qt signals to Boost signals: each adapter connects one signal
// of a sender (given in the toolkit's encoded form, as SIGNAL() writes it:
// "2clicked()") to its own Qt slot, which emits the Boost signal `signal` with
// the same arguments. A sender without that signal leaves an adapter that
// never fires. Destroying an adapter disconnects both sides.
#pragma once

#include "ce/CodeEditExport.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <boost/core/noncopyable.hpp>
#include <boost/signals2/signal.hpp>

#include <string>

// Only pointers to these types cross the signals, so forward declarations are enough here; code
// that reads the items includes their full headers.
class QListWidgetItem;
class QTreeWidgetItem;
class QWidget;

namespace qtu {

// Q_OBJECT lets the moc record slot() in the metadata, which the string-based connection searches
// by name. Private noncopyable restates the copy ban that QObject already has.
class CODEEDIT_EXPORT KEmptySignal : public QObject, private boost::noncopyable
{
    Q_OBJECT
public:
    // The slot takes no arguments, and Qt accepts a slot with fewer arguments than its signal, so
    // any signal of the sender can match it.
    KEmptySignal(QObject* sender, const std::string& signalText);
    ~KEmptySignal() override;

    // Boost slots connected here run at once, inside slot(), in the thread that calls it.
    boost::signals2::signal<void()> signal;

public slots:
    void slot();
};

// The QString arrives as a std::string (qtu::toStdString).
class CODEEDIT_EXPORT KStringSignal : public QObject, private boost::noncopyable
{
    Q_OBJECT
public:
    // The named signal's first argument must be a QString, or the connection finds no matching
    // slot.
    KStringSignal(QObject* sender, const std::string& signalText);
    ~KStringSignal() override;

    // Listeners get the converted text only, never the original QString.
    boost::signals2::signal<void(const std::string&)> signal;

public slots:
    void slot(const QString& text);
};

class CODEEDIT_EXPORT KStdStringSignal : public QObject, private boost::noncopyable
{
    Q_OBJECT
public:
    // Qt normalizes "const std::string&" to "std::string", so a signal declared with either form
    // matches slot().
    KStdStringSignal(QObject* sender, const std::string& signalText);
    ~KStdStringSignal() override;

    boost::signals2::signal<void(const std::string&)> signal;

public slots:
    void slot(const std::string& text);
};

class CODEEDIT_EXPORT KWidgetSignal : public QObject, private boost::noncopyable
{
    Q_OBJECT
public:
    // The widget pointer is passed on as received and may be null if the sender sends null.
    KWidgetSignal(QObject* sender, const std::string& signalText);
    ~KWidgetSignal() override;

    boost::signals2::signal<void(QWidget*)> signal;

public slots:
    void slot(QWidget* widget);
};

class CODEEDIT_EXPORT KObjectSignal : public QObject, private boost::noncopyable
{
    Q_OBJECT
public:
    KObjectSignal(QObject* sender, const std::string& signalText);
    ~KObjectSignal() override;

    // Listeners get the object pointer unchanged and take no ownership of it through this signal.
    boost::signals2::signal<void(QObject*)> signal;

public slots:
    void slot(QObject* object);
};

class CODEEDIT_EXPORT KBoolSignal : public QObject, private boost::noncopyable
{
    Q_OBJECT
public:
    KBoolSignal(QObject* sender, const std::string& signalText);
    ~KBoolSignal() override;

    // The value comes straight from the sender's bool argument, for example a toggled state.
    boost::signals2::signal<void(bool)> signal;

public slots:
    void slot(bool value);
};

class CODEEDIT_EXPORT KOrientationSignal : public QObject, private boost::noncopyable
{
    Q_OBJECT
public:
    KOrientationSignal(QObject* sender, const std::string& signalText);
    ~KOrientationSignal() override;

    // The Qt::Orientation value is forwarded as the enum, with no conversion to int.
    boost::signals2::signal<void(Qt::Orientation)> signal;

public slots:
    void slot(Qt::Orientation orientation);
};

class CODEEDIT_EXPORT KIntSignal : public QObject, private boost::noncopyable
{
    Q_OBJECT
public:
    KIntSignal(QObject* sender, const std::string& signalText);
    ~KIntSignal() override;

    // The int passes through unchanged, so negative values such as -1 reach listeners as they are.
    boost::signals2::signal<void(int)> signal;

public slots:
    void slot(int value);
};

// Connects nothing: it fires only when its slot is called directly.
class CODEEDIT_EXPORT KDummyIntSignal : public QObject, private boost::noncopyable
{
    Q_OBJECT
public:
    KDummyIntSignal(QObject* sender, const std::string& signalText);
    ~KDummyIntSignal() override;

    // Same Boost signature as KIntSignal, so listeners written for one fit the other.
    boost::signals2::signal<void(int)> signal;

public slots:
    void slot(int value);
};

class CODEEDIT_EXPORT KIntIntIntSignal : public QObject, private boost::noncopyable
{
    Q_OBJECT
public:
    KIntIntIntSignal(QObject* sender, const std::string& signalText);
    ~KIntIntIntSignal() override;

    // The three ints reach listeners in the order the Qt signal gives them.
    boost::signals2::signal<void(int, int, int)> signal;

public slots:
    void slot(int a, int b, int c);
};

// Icon-view items are list-widget items.
class CODEEDIT_EXPORT KIconViewItemSignal : public QObject, private boost::noncopyable
{
    Q_OBJECT
public:
    KIconViewItemSignal(QObject* sender, const std::string& signalText);
    ~KIconViewItemSignal() override;

    // The item pointer is forwarded as received; listeners must not keep it past the item's life.
    boost::signals2::signal<void(QListWidgetItem*)> signal;

public slots:
    void slot(QListWidgetItem* item);
};

// List-view items are tree-widget items.
class CODEEDIT_EXPORT KListViewItemSignal : public QObject, private boost::noncopyable
{
    Q_OBJECT
public:
    KListViewItemSignal(QObject* sender, const std::string& signalText);
    ~KListViewItemSignal() override;

    boost::signals2::signal<void(QTreeWidgetItem*)> signal;

public slots:
    void slot(QTreeWidgetItem* item);
};

class CODEEDIT_EXPORT KIconViewItemPointSignal : public QObject, private boost::noncopyable
{
    Q_OBJECT
public:
    KIconViewItemPointSignal(QObject* sender, const std::string& signalText);
    ~KIconViewItemPointSignal() override;

    // The point is passed by const reference, so a listener that needs it after the call must copy
    // it.
    boost::signals2::signal<void(QListWidgetItem*, const QPoint&)> signal;

public slots:
    void slot(QListWidgetItem* item, const QPoint& point);
};

class CODEEDIT_EXPORT KListViewItemPointIntSignal : public QObject, private boost::noncopyable
{
    Q_OBJECT
public:
    KListViewItemPointIntSignal(QObject* sender, const std::string& signalText);
    ~KListViewItemPointIntSignal() override;

    // The item, the point and the int column are passed on in the signal's own order.
    boost::signals2::signal<void(QTreeWidgetItem*, const QPoint&, int)> signal;

public slots:
    void slot(QTreeWidgetItem* item, const QPoint& point, int column);
};

// The QString is passed on unconverted.
class CODEEDIT_EXPORT KListViewItemIntStringSignal : public QObject, private boost::noncopyable
{
    Q_OBJECT
public:
    KListViewItemIntStringSignal(QObject* sender, const std::string& signalText);
    ~KListViewItemIntStringSignal() override;

    boost::signals2::signal<void(QTreeWidgetItem*, int, const QString&)> signal;

public slots:
    void slot(QTreeWidgetItem* item, int column, const QString& text);
};

// The QString is passed on unconverted.
class CODEEDIT_EXPORT KIconViewItemStringSignal : public QObject, private boost::noncopyable
{
    Q_OBJECT
public:
    KIconViewItemStringSignal(QObject* sender, const std::string& signalText);
    ~KIconViewItemStringSignal() override;

    boost::signals2::signal<void(QListWidgetItem*, const QString&)> signal;

public slots:
    void slot(QListWidgetItem* item, const QString& text);
};

// List-box items are list-widget items.
class CODEEDIT_EXPORT KListBoxItemSignal : public QObject, private boost::noncopyable
{
    Q_OBJECT
public:
    KListBoxItemSignal(QObject* sender, const std::string& signalText);
    ~KListBoxItemSignal() override;

    // The signature is the same as KIconViewItemSignal, but this is a separate type.
    boost::signals2::signal<void(QListWidgetItem*)> signal;

public slots:
    void slot(QListWidgetItem* item);
};

class CODEEDIT_EXPORT KRenameSymbolSignal : public QObject, private boost::noncopyable
{
    Q_OBJECT
public:
    KRenameSymbolSignal(QObject* sender, const std::string& signalText);
    ~KRenameSymbolSignal() override;

    // The two strings reach listeners in the order slot() receives them.
    boost::signals2::signal<void(const std::string&, const std::string&)> signal;

public slots:
    void slot(const std::string& oldName, const std::string& newName);
};

class CODEEDIT_EXPORT KIntIntSignal : public QObject, private boost::noncopyable
{
    Q_OBJECT
public:
    KIntIntSignal(QObject* sender, const std::string& signalText);
    ~KIntIntSignal() override;

    // The two ints keep the order of the Qt signal's arguments.
    boost::signals2::signal<void(int, int)> signal;

public slots:
    void slot(int a, int b);
};

} // namespace qtu
