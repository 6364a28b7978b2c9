// The first error of a series of calls that must all run (every observer
// hears of a change, every marker goes back): each call runs even when an
// earlier one threw, and the first error goes on when the caller asks.
#pragma once

#include <exception>

namespace ce {

class CFirstError
{
public:
    template <class F> void run(F&& f)
    {
        try {
            f();
        } catch (...) {
            if (!m_error)
                m_error = std::current_exception();
        }
    }

    explicit operator bool() const { return static_cast<bool>(m_error); }
    void rethrow() const
    {
        if (m_error)
            std::rethrow_exception(m_error);
    }

private:
    std::exception_ptr m_error;
};

} // namespace ce
