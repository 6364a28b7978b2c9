// The process, its user and the clock, on POSIX: what the utility library
// would ask the operating system for (module file name, logon name, Sleep).
#pragma once

#include <string>

namespace platform {

// The running executable's file (/proc/self/exe, links resolved); "" when it
// cannot be had (no /proc).
std::string executablePath();

// The file of the loaded module (executable or shared library) that holds
// the address, links resolved; "" when no module holds it or its file cannot
// be had.
std::string modulePath(const void* address);

// The effective user's logon name from the password database; "" when the
// user has no entry.
std::string currentUserName();

// The effective user's home folder from the password database (not $HOME);
// "" when the user has no entry.
std::string userHomeFolder();

// Waits at least the given time; a signal does not cut the wait short.
void sleepMilliseconds(unsigned long milliseconds);

} // namespace platform
