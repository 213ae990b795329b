/*
 * Raises the server's errors as _com_error exceptions, so callers need no return after them, and
 * holds the one class description that dispatch tables share, built on the first call.
 */
#include "office/excel/server_error.h"

#include "include/platform/excel/constants.h"
#include "include/platform/excel/interfaces.h"

#include <string>

namespace ExcelServer
{

const Com::DispatchClass& ServerClass()
{
    static const Com::DispatchClass dispatchClass{"Excel", &Excel::kApplicationClass};
    return dispatchClass;
}

void Refuse(std::string_view why)
{
    throw _com_error(MakeHResult(Excel::kRefusedCall), std::u16string(why.begin(), why.end()), u"Excel");
}

void NoSuchItem()
{
    throw _com_error(DISP_E_BADINDEX);
}

void Gone()
{
    throw _com_error(RPC_S_SERVER_UNAVAILABLE);
}

} // namespace ExcelServer
