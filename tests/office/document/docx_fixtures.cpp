/*
 * Writes a Word letter template for merge tests and reads merged documents back into plain values.
 * Both jobs are done by Python scripts, so the results are judged by python-docx and not by the
 * code under test. The reader script prints one escaped, tab separated line for each thing it
 * finds, and ReadDocx splits, unescapes and sorts these lines into a DocxReading by their first
 * field.
 */
#include "docx_fixtures.h"

#include "tests/support/files/programs.h"

#include <sstream>

namespace Office::Testing
{
namespace
{

// Merge fields appear in both forms that Word uses: as a single fldSimple element, and as a chain
// of runs whose instruction is split into " MERGE", "FIELD name " and the switch, so the pieces
// must be joined before they can be read. Fields sit in header, footer, body, table cell and text
// box. The bookmark and the picture carry ids that would repeat if the body were simply copied for
// another record.
constexpr const char* kTemplateScript = R"PY(
import struct, sys, zlib
import docx
from docx.enum.section import WD_SECTION
from docx.oxml import parse_xml
from docx.oxml.ns import nsdecls
from docx.shared import Inches

def png(path):
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    header = struct.pack('>IIBBBBB', 1, 1, 8, 2, 0, 0, 0)
    with open(path, 'wb') as out:
        out.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(b'\x00\xff\x00\x00'))
                  + chunk(b'IEND', b''))

def run(paragraph, content, bold=False):
    properties = '<w:rPr><w:b/></w:rPr>' if bold else ''
    paragraph._p.append(parse_xml('<w:r %s>%s%s</w:r>' % (nsdecls('w'), properties, content)))

def field(paragraph, name, bold=False):
    mark = '<w:fldChar w:fldCharType="%s"/>'
    code = '<w:instrText xml:space="preserve">%s</w:instrText>'
    for content in (mark % 'begin', code % ' MERGE', code % ('FIELD %s ' % name), code % '\\* MERGEFORMAT ',
                    mark % 'separate', '<w:t>&#171;%s&#187;</w:t>' % name, mark % 'end'):
        run(paragraph, content, bold)

def simple(paragraph, instruction, shown):
    paragraph._p.append(parse_xml('<w:fldSimple %s w:instr="%s"><w:r><w:t>%s</w:t></w:r></w:fldSimple>'
                                  % (nsdecls('w'), instruction, shown)))

document = docx.Document()
section = document.sections[0]
section.page_width, section.page_height = Inches(8.5), Inches(5.5)
header = section.header.paragraphs[0]
header.text = 'Statement for '
field(header, 'CustomerName')
footer = section.footer.paragraphs[0]
footer.text = 'Page '
simple(footer, ' PAGE ', '1')
footer.add_run(' account ')
simple(footer, ' MERGEFIELD Account \\* MERGEFORMAT ', '&#171;Account&#187;')

greeting = document.add_paragraph('Dear ')
field(greeting, 'FirstName', bold=True)
greeting.add_run(',')
address = document.add_paragraph()
simple(address, ' MERGEFIELD AddrBlock ', '&#171;AddrBlock&#187;')
table = document.add_table(rows=1, cols=2)
table.cell(0, 0).text = 'Balance'
field(table.cell(0, 1).paragraphs[0], 'Balance')
box = document.add_paragraph('See: ')
run(box, '<w:pict xmlns:v="urn:schemas-microsoft-com:vml"><v:shape style="width:200pt;height:40pt">'
         '<v:textbox><w:txbxContent><w:p><w:r><w:t xml:space="preserve">Box for </w:t></w:r></w:p></w:txbxContent>'
         '</v:textbox></v:shape></w:pict>')
box_paragraph = document.element.body.findall('.//{http://schemas.openxmlformats.org/wordprocessingml/2006/main}txbxContent')[0][0]
from docx.text.paragraph import Paragraph
field(Paragraph(box_paragraph, None), 'CustomerName')
marked = document.add_paragraph()
marked._p.append(parse_xml('<w:bookmarkStart %s w:id="0" w:name="Closing"/>' % nsdecls('w')))
marked.add_run('Yours truly')
marked._p.append(parse_xml('<w:bookmarkEnd %s w:id="0"/>' % nsdecls('w')))
png(sys.argv[1] + '.png')
document.add_picture(sys.argv[1] + '.png', width=Inches(0.5))
document.save(sys.argv[1])
)PY";

// Backslashes are escaped before tabs and line breaks; the other way round, the backslashes just
// added would be doubled. Escaping keeps each record on one line. Page sizes are printed in twips,
// so the template's 8.5 by 5.5 inches read as 12240 and 7920. An "R" line names an id used more
// than once within the same XML part.
constexpr const char* kReaderScript = R"PY(
import collections, sys, zipfile
import docx
from lxml import etree
W = '{http://schemas.openxmlformats.org/wordprocessingml/2006/main}'
WP = '{http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing}'

