#include "ce/markers/CMarkers.h"

#include "ce/markers/CMarker.h"
#include "ce/markers/CMarkersObserver.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/model/CCodeEditModelInternals.h"
#include "ce/model/CCodeEditModelObserver.h"
#include "ce/model/CFirstError.h"
#include "ce/model/CObserverList.h"
#include "ce/text/CTextDocument.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <stdexcept>
#include <unordered_set>

namespace ce {

namespace {

unsigned lineOf(const CMarker* marker)
{
    return marker->getUnsigned(PROPERTY_LINE_NUMBER, 0);
}

// Priorities compare as signed values.
int priorityOf(const CMarker* marker)
{
    return static_cast<int>(marker->getUnsigned(PROPERTY_PRIORITY, DEFAULT_MARKER_PRIORITY));
}

// From the back: removing a kind takes its newest marker first.
void erase(CMarkers::MarkerList& list, const CMarker* marker)
{
    const auto it = std::find(list.rbegin(), list.rend(), marker);
    if (it != list.rend())
        list.erase(std::next(it).base());
}

typedef std::vector<std::unique_ptr<CMarker>> Doomed;

} // namespace

struct CODEEDIT_HIDDEN CMarkers::Impl : public CCodeEditModelObserver, public CMarkersObserver
{
    explicit Impl(CCodeEditModel* model) : model(model) {}
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    CCodeEditModel* model;
    CObserverList<CMarkersObserver> observers;
    std::map<CMarkerType, MarkerList> byType;
    // Only lines that hold markers have an entry.
    std::map<unsigned, MarkerList> byLine;
    // Every marker in the lists, so a pointer can be checked without being
    // read (an observer may have removed it meanwhile).
    std::unordered_set<const CMarker*> held;
    bool lineStays = false;
    const MarkerList none;

    void notifyAddMarker(CMarker* marker) override
    {
        observers.tell([&](CMarkersObserver* o) { o->notifyAddMarker(marker); });
    }
    void notifyBeforeRemoveMarker(CMarker* marker) override
    {
        observers.tell([&](CMarkersObserver* o) { o->notifyBeforeRemoveMarker(marker); });
    }
    void notifyMoveMarker(CMarker* marker) override
    {
        observers.tell([&](CMarkersObserver* o) { o->notifyMoveMarker(marker); });
    }

    // After the markers of higher or equal priority, before those of lower.
    void placeInLine(CMarker* marker)
    {
        MarkerList& list = byLine[lineOf(marker)];
        const int priority = priorityOf(marker);
        const auto at = std::find_if(list.begin(), list.end(), [priority](const CMarker* other) {
            return priorityOf(other) < priority;
        });
        list.insert(at, marker);
    }

    void takeFromLine(const CMarker* marker, unsigned line)
    {
        const auto it = byLine.find(line);
        if (it == byLine.end())
            return;
        erase(it->second, marker);
        if (it->second.empty())
            byLine.erase(it);
    }

    // Takes the marker out of both lists; the caller tells and deletes it.
    std::unique_ptr<CMarker> release(CMarker* marker)
    {
        takeFromLine(marker, lineOf(marker));
        erase(byType[marker->getType()], marker);
        held.erase(marker);
        return std::unique_ptr<CMarker>(marker);
    }

    // Each marker is deleted right after its observers heard of it. An
    // observer that throws keeps no other from hearing of any marker: the
    // first error goes on when all have heard.
    void tellRemoved(Doomed& doomed)
    {
        CFirstError failed;
        for (std::unique_ptr<CMarker>& marker : doomed) {
            failed.run([&] { notifyBeforeRemoveMarker(marker.get()); });
            marker.reset();
        }
        failed.rethrow();
    }

    void tellMoved(const MarkerList& moved)
    {
        CFirstError failed;
        for (CMarker* marker : moved)
            if (held.count(marker))
                failed.run([&] { notifyMoveMarker(marker); });
        failed.rethrow();
    }

    // The first line whose markers a change reported at line touches.
    unsigned firstTouched(unsigned line)
    {
        const unsigned first = lineStays ? line + 1 : line;
        lineStays = false;
        return std::max(first, 1u); // markers without a line never move
    }

    void notifyNewLines(unsigned line, unsigned count) override
    {
        const unsigned first = firstTouched(line);
        // Lines "after line 0" are a whole new text (a load): the markers
        // keep their line numbers, as a host that set them expects, where
        // the new text still has the line.
        if (line == 0) {
            removeAfter(std::max(model->getDocument().getLinesCount(), 1u));
            return;
        }
        if (count == 0)
            return;
        // From the last line down, so no shifted key meets one not yet
        // shifted; each goes in just before the ones shifted already.
        auto shifted = byLine.end();
        while (shifted != byLine.begin() && std::prev(shifted)->first >= first) {
            auto node = byLine.extract(std::prev(shifted));
            node.key() += count;
            shifted = byLine.insert(shifted, std::move(node));
        }
        MarkerList moved;
        for (auto it = shifted; it != byLine.end(); ++it)
            for (CMarker* marker : it->second) {
                marker->shiftLine(static_cast<int>(count));
                moved.push_back(marker);
            }
        tellMoved(moved);
    }

    // Takes a line's markers out of the kinds' lists; the caller drops the
    // line's entry and tells.
    void takeLine(const MarkerList& list, Doomed& doomed)
    {
        for (CMarker* marker : list) {
            erase(byType[marker->getType()], marker);
            held.erase(marker);
            doomed.emplace_back(marker);
        }
    }

