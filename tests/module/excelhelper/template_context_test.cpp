#include "excel_fixture.h"
#include "office/excel/macro_registry.h"
#include "src/frame/excelhelper/excel_helper.h"
#include "src/frame/excelhelper/excel_mediator.h"
#include "src/frame/excelhelper/template_properties.h"

#include <gmock/gmock.h>

namespace
{

/// The context macro of an import template: it tells the callback object that it is ready and answers a window
/// handle, as a text, as some templates do.
class ContextMacro
{
public:
    ContextMacro()
    {
        ExcelServer::RegisterMacro({"SetLedgerhawkContext", [](ExcelServer::Workbook&) { return true; },
                                    [](ExcelServer::Workbook&, std::span<const VARIANT* const> arguments) {
                                        // The pointer is borrowed from the argument, which the
                                        // caller keeps alive during the macro, so it is not
                                        // released here.
                                        IDispatch* mediator = arguments[0]->pdispVal;
                                        Dispatch::Call(mediator, LHExcelMediator::kMarkTemplateReady);
                                        // Being a text, the answer makes the helper convert it;
                                        // the test expects the number 4242.
                                        return _variant_t("4242");
                                    }});
    }
    // The macro is known to the server only while this object lives, so a test can run first
    // without it and then with it.
    ~ContextMacro() { ExcelServer::UnregisterMacro("SetLedgerhawkContext"); }
};

/// Saves a workbook whose custom document properties are the Python list of (name, type, value) in argv[2].
constexpr const char* kWriteTemplate = R"(
import openpyxl, sys, zipfile, ast
from xml.sax.saxutils import escape
openpyxl.Workbook().save(sys.argv[1])
items = ''.join(
    '<property fmtid="{D5CDD505-2E9C-101B-9397-08002B2CF9AE}" pid="%d" name="%s"><vt:%s>%s</vt:%s></property>'
    % (index + 2, name, kind, escape(str(value)), kind)
    for index, (name, kind, value) in enumerate(ast.literal_eval(sys.argv[2])))
custom = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Properties xmlns='
          '"http://schemas.openxmlformats.org/officeDocument/2006/custom-properties" xmlns:vt='
          '"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes">' + items + '</Properties>')
source = zipfile.ZipFile(sys.argv[1])
parts = {name: source.read(name) for name in source.namelist()}
source.close()
parts['[Content_Types].xml'] = parts['[Content_Types].xml'].replace(b'</Types>',
    b'<Override PartName="/docProps/custom.xml" ContentType='
    b'"application/vnd.openxmlformats-officedocument.custom-properties+xml"/></Types>')
parts['_rels/.rels'] = parts['_rels/.rels'].replace(b'</Relationships>',
    b'<Relationship Id="rIdCustom" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/'
    b'custom-properties" Target="docProps/custom.xml"/></Relationships>')
parts['docProps/custom.xml'] = custom.encode()
with zipfile.ZipFile(sys.argv[1], 'w') as target:
    for name, data in parts.items():
        target.writestr(name, data)
)";

class TemplateContext : public Testing::ExcelFixture
{
protected:
    void SetUp() override
    {
        ExcelFixture::SetUp();
        // The mediator is shared by the whole process; a ready mark left by an earlier test would
        // let a check pass without any callback.
        LHExcelMediator::GetInstance()->Reset();
        m_app = NewApplication();
    }

    /// A template saved with these custom properties, opened in Excel.
    Excel::_WorkbookPtr Template(const std::string& properties)
    {
        const std::string file = m_folder / "template.xlsx";
        // The script saves a plain workbook and then rewrites its zip package. Besides the
        // property part itself it adds a content type and a relationship, without which the part
        // would not be found. Property IDs are index + 2, because custom properties are numbered
        // from 2.
        Testing::RunPython(kWriteTemplate, {file, properties});
        return Excel::_WorkbookPtr(App(m_app).Workbooks().Open(file).Pointer());
    }

    Excel::_ApplicationPtr m_app;
};

TEST_F(TemplateContext, HandsTheTemplateTheCallbackObject)
{
    App(m_app).Workbooks().Add();
    // No macro of that name is registered yet, so the context call finds nothing to run and
    // answers 0.
    EXPECT_EQ(ExcelHelper::SetLedgerhawkContext(m_app), 0);
    ExcelHelper::ResetLedgerhawkContext(m_app);

    const ContextMacro macro;
    EXPECT_EQ(ExcelHelper::SetLedgerhawkContext(m_app), 4242);
    EXPECT_TRUE(LHExcelMediator::GetInstance()->IsTemplateReady());
    // The macro is still registered here, so the 0 comes from the null application alone.
    EXPECT_EQ(ExcelHelper::SetLedgerhawkContext(nullptr), 0);
}

TEST_F(TemplateContext, ReadsTheTemplatesPropertiesAndCoercesThem)
{
    TemplateProperties properties;
    EXPECT_EQ(ExcelHelper::ReadTemplateProperties(
                  Template("[('LedgerhawkTemplateType', 'i4', 2), ('LHVersionNo', 'lpwstr', '3.1'),"
                           "('LHDataStartRow', 'r8', 5.0)]"),
                  properties, 0),
              S_OK);
    EXPECT_EQ(properties.templateType, 2);
    EXPECT_STREQ(properties.versionNo.c_str(), "3.1");
    // The property is stored as the double 5.0 and arrives as the whole number 5.
    EXPECT_EQ(properties.dataStartRow, 5);
}

TEST_F(TemplateContext, MissingPropertiesTakeTheirDefaults)
{
    TemplateProperties properties;
    // A value other than the default, so that the 1 below shows that a missing property overwrites
    // what the record held.
    properties.dataStartRow = 9;
    EXPECT_TRUE(FAILED(ExcelHelper::ReadTemplateProperties(
        Template("[('LedgerhawkTemplateType', 'lpwstr', 'three'), ('LHVersionNo', 'lpwstr', '2')]"), properties, 7)));
    // 'three' cannot be turned into a number, so the type becomes 7, the default passed as the
    // last argument. Reading goes on after that: the version is still taken from the file. The
    // failure code therefore comes with a completely filled record.
    EXPECT_EQ(properties.templateType, 7);
    EXPECT_STREQ(properties.versionNo.c_str(), "2");
    EXPECT_EQ(properties.dataStartRow, 1);

    // With no workbook the call succeeds and leaves the record alone; the type stays 3 and does
    // not become the default 0.
    TemplateProperties untouched;
    untouched.templateType = 3;
    EXPECT_EQ(ExcelHelper::ReadTemplateProperties(nullptr, untouched, 0), S_OK);
    EXPECT_EQ(untouched.templateType, 3);
}

} // namespace
