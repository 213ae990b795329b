/*
 * Answers a field's code and type from its list entry; neither call parses anything or searches
 * the document, as that was done when the fields were listed.
 */
#include "office/word/field.h"

#include "include/platform/word/dispatch_ids.h"
#include "office/word/server_error.h"

namespace WordServer
{

const Com::DispatchTable<Field>& Field::Table()
{
    using F = Field;
    namespace Id = Word::DispId::Field;
    static const Com::DispatchTable<F> table{
        ServerClass(),
        Com::Getter<&F::Code>(Id::kCode, "Code"),
        Com::Getter<&F::Type>(Id::kType, "Type"),
    };
    return table;
}

std::string Field::Code() const
{
    return m_entry.code;
}

int32_t Field::Type() const
{
    return m_entry.type;
}

} // namespace WordServer
