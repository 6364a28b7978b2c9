// A registry of named events: subscribers register callbacks under an event
// name and an identifier of their own choosing, and notify calls every
// callback of one name, in the order in which they were subscribed.
//
// Callbacks may subscribe and unsubscribe while a notification runs:
// removals wait until the outermost notification has ended, so the walk over
// the callbacks stays valid. Copies of a notifier share one registry.
#pragma once

#include "ce/CodeEditExport.h"
#include "cpp/KNotifierData.h"

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include <string>

namespace cpp {

class CODEEDIT_EXPORT KGenericNotifier
{
public:
    using Callback = boost::function<void(KNotifierDataPtr)>;

    KGenericNotifier();
    ~KGenericNotifier();

    // Takes effect at once, also during a notification; a callback
    // subscribed under the name being notified is called by that
    // notification too.
    void subscribe(const std::string& name, int id, const Callback& callback);
    // Removes every subscription made under id, once no notification runs.
    void unsubscribe(int id);
    // Calls the callbacks of name with the argument. An exception from a
    // callback (an empty one throws boost::bad_function_call) stops the walk
    // and reaches the caller; the registry stays usable.
    void notify(const std::string& name, const KNotifierDataPtr& argument);

    struct Impl;

private:
    boost::shared_ptr<Impl> d;
};

} // namespace cpp
