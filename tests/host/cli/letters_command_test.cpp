// "ledgerhawk letters" with a kind and a template fills the Write Letters wizard in and writes to every recipient of
// the kind, as a user who takes what each pane offers would.

#include "program.h"
#include "tests/support/files/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace
{

using namespace Testing;
using testing::HasSubstr;
namespace fs = std::filesystem;

constexpr const char* kLetterText = R"PY(
import sys, docx
document = docx.Document(sys.argv[1])
print(len(document.sections))
print('\n'.join(p.text for p in document.paragraphs))
for table in document.tables:
    print('|'.join(cell.text for cell in table.rows[-1].cells))
)PY";

constexpr const char* kFileHash =
    "import sys, hashlib; print(hashlib.sha256(open(sys.argv[1],'rb').read()).hexdigest())";

class Letters : public ::testing::Test
{
protected:
    Letters()
    {
        // The merge data lies in the temporary folder under a fixed name: each test's runs keep theirs apart.
        ::setenv("TMP", m_temporary.Path().c_str(), 1);
        EXPECT_EQ(Ledgerhawk({"new", m_company, "--sample"}).status, 0);
    }

    ProgramResult Write(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(), {"letters", m_company});
        return Ledgerhawk(arguments, m_folder.Path());
    }
    fs::path TemplateFolder(const char* type) const { return m_folder.Path() / "Ledgerhawk Letter Templates" / type; }
    std::vector<fs::path> Saved() const
    {
        std::vector<fs::path> files;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(m_folder.Path() / "Company Letters", error))
            files.push_back(entry.path());
        return files;
    }

    ScratchFolder m_temporary;
    ScratchFolder m_folder;
    std::string m_company = m_folder / "books.lhc";
};

TEST_F(Letters, EveryKindComesOutOfTheSampleCompany)
{
    const struct
    {
        std::vector<std::string> arguments;
        const char* type;
        const char* templateName;
        const char* file; ///< the start of the saved file's name, or the file beside the company file
        const char* text; ///< merged text that the letters show
        int fewestLetters;
    } kinds[] = {
        {{"collection", "--template", "Friendly collection"},
         "Collection Letters",
         "Friendly collection.doc",
         "Company Letters/Collections_",
         "are overdue by 1 day or more",
         2},
        {{"customer", "--template", "Thank you"},
         "Customer Letters",
         "Thank you.doc",
         "Company Letters/Customers_",
         "Dear Nora Pike:",
         5},
        {{"vendor", "--template", "Request for statement"},
         "Vendor Letters",
         "Request for statement.doc",
         "Company Letters/Vendors_",
         "City of Brookfield",
         5},
        {{"employee", "--template", "Welcome"},
         "Employee Letters",
         "Welcome.doc",
         "Company Letters/Employees_",
         "Dear Mara:",
         2},
        {{"other", "--template", "General letter"},
         "Other Names Letters",
         "General letter.doc",
         "Company Letters/Others_",
         "Lena Fairweather",
         1},
        {{"all", "--template", "General letter"},
         "All Names Letters",
         "General letter.doc",
         "Company Letters/_",
         "Lena Fairweather",
         15},
        {{"invoice", "--template", "Invoice cover letter", "--number", "1001"},
         "Invoice Letters",
         "Invoice cover letter.doc",
         "Invoice letter.docx",
         "Enclosed is invoice 1001 of 01/04/2026",
         1},
        {{"estimate", "--template", "Estimate cover letter", "--number", "E-0001"},
         "Estimate Letters",
         "Estimate cover letter.doc",
         "Estimate letter.docx",
         "Our estimate E-0001 of 08/31/2026",
         1},
    };
    for (const auto& kind : kinds)
    {
        const std::string name = kind.arguments.front();
        const fs::path letterTemplate = TemplateFolder(kind.type) / kind.templateName;
        const std::string before = RunPython(kFileHash, {letterTemplate.string()});
        const ProgramResult result = Write(kind.arguments);
        ASSERT_EQ(result.status, 0) << name << result.err;
        // Standard output has the one file written, and nothing else.
        ASSERT_EQ(LineCount(result.out), 1u) << name << result.out;
        const std::string written =
            fs::path(result.out.substr(0, result.out.size() - 1)).lexically_relative(m_folder.Path()).string();
        EXPECT_THAT(written, testing::StartsWith(kind.file)) << name;
        const fs::path file = m_folder.Path() / written;
        const std::string text = RunPython(kLetterText, {file.string()});
        EXPECT_GE(std::stoi(text), kind.fewestLetters) << name;
        EXPECT_THAT(text, HasSubstr(kind.text)) << name;
        EXPECT_EQ(RunPython(kFileHash, {letterTemplate.string()}), before) << name << ": the template changed";
    }
}

