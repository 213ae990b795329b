#include "office/workbook/sheet_reader.h"

#include "office/package/package_error.h"
#include "office/workbook/date_serial.h"
#include "office/workbook/xml_stream.h"
#include "office/workbook/xml_text.h"

#include <charconv>
#include <cstring>

namespace Office
{
namespace
{

enum Depth
{
    kRootDepth = 1,
    kSectionDepth = 2,
    kRowDepth = 3,
    kCellDepth = 4,
    kCellPartDepth = 5,
};

[[noreturn]] void Damaged(const Worksheet& sheet, const std::string& what)
{
    throw PackageError(PackageFault::Damaged, "sheet " + sheet.Name() + ": " + what);
}

bool IsTrue(const char* value)
{
    return value && (std::strcmp(value, "1") == 0 || std::strcmp(value, "true") == 0);
}

double NumberOr(const char* value, double fallback)
{
    double number = 0;
    return value && ParseNumber(value, number) ? number : fallback;
}

int32_t WholeOr(const char* value, int32_t fallback)
{
    int32_t number = 0;
    if (!value || std::from_chars(value, value + std::strlen(value), number).ec != std::errc())
        return fallback;
    return number;
}

void AppendAttribute(std::string& out, const char* name, const char* value)
{
    out.append(" ").append(name).append("=\"").append(EscapedAttribute(value)).append("\"");
}

class WorksheetHandler : public XmlStreamHandler
{
public:
    WorksheetHandler(Worksheet& sheet, bool dates1904) : m_sheet(sheet), m_dates1904(dates1904) {}

    void Start(std::string_view name, const char** attributes) override
    {
        ++m_depth;
        const std::string_view local = LocalName(name);
        if (m_capturing)
        {
            m_capture.Start(name, attributes);
            return;
        }
        if (m_depth == kRootDepth)
            return StartRoot(name, attributes);
        if (m_depth == kSectionDepth)
            return StartSection(local, name, attributes);
        if (m_section == "cols" && local == "col")
            return ReadColumn(attributes);
        if (m_section == "mergeCells" && local == "mergeCell")
            return ReadMerge(attributes);
        if (m_section != "sheetData")
            return;
        if (m_depth == kRowDepth && local == "row")
            return StartRow(attributes);
        if (m_depth == kCellDepth && local == "c")
            return StartCell(attributes);
        if (m_depth == kCellPartDepth)
            return StartCellPart(local, attributes);
        if (m_inInline)
            StartInline(local, name, attributes);
    }

    void End(std::string_view name) override
    {
        const std::string_view local = LocalName(name);
        if (m_capturing)
        {
            m_capture.End(name);
            if (m_depth == kSectionDepth)
            {
                m_capturing = false;
                m_sheet.Elements().push_back({m_section, m_capture.Take()});
                m_section.clear();
            }
        }
        else if (m_depth == kSectionDepth)
            m_section.clear();
        else if (m_section == "sheetData")
            EndSheetDataElement(local, name);
        --m_depth;
    }

    void Text(std::string_view text) override
    {
        if (m_capturing)
            m_capture.Text(text);
        else if (m_inInline)
        {
            if (m_inlineRich)
                m_inlineCapture.Text(text);
            if (m_inText && !m_inPhonetic)
                m_text.append(text);
        }
        else if (m_inText)
            m_text.append(text);
    }

    void Comment(std::string_view text) override
    {
        if (m_capturing)
            m_capture.Comment(text);
    }

private:
    void StartRoot(std::string_view name, const char** attributes)
    {
        std::string start = "<" + std::string(name);
        for (const char** attribute = attributes; *attribute; attribute += 2)
            AppendAttribute(start, attribute[0], attribute[1]);
        m_sheet.SetRootStart(start + ">");
        m_sheet.SetPrefix(std::string(PrefixOf(name)));
    }

    void StartSection(std::string_view local, std::string_view name, const char** attributes)
    {
        m_section = std::string(local);
        if (local == "sheetData" || local == "cols" || local == "mergeCells" || local == "dimension")
            return;
        m_capturing = true;
        m_capture.Start(name, attributes);
    }

