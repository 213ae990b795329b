/*
 * Answers dispatch callers from a field entry handed over at construction; there are no setters,
 * so the code and type can be read but not changed through this object.
 */
#include "office/word/mail_merge_field.h"

#include "include/platform/word/dispatch_ids.h"
#include "office/word/server_error.h"

namespace WordServer
{

const Com::DispatchTable<MailMergeField>& MailMergeField::Table()
{
    using F = MailMergeField;
    namespace Id = Word::DispId::MailMergeField;
    static const Com::DispatchTable<F> table{
        ServerClass(),
        Com::Getter<&F::Code>(Id::kCode, "Code"),
        Com::Getter<&F::Type>(Id::kType, "Type"),
    };
    return table;
}

std::string MailMergeField::Code() const
{
    return m_entry.code;
}

int32_t MailMergeField::Type() const
{
    return m_entry.type;
}

} // namespace WordServer