TEST_F(Letters, InvoiceAndEstimateLettersCarryTheirOwnLines)
{
    const ProgramResult result = Write({"invoice", "--template", "Invoice cover letter", "--number", "1001"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string text = RunPython(kLetterText, {(m_folder.Path() / "Invoice letter.docx").string()});
    // One recipient: the customer of the invoice, and a table of the invoice's lines.
    EXPECT_EQ(std::stoi(text), 1);
    EXPECT_THAT(text, HasSubstr("Alder Street Dental"));
    EXPECT_THAT(text, testing::Not(HasSubstr("Eastgate Cafe")));
    // A letter that is only shown never reaches the saved letters.
    EXPECT_THAT(Saved(), testing::IsEmpty());
}

TEST_F(Letters, BadInputIsRefusedWithItsMessageAndWritesNothing)
{
    const fs::path customers = TemplateFolder("Customer Letters");
    const std::string stock = (customers / "Thank you.doc").string();
    RunPython(R"PY(
import sys, zipfile
stock, folder = sys.argv[1], sys.argv[2]
open(folder + '/Damaged.doc', 'wb').write(open(stock, 'rb').read()[:300])
open(folder + '/Binary.doc', 'wb').write(bytes.fromhex('D0CF11E0A1B11AE1') + bytes(504))
with zipfile.ZipFile(stock) as source, zipfile.ZipFile(folder + '/Unknown field.doc', 'w') as target:
    for item in source.infolist():
        data = source.read(item)
        if item.filename == 'word/document.xml':
            data = data.replace(b'MERGEFIELD FirstName', b'MERGEFIELD ShoeSize', 1)
        target.writestr(item, data)
)PY",
              {stock, customers.string()});
    const struct
    {
        std::vector<std::string> arguments;
        const char* message;
        const char* changedTemplate; ///< a template that must stay as it was, or null
    } cases[] = {
        {{"customer", "--template", "Damaged"}, "not able to open the template", "Damaged.doc"},
        {{"customer", "--template", "Binary"}, "not able to open the template", "Binary.doc"},
        {{"customer", "--template", "Unknown field"}, "invalid Ledgerhawk fields", "Unknown field.doc"},
        {{"customer", "--template", "Nothing like it"}, "there is no template \"Nothing like it\"", nullptr},
        {{"invoice", "--template", "Invoice cover letter", "--number", "9999"},
         "there is no invoice \"9999\"",
         nullptr},
    };
    for (const auto& bad : cases)
    {
        const std::string name = bad.arguments[2];
        const std::string before =
            bad.changedTemplate ? RunPython(kFileHash, {(customers / bad.changedTemplate).string()}) : "";
        const ProgramResult result = Write(bad.arguments);
        EXPECT_EQ(result.status, 1) << name;
        EXPECT_THAT(result.err, HasSubstr(bad.message)) << name;
        EXPECT_EQ(result.out, "") << name;
        if (bad.changedTemplate)
        {
            EXPECT_EQ(RunPython(kFileHash, {(customers / bad.changedTemplate).string()}), before) << name;
        }
    }
    EXPECT_THAT(Saved(), testing::IsEmpty());
}

TEST_F(Letters, AMissingOrUnwritableFolderIsRefused)
{
    fs::remove_all(TemplateFolder("Vendor Letters"));
    ProgramResult result = Write({"vendor", "--template", "Request for statement"});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("no folder of vendor letter templates"));
    // Another kind's letters find the tree incomplete, and leave its repair to the user.
    result = Write({"customer", "--template", "Thank you"});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("letter template folders are missing"));
    fs::create_directory(TemplateFolder("Vendor Letters"));

    fs::create_directory(m_folder.Path() / "Company Letters");
    fs::permissions(m_folder.Path() / "Company Letters", fs::perms::owner_read | fs::perms::owner_exec);
    result = Write({"customer", "--template", "Thank you"});
    fs::permissions(m_folder.Path() / "Company Letters", fs::perms::owner_all);
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("no letters were written"));
    EXPECT_THAT(Saved(), testing::IsEmpty());
}

