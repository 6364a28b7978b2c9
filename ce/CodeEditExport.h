// Marks the classes and functions that the shared library exports; all other
// symbols stay hidden.
#pragma once

#define CODEEDIT_EXPORT __attribute__((visibility("default")))
// Marks the definition of a class nested in an exported one that stays
// inside the library (its Impl): a nested class otherwise takes its outer
// class's visibility, and its functions and type information are exported.
#define CODEEDIT_HIDDEN __attribute__((visibility("hidden")))
