/*
 * Checks the qtu adapters, which pass a Qt signal named with SIGNAL on to a boost signal member
 * called signal. Also checks KConnector, which binds an owner's member functions to Qt signals.
 * Emitter gives the tests signals to emit by hand, and Owner counts the calls it receives. The
 * tests cover fan-out, string conversion, failed connections, exceptions and the lifetimes of both
 * sides.
 */
#include "qtu/SignalAdapters.h"
#include "qtu/KConnector.h"

#include "WarningCatcher.h"

#include <QListWidget>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Declared with Q_OBJECT in this source file, so its meta-object code comes from the moc file
// included at the end.
class Emitter : public QObject
{
    Q_OBJECT
signals:
    void intChanged(int);
    void textChanged(const QString&);
    void pinged();
    void ponged();
};

struct Owner
{
    int pings = 0;
    int pongs = 0;
    void onPing() { ++pings; }
    void onPong() { ++pongs; }
};

} // namespace

TEST(SignalAdapters, OneEmissionReachesEveryBoostSlot)
{
    Emitter emitter;
    // The adapter connects in its constructor, and each emission reaches every slot connected to
    // adapter.signal.
    qtu::KIntSignal adapter(&emitter, SIGNAL(intChanged(int)));
    std::vector<int> first, second;
    adapter.signal.connect([&](int v) { first.push_back(v); });
    adapter.signal.connect([&](int v) { second.push_back(v); });
    emit emitter.intChanged(7);
    emit emitter.intChanged(-1);
    EXPECT_EQ(first, (std::vector<int>{7, -1}));
    EXPECT_EQ(second, first);
}

TEST(SignalAdapters, StringAdapterConvertsAndEmptyGivesEmpty)
{
    Emitter emitter;
    qtu::KStringSignal adapter(&emitter, SIGNAL(textChanged(QString)));
    std::vector<std::string> got;
    adapter.signal.connect([&](const std::string& s) { got.push_back(s); });
    // A null QString is passed on as an empty std::string, and U+00E9 as the single byte 0xE9.
    emit emitter.textChanged(QString());
    emit emitter.textChanged(QString(QChar(0xE9)));
    EXPECT_EQ(got, (std::vector<std::string>{"", "\xE9"}));
}

TEST(SignalAdapters, MissingSignalNeverFiresAndDummyOnlyByHand)
{
    WarningCatcher catcher; // the toolkit warns about the missing signal
    Emitter emitter;
    // An unknown signal or a null sender gives no connection, so these adapters never fire; the
    // toolkit's warning is caught.
    qtu::KIntSignal missing(&emitter, SIGNAL(noSuchSignal(int)));
    qtu::KIntSignal noSender(nullptr, SIGNAL(intChanged(int)));
    // The dummy adapter has a valid sender and signal, yet emission does not reach it; only a
    // direct call to slot does.
    qtu::KDummyIntSignal dummy(&emitter, SIGNAL(intChanged(int)));
    int fired = 0;
    missing.signal.connect([&](int) { ++fired; });
    dummy.signal.connect([&](int) { ++fired; });
    emit emitter.intChanged(1);
    EXPECT_EQ(fired, 0);
    dummy.slot(5);
    EXPECT_EQ(fired, 1);
}

TEST(SignalAdapters, ThrowingSlotIsReportedNotPropagated)
{
    WarningCatcher catcher;
    Emitter emitter;
    qtu::KEmptySignal adapter(&emitter, SIGNAL(pinged()));
    adapter.signal.connect([] { throw std::runtime_error("boom"); });
    // The adapter catches the exception inside its slot and reports the message as a warning
    // prefixed with "KEmptySignal::slot:".
    EXPECT_NO_THROW(emit emitter.pinged());
    EXPECT_TRUE(catcher.saw("KEmptySignal::slot: boom"));
}

TEST(SignalAdapters, DestroyedAdapterOrSenderStaysSilent)
{
    auto emitter = std::make_unique<Emitter>();
    int fired = 0;
    {
        qtu::KIntSignal adapter(emitter.get(), SIGNAL(intChanged(int)));
        adapter.signal.connect([&](int) { ++fired; });
        emit emitter->intChanged(1);
    }
    emit emitter->intChanged(2); // adapter gone: no call into freed memory
    EXPECT_EQ(fired, 1);

    qtu::KIntSignal adapter(emitter.get(), SIGNAL(intChanged(int)));
    adapter.signal.connect([&](int) { ++fired; });
    // The sender is destroyed first, before the adapter, and nothing fires.
    emitter.reset();
    EXPECT_EQ(fired, 1);
}

TEST(SignalAdapters, ListBoxItemsAreListWidgetItems)
{
    QListWidget list;
    auto* a = new QListWidgetItem("a", &list);
    auto* b = new QListWidgetItem("b", &list);
    qtu::KListBoxItemSignal adapter(&list,
                                    SIGNAL(currentItemChanged(QListWidgetItem*, QListWidgetItem*)));
    std::vector<QListWidgetItem*> got;
    adapter.signal.connect([&](QListWidgetItem* item) { got.push_back(item); });
    list.setCurrentItem(b);
    list.setCurrentItem(a);
    // The adapter passes on the newly current item, the signal's first argument: setting b and
    // then a gives b, then a.
    EXPECT_EQ(got, (std::vector<QListWidgetItem*>{b, a}));
}

TEST(KConnector, EachMemberOncePerEmissionAndNoneAfterDestruction)
{
    Emitter emitter;
    Owner owner;
    {
        qtu::KConnector<Owner> connector(&owner);
        // bind0 returns the index of the new binding, counting from 0 in each connector.
        EXPECT_EQ(connector.bind0(&emitter, SIGNAL(pinged()), &Owner::onPing), 0);
        EXPECT_EQ(connector.bind0(&emitter, SIGNAL(ponged()), &Owner::onPong), 1);
        emit emitter.pinged();
        emit emitter.pinged();
        emit emitter.ponged();
        EXPECT_EQ(owner.pings, 2);
        EXPECT_EQ(owner.pongs, 1);
    }
    // Once the connector is destroyed, its bindings no longer call the owner.
    emit emitter.pinged();
    emit emitter.ponged();
    EXPECT_EQ(owner.pings, 2);
    EXPECT_EQ(owner.pongs, 1);
}

#include "SignalAdaptersTest.moc"
