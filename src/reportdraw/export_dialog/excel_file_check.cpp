// Whether a path names a workbook the export can use, and the sheets of it that the user may choose.

#include "src/reportdraw/export_dialog/export_dialog.h"

#include "include/host/forms/pick_lists.h"
#include "include/host/util/message_text.h"
#include "include/host/util/ops.h"
#include "include/platform/windows/crt.h"
#include "src/frame/excelhelper/excel_instances.h"
#include "src/frame/module_instance.h"
#include "src/reportdraw/lhexcel/template_sheets.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <memory>

namespace
{

// The string list that holds the extensions; the three numbers below are positions in it.
constexpr SHORT kFixedWords = 1702;
constexpr SHORT kWorkbookExtension = 1;
constexpr SHORT kTemplateExtension = 10;
constexpr SHORT kNewWorkbookExtension = 21;
constexpr std::size_t kExtensionChars = 16;
constexpr const char* kSelectASheet = "Select a sheet";

// Texts of different length are unequal. The characters are compared as unsigned char because
// std::toupper is undefined for negative values other than EOF.
bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

} // namespace

namespace ReportDraw
{

// The caller's path is written only on success, so a refused path stays as it was given.
bool ValidateAndAppendExcelFile(char (&path)[kExcelPathChars])
{
    const std::filesystem::path given(path);
    // A path ending in a separator has no file name and thus an empty stem. The two dot names have
    // a stem and need their own test.
    if (given.stem().empty() || given.filename() == "." || given.filename() == "..")
        return false;
    char workbook[kExtensionChars] = {}, workbookTemplate[kExtensionChars] = {}, newWorkbook[kExtensionChars] = {};
    GetIndStringC(workbook, GetModuleInstance(), kFixedWords, kWorkbookExtension);
    GetIndStringC(workbookTemplate, GetModuleInstance(), kFixedWords, kTemplateExtension);
    GetIndStringC(newWorkbook, GetModuleInstance(), kFixedWords, kNewWorkbookExtension);
    if (!Util::Ops::Verify(workbook[0] != 0, "excelExt [0] != 0") ||
        !Util::Ops::Verify(workbookTemplate[0] != 0, "xltExt [0] != 0") ||
        !Util::Ops::Verify(newWorkbook[0] != 0, "excelNewExt [0] != 0"))
        return false;
    std::string full = path;
    const std::string extension = given.extension().string();
    if (extension.empty())
    {
        // The name with the extension must still fit the field; cut short, it would name another file.
        if (full.size() + std::strlen(workbook) >= sizeof(path))
            return false;
        full += workbook;
    }
    else if (!SameIgnoringCase(extension, workbook) && !SameIgnoringCase(extension, workbookTemplate) &&
             !SameIgnoringCase(extension, newWorkbook))
        return false;
    // Opening for reading proves that the file exists and is readable; its contents are not
    // examined. _SH_DENYNO denies other programs nothing meanwhile.
    const int file = _sopen(full.c_str(), _O_RDONLY, _SH_DENYNO);
    if (file < 0)
        return false;
    _close(file);
    std::memcpy(path, full.c_str(), full.size() + 1);
    return true;
}

// An unreadable workbook also gives true, with `names` empty, so callers must look at the list and
// not at the result.
bool GetUserSheetNames(std::vector<std::string>& names, const char* path)
{
    names.clear();
    SheetNameList* found = nullptr;
    if (!GetExcelSheetNames(found, path) || found == nullptr)
    {
        delete found;
        return true;
    }
    // From here the list is freed on every way out, even if adding a name throws.
    const std::unique_ptr<SheetNameList> owned(found);
    for (const CString& name : owned->names)
        if (!IsExportsOwnSheet(name.GetString()))
            names.emplace_back(name.GetString());
    return true;
}

// The caller owns the list until it attaches it to a field, and must delete it otherwise.
PickListTag* InitializeSheetPickList(const char* path, bool load)
{
    PickListTag* list = PickListNew();
    PickListAddItem(list, kSelectASheet, 0);
    if (!load)
        return list;
    if (path == nullptr || *path == '\0')
    {
        PickListDelete(list);
        return nullptr;
    }
    std::vector<std::string> names;
    GetUserSheetNames(names, path);
    // Sheets count from 1 because item 0 is the prompt: "Jan" and "Feb" become items 1 and 2. An
    // index of 0 therefore means that no sheet is chosen, which CheckExport relies on.
    LONG item = 0;
    for (const std::string& name : names)
        PickListAddItem(list, name.c_str(), ++item);
    // One item is the prompt alone, so there is no sheet to offer.
    if (PickListGetItemCount(list) < 2)
    {
        PickListDelete(list);
        return nullptr;
    }
    return list;
}

} // namespace ReportDraw
