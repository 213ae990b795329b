/*
 * Connects the four text columns to the fields of one detail row through getter and setter
 * callbacks held by binders. Each callback goes through Cell, which looks the row up in the detail
 * list again on each access, so changing the row number is enough to make the same binders serve
 * another row. When the list has no such row, the getters answer the shared empty text and the
 * setters drop what they were given.
 */
#include "src/import/dialogs/preview/preview_table_data.h"

#include "src/import/dialogs/preview/preview_detail_list.h"

namespace
{
// These values index m_binders, so they must stay below kColumns.
enum DetailColumn : std::size_t
{
    kFieldColumn = 0,
    kFileColumn = 1,
    kDataColumn = 2,
    kErrorColumn = 3,
};
/// What a set callback of a column answers.
constexpr LONG kStored = 1;
} // namespace

void PreviewTableData::CreateBinders()
{
    using Text = FOBinder<Util::TString<char>>;
    using Self = PreviewTableData;
    m_binders[kFieldColumn] = std::make_unique<Text>(MakeFunctor<Text::Setter>(*this, &Self::SetField),
                                                     MakeFunctor<Text::Getter>(*this, &Self::GetField));
    m_binders[kFileColumn] = std::make_unique<Text>(MakeFunctor<Text::Setter>(*this, &Self::SetFileColumn),
                                                    MakeFunctor<Text::Getter>(*this, &Self::GetFileColumn));
    m_binders[kDataColumn] = std::make_unique<Text>(MakeFunctor<Text::Setter>(*this, &Self::SetData),
                                                    MakeFunctor<Text::Getter>(*this, &Self::GetData));
    m_binders[kErrorColumn] = std::make_unique<Text>(MakeFunctor<Text::Setter>(*this, &Self::SetError),
                                                     MakeFunctor<Text::Getter>(*this, &Self::GetError));
}

// The pointer leads into the row itself, which is how a setter's assignment changes the list. It
// is null when the list has no row m_row, and callers must test for that.
Util::TString<char>* PreviewTableData::Cell(std::size_t column)
{
    PreviewDetailRow* row = m_details->GetRow(m_row);
    if (row == nullptr)
        return nullptr;
    switch (column)
    {
    case kFieldColumn:
        return &row->field;
    case kFileColumn:
        return &row->fileColumn;
    case kDataColumn:
        return &row->data;
    // Any column but the first three ends up at the error text, so a further column needs a case
    // of its own.
    default:
        return &row->error;
    }
}

const Util::TString<char>& PreviewTableData::GetField()
{
    const Util::TString<char>* cell = Cell(kFieldColumn);
    // The result is a reference, so the fallback has to be a member: a temporary empty string
    // would be gone before the caller reads it.
    return cell != nullptr ? *cell : m_empty;
}

const Util::TString<char>& PreviewTableData::GetFileColumn()
{
    const Util::TString<char>* cell = Cell(kFileColumn);
    return cell != nullptr ? *cell : m_empty;
}

const Util::TString<char>& PreviewTableData::GetData()
{
    const Util::TString<char>* cell = Cell(kDataColumn);
    return cell != nullptr ? *cell : m_empty;
}

const Util::TString<char>& PreviewTableData::GetError()
{
    const Util::TString<char>* cell = Cell(kErrorColumn);
    return cell != nullptr ? *cell : m_empty;
}

LONG PreviewTableData::SetField(const Util::TString<char>& text, CBFunctor0)
{
    if (Util::TString<char>* cell = Cell(kFieldColumn))
        *cell = text;
    // The answer is the same whether or not a row was there to take the text.
    return kStored;
}

LONG PreviewTableData::SetFileColumn(const Util::TString<char>& text, CBFunctor0)
{
    if (Util::TString<char>* cell = Cell(kFileColumn))
        *cell = text;
    return kStored;
}

LONG PreviewTableData::SetData(const Util::TString<char>& text, CBFunctor0)
{
    if (Util::TString<char>* cell = Cell(kDataColumn))
        *cell = text;
    return kStored;
}

LONG PreviewTableData::SetError(const Util::TString<char>& text, CBFunctor0)
{
    if (Util::TString<char>* cell = Cell(kErrorColumn))
        *cell = text;
    return kStored;
}
