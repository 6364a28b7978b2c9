#include "cpp/KGenericNotifier.h"

#include <map>
#include <vector>

namespace cpp {

struct CODEEDIT_HIDDEN KGenericNotifier::Impl
{
    using Subscribers = std::multimap<std::string, Callback>;

    Subscribers subscribers;
    std::multimap<int, Subscribers::iterator> ids;
    // Subscriptions to erase when the outermost notification ends. They are
    // kept by position, not by identifier, so that an identifier that
    // unsubscribes and subscribes again during a notification keeps its new
    // subscription.
    std::vector<Subscribers::iterator> pendingRemovals;
    int depth = 0;

    void subscribe(const std::string& name, int id, const Callback& callback)
    {
        // Among equal names, insert places the new entry after the others.
        const auto entry = subscribers.insert(std::make_pair(name, callback));
        try {
            ids.insert(std::make_pair(id, entry));
        } catch (...) {
            subscribers.erase(entry);
            throw;
        }
    }

    void unsubscribe(int id)
    {
        const auto range = ids.equal_range(id);
        if (depth != 0) {
            // Still called for the rest of the running notification.
            for (auto it = range.first; it != range.second; ++it)
                pendingRemovals.push_back(it->second);
        } else {
            for (auto it = range.first; it != range.second; ++it)
                subscribers.erase(it->second);
        }
        ids.erase(range.first, range.second);
    }

    void leaveNotification() noexcept
    {
        if (--depth != 0)
            return;
        for (const auto entry : pendingRemovals)
            subscribers.erase(entry);
        pendingRemovals.clear();
    }

    // Restores the depth however the notification ends, so that removals
    // requested before a callback threw are still carried out.
    struct DepthGuard
    {
        explicit DepthGuard(Impl& impl) : impl(impl) { ++impl.depth; }
        ~DepthGuard() { impl.leaveNotification(); }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;
        Impl& impl;
    };

    void notify(const std::string& name, const KNotifierDataPtr& argument)
    {
        DepthGuard guard(*this);
        // Walk while the key is the name rather than to an end fixed now:
        // a subscription made meanwhile under a name that sorts after this
        // one would otherwise land inside the range.
        for (auto it = subscribers.lower_bound(name); it != subscribers.end() && it->first == name;
             ++it) {
            it->second(argument);
        }
    }
};

KGenericNotifier::KGenericNotifier() : d(new Impl) {}

KGenericNotifier::~KGenericNotifier() = default;

void KGenericNotifier::subscribe(const std::string& name, int id, const Callback& callback)
{
    d->subscribe(name, id, callback);
}

void KGenericNotifier::unsubscribe(int id)
{
    d->unsubscribe(id);
}

void KGenericNotifier::notify(const std::string& name, const KNotifierDataPtr& argument)
{
    // A callback may drop the last notifier that shares this registry; keep
    // the registry alive until the walk is over.
    const boost::shared_ptr<Impl> keep = d;
    keep->notify(name, argument);
}

} // namespace cpp
