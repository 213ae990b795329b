/*
 * Runs LHWordCreateLetters from template to shown letter and judges it by what it leaves behind:
 * the text of the letters, the messages given to the user, the Word instances still running and
 * the merge data on disk. A Python script builds each valid template from field instructions, and
 * Request supplies the sender and recipients. ShownLetters then saves the active document of the
 * running Word and has a second script read it back, so it is called only after a successful run.
 * Tests that change process-wide state put it back before their last checks.
 */
#include "src/letters/letter_creation.h"
#include "src/letters/letter_paths.h"

#include "include/platform/com/dispatch_call.h"
#include "include/platform/word/constants.h"
#include "include/platform/word/dispatch_ids.h"
#include "letters_fixture.h"
#include "office/word/document_presenter.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>
#include <sys/stat.h>

namespace
{

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace Id = Word::DispId;

// The first argument is the file to write, the others are field instructions. Each field is built
// from five runs: begin, instruction, separate, a result and end. The result is a placeholder "x",
// so a field that was not merged shows up as "Line: x". The prefix "header:" places a field in the
// page header instead of the body. Instructions go into the XML unescaped, so they must not
// contain characters such as "<" or "&".
constexpr const char* kTemplateScript = R"PY(
import sys
import docx
from docx.oxml import parse_xml
from docx.oxml.ns import nsdecls

def field(paragraph, instruction):
    mark = '<w:fldChar w:fldCharType="%s"/>'
    code = '<w:instrText xml:space="preserve">%s</w:instrText>'
    for content in (mark % 'begin', code % instruction, mark % 'separate', '<w:t>x</w:t>', mark % 'end'):
        paragraph._p.append(parse_xml('<w:r %s>%s</w:r>' % (nsdecls('w'), content)))

document = docx.Document()
for instruction in sys.argv[2:]:
    if instruction.startswith('header:'):
        field(document.sections[0].header.paragraphs[0], instruction[len('header:'):])
    else:
        field(document.add_paragraph('Line: '), instruction)
document.save(sys.argv[1])
)PY";

// Prints the body paragraphs one to a line. Text in page headers is not among them.
constexpr const char* kParagraphReader = R"PY(
import sys
import docx
for paragraph in docx.Document(sys.argv[1]).paragraphs:
    print(paragraph.text)
)PY";

class LetterCreation : public LettersTesting::WordLayerTest
{
protected:
    // The name is the same on each call, so a second template in one test replaces the first.
    std::string WriteTemplate(const std::vector<std::string>& instructions)
    {
        const std::string file = m_folder / "letter.docx";
        std::vector<std::string> arguments{file};
        arguments.insert(arguments.end(), instructions.begin(), instructions.end());
        Testing::RunPython(kTemplateScript, arguments);
        return file;
    }

    // The recipients are all alike, so a merge for two gives the same letter twice. m_recipients
    // and m_collection are kept at equal length. Tests that need another letter type set it
    // afterwards.
    LHWordMailMergeDataType Request(const std::string& templateFile, size_t recipients)
    {
        LHWordMailMergeDataType request("Ann Boss", "Manager");
        request.m_letterType = kCustomerLetter;
        request.m_templatePath = templateFile.c_str();
        request.m_recipients.assign(recipients, 7);
        request.m_collection.assign(recipients, nullptr);
        return request;
    }

    /// The letters that Word shows the user, saved and read by python-docx.
    std::vector<std::string> ShownLetters()
    {
        EXPECT_EQ(Running().size(), 1u);
        const IDispatchPtr word(static_cast<IDispatch*>(Running().front()));
        const IDispatchPtr letters = Dispatch::Get<IDispatchPtr>(word, Id::Application::kActiveDocument);
        const std::string file = m_folder / "shown.doc";
        // The name ends in .doc, but python-docx goes by the content and reads only the zipped XML
        // format, so that is what has to be saved here.
        Dispatch::Call(letters, Id::Document::kSaveAs, file);
        std::vector<std::string> lines;
        std::istringstream text(Testing::RunPython(kParagraphReader, {file}));
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }

