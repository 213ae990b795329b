// Formula text as a user types it or a workbook stores it: parsing, printing back, and following row changes.

#include "office/workbook/formula/formula.h"
#include "office/workbook/formula/references.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Office::Formula::FindSheetReferences(text, "Report");
    try
    {
        Office::Formula::Formula formula = Office::Formula::Formula::Parse(text);
        const std::string printed = formula.Text();
        // What we print must read back as the same formula.
        if (Office::Formula::Formula::Parse(printed).Text() != printed)
            std::abort();
        formula.Adjust({Office::Formula::SheetChange::Kind::InsertRows, "Report", 3, 2}, "Report");
        formula.Adjust({Office::Formula::SheetChange::Kind::DeleteColumns, "Report", 2, 1}, "Report");
        formula.RenameSheet("Report", "P&L 'x'");
        (void)formula.Shifted(5, -3).Text();
        (void)formula.TextR1C1({4, 4});
    }
    catch (const Office::Formula::FormulaError&)
    {
    }
    return 0;
}
