// A workbook file as another program may have saved it, or damaged it: opening, saving again and reopening.

#include "fuzz_input.h"
#include "office/workbook/workbook.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::filesystem::path& file = Fuzz::AsFile(data, size, ".xlsx");
    try
    {
        Office::Workbook workbook = Office::Workbook::Open(file);
        const std::filesystem::path saved = file.parent_path() / "saved.xlsx";
        workbook.Save(saved);
        Office::Workbook::Open(saved);
    }
    catch (const std::runtime_error&)
    {
        // A refusal, as the user is told: the file is damaged, encrypted or not a workbook.
    }
    return 0;
}