    void ExpectNoTrace()
    {
        // Passing true gives the name with its .doc extension, which is the file itself.
        EXPECT_FALSE(std::filesystem::exists(GetWordDataFileName(true))) << "the merge data never outlives the run";
        // The run must let go of its global Word pointer even when it succeeds. The Word that
        // shows the letters goes on running for the user without it.
        EXPECT_EQ(gWordApplication, nullptr);
    }
};

TEST_F(LetterCreation, EachRecipientGetsALetterShownToTheUser)
{
    // The second field carries a formatting switch, which must not become part of the field name,
    // and Signature is used twice. Three lines for each of two recipients make the six lines
    // expected below.
    const std::string templateFile =
        WriteTemplate({" MERGEFIELD Signature ", " MERGEFIELD Title \\* MERGEFORMAT ", " MERGEFIELD Signature "});
    const std::string before = Testing::FileContent(templateFile);
    LHWordMailMergeDataType request = Request(templateFile, 2);

    ASSERT_TRUE(LHWordCreateLetters(request));

    EXPECT_THAT(ShownLetters(), ElementsAre("Line: Ann Boss", "Line: Manager", "Line: Ann Boss", "Line: Ann Boss",
                                            "Line: Manager", "Line: Ann Boss"));
    EXPECT_TRUE(Running().front()->Visible());
    // Without the company's letter folders the letters stay unsaved, and the user is told.
    EXPECT_THAT(m_frontEnd.texts, ElementsAre(HasSubstr("Cannot save your letter(s)")));
    EXPECT_EQ(Testing::FileContent(templateFile), before) << "a merge never changes its template";
    ExpectNoTrace();
}

/// Looks at the merge data as Word shows the letters, while it still lives: the run removes it at its end.
class MergeDataWatch final : public WordServer::DocumentPresenter
{
public:
    void Show(WordServer::Application&, WordServer::Document&) override
    {
        // The overload with an error code does not throw: if the file is missing, `seen` stays
        // false and the test reports it.
        std::error_code error;
        permissions = std::filesystem::status(GetWordDataFileName(true), error).permissions();
        seen = !error;
    }
    void Quitting(WordServer::Application&) override {}

    // Starts as a value that cannot equal the expected permissions, so a Show that is never called
    // cannot pass.
    std::filesystem::perms permissions = std::filesystem::perms::unknown;
    bool seen = false;
};

