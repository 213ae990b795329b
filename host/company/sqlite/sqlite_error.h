#pragma once

#include "host/company/company_error.h"

namespace Host::Sqlite
{

/// A failure that SQLite reported, with its extended result code.
class SqliteError : public CompanyError
{
public:
    SqliteError(int code, const std::string& text) : CompanyError(text), m_code(code) {}
    int Code() const { return m_code; }

private:
    int m_code;
};

} // namespace Host::Sqlite
