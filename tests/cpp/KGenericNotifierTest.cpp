/*
 * Exercises KGenericNotifier, a registry of callbacks that are subscribed under a name with an
 * integer identifier and called with a shared payload. Callbacks for one name run in subscription
 * order. Removals requested while any notification runs, nested ones included, wait until the
 * outermost notification ends, and this holds even when a callback throws. Copies of a notifier
 * share one registry.
 */
#include "cpp/KGenericNotifier.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using cpp::KGenericNotifier;
using cpp::KNotifierData;
using cpp::KNotifierDataPtr;

namespace {

// Records the order of calls as "name:tag" texts.
struct Log
{
    std::vector<std::string> calls;
    // Each returned callback holds a raw pointer to this Log, so the Log must outlive every
    // notification that can reach the callback.
    KGenericNotifier::Callback record(const std::string& tag)
    {
        return [this, tag](KNotifierDataPtr) { calls.push_back(tag); };
    }
};

// Sets the flag it was given when its last reference goes, so a test can see when the notifier
// lets go of the payload.
struct Payload : KNotifierData
{
    explicit Payload(bool* destroyed) : destroyed(destroyed) {}
    ~Payload() override { *destroyed = true; }
    bool* destroyed;
};

} // namespace

TEST(KGenericNotifier, CallsTheNamesCallbacksInOrder)
{
    KGenericNotifier notifier;
    Log log;
    notifier.subscribe("B", 3, log.record("b"));
    notifier.subscribe("A", 1, log.record("f"));
    notifier.subscribe("A", 2, log.record("g"));
    notifier.notify("A", nullptr);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"f", "g"}));
    notifier.notify("nobody", nullptr);
    EXPECT_EQ(log.calls.size(), 2u);
}

// Both removals are requested during the walk, yet "other" still runs. Neither takes effect until
// the notification ends.
TEST(KGenericNotifier, SelfRemovalDuringNotificationWaitsForTheEnd)
{
    KGenericNotifier notifier;
    Log log;
    notifier.subscribe("A", 1, [&](KNotifierDataPtr) {
        log.calls.push_back("self");
        notifier.unsubscribe(1);
        notifier.unsubscribe(2); // another one, later in the walk
    });
    notifier.subscribe("A", 2, log.record("other"));
    notifier.notify("A", nullptr);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"self", "other"}));
    notifier.notify("A", nullptr);
    EXPECT_EQ(log.calls.size(), 2u); // both gone
}

// The inner callback removes itself during the first nested notification. The second nested one
// still calls it because the outer walk has not ended, and only the final notification shows the
// removal.
TEST(KGenericNotifier, NestedNotificationDefersRemovalsToTheOutermost)
{
    KGenericNotifier notifier;
    Log log;
    notifier.subscribe("outer", 1, [&](KNotifierDataPtr) {
        notifier.notify("inner", nullptr);
        // The inner notification has ended, the outer one has not: the
        // removal made inside is still waiting.
        notifier.notify("inner", nullptr);
    });
    notifier.subscribe("inner", 2, [&](KNotifierDataPtr) {
        log.calls.push_back("inner");
        notifier.unsubscribe(2);
    });
    notifier.notify("outer", nullptr);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"inner", "inner"}));
    notifier.notify("inner", nullptr);
    EXPECT_EQ(log.calls.size(), 2u);
}

TEST(KGenericNotifier, OneIdentifierOnTwoNamesGoesWithOneUnsubscribe)
{
    KGenericNotifier notifier;
    Log log;
    notifier.subscribe("A", 7, log.record("a"));
    notifier.subscribe("B", 7, log.record("b"));
    notifier.subscribe("B", 8, log.record("b8"));
    notifier.unsubscribe(7);
    notifier.unsubscribe(99); // holds nothing: no error
    notifier.notify("A", nullptr);
    notifier.notify("B", nullptr);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"b8"}));

    notifier.subscribe("A", 7, log.record("again")); // a removed identifier may come back
    notifier.notify("A", nullptr);
    EXPECT_EQ(log.calls.back(), "again");
}