    void ReadColumn(const char** attributes)
    {
        ColumnSpan span;
        for (const char** attribute = attributes; *attribute; attribute += 2)
        {
            const std::string_view key = attribute[0];
            const char* value = attribute[1];
            if (key == "min")
                span.first = WholeOr(value, 1);
            else if (key == "max")
                span.last = WholeOr(value, span.first);
            else if (key == "width")
                span.width = NumberOr(value, 0);
            else if (key == "style")
                span.style = static_cast<uint32_t>(WholeOr(value, 0));
            else if (key == "customWidth")
                span.customWidth = IsTrue(value);
            else if (key == "hidden")
                span.hidden = IsTrue(value);
            else if (key == "bestFit")
                span.bestFit = IsTrue(value);
            else if (key == "collapsed")
                span.collapsed = IsTrue(value);
            else if (key == "outlineLevel")
                span.outlineLevel = static_cast<uint8_t>(WholeOr(value, 0));
            else
                AppendAttribute(span.attributes, attribute[0], value);
        }
        m_sheet.Columns().Add(std::move(span));
    }

    void ReadMerge(const char** attributes)
    {
        const char* ref = FindAttribute(attributes, "ref");
        if (const std::optional<CellRange> range = ref ? ParseCellRange(ref) : std::nullopt)
            m_sheet.Merges().push_back(*range);
    }

    void StartRow(const char** attributes)
    {
        const char* index = FindAttribute(attributes, "r");
        m_row = index ? WholeOr(index, 0) : m_row + 1;
        if (m_row < 1 || m_row > kMaxRows)
            Damaged(m_sheet, "a row outside the sheet");
        m_column = 0;
        RowFormat format;
        for (const char** attribute = attributes; *attribute; attribute += 2)
        {
            const std::string_view key = attribute[0];
            const char* value = attribute[1];
            if (key == "r" || key == "spans")
                continue;
            if (key == "s")
                format.style = static_cast<uint32_t>(WholeOr(value, 0));
            else if (key == "customFormat")
                format.customFormat = IsTrue(value);
            else if (key == "ht")
                format.height = NumberOr(value, 0);
            else if (key == "customHeight")
                format.customHeight = IsTrue(value);
            else if (key == "hidden")
                format.hidden = IsTrue(value);
            else if (key == "outlineLevel")
                format.outlineLevel = static_cast<uint8_t>(WholeOr(value, 0));
            else if (key == "collapsed")
                format.collapsed = IsTrue(value);
            else
                AppendAttribute(format.attributes, attribute[0], value);
        }
        if (!format.IsDefault() || format.style != 0)
            m_sheet.Cells().ObtainRow(m_row).format = std::move(format);
    }

    void StartCell(const char** attributes)
    {
        m_cell = Cell{};
        m_type = "n";
        m_value.clear();
        m_hasValue = false;
        m_formula.reset();
        m_inlineText.clear();
        m_inlineMarkup.clear();
        std::string extra;
        const char* ref = nullptr;
        for (const char** attribute = attributes; *attribute; attribute += 2)
        {
            const std::string_view key = attribute[0];
            if (key == "r")
                ref = attribute[1];
            else if (key == "s")
                m_cell.style = static_cast<uint32_t>(WholeOr(attribute[1], 0));
            else if (key == "t")
                m_type = attribute[1];
            else
                AppendAttribute(extra, attribute[0], attribute[1]);
        }
        if (ref)
        {
            const std::optional<CellAddress> address = ParseCellAddress(ref);
            if (!address || address->row != m_row)
                Damaged(m_sheet, std::string("a cell reference ") + ref + " outside its row");
            m_column = address->column;
        }
        else
            ++m_column;
        if (m_column < 1 || m_column > kMaxColumns)
            Damaged(m_sheet, "a cell outside the sheet");
        m_cell.column = m_column;
        if (!extra.empty())
            m_cell.extra = m_sheet.AddExtra(std::move(extra));
    }