// A letter that lacks a value reads **MISSING*INFORMATION** in its place, and the user is told so once.
TEST_F(Letters, TheUserIsToldOnceOfLettersThatLackAValue)
{
    // No sample customer has a resale number.
    RunPython("import sys, docx\n"
              "from docx.oxml import parse_xml\n"
              "from docx.oxml.ns import nsdecls\n"
              "d = docx.Document()\n"
              "p = d.add_paragraph('Resale number: ')\n"
              "for c in ('<w:fldChar w:fldCharType=\"begin\"/>', '<w:instrText> MERGEFIELD ResaleNum </w:instrText>',\n"
              "          '<w:fldChar w:fldCharType=\"end\"/>'):\n"
              "    p._p.append(parse_xml('<w:r %s>%s</w:r>' % (nsdecls('w'), c)))\n"
              "d.save(sys.argv[1])\n",
              {(TemplateFolder("Customer Letters") / "Resale.doc").string()});
    const ProgramResult first = Write({"customer", "--template", "Resale"});
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_THAT(first.err, HasSubstr("they read **MISSING*INFORMATION** in its place"));
    const ProgramResult second = Write({"customer", "--template", "Resale"});
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_THAT(second.err, testing::Not(HasSubstr("MISSING")));
}

// An invoice or estimate for no customer or job gets no letter: the user is told to name one.
TEST_F(Letters, AnInvoiceOrEstimateWithoutANameIsRefused)
{
    const struct
    {
        int type;
        const char* number;
        const char* kind;
        const char* letterTemplate;
        const char* message;
    } cases[] = {
        {2, "7001", "invoice", "Invoice cover letter", "This invoice has no customer:job name."},
        {3, "7002", "estimate", "Estimate cover letter", "This estimate has no customer:job name."},
    };
    for (const auto& without : cases)
    {
        // The host's own entry refuses such a transaction; an older company file may still hold one.
        RunPython("import sqlite3, sys\n"
                  "with sqlite3.connect(sys.argv[1]) as db:\n"
                  "    db.execute(\"INSERT INTO transactions (type, number, date, due_date, name_id, memo, amount)\"\n"
                  "               \" VALUES (?, ?, '2026-03-02', '2026-04-01', NULL, 'Counter sale', 12000)\",\n"
                  "               (int(sys.argv[2]), sys.argv[3]))\n",
                  {m_company, std::to_string(without.type), without.number});
        const ProgramResult result =
            Write({without.kind, "--template", without.letterTemplate, "--number", without.number});
        EXPECT_EQ(result.status, 1) << without.kind;
        EXPECT_THAT(result.err, HasSubstr(without.message));
        EXPECT_EQ(result.out, "");
    }
}

