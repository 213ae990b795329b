/*
 * Keeps a row number, a borrowed pointer to the detail list and one owned binder for each column.
 * The binders exist only after CreateBinders, while SetRow may be called before or after it,
 * because the number is used only when a cell is read or written.
 */
#pragma once

// The row model of the preview's details table: four text columns over the current detail row. Only the Data
// column can be edited.

#include "include/host/forms/fobinder.h"
#include "include/host/forms/lists.h"
#include "include/host/util/tstring.h"

#include <cstdint>
#include <memory>

class ImportPreviewForm;
class PreviewDetailList;

class PreviewTableData final : public CFormTableData
{
public:
    PreviewTableData(ImportPreviewForm&, PreviewDetailList& details) : m_details(&details) {}

    void CreateBinders();
    // The number isn't checked here; a row that the list lacks shows up as a null cell later.
    void SetRow(std::uint32_t row) { m_row = row; }
    std::uint32_t GetRow() const { return m_row; }

    // Null until CreateBinders has run. The column must be below kColumns, since the index isn't
    // checked.
    FOBinder<Util::TString<char>>* Binder(std::size_t column) const { return m_binders[column].get(); }

    static constexpr std::size_t kColumns = 4;

private:
    const Util::TString<char>& GetField();
    const Util::TString<char>& GetFileColumn();
    const Util::TString<char>& GetData();
    const Util::TString<char>& GetError();
    LONG SetField(const Util::TString<char>& text, CBFunctor0 originator);
    LONG SetFileColumn(const Util::TString<char>& text, CBFunctor0 originator);
    LONG SetData(const Util::TString<char>& text, CBFunctor0 originator);
    LONG SetError(const Util::TString<char>& text, CBFunctor0 originator);
    Util::TString<char>* Cell(std::size_t column);

    std::unique_ptr<FOBinder<Util::TString<char>>> m_binders[kColumns];
    // Not owned: the list must outlive this object.
    PreviewDetailList* m_details;
    std::uint32_t m_row = 0;
    Util::TString<char> m_empty;
};