    void StartCellPart(std::string_view local, const char** attributes)
    {
        m_text.clear();
        if (local == "v")
            m_inText = true;
        else if (local == "f")
        {
            m_inText = true;
            CellFormula formula;
            for (const char** attribute = attributes; *attribute; attribute += 2)
            {
                const std::string_view key = attribute[0];
                const std::string_view value = attribute[1];
                if (key == "t")
                    formula.kind = value == "shared"      ? FormulaKind::Shared
                                   : value == "array"     ? FormulaKind::Array
                                   : value == "dataTable" ? FormulaKind::DataTable
                                                          : FormulaKind::Normal;
                else if (key == "ref")
                    formula.ref = value;
                else if (key == "si")
                    formula.sharedIndex = WholeOr(attribute[1], -1);
                else
                    AppendAttribute(formula.attributes, attribute[0], attribute[1]);
            }
            m_formula = std::move(formula);
        }
        else if (local == "is")
            m_inInline = true;
    }

    void StartInline(std::string_view local, std::string_view name, const char** attributes)
    {
        if (local == "r" || local == "rPh")
            m_inlineRich = true;
        if (local == "rPh")
            m_inPhonetic = true;
        if (local == "t")
        {
            m_inText = true;
            m_text.clear();
        }
        m_inlineCapture.Start(name, attributes);
    }

    void EndSheetDataElement(std::string_view local, std::string_view name)
    {
        if (m_inInline && m_depth > kCellPartDepth)
        {
            m_inlineCapture.End(name);
            if (local == "t")
            {
                if (!m_inPhonetic)
                    m_inlineText += m_text;
                m_inText = false;
            }
            if (local == "rPh")
                m_inPhonetic = false;
            return;
        }
        if (m_depth == kCellPartDepth)
            return EndCellPart(local);
        if (m_depth == kCellDepth && local == "c")
            StoreCell();
    }

    void EndCellPart(std::string_view local)
    {
        m_inText = false;
        if (local == "v")
        {
            m_value = m_text;
            m_hasValue = true;
        }
        else if (local == "f" && m_formula)
            m_formula->text = m_text;
        else if (local == "is")
        {
            m_inInline = false;
            m_inlineMarkup = m_inlineRich ? m_inlineCapture.Take() : std::string();
            m_inlineCapture.Take();
            m_inlineRich = false;
        }
    }

    CellValue DecodedValue()
    {
        if (m_type == "inlineStr")
            return UnescapeStoredText(m_inlineText);
        if (!m_hasValue)
            return {};
        if (m_type == "s")
        {
            const int32_t entry = WholeOr(m_value.c_str(), -1);
            if (entry < 0 || static_cast<size_t>(entry) >= m_sheet.Strings().Count())
                Damaged(m_sheet, "a shared text that does not exist");
            m_sharedEntry = static_cast<uint32_t>(entry);
            return m_sheet.Strings().Text(m_sharedEntry);
        }
        if (m_type == "str")
            return UnescapeStoredText(m_value);
        if (m_type == "b")
            return m_value == "1" || m_value == "true";
        if (m_type == "e")
            return ErrorFromText(m_value).value_or(CellError::Value);
        if (m_type == "d")
        {
            const std::optional<DateTime> date = ParseIsoDate(m_value);
            if (!date)
                Damaged(m_sheet, "a date that cannot be read");
            return SerialFromDate(*date, m_dates1904);
        }
        double number = 0;
        if (m_value.empty())
            return {};
        if (!ParseNumber(m_value, number))
            Damaged(m_sheet, "a number that cannot be read: " + m_value);
        return number;
    }

