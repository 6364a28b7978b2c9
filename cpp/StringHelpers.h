// String and number helpers of the general utility library: case changes and
// case-insensitive comparisons, number and truth-value texts, trimming,
// splitting and joining, replacing, wildcard matching, Tcl quoting and
// natural (number-aware) ordering.
//
// Character classes and case changes follow the C library in the process's
// current locale; every character goes through unsigned char first, so bytes
// above 0x7F are safe. Number texts are always written and read in the C
// locale, whatever locale the application has set.
#pragma once

#include "ce/CodeEditExport.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace cpp {

// --- Case and comparison ---------------------------------------------------

CODEEDIT_EXPORT std::string toLower(const std::string& text);
CODEEDIT_EXPORT std::string toUpper(const std::string& text);

// Case-insensitive comparison of whole texts: negative, 0 or positive. A null
// pointer counts as the empty text.
CODEEDIT_EXPORT int compareNoCase(const std::string& a, const std::string& b);
CODEEDIT_EXPORT int compareNoCase(const char* a, const char* b);
CODEEDIT_EXPORT int compareNoCase(const std::wstring& a, const std::wstring& b);
CODEEDIT_EXPORT int compareNoCase(const wchar_t* a, const wchar_t* b);

CODEEDIT_EXPORT bool equalsNoCase(const std::string& a, const std::string& b);
CODEEDIT_EXPORT bool equalsNoCase(const char* a, const char* b);
CODEEDIT_EXPORT bool equalsNoCase(const std::wstring& a, const std::wstring& b);
CODEEDIT_EXPORT bool equalsNoCase(const wchar_t* a, const wchar_t* b);

CODEEDIT_EXPORT bool charEqualsNoCase(char a, char b);
// Exactly equal with caseSensitive, else equal after toupper.
CODEEDIT_EXPORT bool charEquals(char a, char b, bool caseSensitive);
// Equal ignoring case, with '/' and '\' taken as the same character.
CODEEDIT_EXPORT bool pathCharEquals(char a, char b);
CODEEDIT_EXPORT bool pathTextEquals(const std::string& a, const std::string& b);
CODEEDIT_EXPORT bool pathTextDiffers(const std::string& a, const std::string& b);

// Position of the first case-insensitive occurrence of needle, or -1.
CODEEDIT_EXPORT long findNoCase(const std::string& haystack, const std::string& needle);
CODEEDIT_EXPORT long findNoCase(const char* haystack, const char* needle);

// Orders texts that end in numbers by the numbers' values, ignoring case:
// file9 < file10 < file10a.
CODEEDIT_EXPORT int compareNatural(const std::string& a, const std::string& b);
// Compares every run of digits by its value, anywhere in the texts.
CODEEDIT_EXPORT int compareNaturalCase(const std::string& a, const std::string& b,
                                       bool caseSensitive);

// --- Numbers, truth values, dates --------------------------------------------

CODEEDIT_EXPORT std::string toString(int value);
CODEEDIT_EXPORT std::string toString(long value);
CODEEDIT_EXPORT std::string toString(long long value);
CODEEDIT_EXPORT std::string toString(unsigned value);
CODEEDIT_EXPORT std::string toString(unsigned long value);
CODEEDIT_EXPORT std::string toString(unsigned long long value);
CODEEDIT_EXPORT std::string toString(bool value);
CODEEDIT_EXPORT std::wstring toWString(int value);

// Fixed notation with six decimals.
CODEEDIT_EXPORT std::string toFixedText(double value);
// Fixed notation with the given number of decimals; the decimal point is
// always written (3.7 with 0 decimals gives "4.").
CODEEDIT_EXPORT std::string toFixed(double value, int decimals);
// Ten decimals, then trailing zeros and a trailing point removed: 2.5, 3.
CODEEDIT_EXPORT std::string toShortText(double value);

// The number at the start of the text, or 0.0.
CODEEDIT_EXPORT double toDoubleValue(const std::string& text);
// Leading white space and sign, then digits; 0 without any. Values beyond
// the type's range are clamped to it.
CODEEDIT_EXPORT int toInt(const std::string& text);
CODEEDIT_EXPORT long toLong(const std::string& text);

