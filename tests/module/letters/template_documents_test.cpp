#include "src/letters/template_documents.h"
#include "src/letters/word_session.h"

#include "host/forms/model/front_end.h"
#include "include/platform/com/activation.h"
#include "include/platform/com/dispatch_call.h"
#include "include/platform/windows/modules.h"
#include "include/platform/word/constants.h"
#include "include/platform/word/dispatch_ids.h"
#include "office/word/application.h"
#include "office/word/word_registration.h"
#include "platform/com/server_faults.h"

#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// Records the messages that the user would see, and answers each as read.
class RecordingFrontEnd final : public Forms::FrontEnd
{
public:
    void RunModal(Forms::Window&) override {}
    SHORT Ask(Forms::MessageRequest& message) override
    {
        texts.push_back(message.text);
        return 1;
    }
    std::optional<std::string> ChooseFile(const Forms::FileRequest&) override { return std::nullopt; }
    std::optional<std::string> ChooseFolder(const std::string&) override { return std::nullopt; }

    std::vector<std::string> texts;
};

constexpr const char* kLetterTypeReader = R"PY(
import re, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as package:
    custom = package.read('docProps/custom.xml') if 'docProps/custom.xml' in package.namelist() else b''
    found = re.search(rb'name="LetterType"><vt:lpwstr>([^<]*)<', custom)
print(found.group(1).decode() if found else '')
)PY";

std::string LetterTypeOf(const std::string& file)
{
    std::string type = Testing::RunPython(kLetterTypeReader, {file});
    while (!type.empty() && type.back() == '\n')
        type.pop_back();
    return type;
}

class TemplateDocuments : public ::testing::Test
{
protected:
    TemplateDocuments()
    {
        CoInitialize(nullptr);
        // Attached as the host attaches it, so that its message tables are found.
        m_module = LoadLibraryA("lhoxintg");
        Forms::SetFrontEnd(&m_frontEnd);
    }

    ~TemplateDocuments() override
    {
        ReleaseWordApplication();
        Forms::SetFrontEnd(nullptr);
        FreeLibrary(m_module);
        Com::Faults::ClearAll();
        m_registration.reset();
        CoUninitialize();
    }

    static std::vector<WordServer::Application*> Running() { return WordServer::Application::Running(); }

    Testing::ScratchFolder m_folder;
    std::unique_ptr<OfficeServers::WordRegistration> m_registration = OfficeServers::RegisterWord();
    RecordingFrontEnd m_frontEnd;
    HMODULE m_module = nullptr;
};

TEST_F(TemplateDocuments, ANewTemplateIsTaggedSavedAndHandedToTheUser)
{
    const std::string file = m_folder / "Friendly reminder.dot";
    ASSERT_TRUE(LHWordCreateNewFile(file.c_str(), kAllNamesLetter));

    EXPECT_EQ(LetterTypeOf(file), "5");
    EXPECT_EQ(gWordApplication, nullptr) << "the session ended with the hand-over";
    ASSERT_EQ(Running().size(), 1u);
    WordServer::Application& word = *Running().front();
    EXPECT_TRUE(word.Visible());
    EXPECT_TRUE(word.AddIn().toolbarsShown);
    ASSERT_FALSE(word.AddIn().menu.empty());
    EXPECT_EQ(word.AddIn().menu.back().text, "Insert My Company Logo") << "the logo item comes last";
    EXPECT_THAT(m_frontEnd.texts, IsEmpty());
}

TEST_F(TemplateDocuments, ATypeOutsideTheTableSavesWithoutATag)
{
    const std::string file = m_folder / "plain.dot";
    ASSERT_TRUE(LHWordCreateNewFile(file.c_str(), kCustomiseLetterTemplates));
    EXPECT_EQ(LetterTypeOf(file), "");
}

TEST_F(TemplateDocuments, RetaggingReusesOneHiddenWord)
{
    const std::string first = m_folder / "first.dot";
    const std::string second = m_folder / "second.dot";
    ASSERT_TRUE(LHWordCreateNewFile(first.c_str(), kCustomerLetter));
    ASSERT_TRUE(LHWordCreateNewFile(second.c_str(), kCustomerLetter));
    const size_t shown = Running().size();

    LHWordSetLetterType(first.c_str(), kVendorLetter);
    LHWordSetLetterType(second.c_str(), kEmployeeLetter);

    EXPECT_EQ(LetterTypeOf(first), "2");
    EXPECT_EQ(LetterTypeOf(second), "3");
    EXPECT_EQ(Running().size(), shown + 1) << "one more Word, kept for the next operation";
    ASSERT_NE(gWordApplication, nullptr);
    EXPECT_FALSE(Dispatch::Get<bool>(gWordApplication->Word(), Word::DispId::Application::kVisible));
}

TEST_F(TemplateDocuments, AFailedRetagExplainsAndKeepsNoDeadSession)
{
    const std::string file = m_folder.Write("damaged.dot", "PK\x03\x04 not a template");
    const std::string before = Testing::FileContent(file);

    LHWordSetLetterType(file.c_str(), kVendorLetter);

    EXPECT_THAT(m_frontEnd.texts, ElementsAre(HasSubstr("could not change the internal type of the template")));
    EXPECT_EQ(gWordApplication, nullptr) << "the Word that quit is not kept";
    EXPECT_THAT(Running(), IsEmpty());
    EXPECT_EQ(Testing::FileContent(file), before);
}

TEST_F(TemplateDocuments, OpeningAFileThatIsNoDocumentExplainsAndQuitsWord)
{
    const std::string file = m_folder.Write("binary.doc", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    EXPECT_FALSE(LHWordOpenFile(file.c_str()));
    EXPECT_THAT(m_frontEnd.texts, ElementsAre(HasSubstr("could not open Word file")));
    EXPECT_EQ(gWordApplication, nullptr);
    EXPECT_THAT(Running(), IsEmpty());
}

TEST_F(TemplateDocuments, AnOldOrMissingWordGivesItsMessageAndNoSession)
{
    Com::Faults::MakeOld(Word::kApplicationClass, "8.0");
    EXPECT_FALSE(LHWordOpenFile((m_folder / "any.dot").c_str()));
    EXPECT_THAT(m_frontEnd.texts, ElementsAre(HasSubstr("You have Microsoft Word version 8.0")));
    EXPECT_EQ(gWordApplication, nullptr);

    Com::Faults::ClearAll();
    Com::Faults::MakeAbsent(Word::kApplicationClass);
    m_frontEnd.texts.clear();
    EXPECT_FALSE(LHWordOpenFile((m_folder / "any.dot").c_str()));
    EXPECT_THAT(m_frontEnd.texts, ElementsAre(HasSubstr("Microsoft Word could not be found")));
}

} // namespace
