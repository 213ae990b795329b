// Column letters and A1 addresses. Pure text: nothing here calls Excel.

#include "src/frame/excelhelper/excel_helper.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>

namespace
{

constexpr int kLetterCount = 26;
constexpr char kFirstLetter = 'A';
// A letter's value in bijective base 26: A is 1.
constexpr int kLetterValueBase = 64;
// Letters of a formula's text can run far past the last column; their index stops here, so that it and the 1-based
// column one above it still fit an int.
constexpr double kLargestIndexSum = std::numeric_limits<int>::max() - 1;

} // namespace

// Works from the last letter to the first. There is no zero digit in this notation, so each carry
// is lowered by one: 27 gives B from 27 % 26 = 1, then the quotient 1 becomes 0 and gives A, hence
// "AB". Likewise 701 is "ZZ" and 702 is "AAA". A negative index gives an empty text.
std::string ExcelHelper::ColumnIndexToLetters(int index)
{
    std::string letters;
    if (index < 0)
        return letters;
    int remaining = index;
    while (true)
    {
        letters.insert(letters.begin(), static_cast<char>(kFirstLetter + remaining % kLetterCount));
        const int quotient = remaining / kLetterCount;
        if (quotient == 0)
            return letters;
        remaining = quotient - 1;
    }
}

// Reverses ColumnIndexToLetters, reading from the right: for "AB", B adds 2 and A adds 1 * 26,
// which makes 28 and so index 27. Lower-case letters count like capitals.
int ExcelHelper::ColumnLettersToIndex(const std::string& letters)
{
    if (letters.empty())
        return -1;
    double sum = 0;
    double weight = 1;
    for (auto character = letters.rbegin(); character != letters.rend(); ++character)
    {
        const int value = std::toupper(static_cast<unsigned char>(*character)) - kLetterValueBase;
        const double next = sum + value * weight;
        // Tested before the sum is converted back to an integer, so a long text answers the
        // largest index instead of overflowing.
        if (next >= kLargestIndexSum)
            return static_cast<int>(kLargestIndexSum) - 1;
        // Characters with codes below 64 have negative values, the digits among them, so the sum
        // needs a lower bound as well.
        if (next <= -kLargestIndexSum)
            return -1;
        sum = static_cast<double>(static_cast<long long>(next));
        // The cap keeps the weight finite however long the text is.
        weight = std::min(weight * kLetterCount, kLargestIndexSum);
    }
    return static_cast<int>(sum) - 1;
}

CString ExcelHelper::FormatCellAddress(const CellPosition& position)
{
    // Row 3, column 2 becomes index 1 and so "B3".
    CString address;
    address.Format("%s%ld", ColumnIndexToLetters(position.column - 1).c_str(), static_cast<long>(position.row));
    return address;
}

CString ExcelHelper::FormatRangeAddress(const LONG& column)
{
    const std::string letters = ColumnIndexToLetters(column - 1);
    CString address;
    address.Format("%s:%s", letters.c_str(), letters.c_str());
    return address;
}

CString ExcelHelper::FormatCellRangeAddress(const CellPosition& first, const CellPosition& last)
{
    CString address = FormatCellAddress(first);
    address += ":";
    address += FormatCellAddress(last);
    return address;
}

// For "$A$1" this gives the letters "A", row 1 and both flags set. Letters keep their case, other
// characters are skipped, and a reference without digits gives row 0.
void ExcelHelper::ParseCellReference(const char* reference, std::string& letters, LONG* row, bool* columnAbsolute,
                                     bool* rowAbsolute)
{
    letters.clear();
    std::string digits;
    for (std::size_t position = 0; reference[position] != 0 && reference[position] != ':'; ++position)
    {
        const char character = reference[position];
        const auto byte = static_cast<unsigned char>(character);
        if (character == '$')
            *(position == 0 ? columnAbsolute : rowAbsolute) = true;
        else if (byte < 0x80 && std::isalpha(byte))
            letters += character;
        else if (byte < 0x80 && std::isdigit(byte))
            digits += character;
    }
    *row = static_cast<LONG>(std::atol(digits.c_str()));
}

void ExcelHelper::RemoveDeletedSheetRefs(CString& text, const CString& sheet)
{
    // The order matters: the forms with a comma go first, so that "Data!#REF!,Other!A1" becomes
    // "Other!A1". Were the bare form first, it would leave the comma behind.
    static constexpr const char* kPatterns[] = {"%s!#REF!,", ",%s!#REF!", "%s!#REF!"};
    for (const char* pattern : kPatterns)
    {
        CString reference;
        reference.Format(pattern, sheet.GetString());
        text.Replace(reference, "");
    }
}