TEST_F(LetterCreation, TheMergeDataIsTheUsersAloneWhileItLives)
{
    // It holds the recipients' figures, such as salaries: nobody else may read it, whatever the user's umask.
    const mode_t mask = ::umask(0);
    // Shared, so the test can still read what was recorded after the presenter has been taken out
    // again.
    const auto watch = std::make_shared<MergeDataWatch>();
    WordServer::InstallDocumentPresenter(watch);
    LHWordMailMergeDataType request = Request(WriteTemplate({" MERGEFIELD Signature "}), 2);
    // EXPECT rather than ASSERT: leaving the test here would keep the umask at 0 and the watcher
    // installed for the tests that follow.
    EXPECT_TRUE(LHWordCreateLetters(request));
    WordServer::InstallDocumentPresenter(nullptr);
    ::umask(mask);
    EXPECT_TRUE(watch->seen);
    // With a umask of 0 the file shows exactly the permissions it was given. Masking with
    // perms::all drops the set-id and sticky bits before the comparison with 0600.
    EXPECT_EQ(watch->permissions & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ExpectNoTrace();
}

TEST_F(LetterCreation, InvoiceLettersAreShownWithoutBeingSaved)
{
    LHWordMailMergeDataType request = Request(WriteTemplate({" MERGEFIELD Signature "}), 1);
    request.m_letterType = kInvoiceLetter;
    ASSERT_TRUE(LHWordCreateLetters(request));
    // Customer letters bring a message about saving in the same surroundings; invoice letters must
    // bring none.
    EXPECT_THAT(m_frontEnd.texts, IsEmpty());
    EXPECT_THAT(ShownLetters(), ElementsAre("Line: Ann Boss"));
}

TEST_F(LetterCreation, ALongSignatureIsCutBetweenCharacters)
{
    LHWordMailMergeDataType request = Request(WriteTemplate({" MERGEFIELD Signature "}), 1);
    request.m_letterType = kInvoiceLetter;
    std::string signature;
    for (int i = 0; i < 600; ++i)
        signature += "\xC3\xA9"; // 1,200 bytes of e-acute
    request.m_signatureName = signature.c_str();
    ASSERT_TRUE(LHWordCreateLetters(request));
    const std::vector<std::string> letters = ShownLetters();
    ASSERT_EQ(letters.size(), 1u);
    // Each character takes two bytes, so 1,022 bytes hold 511 whole characters and byte 1,023
    // would be the first half of the next.
    EXPECT_EQ(letters[0], "Line: " + signature.substr(0, 1022)) << "1,023 bytes would split a character";
}

TEST_F(LetterCreation, BadTemplatesAreRefusedWithTheirMessage)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> fields;
        const char* content; // instead of fields, when set
        LHLetterTypes type;
        const char* message;
    };
    // Fields count only if they are in the body, known, and allowed for the letter type.
    // OverdueRange, for instance, is refused for a vendor letter. The last two cases have raw
    // content in place of a template made by the script.
    const Case cases[] = {
        {"only a date", {" DATE "}, nullptr, kCustomerLetter, "does not have any Ledgerhawk Letter fields"},
        {"fields only in the header",
         {"header: MERGEFIELD Signature "},
         nullptr,
         kCustomerLetter,
         "does not have any Ledgerhawk Letter fields"},
        {"an unknown field",
         {" MERGEFIELD Nonsense \\* MERGEFORMAT "},
         nullptr,
         kCustomerLetter,
         "invalid field string, Nonsense,"},
        {"a field of another type",
         {" MERGEFIELD OverdueRange "},
         nullptr,
         kVendorLetter,
         "invalid Ledgerhawk fields for this letter type"},
        {"a binary template", {}, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", kCustomerLetter, "not able to open the template"},
        {"a damaged template", {}, "PK\x03\x04 broken", kCustomerLetter, "not able to open the template"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Messages pile up over the loop, and ElementsAre accepts exactly one, so each case starts
        // with none.
        m_frontEnd.texts.clear();
        const std::string file = test.content ? m_folder.Write("bad.docx", test.content) : WriteTemplate(test.fields);
        LHWordMailMergeDataType request = Request(file, 1);
        request.m_letterType = test.type;
        EXPECT_FALSE(LHWordCreateLetters(request));
        EXPECT_THAT(m_frontEnd.texts, ElementsAre(HasSubstr(test.message)));
        EXPECT_THAT(Running(), IsEmpty()) << "no hidden Word is left running";
        ExpectNoTrace();
    }
}

TEST_F(LetterCreation, AMissingTemplateOrNoRecipientsMakeNoLetters)
{
    // The path is named but nothing is written there.
    LHWordMailMergeDataType missing = Request(m_folder / "gone.docx", 1);
    EXPECT_FALSE(LHWordCreateLetters(missing));
    EXPECT_THAT(m_frontEnd.texts, ElementsAre(HasSubstr("could not be found")));

    // The template is good this time, so the empty recipient list alone must stop the run, before
    // any Word is left behind.
    LHWordMailMergeDataType nobody = Request(WriteTemplate({" MERGEFIELD Signature "}), 0);
    EXPECT_FALSE(LHWordCreateLetters(nobody));
    EXPECT_THAT(Running(), IsEmpty());
    ExpectNoTrace();
}

TEST_F(LetterCreation, AWordThatDiesMidwayLeavesNoMergeData)
{
    LHWordMailMergeDataType request = Request(WriteTemplate({" MERGEFIELD Signature "}), 3);
    // Far enough in to be typing the recipients' values.
    Com::Faults::MakeDead(Word::kApplicationClass, 40);
    EXPECT_FALSE(LHWordCreateLetters(request));
    // The fault is lifted before the checks, so that it cannot reach the teardown or later tests.
    // As Word was dead by then, removing the merge data cannot depend on Word answering.
    Com::Faults::ClearAll();
    ExpectNoTrace();
}

} // namespace
