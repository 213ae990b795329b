#pragma once

// The interfaces of the spreadsheet server's objects, as the module asks for them with QueryInterface, and the
// smart pointers that hold them. Members are reached through IDispatch by the identifiers of dispatch_ids.h.

#include "include/platform/com/com_ptr.h"
#include "include/platform/com/guid.h"

namespace Excel
{

struct _Application : IDispatch
{
    static constexpr IID kIid = Com::Guid("4C48584C-0100-4E31-9A6B-3C2F5E0D1000");

protected:
    ~_Application() = default;
};
using _ApplicationPtr = _com_ptr_t<_Application>;

struct Workbooks : IDispatch
{
    static constexpr IID kIid = Com::Guid("4C48584C-0101-4E31-9A6B-3C2F5E0D1001");

protected:
    ~Workbooks() = default;
};
using WorkbooksPtr = _com_ptr_t<Workbooks>;

struct _Workbook : IDispatch
{
    static constexpr IID kIid = Com::Guid("4C48584C-0102-4E31-9A6B-3C2F5E0D1002");

protected:
    ~_Workbook() = default;
};
using _WorkbookPtr = _com_ptr_t<_Workbook>;

struct Sheets : IDispatch
{
    static constexpr IID kIid = Com::Guid("4C48584C-0103-4E31-9A6B-3C2F5E0D1003");

protected:
    ~Sheets() = default;
};
using SheetsPtr = _com_ptr_t<Sheets>;

struct _Worksheet : IDispatch
{
    static constexpr IID kIid = Com::Guid("4C48584C-0104-4E31-9A6B-3C2F5E0D1004");

protected:
    ~_Worksheet() = default;
};
using _WorksheetPtr = _com_ptr_t<_Worksheet>;

struct Range : IDispatch
{
    static constexpr IID kIid = Com::Guid("4C48584C-0105-4E31-9A6B-3C2F5E0D1005");

protected:
    ~Range() = default;
};
using RangePtr = _com_ptr_t<Range>;

struct Font : IDispatch
{
    static constexpr IID kIid = Com::Guid("4C48584C-0106-4E31-9A6B-3C2F5E0D1006");

protected:
    ~Font() = default;
};
using FontPtr = _com_ptr_t<Font>;

struct Interior : IDispatch
{
    static constexpr IID kIid = Com::Guid("4C48584C-0107-4E31-9A6B-3C2F5E0D1007");

protected:
    ~Interior() = default;
};
using InteriorPtr = _com_ptr_t<Interior>;

struct Borders : IDispatch
{
    static constexpr IID kIid = Com::Guid("4C48584C-0108-4E31-9A6B-3C2F5E0D1008");

protected:
    ~Borders() = default;
};
using BordersPtr = _com_ptr_t<Borders>;

struct Border : IDispatch
{
    static constexpr IID kIid = Com::Guid("4C48584C-0109-4E31-9A6B-3C2F5E0D1009");

protected:
    ~Border() = default;
};
using BorderPtr = _com_ptr_t<Border>;

struct Names : IDispatch
{
    static constexpr IID kIid = Com::Guid("4C48584C-010A-4E31-9A6B-3C2F5E0D100A");

protected:
    ~Names() = default;
};
using NamesPtr = _com_ptr_t<Names>;

struct Name : IDispatch
{
    static constexpr IID kIid = Com::Guid("4C48584C-010B-4E31-9A6B-3C2F5E0D100B");

protected:
    ~Name() = default;
};
using NamePtr = _com_ptr_t<Name>;

struct Shapes : IDispatch
{
    static constexpr IID kIid = Com::Guid("4C48584C-010C-4E31-9A6B-3C2F5E0D100C");

protected:
    ~Shapes() = default;
};
using ShapesPtr = _com_ptr_t<Shapes>;

struct Shape : IDispatch
{
    static constexpr IID kIid = Com::Guid("4C48584C-010D-4E31-9A6B-3C2F5E0D100D");

protected:
    ~Shape() = default;
};
using ShapePtr = _com_ptr_t<Shape>;

struct TextFrame : IDispatch
{
    static constexpr IID kIid = Com::Guid("4C48584C-010E-4E31-9A6B-3C2F5E0D100E");

protected:
    ~TextFrame() = default;
};
using TextFramePtr = _com_ptr_t<TextFrame>;

struct Characters : IDispatch
{
    static constexpr IID kIid = Com::Guid("4C48584C-010F-4E31-9A6B-3C2F5E0D100F");

protected:
    ~Characters() = default;
};
using CharactersPtr = _com_ptr_t<Characters>;

struct Window : IDispatch
{
    static constexpr IID kIid = Com::Guid("4C48584C-0110-4E31-9A6B-3C2F5E0D1010");

protected:
    ~Window() = default;
};
using WindowPtr = _com_ptr_t<Window>;

struct PageSetup : IDispatch
{
    static constexpr IID kIid = Com::Guid("4C48584C-0111-4E31-9A6B-3C2F5E0D1011");

protected:
    ~PageSetup() = default;
};
using PageSetupPtr = _com_ptr_t<PageSetup>;

struct Comment : IDispatch
{
    static constexpr IID kIid = Com::Guid("4C48584C-0112-4E31-9A6B-3C2F5E0D1012");

protected:
    ~Comment() = default;
};
using CommentPtr = _com_ptr_t<Comment>;

struct OLEObjects : IDispatch
{
    static constexpr IID kIid = Com::Guid("4C48584C-0113-4E31-9A6B-3C2F5E0D1013");

protected:
    ~OLEObjects() = default;
};
using OLEObjectsPtr = _com_ptr_t<OLEObjects>;

struct OLEObject : IDispatch
{
    static constexpr IID kIid = Com::Guid("4C48584C-0114-4E31-9A6B-3C2F5E0D1014");

protected:
    ~OLEObject() = default;
};
using OLEObjectPtr = _com_ptr_t<OLEObject>;

struct DocumentProperties : IDispatch
{
    static constexpr IID kIid = Com::Guid("4C48584C-0115-4E31-9A6B-3C2F5E0D1015");

protected:
    ~DocumentProperties() = default;
};
using DocumentPropertiesPtr = _com_ptr_t<DocumentProperties>;

struct DocumentProperty : IDispatch
{
    static constexpr IID kIid = Com::Guid("4C48584C-0116-4E31-9A6B-3C2F5E0D1016");

protected:
    ~DocumentProperty() = default;
};
using DocumentPropertyPtr = _com_ptr_t<DocumentProperty>;

/// The class of the application, as "Excel.Application" names it.
inline constexpr CLSID kApplicationClass = Com::Guid("4C48584C-0001-4E31-9A6B-3C2F5E0D0001");
/// The ProgIDs of the application.
inline constexpr const char* kApplicationProgId = "Excel.Application";
inline constexpr const char* kApplicationVersionedProgId = "Excel.Application.16";
/// The class of a workbook file, which a file moniker activates for a file that no workbook has open.
inline constexpr CLSID kWorkbookClass = Com::Guid("4C48584C-0002-4E31-9A6B-3C2F5E0D0002");
/// The class name of an embedded text-box control.
inline constexpr const char* kTextBoxControlClass = "Forms.TextBox.1";

} // namespace Excel
