#pragma once

// The open company file, as the module sees it.

#include "include/platform/windows/types.h"

#include <cstddef>

namespace DBMgr
{

/// What a company file answers about itself.
class DBFileMgr
{
public:
    /// The company's identity text: the same text that an export stores in its workbooks.
    static constexpr std::int32_t kCompanyIdentity = 22;

    /// Copies an information item into the buffer (cut to whole characters, with its terminator) and answers its
    /// length; 0 for an item that it doesn't know.
    virtual std::size_t GetInfo(std::int32_t item, char* buffer, std::size_t size) const = 0;
    /// The company file's path.
    virtual const char* GetFileName() const = 0;

protected:
    ~DBFileMgr() = default;
};

class DBManager
{
public:
    /// The open company file, or null when none is open.
    static DBFileMgr* GetActiveFileMgr();
};

} // namespace DBMgr
