// Observers in the order of registration, not owned. One registered twice is
// told twice. Telling them walks a copy of the list, so an observer may
// register or unregister observers while it is being told; one unregistered
// during the walk is not told any more.
#pragma once

#include "ce/model/CFirstError.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace ce {

template <class Observer> class CObserverList
{
public:
    void add(Observer* observer)
    {
        if (!observer)
            throw std::invalid_argument("Null observer");
        m_observers.push_back(observer);
    }

    // Removes every registration of the observer.
    void remove(Observer* observer)
    {
        m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer),
                          m_observers.end());
    }

    // An observer that throws keeps no other from hearing: the first error
    // goes on when all have heard, so that they all know the same.
    template <class F> void tell(F&& f) const
    {
        const std::vector<Observer*> snapshot = m_observers;
        CFirstError failed;
        for (Observer* observer : snapshot) {
            if (m_observers.size() != snapshot.size() && !contains(observer))
                continue;
            failed.run([&] { f(observer); });
        }
        failed.rethrow();
    }

    bool contains(Observer* observer) const
    {
        return std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end();
    }
    std::size_t size() const { return m_observers.size(); }

private:
    std::vector<Observer*> m_observers;
};

} // namespace ce
