// Words inside one line of text: runs of word characters (letters, digits
// and '_', as the regular-expression class \w sees them). Word movement and
// word selection look at one line at a time: a line end is never part of a
// word, so no word crosses it.
#pragma once

#include <string>
#include <utility>

namespace ce {

bool isWordCharacter(wchar_t c);

// 0-based index where the last word in text[0, end) begins; a word cut by
// end counts. npos when that part of the text holds no word character.
std::size_t findWordStartBefore(const std::wstring& text, std::size_t end);

// 0-based index of the first word that begins at or after from (a word that
// began before from is passed over). npos when there is none.
std::size_t findWordStartFrom(const std::wstring& text, std::size_t from);

// The word that touches the gap before index at: the one holding
// text[at], else the one ending just before at. [begin, end) as 0-based
// indexes, or (npos, npos) when neither neighbour is a word character.
std::pair<std::size_t, std::size_t> findWordAround(const std::wstring& text, std::size_t at);

} // namespace ce
