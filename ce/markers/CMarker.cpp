/*
 * Keeps a marker's kind and its properties behind a private Impl, in three ordered maps keyed by
 * property name, one per value kind. Setters write through the map's index operator, so a later
 * value replaces an earlier one. Getters go through lookUp, which falls back to the caller's
 * default. clone and shiftLine are built on these.
 */
#include "ce/markers/CMarker.h"

#include <map>

namespace ce {

namespace {

template <class Value>
Value lookUp(const std::map<CMarkerProperty, Value>& values, const CMarkerProperty& property,
             const Value& defaultValue)
{
    // find, unlike operator[], adds no entry, so a const getter leaves the maps as they were and a
    // missing name gives the default.
    const auto it = values.find(property);
    return it == values.end() ? defaultValue : it->second;
}

} // namespace

struct CMarker::Impl
{
    explicit Impl(const CMarkerType& type) : type(type) {}

    CMarkerType type;
    std::map<CMarkerProperty, bool> flags;
    std::map<CMarkerProperty, unsigned int> numbers;
    std::map<CMarkerProperty, std::string> texts;
};

CMarker::CMarker(const CMarkerType& type) : d(std::make_unique<Impl>(type)) {}

CMarker::~CMarker() = default;

CMarkerType CMarker::getType() const
{
    return d->type;
}

std::unique_ptr<CMarker> CMarker::clone() const
{
    // The copy starts with the same kind, then takes all three maps by assigning the whole Impl
    // over its own.
    std::unique_ptr<CMarker> copy = std::make_unique<CMarker>(d->type);
    *copy->d = *d;
    return copy;
}

void CMarker::setBool(const CMarkerProperty& property, bool value)
{
    d->flags[property] = value;
}

bool CMarker::getBool(const CMarkerProperty& property, bool defaultValue) const
{
    return lookUp(d->flags, property, defaultValue);
}

void CMarker::setUnsigned(const CMarkerProperty& property, unsigned int value)
{
    d->numbers[property] = value;
}

unsigned int CMarker::getUnsigned(const CMarkerProperty& property, unsigned int defaultValue) const
{
    return lookUp(d->numbers, property, defaultValue);
}

void CMarker::setString(const CMarkerProperty& property, const std::string& value)
{
    d->texts[property] = value;
}

std::string CMarker::getString(const CMarkerProperty& property,
                               const std::string& defaultValue) const
{
    return lookUp(d->texts, property, defaultValue);
}

void CMarker::shiftLine(int delta)
{
    const unsigned int line = getUnsigned(PROPERTY_LINE_NUMBER, 0);
    // 0 means no line, so such a marker is not moved; a negative delta works by unsigned
    // wraparound, as 7 plus -2 cast to unsigned wraps to 5.
    if (line != 0)
        setUnsigned(PROPERTY_LINE_NUMBER, line + static_cast<unsigned int>(delta));
}

} // namespace ce