TEST(KGenericNotifier, PayloadIsSharedAndNullIsAllowed)
{
    KGenericNotifier notifier;
    std::vector<KNotifierData*> seen;
    std::vector<int> counts;
    notifier.subscribe("A", 1, [&](KNotifierDataPtr p) {
        seen.push_back(p.get());
        counts.push_back(p ? p->refCount() : 0);
    });
    notifier.notify("A", nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], nullptr);

    bool destroyed = false;
    {
        KNotifierDataPtr payload(new Payload(&destroyed));
        notifier.notify("A", payload);
        EXPECT_EQ(seen[1], payload.get());
        // The callback takes the pointer by value, so during the call the count is 2. Once notify
        // returns, only the test's reference is left, and leaving the scope destroys the payload.
        EXPECT_EQ(counts[1], 2); // the callback holds its own reference
        EXPECT_EQ(payload->refCount(), 1);
    }
    EXPECT_TRUE(destroyed);
}

// The first callback requests a removal and then throws, so the second callback never runs.
// Afterwards the registry must be out of its notifying state.
TEST(KGenericNotifier, ThrowingCallbackLeavesTheRegistryUsable)
{
    KGenericNotifier notifier;
    Log log;
    notifier.subscribe("A", 1, [&](KNotifierDataPtr) {
        notifier.unsubscribe(3);
        throw std::runtime_error("callback failed");
    });
    notifier.subscribe("A", 2, log.record("after")); // not reached
    notifier.subscribe("B", 3, log.record("removed"));
    EXPECT_THROW(notifier.notify("A", nullptr), std::runtime_error);
    EXPECT_TRUE(log.calls.empty());

    // The depth came back to 0: the removal requested before the throw has
    // been carried out, and a removal now takes effect at once.
    notifier.notify("B", nullptr);
    EXPECT_TRUE(log.calls.empty());
    notifier.unsubscribe(1);
    notifier.notify("A", nullptr);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"after"}));

    notifier.subscribe("C", 4, KGenericNotifier::Callback()); // an empty callback
    // Callback is a boost::function, so calling an empty one throws boost::bad_function_call out
    // of notify.
    EXPECT_THROW(notifier.notify("C", nullptr), boost::bad_function_call);
}

// A subscription made during a walk joins that walk only if it is for the name being notified. The
// once flag limits the subscribing to the first call.
TEST(KGenericNotifier, SubscriptionsMadeDuringANotification)
{
    KGenericNotifier notifier;
    Log log;
    bool once = false;
    notifier.subscribe("A", 1, [&](KNotifierDataPtr) {
        if (once)
            return;
        once = true;
        notifier.subscribe("A", 2, log.record("same name"));
        notifier.subscribe("Z", 3, log.record("other name")); // sorts after "A"
    });
    notifier.notify("A", nullptr);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"same name"}));
}

// Identifier 1 is removed and subscribed again under "B" inside the walk. When the deferred
// removal runs it must spare the new subscription, so "new" is logged once.
TEST(KGenericNotifier, UnsubscribeAndResubscribeDuringANotificationKeepsTheNewOne)
{
    KGenericNotifier notifier;
    Log log;
    bool once = false;
    notifier.subscribe("A", 1, [&](KNotifierDataPtr) {
        if (once)
            return;
        once = true;
        notifier.unsubscribe(1);
        notifier.subscribe("B", 1, log.record("new"));
    });
    notifier.notify("A", nullptr);
    notifier.notify("B", nullptr);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"new"}));
}

// The original is deleted inside its own notification. The copy still holds the shared registry
// and can notify again.
TEST(KGenericNotifier, CopiesShareTheRegistry)
{
    Log log;
    auto* notifier = new KGenericNotifier;
    KGenericNotifier copy(*notifier);
    copy.subscribe("A", 1, [&](KNotifierDataPtr) {
        log.calls.push_back("a");
        delete notifier; // drops one copy during the notification
        notifier = nullptr;
    });
    notifier->notify("A", nullptr);
    EXPECT_EQ(log.calls.size(), 1u);
    copy.notify("A", nullptr); // the registry lives on in the copy
    EXPECT_EQ(log.calls.size(), 2u);
}
