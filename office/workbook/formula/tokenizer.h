/*
 * Declares a tokenizer whose object carries the state of one text: the position m_at, the array
 * depth and the default sheet, which its methods share. Tokens go into the Formula given to the
 * constructor, so Run has nothing to return. The Try methods and several Read methods return a
 * bool and hand their result back through reference parameters, and the A1 and R1C1 readers fill
 * the same Corner type.
 */
#pragma once

#include "office/workbook/formula/formula.h"

namespace Office::Formula
{

/// Cuts formula text after its "=" into the tokens of a Formula. Throws FormulaError where no token can start.
class Tokenizer
{
public:
    // The object keeps a view of the text and references to the options and the Formula, not
    // copies, so all three must outlive it. A temporary string or ParseOptions would be gone by
    // the next statement.
    Tokenizer(std::string_view text, const ParseOptions& options, Formula& formula);
    void Run();

private:
    struct Corner
    {
        int32_t row = 0;
        int32_t column = 0;
        bool rowAbsolute = false;
        bool columnAbsolute = false;
        size_t end = 0;
    };

    [[noreturn]] void Fail(const std::string& message, size_t position) const;
    uint16_t Pool(std::string_view text);
    Token& Add(TokenKind kind, size_t start, size_t spaceStart);
    int16_t SheetIndex(std::string_view name, bool external);

    void ReadText(size_t spaceStart);
    void ReadError(size_t spaceStart, int16_t sheet, size_t start);
    void ReadNumber(size_t spaceStart);
    void ReadOperator(size_t spaceStart);
    void ReadWord(size_t spaceStart);
    void ReadQualifier(size_t spaceStart);
    void ReadTableReference(size_t spaceStart, size_t start);
    size_t BracketsEnd(size_t at) const;
    bool IsWorkbookPrefix(size_t at) const;
    void ReadQualified(size_t spaceStart, size_t start, int16_t sheet);
    bool TryReference(size_t spaceStart, size_t start, int16_t sheet);
    bool TryA1Reference(size_t at, Reference& reference, size_t& end, int16_t sheet);
    bool TryR1C1Reference(size_t at, Reference& reference, size_t& end);
    bool ReadA1Corner(size_t at, Corner& corner) const;
    bool ReadR1C1Corner(size_t at, Corner& corner) const;
    bool ReadWholeColumn(size_t at, Corner& corner) const;
    bool ReadWholeRow(size_t at, Corner& corner) const;
    bool SameQualifierAt(size_t at, int16_t sheet, size_t& after) const;
    bool NameContinuesAt(size_t at) const;

    std::string_view m_text;
    const ParseOptions& m_options;
    Formula& m_formula;
    // Starts at 1 because index 0 of m_text holds the "=", so positions count that sign too.
    size_t m_at = 1;
    int m_arrayDepth = 0;
    int16_t m_defaultSheet = kNoSheet;
};

/// Canonical forms that printing uses.
void AppendNumber(std::string& text, double number);
std::string_view CanonicalFunctionName(std::string_view name);
std::string_view OperatorText(Operator op);

} // namespace Office::Formula
