// The keyword list of a language (its ".cpl" file) that code assist offers
// for the word before the cursor.
#pragma once

#include "ce/CodeEditExport.h"

#include <memory>
#include <string>
#include <vector>

namespace ce {

class CODEEDIT_EXPORT CKeywords
{
public:
    CKeywords();
    virtual ~CKeywords();
    CKeywords(const CKeywords&) = delete;
    CKeywords& operator=(const CKeywords&) = delete;

    // Replaces the list with the file's keywords: every line split at every
    // space, each piece (empty ones included) one keyword, in file order.
    // A file that cannot be read throws std::ios_base::failure "open error:
    // <path>: <reason>" and leaves the list as it was.
    void load(const std::string& path);

    // Appends to result every keyword that begins with prefix (compared
    // exactly), in list order.
    void getKeywords(const std::wstring& prefix, std::vector<std::wstring>& result) const;

    const std::vector<std::wstring>& getAll() const;

    static bool fileExists(const std::string& path);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The entry begins with the prefix, character by character.
CODEEDIT_EXPORT bool hasPrefix(const std::wstring& entry, const std::wstring& prefix);

} // namespace ce
