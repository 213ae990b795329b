/*
 * Runs mail merges through the Word server the way a letter-writing client does, and reads the
 * saved letters back. A test opens a template, types the recipients into a table in a second
 * document, saves and closes that, and merges the two into a new document. The fixture's helpers
 * are these steps: OpenTemplate, TypeMergeData and Merge, which take part in most merges in that
 * order, with DetailTable making a cell value that a macro later turns into a table. Other tests
 * cover refused files, closed documents and sample documents from a folder outside the project.
 */
#include "word_fixture.h"

#include "include/platform/com/com_error.h"
#include "office/document/detail_table.h"

#include "tests/support/files/programs.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <sstream>

namespace WordServer::Testing
{
namespace
{

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Prints every text of a document's body, headers and footers, and how many merge field codes are left in them.
constexpr const char* kMergedTextScript = R"PY(
import re, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as package:
    parts = [name for name in package.namelist() if re.match(r'word/(document|header\d*|footer\d*)\.xml$', name)]
    texts, left = [], 0
    for name in parts:
        xml = package.read(name).decode('utf-8')
        texts += re.findall(r'<w:t(?: [^>]*)?>([^<]*)</w:t>', xml)
        left += len(re.findall(r'MERGEFIELD', xml))
print(left)
print('\n'.join(texts))
)PY";

/// The merge documents that other programs saved, kept beside the project rather than in it. The tests that use
/// them skip when the folder isn't there; LH_SAMPLE_LETTERS names another place for it.
std::filesystem::path SampleLetters()
{
    // The variable wins whenever it is set, even if its folder doesn't exist; the test that calls
    // this checks for the folder itself.
    if (const char* folder = std::getenv("LH_SAMPLE_LETTERS"))
        return folder;
    return std::filesystem::path(LH_SOURCE_DIR) / ".." / "shared" / "samples" / "letters";
}

/// The name a merge field code asks for: the first word after MERGEFIELD, or the quoted text.
std::string MergeFieldName(const std::string& code)
{
    // The code must contain the word MERGEFIELD. From " MERGEFIELD FirstName \* MERGEFORMAT " this
    // leaves " FirstName \* MERGEFORMAT ".
    std::istringstream words(code.substr(code.find("MERGEFIELD") + std::string("MERGEFIELD").size()));
    // Skips the blanks, so that the next character shows whether the name is quoted.
    words >> std::ws;
    if (words.peek() == '"')
    {
        std::string name;
        // Drops the opening quote; getline then reads up to the closing one. A quoted name may
        // hold spaces: "First Name" comes back whole, where reading a word would stop at First.
        words.get();
        std::getline(words, name, '"');
        return name;
    }
    std::string name;
    // Stops at the next blank, which leaves out switches such as \* MERGEFORMAT.
    words >> name;
    return name;
}

class WordMailMerge : public WordServerTest
{
protected:
    IDispatchPtr Documents() { return Dispatch::Get<IDispatchPtr>(m_word, Id::Application::kDocuments); }

    IDispatchPtr OpenTemplate(const std::string& file)
    {
        // The flags are ConfirmConversions and ReadOnly of Word's Documents.Open, so the file is
        // opened for reading only.
        return Dispatch::Call<IDispatchPtr>(Documents(), Id::Documents::kOpen, file, false, true);
    }

    std::vector<std::string> MergeFieldCodes(IDispatch* document)
    {
        const IDispatchPtr merge = Dispatch::Get<IDispatchPtr>(document, Id::Document::kMailMerge);
        const IDispatchPtr fields = Dispatch::Get<IDispatchPtr>(merge, Id::MailMerge::kFields);
        std::vector<std::string> codes;
        const int32_t count = Dispatch::Get<int32_t>(fields, Id::FieldCollection::kCount);
        // Automation collections count from 1, so the last index is the count itself.
        for (int32_t index = 1; index <= count; ++index)
        {
            const IDispatchPtr field = Dispatch::Call<IDispatchPtr>(fields, Id::kItem, index);
            // The collection also holds fields of other types, such as a date, which need no
            // column in the merge data.
            if (Dispatch::Get<int32_t>(field, Id::MailMergeField::kType) == Word::wdFieldMergeField)
                codes.push_back(Dispatch::Get<std::string>(field, Id::MailMergeField::kCode));
        }
        return codes;
    }

