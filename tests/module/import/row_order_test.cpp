// What is stored, counted and logged follows the file row by row over many commits, and the run ends at a line
// that can't be read.

#include "import_fixture.h"

#include <sstream>

namespace Testing
{
namespace
{

using ::testing::ElementsAreArray;

class RowOrder : public ImportTest
{
};

/// The first value of each row of the log below its heading, as the log quotes it.
std::vector<std::string> LoggedNames(const std::string& log)
{
    std::vector<std::string> names;
    std::istringstream lines(log);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line))
        if (line.size() > 1 && line.front() == '"')
            names.push_back(line.substr(1, line.find('"', 1) - 1));
    return names;
}

TEST_F(RowOrder, RowsAreStoredAndLoggedInTheOrderOfTheFileAndTheRunEndsAtAnUnreadableLine)
{
    constexpr int kRows = 130;
    constexpr std::size_t kLongSalutation = 40;
    std::string csv = "Name,Salutation,Credit Limit\n";
    std::vector<std::string> stored, logged;
    for (int n = 0; n < kRows; ++n)
    {
        const std::string name = "Row " + std::to_string(1000 - n * 7 % kRows);
        // A salutation is checked on the reading thread, an amount on the run's own.
        const bool badSalutation = n % 31 == 5;
        const bool badLimit = n % 37 == 11;
        csv += name + "," + (badSalutation ? std::string(kLongSalutation, 's') : "Ms.") + "," +
               (badLimit ? "12x" : "100") + "\n";
        (badSalutation || badLimit ? logged : stored).push_back(name);
    }
    csv += std::string("Bad\0line,,\n", 11) + "Row after,Ms.,1\n";
    const std::int32_t mapping = AddMapping(ImportTypes::kCustomer, {1, 5, 34});

    const Util::Status result = Run(m_folder.Write("many.csv", csv), mapping, 3, 1);

    EXPECT_EQ(m_manager->ErrorIDFromUtilStatus(result), ImportError::kReadError);
    EXPECT_THAT(Stored().Column("SELECT full_name FROM names ORDER BY id"), ElementsAreArray(stored));
    EXPECT_EQ(m_manager->GetImportedCount(), static_cast<std::int32_t>(stored.size()));
    EXPECT_EQ(m_manager->GetErrorCount(), static_cast<std::int32_t>(logged.size()));
    EXPECT_THAT(LoggedNames(FileContent(LogPath())), ElementsAreArray(logged));
}

} // namespace
} // namespace Testing
