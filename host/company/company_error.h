#pragma once

#include <stdexcept>
#include <string>

namespace Host
{

/// Anything that keeps the company file from doing what was asked. The text is whole and meant for the user.
class CompanyError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Host