    // Removes the markers of the lines after the last one.
    void removeAfter(unsigned last)
    {
        Doomed doomed;
        for (auto it = byLine.upper_bound(last); it != byLine.end(); it = byLine.erase(it))
            takeLine(it->second, doomed);
        tellRemoved(doomed);
    }

    void notifyRemoveLines(unsigned line, unsigned count) override
    {
        const unsigned first = firstTouched(line);
        if (count == 0)
            return;
        const unsigned end = first + count;
        Doomed doomed;
        auto it = byLine.lower_bound(first);
        while (it != byLine.end() && it->first < end) {
            takeLine(it->second, doomed);
            it = byLine.erase(it);
        }
        MarkerList moved;
        while (it != byLine.end()) {
            const auto next = std::next(it);
            auto node = byLine.extract(it);
            node.key() -= count;
            for (CMarker* marker : node.mapped()) {
                marker->shiftLine(-static_cast<int>(count));
                moved.push_back(marker);
            }
            byLine.insert(next, std::move(node));
            it = next;
        }
        // The record of a running command keeps what goes before anyone
        // hears of it, so that whatever fails next, it can give it back.
        for (const std::unique_ptr<CMarker>& marker : doomed)
            CCodeEditModelInternals::markerTaken(*model, *marker);
        CFirstError failed;
        failed.run([&] { tellRemoved(doomed); });
        failed.run([&] { tellMoved(moved); });
        failed.rethrow();
    }
};

CMarkers::CMarkers(CCodeEditModel* model) : d(std::make_unique<Impl>(model))
{
    if (!model)
        throw std::invalid_argument("Null model");
    model->registerObserver(d.get());
}

CMarkers::~CMarkers()
{
    d->model->uregisterObserver(d.get());
    for (auto& entry : d->byType)
        for (CMarker* marker : entry.second)
            delete marker;
}

void CMarkers::registerObserver(CMarkersObserver* observer)
{
    d->observers.add(observer);
}

void CMarkers::uregisterObserver(CMarkersObserver* observer)
{
    d->observers.remove(observer);
}

void CMarkers::add(CMarker* marker)
{
    if (!marker)
        throw std::invalid_argument("Null marker");
    if (d->held.count(marker))
        throw std::invalid_argument("Marker added twice");
    d->held.insert(marker);
    d->placeInLine(marker);
    d->byType[marker->getType()].push_back(marker);
    d->notifyAddMarker(marker);
}

void CMarkers::remove(const CMarkerType& type, unsigned int line)
{
    CMarker* marker = find(type, line);
    if (!marker)
        return;
    Doomed doomed;
    doomed.push_back(d->release(marker));
    d->tellRemoved(doomed);
}

void CMarkers::removeAll(const CMarkerType& type)
{
    // An observer may add or remove markers while it is told: the list is
    // read again each time.
    for (;;) {
        const auto it = d->byType.find(type);
        if (it == d->byType.end() || it->second.empty())
            return;
        Doomed doomed;
        doomed.push_back(d->release(it->second.back()));
        d->tellRemoved(doomed);
    }
}

void CMarkers::clear()
{
    std::vector<CMarkerType> types;
    for (const auto& entry : d->byType)
        types.push_back(entry.first);
    for (const CMarkerType& type : types)
        removeAll(type);
}

void CMarkers::move(CMarker* marker, unsigned int line)
{
    if (!marker || !d->held.count(marker))
        throw std::invalid_argument("Marker not in the set");
    const unsigned from = lineOf(marker);
    if (from == line)
        return;
    d->takeFromLine(marker, from);
    marker->setUnsigned(PROPERTY_LINE_NUMBER, line);
    d->placeInLine(marker);
    d->notifyMoveMarker(marker);
}

CMarker* CMarkers::find(const CMarkerType& type, unsigned int line) const
{
    const auto it = d->byLine.find(line);
    if (it == d->byLine.end())
        return nullptr;
    for (CMarker* marker : it->second)
        if (marker->getType() == type)
            return marker;
    return nullptr;
}

CMarker* CMarkers::findNext(const CMarkerType& type, unsigned int line) const
{
    for (auto it = d->byLine.upper_bound(line); it != d->byLine.end(); ++it)
        for (CMarker* marker : it->second)
            if (marker->getType() == type)
                return marker;
    return nullptr;
}

CMarker* CMarkers::findPrevious(const CMarkerType& type, unsigned int line) const
{
    for (auto it = d->byLine.lower_bound(line); it != d->byLine.begin();) {
        --it;
        const MarkerList& list = it->second;
        for (auto m = list.rbegin(); m != list.rend(); ++m)
            if ((*m)->getType() == type)
                return *m;
    }
    return nullptr;
}

const CMarkers::MarkerList& CMarkers::getMarkers(const CMarkerType& type) const
{
    const auto it = d->byType.find(type);
    return it == d->byType.end() ? d->none : it->second;
}

const CMarkers::MarkerList& CMarkers::getMarkersAt(unsigned int line) const
{
    const auto it = d->byLine.find(line);
    return it == d->byLine.end() ? d->none : it->second;
}

void CMarkers::setLineStays(bool stays)
{
    d->lineStays = stays;
}

} // namespace ce
