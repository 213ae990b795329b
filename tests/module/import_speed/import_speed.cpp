// Usage: import_speed [FOLDER] [ROWS]. Writes the customer file that the speed comparison uses, makes a company
// file, imports the customers with a mapping of all 20 columns, and prints the seconds taken and the peak memory.

#include "host/company/company.h"
#include "host/settings/session.h"
#include "include/host/settings/preferences.h"
#include "src/import/engine/import_manager.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace
{

constexpr int kDefaultRows = 100'000;
// Rows are written in scattered order: row r gets the number r * 7919 % rows. As 7919 is prime,
// the numbers are all different unless rows is a multiple of it.
constexpr int kStride = 7919;
// Field ids in the order of the CSV columns. main pairs entry i with column i, so this list, the
// header line and the row format must keep the same 20 places.
constexpr std::uint16_t kFields[] = {1, 4, 5, 6, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 31, 33, 34, 49};
constexpr long kKibibytesPerMebibyte = 1024;

void WriteCustomers(const std::filesystem::path& file, int rows)
{
    std::ofstream out(file, std::ios::binary);
    out << "Job or Customer Name,Company Name,Salutation,First Name,Last Name,Contact,Phone,Fax,Alternate Phone,"
           "Email,Billing Address 1,Billing Address 2,Billing Address 3,Billing Address 4,Billing Address 5,"
           "Shipping Address 1,Resale Number,Account Number,Credit Limit,Note\r\n";
    char line[1024];
    for (int r = 0; r < rows; ++r)
    {
        // The product outgrows a 32-bit int from r = 271,182 on, hence the long long. With 100,000
        // rows, r = 13 gives 102,947 % 100,000 = 2947.
        const int n = static_cast<int>(static_cast<long long>(r) * kStride % rows);
        // The company name holds a comma and the note holds doubled quotes, so the reader has to
        // undo CSV quoting in each row. For n = 7919 the credit limit is 19 * 100, written
        // 1900.00.
        std::snprintf(line, sizeof line,
                      "Customer %06d,\"Company %d, Inc.\",Ms.,First%d,Last%d,Contact %d,555-1%06d,555-2%06d,"
                      "555-3%06d,c%d@example.com,%d Main Street,Suite %d,City %d,CA,%05d,USA,R%d,A%d,%d.00,"
                      "\"Prefers \"\"mail\"\" %d\"\r\n",
                      n, n, n % 900, n % 5000, n, n, n, n, n, n, n % 90, n % 400, n, n, n, n % 50 * 100, n);
        out << line;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path folder = argc > 1 ? argv[1] : std::filesystem::temp_directory_path() / "import_speed";
    const int rows = argc > 2 ? std::stoi(argv[2]) : kDefaultRows;
    std::filesystem::create_directories(folder);
    const std::filesystem::path csv = folder / "big.csv";
    const std::filesystem::path books = folder / "speed.lhc";
    // A company file left by an earlier run is removed first, so that the import starts from a new
    // one.
    std::filesystem::remove(books);
    WriteCustomers(csv, rows);

    auto company = Host::Company::Create(books, "Speed");
    Host::Session session(*company);
    ImportManager manager;
    ImportMapping mapping;
    mapping.SetImportType(ImportTypes::kCustomer);
    mapping.SetName("All columns");
    mapping.SetFieldCount(static_cast<std::uint16_t>(std::size(kFields)));
    for (std::size_t i = 0; i < std::size(kFields); ++i)
    {
        const auto at = static_cast<std::uint16_t>(i);
        mapping.GetMappingFldAt(at)->SetFieldId(kFields[i]);
        mapping.GetMappingFldAt(at)->SetExternalFieldIndex(at);
    }
    std::int32_t id = 0;
    manager.GetMappingMgr()->AddMapping(mapping, &id);
    PrefGetPrefHandle()->SetUserNumber(kDuplicateHandlingKey, kDuplicateReplaceAll);
    GetImportSettings settings;
    const Util::TString<char> name(csv.c_str());
    manager.SetFile(&name);
    manager.SetImportSettings(&settings);

    // The clock covers Import alone; writing the CSV and creating the company lie outside it.
    const auto start = std::chrono::steady_clock::now();
    const Util::Status result = manager.Import(static_cast<std::uint32_t>(id));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

    // Linux gives ru_maxrss in kibibytes. It is the peak of the whole process so far, not of the
    // import by itself.
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%s: %d imported, %d with errors, %.2f s, peak %ld MiB\n", result.Succeeded() ? "ok" : "failed",
                manager.GetImportedCount(), manager.GetErrorCount(), took.count(),
                usage.ru_maxrss / kKibibytesPerMebibyte);
    // A run that reports success but brings in fewer rows than were written still exits with 1.
    return result.Succeeded() && manager.GetImportedCount() == rows ? 0 : 1;
}
