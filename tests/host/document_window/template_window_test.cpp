// The window that stands for a letter template handed to the user, with real clicks in Qt's offscreen platform: it
// offers the fields of the template's letter type, inserts one as a real merge field without losing what the user
// saved, and puts the template back in its own file.

#include "document_window_fixture.h"
#include "host/document_window/template_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gmock/gmock.h>

// The system's font library keeps a cache that it never frees; it is not ours to mend.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace
{

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class TemplateWindowTest : public DocumentWindowTesting::DocumentWindowTest
{
protected:
    TemplateWindowTest()
    {
        WordServer::Document& document = NewTemplate(m_template);
        auto session = std::make_unique<DocumentWindow::TemplateSession>(_com_ptr_t<WordServer::Application>(&Word()),
                                                                         _com_ptr_t<WordServer::Document>(&document),
                                                                         m_folder.Path() / "copies");
        EXPECT_TRUE(session->Write());
        m_window = std::make_unique<DocumentWindow::TemplateWindow>(std::move(session), true);
        m_window->show();
    }

    QPushButton* Button(const QString& text) const
    {
        for (QPushButton* button : m_window->findChildren<QPushButton*>())
            if (button->text().remove('&') == text)
                return button;
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }

    QListWidget& Fields() const { return *m_window->findChild<QListWidget*>(); }

    void Insert(int row)
    {
        Fields().setCurrentRow(row);
        QTest::mouseClick(Button("Insert Field"), Qt::LeftButton);
    }

    /// The user writes the letter in the word processor and saves it there, under the working copy's name. The
    /// program keeps the fields that were in it but not the document's own properties.
    void UserSaves(const std::string& paragraph)
    {
        Testing::RunPython(R"PY(
import re, sys, zipfile
import docx
document = docx.Document(sys.argv[1])
document.add_paragraph(sys.argv[2])
document.save(sys.argv[1])
with zipfile.ZipFile(sys.argv[1]) as package:
    parts = {name: package.read(name) for name in package.namelist() if name != 'docProps/custom.xml'}
with zipfile.ZipFile(sys.argv[1], 'w') as package:
    for name, data in parts.items():
        if name == '[Content_Types].xml':
            data = re.sub(rb'<Override [^>]*custom\.xml"[^>]*/>', b'', data)
        if name == '_rels/.rels':
            data = re.sub(rb'<Relationship [^>]*custom-properties"[^>]*/>', b'', data)
        package.writestr(name, data)
)PY",
                           {m_window->Session().WorkingCopy().string(), paragraph});
    }

    std::filesystem::path m_template = m_folder.Path() / "Customer Letters" / "Thank you.doc";
    std::unique_ptr<DocumentWindow::TemplateWindow> m_window;

private:
    bool m_made = std::filesystem::create_directories(m_folder.Path() / "Customer Letters");
};

TEST_F(TemplateWindowTest, OffersTheFieldsOfTheLetterTypeAndInsertsOneAsARealMergeField)
{
    const std::filesystem::path copy = m_window->Session().WorkingCopy();
    EXPECT_EQ(copy.extension(), ".docx");
    bool named = false;
    for (QLabel* label : m_window->findChildren<QLabel*>())
        named = named || label->text().toStdString() == copy.string();
    EXPECT_TRUE(named);
    // A customer letter has no vendor fields, and the logo is not a field.
    ASSERT_EQ(Fields().count(), 2);
    EXPECT_TRUE(Fields().item(0)->text().startsWith("Customer Name"));
    EXPECT_TRUE(Fields().item(1)->text().startsWith("My Company Name"));
    EXPECT_FALSE(Button("Insert Field")->isEnabled()) << "nothing is chosen yet";

    Insert(0);
    EXPECT_THAT(DocumentWindowTesting::Read(copy), Contains("code MERGEFIELD CustomerName"));
    EXPECT_THAT(Opened(1), ElementsAre(copy.string())) << "the letter opens again with its new field";
    EXPECT_THAT(DocumentWindowTesting::Read(m_template), Not(Contains("code MERGEFIELD CustomerName")))
        << "the template's file changes only when it is saved";
    Fields().setCurrentRow(0);
    const std::filesystem::path shots(LH_SCREENSHOTS);
    std::filesystem::create_directories(shots);
    m_window->grab().save(QString::fromStdString((shots / "letter_template_window.png").string()));

    QTest::mouseClick(Button("Save"), Qt::LeftButton);
    const auto saved = DocumentWindowTesting::Read(m_template);
    EXPECT_THAT(saved, Contains("code MERGEFIELD CustomerName"));
    EXPECT_THAT(saved, Contains("type 1"));
}

TEST_F(TemplateWindowTest, WhatTheUserSavedStaysWhenAFieldGoesInAndClosingPutsItAllBack)
{
    UserSaves("Thank you for your order.");
    Insert(1);
    const auto copy = DocumentWindowTesting::Read(m_window->Session().WorkingCopy());
    EXPECT_THAT(copy, Contains("text Thank you for your order.\xC2\xABMyCompanyName\xC2\xBB"));
    EXPECT_THAT(copy, Contains("code MERGEFIELD MyCompanyName"));

    UserSaves("Yours sincerely,");
    QTest::mouseClick(Button("Close"), Qt::LeftButton);
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_TRUE(WordServer::Application::Running().empty()) << "closing the template quits its word processor";
    const auto saved = DocumentWindowTesting::Read(m_template);
    EXPECT_THAT(saved, Contains("text Thank you for your order.\xC2\xABMyCompanyName\xC2\xBB"));
    EXPECT_THAT(saved, Contains("text Yours sincerely,"));
    // The word processor dropped the property that tells the template's letter type; the template keeps it.
    EXPECT_THAT(saved, Contains("type 1"));
    const std::filesystem::path copyFile = m_window->Session().WorkingCopy();
    m_window.reset();
    EXPECT_FALSE(std::filesystem::exists(copyFile)) << "a working copy that the template holds is removed";
}

TEST_F(TemplateWindowTest, ACopyThatCannotBeTakenBackIsKeptWhenTheUserClosesAnyway)
{
    std::ofstream(m_window->Session().WorkingCopy(), std::ios::trunc) << "not a document";
    const std::string before = Testing::FileContent(m_template);
    bool warned = false;
    AnswerNextMessage("Close", [&](QMessageBox&) { warned = true; });
    QTest::mouseClick(Button("Close"), Qt::LeftButton);
    EXPECT_TRUE(warned);
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(Testing::FileContent(m_template), before);
    const std::filesystem::path copyFile = m_window->Session().WorkingCopy();
    m_window.reset();
    EXPECT_TRUE(std::filesystem::exists(copyFile)) << "the user's typing is never thrown away";
}

} // namespace
