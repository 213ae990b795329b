#pragma once

// The templates of one letter type in the company's template folder, sorted by name, and what the user may do with
// one of them: duplicate, rename, move to another type, delete.

#include "src/letters/letter_types.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

enum LetterOpType : std::int32_t
{
    kLetterOpUnknown = 0,
    kLetterOpMove = 1,
    kLetterOpDelete = 2,
    kLetterOpDuplicate = 3,
    kLetterOpRename = 4,
};

enum CheckLetterNameType : std::int32_t
{
    kNameMustNotExist = 0,
    kNameMustNotExistInTarget = 1,
    kNameMustExist = 2,
};

class CWLTemplateManager
{
public:
    struct Row
    {
        std::string displayName; ///< without folder and extension
        std::string fileName;    ///< with extension
    };

    /// Lists the type's templates; false when the folder can't be read.
    bool Init(LHLetterTypes type);
    LHLetterTypes Type() const { return m_type; }
    const std::vector<Row>& Rows() const { return m_rows; }
    std::filesystem::path PathOfRow(std::int32_t row) const;

    static bool CheckLetterName(const std::string& name, LHLetterTypes type, CheckLetterNameType mode, bool show);
    static bool ConfirmLetterOpMsg(LetterOpType operation);

    /// Each answers true when it was done; the row becomes the template's row in the new list, or -1.
    bool DuplicateLetterAtRow(std::int16_t& row);
    bool RenameLetterAtRow(std::int16_t& row);
    bool MoveLetterAtRow(std::int16_t& row);
    bool DeleteLetterAtRow(std::int16_t row);

private:
    bool IsRow(std::int32_t row) const { return row >= 0 && static_cast<std::size_t>(row) < m_rows.size(); }
    bool CopyOrMove(std::int16_t& row, const std::string& proposed, bool move);
    void SelectName(std::int16_t& row, const std::string& name) const;

    LHLetterTypes m_type = kEstimateLetter;
    std::vector<Row> m_rows;
};

/// Asks for a template name in dialog 1921; false when cancelled or the name is refused.
bool AskLetterTemplateName(std::string& name, LHLetterTypes type);
