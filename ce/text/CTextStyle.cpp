#include "ce/text/CTextStyle.h"

#include <mutex>

namespace ce {

namespace {

// The living styles by number, and the numbers given back. Plain arrays: a
// host's static style may die at exit after this file's objects with
// destructors are gone. Slots are written under the lock and read without
// it; a line reads the slot of a style it was packed with, which lives at
// least as long as the line's runs are read.
const std::size_t numberCount = 65536;
std::atomic<CTextStyle*> numbered[numberCount];
std::uint16_t givenBack[numberCount];
std::size_t givenBackCount = 0;
std::size_t neverGiven = 1; // the lowest number never given yet
std::mutex numbersMutex;

} // namespace

CTextStyle::CTextStyle(const std::wstring& name) : m_name(name) {}

CTextStyle::~CTextStyle()
{
    const std::uint16_t number = m_number.load(std::memory_order_acquire);
    if (number == 0)
        return;
    std::lock_guard<std::mutex> lock(numbersMutex);
    numbered[number].store(nullptr, std::memory_order_relaxed);
    givenBack[givenBackCount++] = number;
}

// The number is published after its slot (release) and read before the
// slot (acquire): a thread that sees the number sees the style in its slot.
std::uint16_t CTextStyle::getNumber()
{
    const std::uint16_t known = m_number.load(std::memory_order_acquire);
    if (known != 0)
        return known;
    std::lock_guard<std::mutex> lock(numbersMutex);
    std::uint16_t number = m_number.load(std::memory_order_relaxed);
    if (number != 0)
        return number; // another thread numbered it meanwhile
    if (givenBackCount > 0)
        number = givenBack[--givenBackCount];
    else if (neverGiven < numberCount)
        number = static_cast<std::uint16_t>(neverGiven++);
    else
        return 0;
    numbered[number].store(this, std::memory_order_release);
    m_number.store(number, std::memory_order_release);
    return number;
}

CTextStyle* CTextStyle::fromNumber(std::uint16_t number)
{
    return numbered[number].load(std::memory_order_acquire);
}

QFont::Weight CTextStyle::weightFromLegacy(int legacyWeight)
{
    if (legacyWeight < 25)
        return QFont::Thin;
    if (legacyWeight < 50)
        return QFont::Light;
    if (legacyWeight < 63)
        return QFont::Normal;
    if (legacyWeight < 75)
        return QFont::DemiBold;
    if (legacyWeight < 87)
        return QFont::Bold;
    return QFont::Black;
}

} // namespace ce