// A stored template row that is no longer in the list is no choice: the pane says so and keeps the user, who then
// picks a listed template and goes on to the letters.
TEST_F(Letters, AStoredTemplateRowPastTheListIsNoSelection)
{
    RunPython("import sqlite3, sys\n"
              "with sqlite3.connect(sys.argv[1]) as db:\n"
              "    db.execute(\"INSERT OR REPLACE INTO preferences VALUES (1, 'Word10714', '9')\")\n",
              {m_company});
    const std::string answers = m_folder.Write("letters.answers", R"(dialog 1991
  click #55
  click #55
  set #1946 "Thank you"
  click #55
  click #55
  click Cancel
dialog "You must select a letter template from the list."
  enter
)");
    const ProgramResult result =
        Ledgerhawk({"--answers", answers, "command", m_company, "lhw:write_letters", "type=1"}, m_folder.Path());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(Saved().size(), 1u);
}

// A kind whose folder holds no template has no row to view or edit: Next says so and keeps the user on the pane.
TEST_F(Letters, ViewOrEditWithNoTemplateListedIsNoSelection)
{
    for (const fs::directory_entry& entry : fs::directory_iterator(TemplateFolder("Employee Letters")))
        fs::remove(entry.path());
    const std::string answers = m_folder.Write("view.answers", R"(dialog 1992
  set "View or Edit Existing Letter Templates" on
  click #55
  set "Employee" on
  click #55
  set "Customer" on
  set #1946 "Thank you"
  click #55
  click Cancel
dialog "You must select a letter template from the list."
  enter
)");
    const ProgramResult result =
        Ledgerhawk({"--answers", answers, "command", m_company, "lhw:write_letters", "type=99"}, m_folder.Path());
    EXPECT_EQ(result.status, 0) << result.err;
}

// "Create or Edit a letter template" leaves the letters for the template road, with the kind chosen and nothing to
// organize there.
TEST_F(Letters, CreateOrEditOpensTheTemplateRoadForTheSameKind)
{
    const struct
    {
        const char* choice;
        int status;
        const char* message;
    } choices[] = {
        {"View or Edit Existing Letter Templates", 0, ""},
        {"Organize Existing Letter Templates (Delete, Rename, Duplicate, or Move)", 1, "is hidden"},
    };
    for (const auto& choice : choices)
    {
        const std::string answers = m_folder.Write("edit.answers", std::string(R"(dialog 1991
  click #55
  set "Create or Edit a letter template." on
  click #55
dialog 1992
  set ")") + choice.choice + R"(" on
  click #55
  set #1946 "Request for statement"
  click Cancel
)");
        const ProgramResult result =
            Ledgerhawk({"--answers", answers, "command", m_company, "lhw:write_letters", "type=2"}, m_folder.Path());
        EXPECT_EQ(result.status, choice.status) << choice.choice << result.err;
        EXPECT_THAT(result.err, HasSubstr(choice.message)) << choice.choice;
    }
}

// With only the company the letters open as a person would use them: the chooser of their kind, then its wizard,
// which saves the letters and shows the envelopes.
TEST_F(Letters, WithOnlyTheCompanyTheChooserAndItsWizardOpen)
{
    const std::string answers = m_folder.Write("open.answers", R"(dialog "Prepare or Customize Letters"
  click OK
dialog 1990
  set "1 day or more" on
  click #55
  click #55
  set #1946 "Friendly collection"
  click #55
  set #1975 "Ann Boss"
  click #55
  click #55
  click Finish
dialog "Envelope Options"
  click OK
)");
    ProgramResult result = Ledgerhawk({"--answers", answers, "letters", m_company}, m_folder.Path());
    EXPECT_EQ(result.status, 0) << result.err;
    ASSERT_EQ(LineCount(result.out), 2u) << result.out;
    EXPECT_THAT(result.out, HasSubstr("Company Letters/Collections_"));
    EXPECT_THAT(result.out, HasSubstr("/Envelopes.docx\n"));
    EXPECT_THAT(RunPython(kLetterText, {Saved().at(0).string()}), HasSubstr("Ann Boss"));
    // Without answers or a display nobody is there to choose.
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("QT_QPA_PLATFORM");
    result = Write({});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("Prepare or Customize Letters"));
}

} // namespace
