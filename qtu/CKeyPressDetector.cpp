/*
 * Turns a polled key state into one true per press: Impl remembers whether the key was down at the
 * last poll and reports only a change from up to down.
 */
#include "qtu/CKeyPressDetector.h"

#include "qtu/InputState.h"

namespace qtu {

struct CKeyPressDetector::Impl
{
    int key;
    std::function<bool(int)> isDown;
    bool wasDown = false;
};

CKeyPressDetector::CKeyPressDetector(int qtKey) : CKeyPressDetector(qtKey, &isKeyPressed) {}

// An empty probe falls back to isKeyPressed.
CKeyPressDetector::CKeyPressDetector(int qtKey, std::function<bool(int)> isDown)
    : d(new Impl{qtKey, isDown ? std::move(isDown) : std::function<bool(int)>(&isKeyPressed)})
{
}

CKeyPressDetector::~CKeyPressDetector() = default;

bool CKeyPressDetector::wasPressed()
{
    if (!d->isDown(d->key)) {
        d->wasDown = false;
        return false;
    }
    if (d->wasDown)
        return false;
    d->wasDown = true;
    return true;
}

} // namespace qtu