    /// The merge data typed as the letters type it: a table of a header row and a row per recipient, the cursor
    /// moving right after every value, and the one row too many deleted at the end. Returns the saved name.
    std::string TypeMergeData(const std::vector<std::vector<std::string>>& rows, const std::string& name)
    {
        const IDispatchPtr data = Dispatch::Call<IDispatchPtr>(Documents(), Id::Documents::kAdd);
        // Fetched after the new document is added, because the selection belongs to the
        // application and lies in whichever document is active.
        const IDispatchPtr selection = Dispatch::Get<IDispatchPtr>(m_word, Id::Application::kSelection);
        Dispatch::Put(Dispatch::Get<IDispatchPtr>(selection, Id::Selection::kFont), Id::Font::kSize, 6.0f);
        Dispatch::Put(Dispatch::Get<IDispatchPtr>(data, Id::Document::kPageSetup), Id::PageSetup::kOrientation,
                      Word::wdOrientLandscape);
        const IDispatchPtr range = Dispatch::Get<IDispatchPtr>(selection, Id::Selection::kRange);
        // The first row sets the number of columns, so there must be at least one row, and the
        // others must have as many values. The typing below knows nothing of row ends: a shorter
        // row would pull the next row's values into its own cells.
        Dispatch::Call(Dispatch::Get<IDispatchPtr>(data, Id::Document::kTables), Id::Tables::kAdd, range,
                       static_cast<int32_t>(rows.size()), static_cast<int32_t>(rows[0].size()));
        for (const std::vector<std::string>& row : rows)
            for (const std::string& value : row)
            {
                Dispatch::Call(selection, Id::Selection::kTypeText, value);
                // Moving right from the last cell of a table adds a row. With 3 rows of 4 values
                // the twelfth move makes a fourth, empty row.
                Dispatch::Call<int32_t>(selection, Id::Selection::kMoveRight, Word::wdCell);
            }
        // The cursor now stands in that extra row, so selecting its row and deleting it removes
        // exactly the empty one. Left in, it would count as one more recipient.
        Dispatch::Call(selection, Id::Selection::kSelectRow);
        Dispatch::Call(Dispatch::Get<IDispatchPtr>(selection, Id::Selection::kRows), Id::Rows::kDelete);
        const std::string file = m_folder / name;
        Dispatch::Call(data, Id::Document::kSaveAs, file, Word::wdFormatDocument);
        // Read before closing, because a closed document refuses calls. The full name can differ
        // from the name asked for: WordData is saved as WordData.doc.
        const std::string saved = Dispatch::Get<std::string>(data, Id::Document::kFullName);
        Dispatch::Call(data, Id::Document::kClose, Word::wdSaveChanges);
        return saved;
    }

    IDispatchPtr Merge(IDispatch* document, const std::string& dataFile)
    {
        const IDispatchPtr merge = Dispatch::Get<IDispatchPtr>(document, Id::Document::kMailMerge);
        // The type, destination and data source are set before Execute, which uses all three.
        Dispatch::Put(merge, Id::MailMerge::kMainDocumentType, Word::wdFormLetters);
        Dispatch::Put(merge, Id::MailMerge::kDestination, Word::wdSendToNewDocument);
        Dispatch::Call(merge, Id::MailMerge::kOpenDataSource, dataFile, Word::wdFormatDocument);
        Dispatch::Call(merge, Id::MailMerge::kExecute);
        // The merge puts the letters into a new document, which is then the active one. Execute
        // itself returns no document, so this is how the caller gets hold of it.
        return Dispatch::Get<IDispatchPtr>(m_word, Id::Application::kActiveDocument);
    }

