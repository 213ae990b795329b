#pragma once

#include "office/document/merge_data.h"

#include "tests/support/files/scratch_folder.h"

#include <string>
#include <vector>

namespace Office::Testing
{

/// A letter template as a user makes one in a word processor, written by python-docx: a header and a footer with
/// fields, a greeting whose field code is split over runs, a simple field, a field in a table and one in a text box,
/// a bookmark, a picture and a half-letter page.
std::string WriteLetterTemplate(const ::Testing::ScratchFolder& folder, const std::string& name = "letter.docx");

/// Three records for that template.
MergeData LetterRecords();

/// What an independent reader (python-docx) finds in a document.
struct DocxReading
{
    struct Section
    {
        std::string header;
        std::string footer;
        std::string start; ///< python-docx's name of the section start
        std::string widthTwips;
        std::string heightTwips;
    };

    std::vector<std::string> paragraphs;                       ///< of the body, in order
    std::vector<std::vector<std::vector<std::string>>> tables; ///< of the body: rows of cell texts
    std::vector<Section> sections;
    std::vector<std::string> textBoxes;
    std::vector<std::string> boldRuns;    ///< texts of the bold runs of the body
    std::vector<std::string> repeatedIds; ///< drawing or bookmark ids used twice in a part
    std::string customLetterType;         ///< the custom property "LetterType", if any
};

DocxReading ReadDocx(const std::string& file);

} // namespace Office::Testing