    void StoreCell()
    {
        m_sharedEntry = UINT32_MAX;
        const CellValue value = DecodedValue();
        Cell& cell = m_sheet.Cells().Obtain({m_row, m_column}, m_cell.style);
        cell = m_cell;
        if (m_formula)
        {
            m_formula->cached = value;
            cell.kind = CellKind::Formula;
            cell.aux = m_sheet.AddFormula(std::move(*m_formula));
            m_formula.reset();
        }
        else if (m_sharedEntry != UINT32_MAX)
        {
            // The very entry, so that a formatted text keeps its runs.
            cell.kind = CellKind::Text;
            cell.aux = m_sharedEntry;
        }
        else if (m_type == "inlineStr" && !m_inlineMarkup.empty())
        {
            cell.kind = CellKind::Text;
            cell.aux = m_sheet.Strings().AddRead(std::get<std::string>(value), m_inlineMarkup);
        }
        else
            StoreValue(cell, value);
    }

    void StoreValue(Cell& cell, const CellValue& value)
    {
        if (const auto* number = std::get_if<double>(&value))
        {
            cell.kind = CellKind::Number;
            cell.number = *number;
        }
        else if (const auto* text = std::get_if<std::string>(&value))
        {
            cell.kind = CellKind::Text;
            cell.aux = m_sheet.Strings().Intern(*text);
        }
        else if (const auto* truth = std::get_if<bool>(&value))
        {
            cell.kind = CellKind::Boolean;
            cell.aux = *truth ? 1 : 0;
        }
        else if (const auto* error = std::get_if<CellError>(&value))
        {
            cell.kind = CellKind::Error;
            cell.aux = static_cast<uint32_t>(*error);
        }
    }

    Worksheet& m_sheet;
    bool m_dates1904;
    int m_depth = 0;
    std::string m_section;
    bool m_capturing = false;
    XmlCapture m_capture;

    int32_t m_row = 0;
    int32_t m_column = 0;
    Cell m_cell;
    std::string m_type;
    std::string m_text;
    std::string m_value;
    bool m_hasValue = false;
    bool m_inText = false;
    std::optional<CellFormula> m_formula;
    uint32_t m_sharedEntry = UINT32_MAX;

    bool m_inInline = false;
    bool m_inlineRich = false;
    bool m_inPhonetic = false;
    std::string m_inlineText;
    std::string m_inlineMarkup;
    XmlCapture m_inlineCapture;
};

class SharedStringsHandler : public XmlStreamHandler
{
public:
    explicit SharedStringsHandler(SharedStrings& strings) : m_strings(strings) {}

    void Start(std::string_view name, const char** attributes) override
    {
        ++m_depth;
        const std::string_view local = LocalName(name);
        if (m_depth == 2 && local == "si")
        {
            m_text.clear();
            m_rich = false;
            return;
        }
        if (m_depth < 3)
            return;
        m_capture.Start(name, attributes);
        if (m_depth == 3 && (local == "r" || local == "rPh"))
            m_rich = true;
        if (local == "rPh")
            m_phonetic = true;
        if (local == "t")
            m_inText = true;
    }

    void End(std::string_view name) override
    {
        const std::string_view local = LocalName(name);
        if (m_depth == 2 && local == "si")
        {
            std::string markup = m_capture.Take();
            m_strings.AddRead(UnescapeStoredText(m_text), m_rich ? std::move(markup) : std::string());
        }
        else if (m_depth >= 3)
        {
            m_capture.End(name);
            if (local == "t")
                m_inText = false;
            if (local == "rPh")
                m_phonetic = false;
        }
        --m_depth;
    }

    void Text(std::string_view text) override
    {
        if (m_depth < 3)
            return;
        m_capture.Text(text);
        if (m_inText && !m_phonetic)
            m_text.append(text);
    }

private:
    SharedStrings& m_strings;
    int m_depth = 0;
    std::string m_text;
    bool m_rich = false;
    bool m_inText = false;
    bool m_phonetic = false;
    XmlCapture m_capture;
};

} // namespace

void ReadWorksheet(PartReader& reader, Worksheet& sheet, bool dates1904)
{
    WorksheetHandler handler(sheet, dates1904);
    StreamXml(reader, handler, sheet.PartName());
}

void ReadSharedStrings(PartReader& reader, SharedStrings& strings)
{
    SharedStringsHandler handler(strings);
    StreamXml(reader, handler, "/xl/sharedStrings.xml");
}

} // namespace Office
