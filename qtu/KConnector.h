// Ties argument-less Qt signals of a sender to member functions of an owner:
// each bind0 keeps one KEmptySignal whose Boost signal calls the member.
// Destroying the connector releases its adapters and so every connection.
#pragma once

#include "qtu/SignalAdapters.h"

#include <map>
#include <memory>
#include <string>

namespace qtu {

template <class Owner> class KConnector : private boost::noncopyable
{
public:
    using Member = void (Owner::*)();

    // Calls one member function on the owner.
    struct Binder0
    {
        Owner* owner;
        Member member;
        void operator()() const { (owner->*member)(); }
    };

    explicit KConnector(Owner* owner) : m_owner(owner) {}

    // Returns the connection number (0, 1, 2, ... in the order of the calls).
    int bind0(QObject* sender, const std::string& signalText, Member member)
    {
        auto adapter = std::make_shared<KEmptySignal>(sender, signalText);
        adapter->signal.connect(Binder0{m_owner, member});
        const int number = m_next++;
        m_adapters[number] = std::move(adapter);
        return number;
    }

private:
    Owner* m_owner;
    std::map<int, std::shared_ptr<KEmptySignal>> m_adapters;
    int m_next = 0;
};

} // namespace qtu
