#include "include/host/util/source_context.h"

namespace Util
{

std::string_view SourceContext::File() const noexcept
{
    std::string_view path = m_where.file_name();
    std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The signature reads "result Name::Of<T, U>::Function(parameters) [with ...]": the name is what stands before
// the parameters, back to the first blank outside angle brackets.
std::string_view SourceContext::Function() const noexcept
{
    std::string_view signature = m_where.function_name();
    std::size_t open = signature.find('(');
    if (open == std::string_view::npos)
        return signature;
    std::size_t start = open;
    int depth = 0;
    while (start > 0)
    {
        char character = signature[start - 1];
        if (character == '>')
            ++depth;
        else if (character == '<')
            --depth;
        else if (character == ' ' && depth == 0)
            break;
        --start;
    }
    return signature.substr(start, open - start);
}

} // namespace Util
