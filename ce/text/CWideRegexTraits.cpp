/*
 * Fills, for each code below asciiSize, its lowercase form and the set of character classes that
 * the base wide boost traits give it. Traits on the locale a default-built base has when first
 * asked share one table set, built once. Any other locale, at construction or after imbue, builds
 * its own tables.
 */
#include "ce/text/CWideRegexTraits.h"

#include <climits>

namespace ce {

namespace {

std::shared_ptr<const CWideRegexTraits::Tables> makeTables(const boost::regex_traits<wchar_t>& base)
{
    auto tables = std::make_shared<CWideRegexTraits::Tables>();
    constexpr unsigned bits = sizeof(CWideRegexTraits::char_class_type) * CHAR_BIT;
    for (unsigned c = 0; c < CWideRegexTraits::asciiSize; ++c) {
        const wchar_t w = static_cast<wchar_t>(c);
        tables->lower[c] = base.tolower(w);
        CWideRegexTraits::char_class_type classes = 0;
        // Each single bit of the class type is tested alone, and the stored set is the OR of the
        // bits that isctype accepts.
        for (unsigned bit = 0; bit < bits; ++bit) {
            const CWideRegexTraits::char_class_type mask = CWideRegexTraits::char_class_type(1)
                                                           << bit;
            if (base.isctype(w, mask))
                classes |= mask;
        }
        tables->classes[c] = classes;
    }
    return tables;
}

// The tables of the locale that traits are built with unless one is imbued:
// the global locale (which this program leaves alone), filled once.
struct SharedTables
{
    std::locale locale;
    std::shared_ptr<const CWideRegexTraits::Tables> tables;
};

const SharedTables& sharedTables()
{
    static const SharedTables shared = [] {
        const boost::regex_traits<wchar_t> base;
        return SharedTables{base.getloc(), makeTables(base)};
    }();
    return shared;
}

} // namespace

CWideRegexTraits::CWideRegexTraits()
{
    const SharedTables& shared = sharedTables();
    m_tables = getloc() == shared.locale ? shared.tables : makeTables(*this);
}

CWideRegexTraits::locale_type CWideRegexTraits::imbue(locale_type locale)
{
    locale_type previous = Base::imbue(locale);
    const SharedTables& shared = sharedTables();
    // The tables are rebuilt after the base imbue, so they follow the new locale rather than the
    // old one.
    m_tables = getloc() == shared.locale ? shared.tables : makeTables(*this);
    return previous;
}

} // namespace ce
