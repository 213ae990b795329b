#pragma once

// A Word as the letters hand it to the user, driven in Qt's offscreen platform, with a desktop opener of the test's
// own that only notes what it was asked to open.

#include "host/forms/qt/application.h"
#include "include/platform/com/automation.h"
#include "include/platform/com/dispatch_call.h"
#include "include/platform/word/constants.h"
#include "include/platform/word/dispatch_ids.h"
#include "office/word/application.h"
#include "office/word/document.h"
#include "office/word/word_registration.h"
#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace DocumentWindowTesting
{

namespace Id = Word::DispId;

/// The add-in's macros that the tests' Word carries.
inline const std::vector<std::string> kAddInMacros{"LHSetDocPropertyToCustomerLetter", "LHCreateToolbars",
                                                   "LHAddMenuItem", "LHAddMergeField", "LHShowWordDialogInsertPicture"};

/// What a template's working copy or file holds, as python-docx reads it: its paragraphs, its field codes and the
/// letter type it carries.
inline constexpr const char* kReader = R"PY(
import re, sys, zipfile
import docx
document = docx.Document(sys.argv[1])
for paragraph in document.paragraphs:
    print('text ' + paragraph.text)
for code in document.element.body.iter('{http://schemas.openxmlformats.org/wordprocessingml/2006/main}instrText'):
    print('code ' + code.text.strip())
with zipfile.ZipFile(sys.argv[1]) as package:
    custom = package.read('docProps/custom.xml') if 'docProps/custom.xml' in package.namelist() else b''
found = re.search(rb'name="LetterType"><vt:lpwstr>([^<]*)<', custom)
print('type ' + (found.group(1).decode() if found else ''))
)PY";

inline std::vector<std::string> Read(const std::filesystem::path& file)
{
    std::vector<std::string> lines;
    std::istringstream text(Testing::RunPython(kReader, {file.string()}));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

class DocumentWindowTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        FormsQt::EnsureApplication();
    }

    DocumentWindowTest()
    {
        // The desktop's opener is a script of the test's own, which notes each file it is given.
        const std::filesystem::path bin = m_folder.Path() / "bin";
        std::filesystem::create_directories(bin);
        std::ofstream(bin / "xdg-open") << "#!/bin/sh\necho \"$1\" >> \"" << (m_folder.Path() / "opened.txt").string()
                                        << "\"\n";
        std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
        m_path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
        setenv("PATH", (bin.string() + ":" + m_path).c_str(), 1);
        setenv("XDG_DATA_HOME", m_folder.Path().c_str(), 1);
        CoInitialize(nullptr);
        m_registration = OfficeServers::RegisterWord();
        IDispatch* created = nullptr;
        EXPECT_EQ(CoCreateInstance(Word::kApplicationClass, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch,
                                   reinterpret_cast<void**>(&created)),
                  S_OK);
        m_word.Attach(created);
        Word().EnableMacros(kAddInMacros);
    }

    ~DocumentWindowTest() override
    {
        m_word = nullptr;
        m_registration.reset();
        CoUninitialize();
        setenv("PATH", m_path.c_str(), 1);
    }

    WordServer::Application& Word() const { return *static_cast<WordServer::Application*>(m_word.GetInterfacePtr()); }

    _variant_t Run(const std::string& macro, const std::vector<_variant_t>& arguments = {})
    {
        std::vector<const VARIANT*> given;
        for (const _variant_t& argument : arguments)
            given.push_back(&argument);
        return Word().RunMacro(macro, given);
    }

    /// A new customer letter template saved at `file`, with the add-in's menu up, as creating one leaves Word.
    WordServer::Document& NewTemplate(const std::filesystem::path& file)
    {
        const IDispatchPtr documents = Dispatch::Get<IDispatchPtr>(m_word, Id::Application::kDocuments);
        const IDispatchPtr document = Dispatch::Call<IDispatchPtr>(
            documents, Id::Documents::kAdd, Dispatch::Missing, Dispatch::Missing, Dispatch::Missing, Dispatch::Missing);
        Run("LHSetDocPropertyToCustomerLetter");
        Dispatch::Call(document, Id::Document::kSaveAs, file.string());
        Run("LHCreateToolbars");
        Run("LHAddMenuItem",
            {_variant_t("1"), _variant_t("Customer Name"), _variant_t("CustomerName"), _variant_t("LHAddMergeField")});
        Run("LHAddMenuItem",
            {_variant_t("2"), _variant_t("Vendor Name"), _variant_t("VendorName"), _variant_t("LHAddMergeField")});
        Run("LHAddMenuItem", {_variant_t("32"), _variant_t("My Company Name"), _variant_t("MyCompanyName"),
                              _variant_t("LHAddMergeField")});
        Run("LHAddMenuItem", {_variant_t("32"), _variant_t("Insert My Company Logo"), _variant_t("/opt"),
                              _variant_t("LHShowWordDialogInsertPicture")});
        return *Word().Active();
    }

    /// The files that the opener was given, waiting a little for openers that are still starting.
    std::vector<std::string> Opened(size_t expected) const
    {
        std::vector<std::string> files;
        for (int tries = 0; tries < 200; ++tries)
        {
            files.clear();
            std::ifstream log(m_folder.Path() / "opened.txt");
            for (std::string line; std::getline(log, line);)
                files.push_back(line);
            if (files.size() >= expected)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return files;
    }

    /// Presses the button of the next message box that comes up.
    static void AnswerNextMessage(const QString& answer, std::function<void(QMessageBox&)> then = {})
    {
        QTimer::singleShot(10, [answer, then] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return AnswerNextMessage(answer, then);
            if (then)
                then(*box);
            for (QAbstractButton* button : box->buttons())
                if (button->text().remove('&') == answer)
                    QTest::mouseClick(button, Qt::LeftButton);
        });
    }

    Testing::ScratchFolder m_folder;
    std::string m_path;
    std::unique_ptr<OfficeServers::WordRegistration> m_registration;
    IDispatchPtr m_word;
};

} // namespace DocumentWindowTesting
