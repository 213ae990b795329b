#pragma once

// Where a trace line or a status comes from: the caller's own file, line, function and signature. A context built
// without arguments names the place where it is built, so it is passed as a defaulted last parameter.

#include <cstdint>
#include <string_view>
#include <version>
#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

namespace Util
{

#if defined(__cpp_lib_source_location)
using SourceLocation = std::source_location;
#else
/// For compilers whose standard library lacks std::source_location: the same answers from the same builtins, with
/// the function's plain name for its signature.
class SourceLocation
{
public:
    static constexpr SourceLocation current(const char* file = __builtin_FILE(), std::uint32_t line = __builtin_LINE(),
                                            const char* function = __builtin_FUNCTION()) noexcept
    {
        return {file, line, function};
    }
    constexpr const char* file_name() const noexcept { return m_file; }
    constexpr std::uint32_t line() const noexcept { return m_line; }
    constexpr const char* function_name() const noexcept { return m_function; }

private:
    constexpr SourceLocation(const char* file, std::uint32_t line, const char* function) noexcept
        : m_file(file), m_line(line), m_function(function)
    {
    }
    const char* m_file;
    std::uint32_t m_line;
    const char* m_function;
};
#endif

class SourceContext
{
public:
    SourceContext(SourceLocation where = SourceLocation::current()) noexcept : m_where(where) {}

    /// The file's name without its folders.
    std::string_view File() const noexcept;
    std::uint32_t Line() const noexcept { return m_where.line(); }
    /// The qualified name of the function, without its result type and parameters.
    std::string_view Function() const noexcept;
    /// The full signature, as the compiler spells it.
    std::string_view Signature() const noexcept { return m_where.function_name(); }

private:
    SourceLocation m_where;
};

} // namespace Util
