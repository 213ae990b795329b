#pragma once

// The row model of the mapping editor's table: the field of one row, read only, and the column that feeds it.

#include "include/host/forms/advisor_site.h"
#include "include/host/forms/fobinder.h"
#include "include/host/util/tstring.h"

#include <cstdint>
#include <memory>

class ImportMappingsForm;

class ImportMappingsTable
{
public:
    explicit ImportMappingsTable(ImportMappingsForm& form);
    virtual ~ImportMappingsTable() = default;
    ImportMappingsTable(const ImportMappingsTable&) = delete;
    ImportMappingsTable& operator=(const ImportMappingsTable&) = delete;

    /// Makes the row the one shown or edited, with new binders on it.
    void MoveToRow(std::uint32_t row);

    virtual const Util::TString<char>& GetFieldText();
    virtual void AdviseFieldText(CBFunctor0 sink);
    virtual void UnadviseFieldText(CBFunctor0 sink);
    virtual LONG SetColumn(const LONG& column, CBFunctor0 originator);
    virtual const LONG& GetColumn();
    virtual void AdviseColumn(CBFunctor0 sink);
    virtual void UnadviseColumn(CBFunctor0 sink);

    FOBinder<Util::TString<char>>* FieldBinder() const { return m_fieldBinder.get(); }
    FOBinder<LONG>* ColumnBinder() const { return m_columnBinder.get(); }

private:
    std::unique_ptr<FOBinder<Util::TString<char>>> m_fieldBinder;
    std::unique_ptr<FOBinder<LONG>> m_columnBinder;
    CSimpleAdvisorSite m_fieldSite;
    CSimpleAdvisorSite m_columnSite;
    std::uint32_t m_row = 0;
    LONG m_column = -1;
    ImportMappingsForm* m_form;
};
