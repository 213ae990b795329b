/*
 * Raises the server's failures as _com_error exceptions, so none of these functions returns to its
 * caller. Refuse adds a text and a source; the other two carry a code alone.
 */
#include "office/word/server_error.h"

#include "include/platform/com/bstr_t.h"
#include "include/platform/word/constants.h"

#include <string>

namespace WordServer
{

namespace
{
constexpr char16_t kSource[] = u"Word";
}

const Com::DispatchClass& ServerClass()
{
    static const Com::DispatchClass dispatchClass{"Word", &Word::kApplicationClass};
    return dispatchClass;
}

void Refuse(std::string_view why)
{
    const _bstr_t text(why);
    // The conversion can give null, from which no string may be built.
    const OLECHAR* wide = text;
    throw _com_error(MakeHResult(Word::kRefusedCall), wide ? std::u16string(wide) : std::u16string(), kSource);
}

void NoSuchItem()
{
    throw _com_error(DISP_E_BADINDEX);
}

void Gone()
{
    throw _com_error(RPC_S_SERVER_UNAVAILABLE);
}

} // namespace WordServer