    // Builds the marked text that stands in one data cell for a whole table, with tabs between
    // cells and line breaks between rows. The rows {"No", "Sum"} and {"7", "1.50"} become the
    // start marker, No, tab, Sum, line break, 7, tab, 1.50, the end marker and a line break.
    std::string DetailTable(const std::vector<std::vector<std::string>>& rows)
    {
        std::string text(Office::kDetailTableStart);
        for (size_t row = 0; row < rows.size(); ++row)
        {
            // The break goes before each row but the first, so that no empty row stands ahead of
            // the end marker.
            if (row > 0)
                text += '\n';
            for (size_t cell = 0; cell < rows[row].size(); ++cell)
                text += (cell > 0 ? "\t" : "") + rows[row][cell];
        }
        return text + std::string(Office::kDetailTableEnd) + "\n";
    }
};

TEST_F(WordMailMerge, TemplateFieldsComeBackPaddedAndOnlyMergeFieldsHaveTheirType)
{
    const IDispatchPtr document = OpenTemplate(WriteTemplate(m_folder));

    // CustomerName isn't in this list because it stands in the header, and the document's merge
    // fields cover the body. FirstName appears twice, as a field used again is listed again.
    EXPECT_THAT(MergeFieldCodes(document), ElementsAre(" MERGEFIELD FirstName \\* MERGEFORMAT ", " MERGEFIELD Balance ",
                                                       " MERGEFIELD OverdueInvoices ", " MERGEFIELD FirstName "));
    const IDispatchPtr merge = Dispatch::Get<IDispatchPtr>(document, Id::Document::kMailMerge);
    const IDispatchPtr fields = Dispatch::Get<IDispatchPtr>(merge, Id::MailMerge::kFields);
    EXPECT_EQ(Dispatch::Get<int32_t>(fields, Id::FieldCollection::kCount), 5) << "the DATE field counts too";
    // The date is the second of the five fields; MergeFieldCodes passes over it because of its
    // type.
    const IDispatchPtr date = Dispatch::Call<IDispatchPtr>(fields, Id::kItem, 2);
    EXPECT_EQ(Dispatch::Get<int32_t>(date, Id::MailMergeField::kType), 31);

    // The header's field is reached through sections; all three headers exist, the empty ones without fields.
    const IDispatchPtr sections = Dispatch::Get<IDispatchPtr>(document, Id::Document::kSections);
    ASSERT_EQ(Dispatch::Get<int32_t>(sections, Id::Sections::kCount), 1);
    const IDispatchPtr section = Dispatch::Call<IDispatchPtr>(sections, Id::kItem, 1);
    const IDispatchPtr headers = Dispatch::Get<IDispatchPtr>(section, Id::Section::kHeaders);
    ASSERT_EQ(Dispatch::Get<int32_t>(headers, Id::HeadersFooters::kCount), 3);
    std::vector<int32_t> fieldCounts;
    // Word numbers the headers of a section 1 for the primary one, 2 for the first page and 3 for
    // even pages.
    for (int32_t kind = 1; kind <= 3; ++kind)
    {
        const IDispatchPtr header = Dispatch::Call<IDispatchPtr>(headers, Id::kItem, kind);
        const IDispatchPtr range = Dispatch::Get<IDispatchPtr>(header, Id::HeaderFooter::kRange);
        const IDispatchPtr headerFields = Dispatch::Get<IDispatchPtr>(range, Id::Range::kFields);
        fieldCounts.push_back(Dispatch::Get<int32_t>(headerFields, Id::FieldCollection::kCount));
        // Item 1 is asked for only where there is one, since two of the three headers are empty.
        if (fieldCounts.back() > 0)
        {
            const IDispatchPtr field = Dispatch::Call<IDispatchPtr>(headerFields, Id::kItem, 1);
            EXPECT_EQ(Dispatch::Get<std::string>(field, Id::Field::kCode), " MERGEFIELD CustomerName ");
            EXPECT_EQ(Dispatch::Get<int32_t>(field, Id::Field::kType), Word::wdFieldMergeField);
        }
    }
    EXPECT_THAT(fieldCounts, ElementsAre(1, 0, 0));
}

TEST_F(WordMailMerge, MergesTypedDataIntoLettersAndLeavesTheTemplateAlone)
{
    const std::string templateFile = WriteTemplate(m_folder);
    // Taken before the file is first opened, for the comparison at the end of the test.
    const std::string before = ::Testing::FileContent(templateFile);
    // LHConvertToTable, used after the merge, is one of the add-in's macros.
    InstallAddIn(m_word);
    const IDispatchPtr document = OpenTemplate(templateFile);
    const std::string table = DetailTable({{"Inv. No.", "Balance"}, {"7", "1,234.50"}, {"9", "10.00"}});
    // The columns stand in another order than the template's fields, so values have to be matched
    // by column name. The second recipient has a tab inside the name and a detail table without
    // any rows below its heading.
    const std::string dataFile = TypeMergeData({{"CustomerName", "FirstName", "Balance", "OverdueInvoices"},
                                                {"Acme Ltd", "Ann", "1,244.50", table},
                                                {"Bolt\tNut", "Bob", "0.00", DetailTable({{"Inv. No.", "Balance"}})}},
                                               "WordData");
    EXPECT_EQ(dataFile, m_folder / "WordData.doc") << "a name without extension is saved as a document";

    const IDispatchPtr letters = Merge(document, dataFile);
    // The macro calls name no document. They work on the active one, which is the letters that
    // Merge has just returned.
    RunMacro(m_word,
             {_variant_t("LHConvertToTable"), _variant_t(int32_t{3}), _variant_t(int32_t{2}), _variant_t(true)});
    RunMacro(m_word,
             {_variant_t("LHConvertToTable"), _variant_t(int32_t{1}), _variant_t(int32_t{2}), _variant_t(false)});
    // The template is turned back into an ordinary document and closed unsaved, while the letters
    // stay open and have yet to be saved: they must not depend on the template any more.
    Dispatch::Put(Dispatch::Get<IDispatchPtr>(document, Id::Document::kMailMerge), Id::MailMerge::kMainDocumentType,
                  Word::wdNotAMergeDocument);
    Dispatch::Call(document, Id::Document::kClose, Word::wdDoNotSaveChanges);
    const std::string lettersFile = m_folder / "Letters.doc";
    Dispatch::Call(letters, Id::Document::kSaveAs, lettersFile, Word::wdFormatDocument);

    const Reading reading = ReadBack(lettersFile);
    // The header field was merged for each recipient, and the tab in the second name is still part
    // of the text.
    EXPECT_THAT(reading.headers, ElementsAre("Acme Ltd", "Bolt\tNut")) << "each letter has its own header";
    EXPECT_THAT(reading.paragraphs, Contains("Dear Ann,"));
    EXPECT_THAT(reading.paragraphs, Contains("Dear Bob,"));
    EXPECT_THAT(reading.paragraphs, Contains("Again: Bob"));
    // Each of the two letters has a balance table followed by its detail table, so indexes 0 and 1
    // belong to Ann and 2 and 3 to Bob. The assertion stops the test before a missing table is
    // indexed.
    ASSERT_EQ(reading.tables.size(), 4u);
    EXPECT_THAT(reading.tables[0], ElementsAre(ElementsAre("Balance", "1,244.50")));
    EXPECT_THAT(reading.tables[1], ElementsAre(ElementsAre("Inv. No.", "Balance"), ElementsAre("7", "1,234.50"),
                                               ElementsAre("9", "10.00")));
    // A detail table with nothing but its heading still becomes a table, of one row.
    EXPECT_THAT(reading.tables[3], ElementsAre(ElementsAre("Inv. No.", "Balance")));
    for (const std::string& paragraph : reading.paragraphs)
        EXPECT_THAT(paragraph, ::testing::Not(HasSubstr("\xC3\x86"))) << "no marker is left";
    EXPECT_EQ(::Testing::FileContent(templateFile), before) << "the merge only reads the template";
}

TEST_F(WordMailMerge, DataCellsKeepTabsAndLineBreaks)
{
    // The tab and the line break are part of a single value here. Taken as separators, they would
    // give more cells or rows than the two expected.
    const std::string dataFile = TypeMergeData({{"Note"}, {"one\ttwo\nthree"}}, "notes");
    // Opening the saved data is a check in itself, as a file that can't be read makes the call
    // throw.
    const IDispatchPtr data = OpenTemplate(dataFile);
    (void)data;
    const Reading reading = ReadBack(dataFile);
    ASSERT_EQ(reading.tables.size(), 1u);
    EXPECT_THAT(reading.tables[0], ElementsAre(ElementsAre("Note"), ElementsAre("one\ttwo\nthree")));
    // TypeMergeData sets the page to landscape, and the setting has to survive the save.
    EXPECT_THAT(reading.orientations, ElementsAre(HasSubstr("LANDSCAPE")));
}

TEST_F(WordMailMerge, RefusalsAreAutomationErrors)
{
    // Installed so that the AutoExec call below fails because that macro is missing, and not
    // because there is no add-in at all.
    InstallAddIn(m_word);
    // The content is what gets refused here, not the name: TypeMergeData also saves files ending
    // in .doc, and those open.
    const std::string binary = m_folder.Write("old.doc", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + "x");
    // Starts like a zip file, but no readable archive follows, so a check of the first bytes alone
    // would let it through.
    const std::string damaged = m_folder.Write("damaged.docx", "PK\x03\x04 not really");
    for (const std::string& file : {binary, damaged, m_folder / "missing.docx"})
        EXPECT_THROW(OpenTemplate(file), _com_error) << file;

    // A field that the data has no column for fails the merge.
    const IDispatchPtr document = OpenTemplate(WriteTemplate(m_folder));
    // The only column is FirstName, while the template also asks for Balance and OverdueInvoices.
    const std::string dataFile = TypeMergeData({{"FirstName"}, {"Ann"}}, "WordData");
    // The whole of Merge is wrapped, so the test doesn't fix which of its steps has to report the
    // missing columns.
    EXPECT_THROW(Merge(document, dataFile), _com_error);

    // A macro that the add-in doesn't carry, and a member that isn't served.
    EXPECT_THROW(RunMacro(m_word, {_variant_t("AutoExec")}), _com_error);
    EXPECT_THROW(Dispatch::Get<int32_t>(m_word, 9999), _com_error);

    // Writing into a folder that isn't there leaves nothing behind.
    const IDispatchPtr blank = Dispatch::Call<IDispatchPtr>(Documents(), Id::Documents::kAdd);
    EXPECT_THROW(Dispatch::Call(blank, Id::Document::kSaveAs, m_folder / "no/such/folder/x.doc"), _com_error);
}

TEST_F(WordMailMerge, AClosedDocumentRefusesAndCountsNoMore)
{
    const IDispatchPtr document = OpenTemplate(WriteTemplate(m_folder));
    EXPECT_EQ(Dispatch::Get<int32_t>(Documents(), Id::Documents::kCount), 1);
    Dispatch::Call(document, Id::Document::kClose, Word::wdDoNotSaveChanges);
    EXPECT_EQ(Dispatch::Get<int32_t>(Documents(), Id::Documents::kCount), 0);
    // The test still holds a pointer to the closed document, so the call reaches an object; it has
    // to answer with an error rather than close a second time.
    EXPECT_THROW(Dispatch::Call(document, Id::Document::kClose, Word::wdDoNotSaveChanges), _com_error);
    // With no document open there is no active one, and asking for it is an error rather than a
    // null pointer.
    EXPECT_THROW(Dispatch::Get<IDispatchPtr>(m_word, Id::Application::kActiveDocument), _com_error);
}

TEST_F(WordMailMerge, DocumentsOfOtherProgramsMergeForEveryRecipient)
{
    const std::filesystem::path samples = SampleLetters();
    if (!std::filesystem::is_directory(samples))
        GTEST_SKIP() << "no sample documents at " << samples;
    size_t merged = 0;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(samples))
    {
        // The comparison is exact, so files with another extension, or with .docx in capitals, are
        // passed over.
        if (entry.path().extension() != ".docx")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        const std::string name = entry.path().stem().string();
        // The test works on a copy in the scratch folder, so the samples aren't touched and the
        // letters land beside the copy.
        const std::string copy = m_folder / (name + ".docx");
        std::filesystem::copy_file(entry.path(), copy);
        const std::string before = ::Testing::FileContent(copy);
        const IDispatchPtr document = OpenTemplate(copy);

        // A column for every field the document asks for, and two recipients with values of their own.
        std::vector<std::vector<std::string>> rows(3);
        for (const std::string& code : MergeFieldCodes(document))
        {
            const std::string field = MergeFieldName(code);
            // A field may occur several times in a document but gets one column, so a name already
            // in the header row is skipped.
            if (std::find(rows[0].begin(), rows[0].end(), field) != rows[0].end())
                continue;
            rows[0].push_back(field);
            // The values carry the field's name: a field City gives "first City" and "second
            // City", so a value in the letters can be traced to its recipient and column.
            rows[1].push_back("first " + field);
            rows[2].push_back("second " + field);
        }
        // A document without merge fields would ask for a data table with no columns, so the test
        // stops here.
        ASSERT_FALSE(rows[0].empty());
        // The data document is typed, saved and closed before Merge starts. Merge is given the
        // template's own pointer, so it doesn't matter that another document was active in
        // between.
        const IDispatchPtr letters = Merge(document, TypeMergeData(rows, name + " data"));
        Dispatch::Call(document, Id::Document::kClose, Word::wdDoNotSaveChanges);
        const std::string lettersFile = m_folder / (name + " letters.docx");
        Dispatch::Call(letters, Id::Document::kSaveAs, lettersFile, Word::wdFormatDocument);
        // The template and the letters are both closed in each round, so that they don't pile up
        // in Word from one sample to the next.
        Dispatch::Call(letters, Id::Document::kClose, Word::wdDoNotSaveChanges);

        // The script prints the number of leftover field codes on the first line and the texts
        // after it.
        std::istringstream lines(::Testing::RunPython(kMergedTextScript, {lettersFile}));
        std::string left;
        std::getline(lines, left);
        EXPECT_EQ(left, "0") << "no merge field is left in the letters";
        // Takes the rest of the output with its white space, which reading by words would lose.
        // The extra parentheses keep the line from being parsed as a function declaration.
        const std::string text((std::istreambuf_iterator<char>(lines)), std::istreambuf_iterator<char>());
        // Starts at 1 because row 0 holds the column names, which needn't appear in the letters.
        for (size_t row = 1; row < rows.size(); ++row)
            for (const std::string& value : rows[row])
                EXPECT_THAT(text, HasSubstr(value));
        ::Testing::ExpectSoundPackage(lettersFile);
        EXPECT_EQ(::Testing::FileContent(copy), before) << "the merge only reads the document";
        ++merged;
    }
    // A folder that exists but holds no .docx file fails here; only a missing folder counts as a
    // skip.
    EXPECT_GT(merged, 0u);
}

} // namespace
} // namespace WordServer::Testing