// Not empty, and only digits and '-' (anywhere).
CODEEDIT_EXPORT bool isInteger(const std::string& text);
// Not empty, and only digits, '-' and '.'.
CODEEDIT_EXPORT bool isNumber(const std::string& text);
// "true" or "false" in any case, or an integer text.
CODEEDIT_EXPORT bool isBoolText(const std::string& text);

// Today's local date as "%b %d %Y".
CODEEDIT_EXPORT std::string getDateText();

// Rounds to the nearest integer; an exact half rounds down (2.5 gives 2,
// -2.5 gives -3).
CODEEDIT_EXPORT int round(double value);
CODEEDIT_EXPORT double toDouble(int value);
CODEEDIT_EXPORT double roundDouble(double value);
CODEEDIT_EXPORT int absValue(int value);

// --- Text shaping ---------------------------------------------------------

// Replaces every occurrence of pattern, left to right in one pass; text that
// a replacement forms with its neighbours is not searched again. An empty
// pattern leaves the text unchanged.
CODEEDIT_EXPORT std::string replaceAll(const std::string& text, const std::string& pattern,
                                       const std::string& replacement);

CODEEDIT_EXPORT std::string trimLeft(const std::string& text);
CODEEDIT_EXPORT std::string trimRight(const std::string& text);
CODEEDIT_EXPORT std::string trim(const std::string& text);
// trim, then one leading and one trailing '"' removed, each if present.
CODEEDIT_EXPORT std::string trimUnquote(const std::string& text);
CODEEDIT_EXPORT std::string stripTilde(const std::string& text);

CODEEDIT_EXPORT std::string removeChar(const std::string& text, char c);
CODEEDIT_EXPORT std::string removeChars(const std::string& text, const std::string& chars);
CODEEDIT_EXPORT std::string replaceChar(const std::string& text, char oldChar, char newChar);
CODEEDIT_EXPORT std::string removeLineBreaks(const std::string& text);

// Cuts the text at the first separator (without one, the first part is the
// whole text); both parts are cleared first. Returns the number of non-empty
// parts.
CODEEDIT_EXPORT int splitPair(std::pair<std::string, std::string>& parts, const std::string& text,
                              char separator);
// Appends the pieces between separators, empty ones included, to pieces (not
// cleared first); an empty text appends nothing. Returns pieces.size().
CODEEDIT_EXPORT std::size_t split(std::vector<std::string>& pieces, const std::string& text,
                                  char separator);
// As split, at any character of separators; with skipEmpty, empty pieces are
// left out except the last one.
CODEEDIT_EXPORT std::size_t splitAny(std::vector<std::string>& pieces, const std::string& text,
                                     const std::string& separators, bool skipEmpty);
// Appends the elements to text, separator between two elements.
CODEEDIT_EXPORT void join(std::string& text, const std::vector<std::string>& elements,
                          char separator);

CODEEDIT_EXPORT bool isIdentChar(char c);
CODEEDIT_EXPORT bool isAscii(int code);
CODEEDIT_EXPORT bool isBracket(char c);

// The run of digits at the end of the text, one trailing bracket allowed
// after it: start and end indexes of the run, or std::string::npos for both.
CODEEDIT_EXPORT void findTrailingNumber(const std::string& text, std::size_t& start,
                                        std::size_t& end);

// Matches text against a list of patterns separated by ',' ('*', '?', sets
// in '[' ']' with ranges). The list "[]" and the empty list match only the
// empty text.
CODEEDIT_EXPORT bool matchWildcard(const std::string& patterns, const std::string& text,
                                   bool caseSensitive);

// Backslash escapes for a Tcl word.
CODEEDIT_EXPORT std::string escapeForTcl(const std::string& text);
// The text as one Tcl word: unchanged, in braces, or escaped.
CODEEDIT_EXPORT std::string quoteForTcl(const std::string& text);

} // namespace cpp
