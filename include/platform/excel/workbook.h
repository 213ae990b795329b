#pragma once

// A workbook, the collection of open workbooks, and a workbook's custom document properties.

#include "include/platform/excel/worksheet.h"

#include <string>

namespace Xl
{

class DocumentProperties : public Object
{
public:
    using Object::Object;

    int32_t Count() const { return Get<int32_t>(Excel::DispId::kCount); }
    /// The value of the property of that name; raises when there is none.
    _variant_t Value(const std::string& name) const
    {
        return Dispatch::Get(Dispatch::Get<IDispatchPtr>(GetInterfacePtr(), Excel::DispId::kItem, name), DISPID_VALUE);
    }
};

class Workbook : public Object
{
public:
    using Object::Object;

    std::string FullName() const { return Get<std::string>(Excel::DispId::kFullName); }
    std::string Name() const { return Get<std::string>(Excel::DispId::kName); }
    Xl::Sheets Sheets() const { return Child<Xl::Sheets>(Excel::DispId::kSheets); }
    Xl::Sheets Worksheets() const { return Child<Xl::Sheets>(Excel::DispId::kWorksheets); }
    Worksheet ActiveSheet() const { return Child<Worksheet>(Excel::DispId::kActiveSheet); }
    void Activate() const { Call(Excel::DispId::kActivate); }
    void Save() const { Call(Excel::DispId::kSave); }
    void SaveAs(const std::string& path) const { Call(Excel::DispId::kSaveAs, path); }
    void SaveCopyAs(const std::string& path) const { Call(Excel::DispId::kSaveCopyAs, path); }
    bool Saved() const { return Get<bool>(Excel::DispId::kSaved); }
    void SetSaved(bool saved) const { Put(Excel::DispId::kSaved, saved); }
    void Close(bool saveChanges) const { Call(Excel::DispId::kClose, saveChanges, Missing, Missing); }
    Xl::DocumentProperties CustomDocumentProperties() const
    {
        return Child<Xl::DocumentProperties>(Excel::DispId::kCustomDocumentProperties);
    }
    IDispatchPtr Application() const { return Get<IDispatchPtr>(Excel::DispId::kApplication); }
};

class Workbooks : public Object
{
public:
    using Object::Object;

    int32_t Count() const { return Get<int32_t>(Excel::DispId::kCount); }
    Workbook Item(int32_t index) const { return Child<Workbook>(Excel::DispId::kItem, index); }
    /// A new workbook, or one made from a template file.
    Workbook Add() const { return Child<Workbook>(Excel::DispId::kAdd); }
    Workbook Add(const std::string& templateFile) const { return Child<Workbook>(Excel::DispId::kAdd, templateFile); }
    Workbook Open(const std::string& path) const { return Child<Workbook>(Excel::DispId::kOpen, path); }
};

} // namespace Xl
