#pragma once

// Where a trace line or a status comes from: the caller's own file, line, function and signature. A context built
// without arguments names the place where it is built, so it is passed as a defaulted last parameter.

#include <cstdint>
#include <source_location>
#include <string_view>

namespace Util
{

class SourceContext
{
public:
    SourceContext(std::source_location where = std::source_location::current()) noexcept : m_where(where) {}

    /// The file's name without its folders.
    std::string_view File() const noexcept;
    std::uint32_t Line() const noexcept { return m_where.line(); }
    /// The qualified name of the function, without its result type and parameters.
    std::string_view Function() const noexcept;
    /// The full signature, as the compiler spells it.
    std::string_view Signature() const noexcept { return m_where.function_name(); }

private:
    std::source_location m_where;
};

} // namespace Util
