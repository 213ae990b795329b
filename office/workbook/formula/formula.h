#pragma once

#include "office/workbook/formula/grid.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Office::Formula
{

/// Excel takes no formula longer than this, counted in UTF-16 units.
inline constexpr size_t kMaxFormulaLength = 8192;

enum class ErrorCode : uint8_t
{
    Null,
    DivisionByZero,
    Value,
    Reference,
    Name,
    Number,
    NotAvailable,
};

/// "#DIV/0!" and the like.
std::string_view ErrorText(ErrorCode code);

/// Why a text isn't a formula that Excel would take.
class FormulaError : public std::runtime_error
{
public:
    enum class Kind
    {
        Invalid,
        TooLong,
    };

    FormulaError(Kind kind, const std::string& message, size_t position);
    Kind GetKind() const { return m_kind; }
    size_t Position() const { return m_position; }

private:
    Kind m_kind;
    size_t m_position;
};

enum class Notation : uint8_t
{
    A1,
    R1C1,
};

struct ParseOptions
{
    Notation notation = Notation::A1;
    /// A defined name's text may be a union at its top level ("=R5,R6"); a cell's may not.
    bool topLevelUnion = false;
    /// The cell that relative R1C1 references count from.
    Cell base;
    /// When not empty, references without a sheet get this one, as the references of a defined name do.
    std::string_view qualifyWith;
    /// TRUE() and FALSE() read as the constants, as another program writes a name's constant TRUE.
    bool booleanCalls = false;
};

/// Rows or columns inserted into or deleted from one sheet.
struct SheetChange
{
    enum class Kind : uint8_t
    {
        InsertRows,
        DeleteRows,
        InsertColumns,
        DeleteColumns,
    };
    Kind kind = Kind::InsertRows;
    std::string sheet;
    int32_t first = 1; ///< the first row or column inserted or deleted
    int32_t count = 1;
};

/// Where an area goes when the change happens on its sheet; nothing when all its cells are deleted. An area grows
/// when rows or columns are inserted inside it, and shrinks when some of them are deleted.
std::optional<Area> AdjustArea(const Area& area, const SheetChange& change);

/// A list of areas separated by blanks, as merges, conditional formats and validations name their cells
/// ("A1:B2 D5"), after the change; areas that are deleted entirely drop out.
std::string AdjustAreaList(std::string_view list, const SheetChange& change);

/// Formula or reference text that the workbook keeps as text (a chart series "Sheet1!$B$2:$B$9", a defined name's
/// text, a conditional format's formula), with or without its "=", after the change; it keeps that form. `ownSheet`
/// is the sheet that references without a sheet name point to. A text that the change can't touch comes back without
/// being read; nothing comes back for one that is no formula, which then stays as it is.
std::optional<std::string> AdjustFormulaText(std::string_view text, const SheetChange& change,
                                             std::string_view ownSheet);
/// The same text after a sheet's new name.
std::optional<std::string> RenameSheetInText(std::string_view text, std::string_view oldName, std::string_view newName);

/// The pieces of formula text.
enum class TokenKind : uint8_t
{
    Number,
    Text,
    Boolean,
    Error,
    Reference,
    Name,
    Function, ///< the name and its opening parenthesis
    Operator,
    Open,
    Close,
    Separator, ///< a comma: between arguments, or the union of references
    ArrayOpen,
    ArrayClose,
    ArrayRow, ///< ";" between the rows of an array constant
};

enum class Operator : uint8_t
{
    Add,
    Subtract,
    Multiply,
    Divide,
    Power,
    Concatenate,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Percent,
    Range,
};

/// A cell or area reference. Coordinates are 1-based targets; the flags tell which parts are absolute.
struct Reference
{
    enum Flag : uint8_t
    {
        kFirstRowAbsolute = 1,
        kFirstColumnAbsolute = 2,
        kLastRowAbsolute = 4,
        kLastColumnAbsolute = 8,
        kArea = 16,         ///< two corners were written, even if they are the same cell
        kWholeColumns = 32, ///< D:D
        kWholeRows = 64,    ///< 12:12
        kDeleted = 128,     ///< reads #REF!; only the sheet remains
    };
    Area area;
    uint8_t flags = 0;

    bool Has(Flag flag) const { return (flags & flag) != 0; }
};

inline constexpr int16_t kNoSheet = -1;
/// The sheet that the reference named has been deleted: it reads "#REF!B3".
inline constexpr int16_t kDeletedSheet = -2;

struct Token
{
    TokenKind kind = TokenKind::Number;
    uint8_t code = 0;   ///< Operator, ErrorCode or the boolean
    bool unary = false; ///< a sign before an operand
    int16_t sheet = kNoSheet;
    // Offsets fit 16 bits, as a formula's text is at most kMaxFormulaLength characters of up to 3 bytes.
    uint16_t spaceOffset = 0; ///< blanks and line breaks before the token, in the formula's pool
    uint16_t spaceLength = 0;
    uint16_t textOffset = 0; ///< texts with their quotes, names and function names in the pool; a number's index
    uint16_t textLength = 0;
    uint16_t sourceOffset = 0; ///< where the token stood in the text that was parsed
    uint16_t sourceLength = 0;
    Reference reference;
};

/// One node of the expression that a formula's tokens form.
struct Node
{
    enum class Kind : uint8_t
    {
        Operand,   ///< a number, text, boolean, error, reference or name
        Missing,   ///< an argument left out, as in SUM(,A8); its token is the comma or parenthesis after it
        Prefix,    ///< a sign
        Postfix,   ///< %
        Binary,    ///< an operator, including the range operator ":"
        Intersect, ///< a blank between two references
        Union,     ///< a comma between references
        Paren,
        Function,
        Array,
    };
    Kind kind = Kind::Operand;
    uint32_t token = 0;      ///< the operand, operator, "(" or function token
    uint32_t firstChild = 0; ///< in the formula's child list
    uint32_t childCount = 0;
};

/// A formula, parsed once and kept as its tokens and its expression. It prints back as Excel shows it: blanks kept,
/// function names of Excel in capitals, references and sheet names in Excel's form.
class Formula
{
public:
    /// Reads "=..." text. Throws FormulaError.
    static Formula Parse(std::string_view text, const ParseOptions& options = {});

    /// The text in A1 notation, starting with "=".
    std::string Text() const;
    /// The text in R1C1 notation, relative to the cell that holds the formula.
    std::string TextR1C1(Cell base) const;

    /// Follows rows or columns inserted or deleted on a sheet. `ownSheet` is the sheet that references without a
    /// sheet name point to. Returns whether anything changed.
    bool Adjust(const SheetChange& change, std::string_view ownSheet);
    /// Follows a sheet's new name. Returns whether anything changed.
    bool RenameSheet(std::string_view oldName, std::string_view newName);
    /// Follows the deletion of a sheet: what named it reads "#REF!B3". Returns whether anything changed.
    bool DeleteSheet(std::string_view name);
    /// The formula as it is copied to a cell `rows` down and `columns` right: relative parts move, as a shared
    /// formula's cells take its master's text. Positions wrap at the sheet's edges, as Excel's do.
    Formula Shifted(int32_t rows, int32_t columns) const;

    /// True when a reference names the sheet (or, when `own` is set, has no sheet name).
    bool RefersToSheet(std::string_view sheet, bool own) const;

    const std::vector<Token>& Tokens() const { return m_tokens; }
    const std::vector<Node>& Nodes() const { return m_nodes; }
    const Node& Root() const { return m_nodes.back(); }
    const Node& Child(const Node& node, uint32_t index) const { return m_nodes[m_children[node.firstChild + index]]; }
    std::string_view TokenText(const Token& token) const { return Pooled(token.textOffset, token.textLength); }
    double NumberOf(const Token& token) const { return m_numbers[token.textOffset]; }
    /// The sheet a token names, or nothing.
    std::string_view SheetOf(const Token& token) const;
    /// True when the sheet part names another workbook ("[1]Sheet1").
    bool IsExternal(const Token& token) const;

private:
    friend class Parser;
    friend class Tokenizer;

    std::string_view Pooled(uint16_t offset, uint16_t length) const
    {
        return std::string_view(m_pool).substr(offset, length);
    }
    std::string Print(const Cell* r1c1Base) const;
    void PrintToken(std::string& text, const Token& token, const Cell* r1c1Base) const;
    void PrintReference(std::string& text, const Reference& reference, const Cell* r1c1Base) const;
    bool AdjustReference(Token& token, const SheetChange& change);

    std::vector<Token> m_tokens;
    std::string m_pool;
    std::vector<double> m_numbers;
    std::vector<std::string> m_sheets;
    std::vector<Node> m_nodes;
    std::vector<uint32_t> m_children;
    uint16_t m_trailingOffset = 0; ///< blanks after the last token
    uint16_t m_trailingLength = 0;
};

} // namespace Office::Formula
