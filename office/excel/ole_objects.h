#pragma once

// Embedded controls of a sheet. The one kind served is the text box ("Forms.TextBox.1"), kept as a named text box
// of the sheet's drawing: the one carrier that other spreadsheet programs keep hidden and move with its sheet.

#include "include/platform/com/dispatch_object.h"
#include "include/platform/com/guid.h"
#include "include/platform/excel/interfaces.h"

#include <string>

namespace ExcelServer
{

class Workbook;

class OleObjects : public Com::DispatchObject<OleObjects, Excel::OLEObjects>
{
public:
    static const Com::DispatchTable<OleObjects>& Table();

    OleObjects(_com_ptr_t<Workbook> workbook, uint32_t sheetId);

    int32_t Count();
    /// By name ignoring case, or by position from 1; DISP_E_BADINDEX when there is none.
    IDispatchPtr Item(const VARIANT& index);
    IDispatchPtr Add(const VARIANT& classType, const VARIANT& file, const VARIANT& link, const VARIANT& displayAsIcon,
                     const VARIANT& iconFile, const VARIANT& iconIndex, const VARIANT& iconLabel, const VARIANT& left,
                     const VARIANT& top, const VARIANT& width, const VARIANT& height);

private:
    _com_ptr_t<Workbook> m_workbook;
    uint32_t m_sheetId;
};

/// One embedded text box, known by its name.
class OleObject : public Com::DispatchObject<OleObject, Excel::OLEObject>
{
public:
    static const Com::DispatchTable<OleObject>& Table();

    OleObject(_com_ptr_t<Workbook> workbook, uint32_t sheetId, std::string name);

    std::string Name();
    void SetName(const std::string& name);
    bool Visible();
    void SetVisible(bool visible);
    /// The control, which the text-box text server takes.
    IDispatchPtr Control();

private:
    _com_ptr_t<Workbook> m_workbook;
    uint32_t m_sheetId;
    std::string m_name;
};

/// How the text-box text server knows a control of this server.
struct ITextBoxControl : IDispatch
{
    static constexpr IID kIid = Com::Guid("4C48584C-0003-4E31-9A6B-3C2F5E0D0003");

protected:
    ~ITextBoxControl() = default;
};

/// The control inside an embedded text box: what OLEObject.Object gives. Its text is reached through the text-box
/// text server.
class TextBoxControl : public Com::DispatchObject<TextBoxControl, ITextBoxControl>
{
public:
    static const Com::DispatchTable<TextBoxControl>& Table();

    TextBoxControl(_com_ptr_t<Workbook> workbook, uint32_t sheetId, std::string name);

    std::string Text();
    void SetText(const std::string& text);

private:
    _com_ptr_t<Workbook> m_workbook;
    uint32_t m_sheetId;
    std::string m_name;
};

} // namespace ExcelServer
