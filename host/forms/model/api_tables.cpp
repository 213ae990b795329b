// Binding the columns of a table's row model.

#include "host/forms/model/object.h"
#include "include/host/forms/lists.h"

#include <cstdarg>

BOOL TableSetOffsets(TableTag* table, ...)
{
    if (table == nullptr)
        return FALSE;
    auto& object = *static_cast<Forms::Object*>(table);
    object.tableColumns.clear();
    va_list arguments;
    va_start(arguments, table);
    for (LONG kind = va_arg(arguments, LONG); kind != 0; kind = va_arg(arguments, LONG))
    {
        Forms::TableColumn column;
        column.kind = kind;
        column.binder = va_arg(arguments, FOBinderVoidStar*);
        if (kind == TableCell::PickList)
            column.list = va_arg(arguments, PickListTag*);
        object.tableColumns.push_back(column);
    }
    va_end(arguments);
    return TRUE;
}
