/*
 * Drives the Word automation server through COM for tests, and uses python-docx to make the
 * templates and to read documents back. Two embedded Python scripts do the file work: one writes a
 * document with fields, the other prints a document as tab-separated records, which ReadBack
 * parses into a Reading. The fixture initializes COM, registers the server and starts an
 * application, in that order, and its destructor undoes this in reverse.
 */
#include "word_fixture.h"

#include "tests/support/files/programs.h"

#include <sstream>

namespace WordServer::Testing
{

namespace
{

// Takes the target path and a kind; a kind other than 'letter' gives the document with a lone DATE
// field. Each field code is cut in half over two runs, so ' DATE ' is stored as ' DA' and 'TE ',
// and a reader has to join the runs between 'begin' and 'separate' before it can recognize the
// field.
constexpr const char* kTemplateScript = R"PY(
import sys
import docx
from docx.oxml import parse_xml
from docx.oxml.ns import nsdecls

def run(paragraph, content):
    paragraph._p.append(parse_xml('<w:r %s>%s</w:r>' % (nsdecls('w'), content)))

def field(paragraph, instruction, shown):
    mark = '<w:fldChar w:fldCharType="%s"/>'
    code = '<w:instrText xml:space="preserve">%s</w:instrText>'
    half = len(instruction) // 2
    for content in (mark % 'begin', code % instruction[:half], code % instruction[half:], mark % 'separate',
                    '<w:t>%s</w:t>' % shown, mark % 'end'):
        run(paragraph, content)

document = docx.Document()
kind = sys.argv[2]
if kind == 'letter':
    field(document.sections[0].header.paragraphs[0], ' MERGEFIELD CustomerName ', 'name')
    greeting = document.add_paragraph('Dear ')
    field(greeting, ' MERGEFIELD FirstName \\* MERGEFORMAT ', 'first')
    greeting.add_run(',')
    dated = document.add_paragraph('Date: ')
    field(dated, ' DATE \\@ "MM/dd/yyyy" ', '01/01/2026')
    table = document.add_table(rows=1, cols=2)
    table.cell(0, 0).text = 'Balance'
    field(table.cell(0, 1).paragraphs[0], ' MERGEFIELD Balance ', 'balance')
    field(document.add_paragraph(), ' MERGEFIELD OverdueInvoices ', 'table')
    field(document.add_paragraph('Again: '), ' MERGEFIELD FirstName ', 'first')
else:
    field(document.add_paragraph('Printed '), ' DATE ', 'today')
document.save(sys.argv[1])
)PY";

// Prints one record a line: a key, a tab and a JSON text, with the table's number as an extra
// column for 'row'. json.dumps escapes tabs and line breaks inside the texts, which is what lets
// ReadBack split on them.
constexpr const char* kReaderScript = R"PY(
import sys, json
import docx
document = docx.Document(sys.argv[1])
reading = {
    'paragraphs': [p.text for p in document.paragraphs],
    'tables': [[[cell.text for cell in row.cells] for row in table.rows] for table in document.tables],
    'headers': [s.header.paragraphs[0].text if s.header.paragraphs else '' for s in document.sections],
    'orientations': [str(s.orientation) for s in document.sections],
    'letterType': '',
}
for rel in document.part.package.rels.values():
    if rel.reltype.endswith('/custom-properties'):
        import re
        found = re.search(rb'name="LetterType"><vt:lpwstr>([^<]*)<', rel.target_part.blob)
        reading['letterType'] = found.group(1).decode() if found else ''
for key in ('paragraphs', 'headers', 'orientations'):
    for text in reading[key]:
        print(key + '\t' + json.dumps(text))
for number, table in enumerate(reading['tables']):
    for row in table:
        print('row\t%d\t%s' % (number, json.dumps(row)))
print('letterType\t' + json.dumps(reading['letterType']))
)PY";

std::string Unquote(const std::string& json)
{
    // The reader prints JSON strings; the tests' texts hold no escapes beyond these.
    std::string text;
    // Starts after the opening quote and stops before the closing one, so "a\tb" gives a, a tab
    // and b.
    for (size_t at = 1; at + 1 < json.size(); ++at)
    {
        // The bound keeps a backslash just before the closing quote from consuming that quote.
        if (json[at] == '\\' && at + 2 < json.size())
        {
            const char escaped = json[++at];
            text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped == 'r' ? '\r' : escaped;
        }
        else
            text += json[at];
    }
    return text;
}

// Reads a flat JSON array of strings. In ["Balance", "x"] the first item spans 1 to 9, then the
// comma and the blank are skipped and the next item starts at 12; the closing bracket ends the
// loop, so [] gives no items.
std::vector<std::string> JsonList(const std::string& json)
{
    std::vector<std::string> items;
    size_t at = 1;
    while (at < json.size() && json[at] == '"')
    {
        size_t end = at + 1;
        // An escape is stepped over as a pair, so that an escaped quote doesn't end the item.
        while (end < json.size() && json[end] != '"')
            end += json[end] == '\\' ? 2 : 1;
        items.push_back(Unquote(json.substr(at, end - at + 1)));
        at = end + 1;
        while (at < json.size() && (json[at] == ',' || json[at] == ' '))
            ++at;
    }
    return items;
}

