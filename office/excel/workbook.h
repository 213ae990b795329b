#pragma once

// A workbook open in an application: the model, the file it belongs to, whether it changed, and its entry in the
// running-object table, under which a file moniker finds it.

#include "include/platform/com/dispatch_object.h"
#include "include/platform/com/moniker.h"
#include "include/platform/excel/interfaces.h"
#include "office/excel/cell_search.h"
#include "office/workbook/workbook.h"

#include <any>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace ExcelServer
{

class Application;
class Calculation;

/// Where the formulas that shared formulas of one sheet take their text from: the master cell of each group.
struct SharedFormulaIndex
{
    uint64_t generation = UINT64_MAX;
    std::unordered_map<int32_t, Office::CellAddress> masters;
};

/// The names that belong to one sheet, in their order, kept between calls so that walking and deleting them by
/// position costs nothing extra; rebuilt after any other change to the workbook.
struct SheetNameIndex
{
    uint64_t generation = UINT64_MAX;
    std::deque<std::string> names; ///< a deque, so that deleting from either end costs nothing extra
};

class Workbook : public Com::DispatchObject<Workbook, Excel::_Workbook, IPersistFile>
{
public:
    static const Com::DispatchTable<Workbook>& Table();

    /// A workbook of the application; `file` is empty for a new one, which takes `name` ("Book1").
    Workbook(_com_ptr_t<class Application> application, Office::Workbook model, std::filesystem::path file,
             std::string name);
    /// A workbook that a file moniker makes, which loads its file through IPersistFile.
    Workbook();
    ~Workbook() override;

    IDispatchPtr Application() const;
    std::string FullName() const;
    std::string Name() const;
    IDispatchPtr Sheets();
    IDispatchPtr Worksheets();
    IDispatchPtr ActiveSheet();
    void Activate();
    void Save();
    void SaveAs(const std::string& file, const VARIANT& format, const VARIANT& password, const VARIANT& writePassword,
                const VARIANT& readOnlyRecommended, const VARIANT& createBackup, const VARIANT& accessMode,
                const VARIANT& conflictResolution, const VARIANT& addToMru, const VARIANT& textCodepage,
                const VARIANT& textVisualLayout, const VARIANT& local);
    void SaveCopyAs(const std::string& file);
    bool Saved() const;
    void SetSaved(bool saved);
    void Close(const VARIANT& saveChanges, const VARIANT& file, const VARIANT& route);
    IDispatchPtr CustomDocumentProperties();

    // IPersistFile
    HRESULT GetClassID(CLSID* clsid) override;
    HRESULT IsDirty() override;
    HRESULT Load(LPCOLESTR path, DWORD mode) override;
    HRESULT Save(LPCOLESTR path, BOOL remember) override;
    HRESULT SaveCompleted(LPCOLESTR path) override;
    HRESULT GetCurFile(LPOLESTR* path) override;

    // For the server's other objects.
    /// The model; raises once the workbook is closed.
    Office::Workbook& Model();
    /// The sheet of that id; raises when it was deleted.
    Office::Worksheet& SheetById(uint32_t id);
    /// Marks a change: the workbook is no longer saved, and results computed before are dropped.
    void Changed();
    /// The index of a sheet's names, current.
    SheetNameIndex& NamesOf(uint32_t sheetId);
    /// The index of a sheet's shared formulas, current.
    SharedFormulaIndex& SharedFormulasOf(uint32_t sheetId);
    /// Marks a change made through the index itself, which stays current.
    void NamesChanged(SheetNameIndex& index);
    class Application& App();
    /// What the last Find looked for.
    std::optional<CellSearch>& LastSearch() { return m_search; }
    /// The formula results of the workbook.
    class Calculation& Results();
    bool IsOpen() const { return m_model.has_value(); }
    const std::filesystem::path& File() const { return m_file; }
    /// Opens the file into a new workbook of the application, or finds it open there already.
    static _com_ptr_t<Workbook> OpenFile(const _com_ptr_t<class Application>& application,
                                         const std::filesystem::path& file);
    void CloseNow();
    /// Takes the workbook's content anew from the file, as it stands now; the workbook keeps its name and its file,
    /// and counts as changed.
    void Reload(const std::filesystem::path& file);
    /// What the workbook's macros keep between calls, as a workbook's own module variables.
    std::any& MacroState() { return m_macroState; }

private:
    void* QueryOtherInterface(REFIID iid) override;
    void WriteTo(const std::filesystem::path& file);
    void Register();
    void Revoke();

    _com_ptr_t<class Application> m_application;
    std::optional<Office::Workbook> m_model;
    std::unique_ptr<Calculation> m_calculation;
    std::filesystem::path m_file;
    std::string m_name;
    bool m_saved = true;
    DWORD m_cookie = 0;
    uint64_t m_generation = 0;
    std::optional<CellSearch> m_search;
    std::unordered_map<uint32_t, SheetNameIndex> m_nameIndexes;
    std::unordered_map<uint32_t, SharedFormulaIndex> m_sharedFormulas;
    std::any m_macroState;
};

} // namespace ExcelServer
