/*
 * Ties a workbook's model to automation, to its file and to its application. OpenFile or Load
 * fills the object, registers its file in the running object table and has the application adopt
 * it; CloseNow undoes this and leaves an object without a model. Automation calls check that the
 * model is still there, mostly through Model, and raise Gone otherwise. After an edit Changed must
 * run: it marks the workbook unsaved, has the calculation forget its results and raises
 * m_generation, by which the name and shared formula indexes notice that they are stale.
 */
#include "office/excel/workbook.h"

#include "include/platform/com/activation.h"
#include "include/platform/excel/dispatch_ids.h"
#include "office/excel/application.h"
#include "office/excel/calculation.h"
#include "office/excel/document_properties.h"
#include "office/excel/server_error.h"
#include "office/excel/sheets.h"
#include "office/package/package_error.h"
#include "platform/windows/file_access.h"
#include "platform/windows/paths.h"

#include <cstring>

namespace ExcelServer
{

namespace
{

std::u16string Wide(const std::string& text)
{
    return Com::ValueAs<std::u16string>(_variant_t(text.c_str()));
}

// Makes paths comparable: relative ones start from the current directory and dots are folded, so
// /work/a/../b.xlsx becomes /work/b.xlsx. The file need not exist.
std::filesystem::path NativeFile(const std::string& file)
{
    return std::filesystem::absolute(Platform::NativePath(file)).lexically_normal();
}

// Compares spelling, not the files on disk, so a link and its target count as different.
bool SameFile(const std::filesystem::path& first, const std::filesystem::path& second)
{
    return Platform::EqualIgnoringCase(first.string(), second.string());
}

Office::Workbook ReadModel(const std::filesystem::path& file)
{
    try
    {
        return Office::Workbook::Open(file);
    }
    catch (const Office::PackageError& error)
    {
        Refuse("The file '" + file.string() + "' could not be opened: " + error.what());
    }
}

} // namespace

const Com::DispatchTable<Workbook>& Workbook::Table()
{
    using W = Workbook;
    namespace Id = Excel::DispId;
    // Save is overloaded, so the cast picks the one without arguments rather than that of
    // IPersistFile.
    static const Com::DispatchTable<W> table{
        ServerClass(),
        Com::Getter<&W::Application>(Id::kApplication, "Application"),
        Com::Getter<&W::FullName>(Id::kFullName, "FullName"),
        Com::Getter<&W::Name>(Id::kName, "Name"),
        Com::Getter<&W::Sheets>(Id::kSheets, "Sheets"),
        Com::Getter<&W::Worksheets>(Id::kWorksheets, "Worksheets"),
        Com::Getter<&W::ActiveSheet>(Id::kActiveSheet, "ActiveSheet"),
        Com::Method<&W::Activate>(Id::kActivate, "Activate"),
        Com::Method<static_cast<void (W::*)()>(&W::Save)>(Id::kSave, "Save"),
        Com::Method<&W::SaveAs>(Id::kSaveAs, "SaveAs"),
        Com::Method<&W::SaveCopyAs>(Id::kSaveCopyAs, "SaveCopyAs"),
        Com::Property<&W::Saved, &W::SetSaved>(Id::kSaved, "Saved"),
        Com::Method<&W::Close>(Id::kClose, "Close"),
        Com::Getter<&W::CustomDocumentProperties>(Id::kCustomDocumentProperties, "CustomDocumentProperties"),
    };
    return table;
}

Workbook::Workbook(_com_ptr_t<class Application> application, Office::Workbook model, std::filesystem::path file,
                   std::string name)
    : m_application(std::move(application)), m_model(std::move(model)), m_file(std::move(file)), m_name(std::move(name))
{
}

Workbook::Workbook() = default;

Workbook::~Workbook() = default;

// IPersistFile derives from IPersist, so the same pointer answers for the base; other ids get
// null.
void* Workbook::QueryOtherInterface(REFIID iid)
{
    return iid == IPersist::kIid ? static_cast<IPersistFile*>(this) : nullptr;
}

_com_ptr_t<Workbook> Workbook::OpenFile(const _com_ptr_t<class Application>& application,
                                        const std::filesystem::path& file)
{
    const std::filesystem::path native = NativeFile(file.string());
    // A file already open is not read again: its workbook is activated and returned with its
    // unsaved changes.
    for (const _com_ptr_t<Workbook>& open : application->OpenWorkbooks())
        if (!open->m_file.empty() && SameFile(open->m_file, native))
        {
            application->Activate(*open);
            return open;
        }
    auto workbook = Com::Make<Workbook>(application, ReadModel(native), native, native.filename().string());
    // When another program holds the file, the workbook starts as unsaved, and Close with
    // saveChanges true writes it even without an edit.
    workbook->m_saved = !Platform::HeldByAnotherProgram(native);
    workbook->Register();
    application->Adopt(workbook);
    return workbook;
}

// Many methods call this only for its checks. CloseNow clears m_model and m_application together,
// so a set model means that the application can be used untested.
Office::Workbook& Workbook::Model()
{
    if (!m_model)
        Gone();
    m_application->CheckRunning();
    return *m_model;
}

Office::Worksheet& Workbook::SheetById(uint32_t id)
{
    Office::Worksheet* sheet = Model().SheetById(id);
    if (!sheet)
        Refuse("The sheet has been deleted");
    return *sheet;
}

void Workbook::Changed()
{
    ++m_generation;
    m_saved = false;
    if (m_calculation)
        m_calculation->Forget();
}

// Rebuilds the index only when its generation differs. If m_generation went from 7 to 8 since the
// last call, the names are collected again and stamped 8; further calls reuse them until the next
// Changed.
SheetNameIndex& Workbook::NamesOf(uint32_t sheetId)
{
    SheetNameIndex& index = m_nameIndexes[sheetId];
    if (index.generation != m_generation)
    {
        index.names.clear();
        Model().Names().ForEach([&](const Office::DefinedName& name) {
            if (name.sheet == sheetId)
                index.names.push_back(name.name);
        });
        index.generation = m_generation;
    }
    return index;
}

SharedFormulaIndex& Workbook::SharedFormulasOf(uint32_t sheetId)
{
    SharedFormulaIndex& index = m_sharedFormulas[sheetId];
    if (index.generation != m_generation)
    {
        index.masters.clear();
        Office::Worksheet& sheet = SheetById(sheetId);
        for (auto& [row, cells] : sheet.Cells().Rows())
            for (const Office::Cell& cell : cells.cells)
                if (cell.kind == Office::CellKind::Formula)
                {
                    const Office::CellFormula& formula = sheet.FormulaOf(cell);
                    // Only a cell that carries the text counts as master: with the text in B1 and
                    // none in B2, their shared index leads to B1. emplace keeps the first cell met
                    // when an index occurs twice.
                    if (formula.kind == Office::FormulaKind::Shared && !formula.text.empty())
                        index.masters.emplace(formula.sharedIndex, Office::CellAddress{row, cell.column});
                }
        index.generation = m_generation;
    }
    return index;
}

// The index passed must already hold the change, since it is stamped as current without a rebuild.
// The stamp has to follow Changed, which raises the generation and makes the other indexes stale.
void Workbook::NamesChanged(SheetNameIndex& index)
{
    Changed();
    index.generation = m_generation;
}

// Built on first use over the current model, so code that replaces or drops the model must reset
// it first, as Reload and CloseNow do.
Calculation& Workbook::Results()
{
    if (!m_calculation)
        m_calculation = std::make_unique<Calculation>(Model());
    return *m_calculation;
}

class Application& Workbook::App()
{
    if (!m_application)
        Gone();
    return *m_application;
}

// Model is not const, so this and the other const getters test m_model themselves and don't ask
// whether the application still runs.
IDispatchPtr Workbook::Application() const
{
    if (!m_model)
        Gone();
    return IDispatchPtr(static_cast<Excel::_Application*>(m_application.GetInterfacePtr()));
}

std::string Workbook::FullName() const
{
    if (!m_model)
        Gone();
    return m_file.empty() ? m_name : m_file.string();
}

std::string Workbook::Name() const
{
    if (!m_model)
        Gone();
    return m_name;
}

IDispatchPtr Workbook::Sheets()
{
    Model();
    return IDispatchPtr(Com::Make<ExcelServer::Sheets>(_com_ptr_t<Workbook>(this), false));
}

IDispatchPtr Workbook::Worksheets()
{
    Model();
    return IDispatchPtr(Com::Make<ExcelServer::Sheets>(_com_ptr_t<Workbook>(this), true));
}

IDispatchPtr Workbook::ActiveSheet()
{
    Office::Workbook& model = Model();
    if (model.SheetCount() == 0)
        return nullptr;
    return SheetObject(_com_ptr_t<Workbook>(this), model.Sheet(model.ActiveSheet()));
}

void Workbook::Activate()
{
    Model();
    m_application->Activate(*this);
}

void Workbook::Save()
{
    Model();
    if (m_file.empty())
        Refuse("A new workbook must be saved under a name first");
    WriteTo(m_file);
    m_saved = true;
}

void Workbook::SaveAs(const std::string& file, const VARIANT&, const VARIANT&, const VARIANT&, const VARIANT&,
                      const VARIANT&, const VARIANT&, const VARIANT&, const VARIANT&, const VARIANT&, const VARIANT&,
                      const VARIANT&)
{
    Model();
    const std::filesystem::path native = NativeFile(file);
    // Writing comes first, so a failed write leaves the name, file and registration as they were.
    // Revoke then drops the entry for the old path before Register makes one from the new m_file.
    WriteTo(native);
    Revoke();
    m_file = native;
    m_name = native.filename().string();
    m_saved = true;
    Register();
}

void Workbook::SaveCopyAs(const std::string& file)
{
    Model();
    // Name, file and m_saved stay as they are: writing a copy doesn't make the workbook itself
    // saved.
    WriteTo(NativeFile(file));
}

bool Workbook::Saved() const
{
    if (!m_model)
        Gone();
    return m_saved;
}

void Workbook::SetSaved(bool saved)
{
    Model();
    m_saved = saved;
}

void Workbook::Close(const VARIANT& saveChanges, const VARIANT& file, const VARIANT&)
{
    Model();
    // Without saveChanges, edits are dropped without an error. The file argument counts only when
    // there is something to save.
    if (!IsMissing(saveChanges) && Com::ValueAs<bool>(saveChanges) && !m_saved)
    {
        if (!IsMissing(file))
            m_file = NativeFile(Com::ValueAs<std::string>(file));
        Save();
    }
    CloseNow();
}

void Workbook::CloseNow()
{
    if (!m_model)
        return;
    // Revoke and Forget may release the last other references; this one keeps the object alive
    // until the function returns.
    _com_ptr_t<Workbook> keep(this);
    Revoke();
    m_calculation.reset();
    m_model.reset();
    // Moved out first, so the workbook no longer holds its application when Forget runs. A second
    // CloseNow stops at the m_model test above.
    _com_ptr_t<class Application> application = std::move(m_application);
    application->Forget(*this);
}

void Workbook::Reload(const std::filesystem::path& file)
{
    Model();
    // Read into a local first, so a file that can't be read leaves the present model and its
    // caches in place.
    Office::Workbook model = ReadModel(NativeFile(file.string()));
    m_calculation.reset();
    m_nameIndexes.clear();
    m_sharedFormulas.clear();
    m_search.reset();
    m_model = std::move(model);
    Changed();
}

IDispatchPtr Workbook::CustomDocumentProperties()
{
    Model();
    return IDispatchPtr(Com::Make<DocumentProperties>(_com_ptr_t<Workbook>(this)));
}

void Workbook::WriteTo(const std::filesystem::path& file)
{
    // The results that the sheets show are stored with their formulas here; the model takes them as they are.
    Results().StoreResults();
    try
    {
        m_model->Save(file, Office::FormulaResults::Stored);
    }
    catch (const Office::PackageError& error)
    {
        Refuse("The file '" + file.string() + "' could not be saved: " + error.what());
    }
}

void Workbook::Register()
{
    if (m_file.empty())
        return;
    IMonikerPtr name;
    IRunningObjectTablePtr table;
    // Registration is optional: when the moniker or the table can't be had, the workbook works on
    // but isn't listed under its file.
    if (FAILED(CreateFileMoniker(Wide(m_file.string()).c_str(), &name)) || FAILED(GetRunningObjectTable(0, &table)))
        return;
    // With this flag the table holds a strong reference, so the workbook lives until Revoke even
    // when no client holds it.
    table->Register(ROTFLAGS_REGISTRATIONKEEPSALIVE, static_cast<Excel::_Workbook*>(this), name, &m_cookie);
}

void Workbook::Revoke()
{
    if (m_cookie == 0)
        return;
    IRunningObjectTablePtr table;
    if (SUCCEEDED(GetRunningObjectTable(0, &table)))
        table->Revoke(m_cookie);
    // 0 means not registered, which makes a second Revoke do nothing.
    m_cookie = 0;
}

HRESULT Workbook::GetClassID(CLSID* clsid)
{
    if (!clsid)
        return E_POINTER;
    *clsid = Excel::kWorkbookClass;
    return S_OK;
}

HRESULT Workbook::IsDirty()
{
    // The convention of IPersistFile: S_OK means changed, S_FALSE unchanged.
    return m_saved ? S_FALSE : S_OK;
}

HRESULT Workbook::Load(LPCOLESTR path, DWORD)
{
    if (!path || m_model)
        return E_UNEXPECTED;
    try
    {
        // A file that a moniker names opens in a new, hidden application, as it would when no one has it open.
        auto application = Com::Make<class Application>();
        const std::filesystem::path native = NativeFile(Com::Detail::Utf8Of(path));
        m_application = application;
        m_model = ReadModel(native);
        m_file = native;
        m_name = native.filename().string();
        m_saved = !Platform::HeldByAnotherProgram(native);
        Register();
        application->Adopt(_com_ptr_t<Workbook>(this));
        return S_OK;
    }
    catch (const _com_error& error)
    {
        // Without a model again, the object can take another Load.
        m_application = nullptr;
        m_model.reset();
        return error.Error();
    }
}

HRESULT Workbook::Save(LPCOLESTR path, BOOL remember)
{
    try
    {
        if (!path)
            Save();
        else if (remember)
            SaveAs(Com::Detail::Utf8Of(path), vtMissing, vtMissing, vtMissing, vtMissing, vtMissing, vtMissing,
                   vtMissing, vtMissing, vtMissing, vtMissing, vtMissing);
        else
            SaveCopyAs(Com::Detail::Utf8Of(path));
        return S_OK;
    }
    catch (const _com_error& error)
    {
        return error.Error();
    }
}

HRESULT Workbook::SaveCompleted(LPCOLESTR)
{
    return S_OK;
}

HRESULT Workbook::GetCurFile(LPOLESTR* path)
{
    if (!path)
        return E_POINTER;
    *path = nullptr;
    if (m_file.empty())
        return S_FALSE;
    const std::u16string wide = Wide(m_file.string());
    // The caller frees the copy with CoTaskMemFree. The extra unit is the terminator: a path of 9
    // characters takes 10 units of 2 bytes, 20 in all.
    auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc((wide.size() + 1) * sizeof(char16_t)));
    if (!copy)
        return E_OUTOFMEMORY;
    std::memcpy(copy, wide.c_str(), (wide.size() + 1) * sizeof(char16_t));
    *path = copy;
    return S_OK;
}

} // namespace ExcelServer