/// Raises the error that a call reported through its exception record, whose texts are freed here.
[[noreturn]] void RaiseReported(EXCEPINFO& exception)
{
    // The error has to be built before the strings are freed, since it is made from the record
    // that points to them.
    const _com_error error(exception);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrHelpFile);
    throw error;
}

} // namespace

WordServerTest::WordServerTest()
{
    // COM must be up before the server is registered, and the registration must stand before
    // StartWord looks up the ProgID.
    CoInitialize(nullptr);
    m_registration = OfficeServers::RegisterWord();
    m_word = StartWord();
}

WordServerTest::~WordServerTest()
{
    // Released by hand because members are destroyed after this body, which would be after
    // CoUninitialize.
    m_word = nullptr;
    m_registration.reset();
    CoUninitialize();
}

IDispatchPtr WordServerTest::StartWord()
{
    CLSID clsid{};
    EXPECT_EQ(CLSIDFromProgID(u"Word.Application", &clsid), S_OK);
    IDispatch* word = nullptr;
    EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch, reinterpret_cast<void**>(&word)),
              S_OK);
    // The false takes over the reference that CoCreateInstance returned without adding another.
    // When activation fails the expectations record it but don't stop, and the result is a null
    // pointer.
    return IDispatchPtr(word, false);
}

// A failure ends just this function, as FAIL returns from it; the calling test runs on unless it
// checks for fatal failures.
void WordServerTest::InstallAddIn(IDispatch* application)
{
    try
    {
        const IDispatchPtr addIns = Dispatch::Get<IDispatchPtr>(application, Id::Application::kAddIns);
        // Adding with 0 as the Install argument lists the add-in without turning it on; the
        // property set below does that.
        const IDispatchPtr addIn =
            Dispatch::Call<IDispatchPtr>(addIns, Id::AddIns::kAdd, LH_WORD_ADDIN_FILE, static_cast<int16_t>(0));
        Dispatch::Put(addIn, Id::AddIn::kInstalled, true);
    }
    catch (const _com_error& error)
    {
        // The wrapper takes ownership of the description and frees it.
        const _bstr_t description(error.Description(), false);
        FAIL() << "the add-in is not installed: "
               << (description.length() ? static_cast<const char*>(description) : error.ErrorMessage());
    }
}

_variant_t WordServerTest::RunMacro(IDispatch* application, const std::vector<_variant_t>& arguments)
{
    // As the letters run the add-in's macros through the application's parent: the name first, then the arguments.
    const IDispatchPtr parent = Dispatch::Get<IDispatchPtr>(application, Id::Application::kParent);
    // The id is looked up on the application but invoked on its parent, so both must know Run by
    // the same id.
    const DISPID run = Dispatch::IdOfName(application, u"Run");
    // DISPPARAMS wants the arguments last to first: {name, 1} is passed as {1, name}. These are
    // plain VARIANT copies that own nothing, so the caller's arguments must live until Invoke
    // returns.
    std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
    DISPPARAMS parameters{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    VARIANT result{};
    EXCEPINFO exception{};
    const HRESULT answer =
        parent->Invoke(run, IID_NULL, 0x400, DISPATCH_METHOD, &parameters, &result, &exception, nullptr);
    // Tested before the general failure, which it also is, because only here are there exception
    // texts to report and free.
    if (answer == DISP_E_EXCEPTION)
        RaiseReported(exception);
    if (FAILED(answer))
        throw _com_error(answer);
    // Hands the result over without a copy, so the returned variant clears it.
    return _variant_t(result, false);
}

std::string WriteTemplate(const ::Testing::ScratchFolder& folder, const std::string& name)
{
    const std::string file = folder / name;
    ::Testing::RunPython(kTemplateScript, {file, "letter"});
    return file;
}

std::string WriteTemplateWithoutMergeFields(const ::Testing::ScratchFolder& folder)
{
    // The fixed name means that a second call in the same folder writes the same file again.
    const std::string file = folder / "dated.docx";
    ::Testing::RunPython(kTemplateScript, {file, "dated"});
    return file;
}

Reading ReadBack(const std::string& file)
{
    Reading reading;
    std::istringstream lines(::Testing::RunPython(kReaderScript, {file}));
    for (std::string line; std::getline(lines, line);)
    {
        // The first tab ends the key. A line with a key not listed below is ignored.
        const size_t tab = line.find('\t');
        const std::string key = line.substr(0, tab);
        const std::string rest = line.substr(tab + 1);
        if (key == "paragraphs")
            reading.paragraphs.push_back(Unquote(rest));
        else if (key == "headers")
            reading.headers.push_back(Unquote(rest));
        else if (key == "orientations")
            reading.orientations.push_back(Unquote(rest));
        else if (key == "letterType")
            reading.letterType = Unquote(rest);
        else if (key == "row")
        {
            const size_t second = rest.find('\t');
            const size_t table = std::stoul(rest.substr(0, second));
            // Rows name their table by number, so a table without rows that comes before one with
            // rows keeps an empty entry and later indices still match the document.
            if (reading.tables.size() <= table)
                reading.tables.resize(table + 1);
            reading.tables[table].push_back(JsonList(rest.substr(second + 1)));
        }
    }
    return reading;
}

} // namespace WordServer::Testing
