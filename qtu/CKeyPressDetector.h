// Tells once per press that a key went down: polled while the key stays
// down it answers true, then false, until the key has been seen up.
#pragma once

#include "ce/CodeEditExport.h"

#include <functional>
#include <memory>

namespace qtu {

class CODEEDIT_EXPORT CKeyPressDetector
{
public:
    // Asks qtu::isKeyPressed for the key's state.
    explicit CKeyPressDetector(int qtKey);
    // Asks the given probe instead (for keys the window system cannot report).
    CKeyPressDetector(int qtKey, std::function<bool(int)> isDown);
    ~CKeyPressDetector();
    CKeyPressDetector(const CKeyPressDetector&) = delete;
    CKeyPressDetector& operator=(const CKeyPressDetector&) = delete;

    bool wasPressed();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace qtu
