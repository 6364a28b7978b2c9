// Marks the classes and functions that the shared library exports; all other
// symbols stay hidden.
#pragma once

#define CODEEDIT_EXPORT __attribute__((visibility("default")))