def show(*fields):
    print('\t'.join(str(f).replace('\\', '\\\\').replace('\t', '\\t').replace('\n', '\\n') for f in fields))

document = docx.Document(sys.argv[1])
for paragraph in document.paragraphs:
    show('P', paragraph.text)
    for r in paragraph.runs:
        if r.bold:
            show('B', r.text)
for number, table in enumerate(document.tables):
    for row_number, row in enumerate(table.rows):
        for cell in row.cells:
            show('T', number, row_number, cell.text)
for section in document.sections:
    show('S', '\n'.join(p.text for p in section.header.paragraphs), '\n'.join(p.text for p in section.footer.paragraphs),
         section.start_type, section.page_width.twips if section.page_width else '', section.page_height.twips if section.page_height else '')
for box in document.element.body.iter(W + 'txbxContent'):
    show('X', ''.join(t.text or '' for t in box.iter(W + 't')))
with zipfile.ZipFile(sys.argv[1]) as archive:
    for name in archive.namelist():
        if not name.endswith('.xml'):
            continue
        root = etree.fromstring(archive.read(name))
        for tag, key in ((WP + 'docPr', 'id'), (W + 'bookmarkStart', W + 'id')):
            for value, count in collections.Counter(e.get(key) for e in root.iter(tag)).items():
                if count > 1:
                    show('R', name, value)
        if name == 'docProps/custom.xml':
            for prop in root:
                if prop.get('name') == 'LetterType':
                    show('C', prop[0].text)
)PY";

// Pairs are read in one pass from the left: an escaped backslash followed by a plain t stays a
// backslash and a t, where separate replacements would make it a tab. A lone backslash at the end
// is kept.
std::string Unescape(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '\\' || i + 1 == text.size())
        {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 't' ? '\t' : next == 'n' ? '\n' : next;
    }
    return out;
}

// The line is split before it is unescaped, so a tab that belongs to a text can't divide its
// field.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream stream(line);
    while (std::getline(stream, field, '\t'))
        fields.push_back(Unescape(field));
    // getline gives no field after a final tab: "P" and a tab, the line of an empty paragraph,
    // would yield one field, and reading the second would throw.
    if (!line.empty() && line.back() == '\t')
        fields.emplace_back();
    return fields;
}

} // namespace

std::string WriteLetterTemplate(const ::Testing::ScratchFolder& folder, const std::string& name)
{
    // The script also leaves its one pixel picture in the folder, under the same name with ".png"
    // added.
    const std::string file = folder / name;
    ::Testing::RunPython(kTemplateScript, {file});
    return file;
}

MergeData LetterRecords()
{
    // Values follow the order of the field names, so "B-2" is the Account of the second record.
    // The texts hold what a merge can get wrong: "&" and "<Co>" need escaping in XML, and the
    // addresses break their lines with "\n" in two records and "\r\n" in the third.
    return {{"CustomerName", "FirstName", "AddrBlock", "Balance", "Account"},
            {{"Acme Ltd", "Ann", "Acme Ltd\n1 Main Street", "1,234.50", "A-1"},
             {"Bolt & Nut", "Bob", "Bolt & Nut\n2 Main Street", "20.00", "B-2"},
             {"Cog <Co>", "Cid", "Cog Co\r\n3 Main Street", "**MISSING*INFORMATION**", "C-3"}}};
}

DocxReading ReadDocx(const std::string& file)
{
    DocxReading reading;
    std::istringstream lines(::Testing::RunPython(kReaderScript, {file}));
    for (std::string line; std::getline(lines, line);)
    {
        const std::vector<std::string> fields = Fields(line);
        // Fields are read with at(), so a line that is too short throws instead of giving a wrong
        // reading.
        const std::string& kind = fields.at(0);
        if (kind == "P")
            reading.paragraphs.push_back(fields.at(1));
        else if (kind == "B")
            reading.boldRuns.push_back(fields.at(1));
        else if (kind == "T")
        {
            const size_t table = std::stoul(fields.at(1));
            const size_t row = std::stoul(fields.at(2));
            // The lists grow to fit the numbers on the line and never shrink: table 1, row 0 makes
            // room for two tables and one row in the second. Cells are appended in the order
            // printed.
            reading.tables.resize(std::max(reading.tables.size(), table + 1));
            reading.tables[table].resize(std::max(reading.tables[table].size(), row + 1));
            reading.tables[table][row].push_back(fields.at(3));
        }
        else if (kind == "S")
            reading.sections.push_back({fields.at(1), fields.at(2), fields.at(3), fields.at(4), fields.at(5)});
        else if (kind == "X")
            reading.textBoxes.push_back(fields.at(1));
        else if (kind == "R")
            reading.repeatedIds.push_back(fields.at(1) + " " + fields.at(2));
        else if (kind == "C")
            reading.customLetterType = fields.at(1);
    }
    return reading;
}

} // namespace Office::Testing
