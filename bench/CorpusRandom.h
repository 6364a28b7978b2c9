// The generators' random numbers: a fixed-sequence 64-bit LCG (high bits).
// The standard distributions differ between libraries, this does not, so
// the same line count always gives the same file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace bench {

class CorpusRandom
{
public:
    explicit CorpusRandom(std::uint64_t seed) : m_state(seed) {}
    unsigned below(unsigned n)
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<unsigned>((m_state >> 33) % n);
    }
    bool chance(unsigned percent) { return below(100) < percent; }
    template <std::size_t N> const char* pick(const char* const (&items)[N])
    {
        return items[below(N)];
    }

private:
    std::uint64_t m_state;
};

} // namespace bench
