#pragma once

#include "include/platform/com/activation.h"
#include "include/platform/com/dispatch_call.h"
#include "include/platform/word/constants.h"
#include "include/platform/word/dispatch_ids.h"
#include "office/word/word_registration.h"

#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace WordServer::Testing
{

namespace Id = Word::DispId;

/// The server as the host registers it, and one application started as the letters start it.
class WordServerTest : public ::testing::Test
{
protected:
    WordServerTest();
    ~WordServerTest() override;

    /// A new instance of "Word.Application".
    static IDispatchPtr StartWord();
    /// The add-in template installed, as the letters install it.
    static void InstallAddIn(IDispatch* application);
    static _variant_t RunMacro(IDispatch* application, const std::vector<_variant_t>& arguments);

    ::Testing::ScratchFolder m_folder;
    std::unique_ptr<OfficeServers::WordRegistration> m_registration;
    IDispatchPtr m_word;
};

/// A letter template made by python-docx: a header with a field, a greeting whose field code is split over runs,
/// a DATE field, a table cell with a field, and a paragraph that holds the detail table's field.
std::string WriteTemplate(const ::Testing::ScratchFolder& folder, const std::string& name = "letter.docx");

/// A template whose only field is not a merge field.
std::string WriteTemplateWithoutMergeFields(const ::Testing::ScratchFolder& folder);

/// What python-docx reads in a document: the body's paragraphs, its tables' cell texts, the headers of the
/// sections, and the custom property "LetterType".
struct Reading
{
    std::vector<std::string> paragraphs;
    std::vector<std::vector<std::vector<std::string>>> tables;
    std::vector<std::string> headers;
    std::vector<std::string> orientations;
    std::string letterType;
};
Reading ReadBack(const std::string& file);

} // namespace WordServer::Testing
