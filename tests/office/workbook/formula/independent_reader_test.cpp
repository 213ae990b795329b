/*
 * Checks that formula texts we write after edits are split into the right operands by openpyxl's
 * tokenizer, which shares no code with our parser. Three formulas are parsed, two of them are
 * edited, and their texts go as arguments to one Python run that prints a line per formula.
 */
#include "office/workbook/formula/formula.h"

#include "tests/support/files/programs.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace Office::Formula;

namespace
{

// Another program's formula reader lists the operands it sees in our texts, one per line.
constexpr const char* kListOperands = R"(
import sys
from openpyxl.formula import Tokenizer
for text in sys.argv[1:]:
    print('|'.join(item.value for item in Tokenizer(text).items if item.type == 'OPERAND'))
)";

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

TEST(FormulaIndependentReader, SeesTheOperandsWeWrite)
{
    Formula renamed = Formula::Parse("=SUM(Data!B3:B9,Data!C4)+LOG10(G10)&\"B3: \"");
    renamed.RenameSheet("Data", "Bob's 2024");
    Formula moved = Formula::Parse("=SUM((B5,B7,B9))+'P&L'!$D$2");
    // Deleting row 7 leaves B5 alone, turns B7 into #REF! and pulls B9 up to B8. The reference to
    // P&L stays, since only Sheet1 changes.
    moved.Adjust({SheetChange::Kind::DeleteRows, "Sheet1", 7, 1}, "Sheet1");
    Formula name = Formula::Parse("=R5,R6C2", {.notation = Notation::R1C1, .topLevelUnion = true, .qualifyWith = "S3"});
    const std::vector<std::string> texts{renamed.Text(), moved.Text(), name.Text()};
    const std::vector<std::string> expected{
        "'Bob''s 2024'!B3:B9|'Bob''s 2024'!C4|G10|\"B3: \"",
        "B5|#REF!|B8|'P&L'!$D$2",
        "'S3'!$5:$5|'S3'!$B$6",
    };
    EXPECT_EQ(Lines(Testing::RunPython(kListOperands, texts)), expected);
}
