// The import preview as a user works it: what it shows, a value corrected in it, and the import that follows,
// checked in the company file against an import of the same file without a preview.

#include "../import/import_fixture.h"
#include "dialog_user.h"

#include "src/import/dialogs/import_preference_keys.h"
#include "src/import/dialogs/preview/import_preview_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace Testing;
using ::testing::ElementsAre;

namespace
{

// Drives the import preview through queued steps and checks both what its window shows and what a
// later import writes to the company file. A test chooses a file and a mapping, queues a step for
// the form and only then runs the preview, since the step is taken while the modal window is open.
// The form is gone once Preview returns, so a corrected value or a stored choice has to reach the
// import through the shared manager and the preferences. One suite repeats an import with and
// without a preview and expects equal results.
constexpr SHORT kPreviewForm = 2003;
constexpr SHORT kFilter = 132;
constexpr SHORT kRows = 133;
constexpr SHORT kDetails = 134;
constexpr SHORT kSkipErrorsRadio = 136;
constexpr SHORT kSummary = 139;
constexpr SHORT kOk = 51;
constexpr SHORT kClose = 52;
// Cells count from 0. The details table has the field's name, the file's column, the value and the
// error message, so the value is cell 2.
constexpr LONG kDataCell = 2;
constexpr LONG kStatusColumn = 0;
constexpr LONG kErrorFormat = 15;

class ImportPreview : public ImportTest
{
protected:
    ImportPreview() { Forms::SetFrontEnd(&m_user); }
    // A step left in the queue means that an expected window never opened. The opposite case, a
    // window without a step, is reported by RunModal.
    ~ImportPreview() override { EXPECT_TRUE(m_user.AllStepsTaken()); }

    /// Customers by name and opening balance; a balance "x" fails, an empty line is a blank row.
    std::string Customers(int rows, int failing, int blank) const
    {
        std::string text = "Name,Balance\n";
        for (int row = 1; row <= rows; ++row)
        {
            // Blank rows come first, then failing ones, then good ones. Customers(10, 3, 1) makes
            // row 1 blank, gives rows 2 to 4 the balance "x" and rows 5 to 10 the balance 10.00.
            if (row <= blank)
                text += ",\n";
            else
                text += "Customer " + std::to_string(row) + "," + (row <= blank + failing ? "x" : "10.00") + "\n";
        }
        return m_folder.Write("customers.csv", text);
    }
    /// Chooses the file and the mapping as the import dialog does.
    std::int32_t Choose(const std::string& file)
    {
        const Util::TString<char> name(file.c_str());
        EXPECT_TRUE(m_manager->SetFile(&name).Succeeded());
        // The position in the list is the file's column and the number is the field: the first
        // column goes to field 1, the name, and the second to field 2, the opening balance.
        const std::int32_t mapping = AddMapping(ImportTypes::kCustomer, {1, 2}, "Customers");
        // The preview is constructed with the manager alone, so the choice of mapping is left for
        // it in the preferences. The import takes the id as an argument, which is why it is
        // returned too.
        PrefGetPrefHandle()->SetUserNumber(kImportMappingKey, mapping);
        return mapping;
    }
    SHORT Preview()
    {
        ImportPreviewForm preview(m_manager.get());
        return preview.Run();
    }
    static std::string Summary(int rows, int errors, int percent)
    {
        // The double spaces and the space after the bracket belong to the text, which is compared
        // exactly.
        return std::to_string(rows) + "  rows processed with  " + std::to_string(errors) + "  errors ( " +
               std::to_string(percent) + " % of the file)";
    }

    DialogUser m_user;
};

// The row count includes the blank and the failing rows. A case needs at least one failing row and
// a good last row, because the test looks at both. The percentage is cut, not rounded: 3 of 40 is
// 7.5 and shows as 7.
struct SummaryCase
{
    int rows;
    int failing;
    int blank;
    int percent;
};

class PreviewSummary : public ImportPreview, public ::testing::WithParamInterface<SummaryCase>
{
};

TEST_P(PreviewSummary, ListsEachRowWithItsStatusAndCountsTheErrors)
{
    const SummaryCase given = GetParam();
    Choose(Customers(given.rows, given.failing, given.blank));
    m_user.On(kPreviewForm, [&](Forms::Window& window) {
        const std::string summary = Summary(given.rows, given.failing, given.percent);
        EXPECT_EQ(At(window, kSummary).Title(), summary);
        const auto rows = ListRows(window, kRows);
        // A failed ASSERT leaves only this step, not the test. It keeps the indexing below within
        // the list, and RunModal then closes the window that was left open.
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(given.rows));
        if (given.blank > 0)
        {
            EXPECT_THAT(rows[0], ElementsAre("EMPTY", "1", ""));
        }
        // With the blank rows first, the index of the first failing row equals their count, and
        // its displayed number is one more: with one blank row it is index 1 and number "2".
        EXPECT_THAT(rows[given.blank], ElementsAre("ERROR", std::to_string(given.blank + 1),
                                                   "Customer " + std::to_string(given.blank + 1)));
        EXPECT_THAT(rows.back(),
                    ElementsAre("OK", std::to_string(given.rows), "Customer " + std::to_string(given.rows)));
        EXPECT_EQ(window.CellFormat(At(window, kRows), given.blank, kStatusColumn), kErrorFormat);

        ::Choose(window, kFilter, "only errors");
        const auto errors = ListRows(window, kRows);
        ASSERT_EQ(errors.size(), static_cast<std::size_t>(given.failing));
        // A filtered row keeps its number from the file; it is not counted anew within the
        // filtered list.
        EXPECT_EQ(errors.front()[1], std::to_string(given.blank + 1));
        ::Choose(window, kFilter, "all data");
        EXPECT_EQ(At(window, kSummary).Title(), summary);
        EXPECT_TRUE(Click(window, kClose));
    });
    EXPECT_EQ(Preview(), kClose);
    // Leaving by Close must not leave a generated preview behind in the manager.
    EXPECT_FALSE(m_manager->IsPreviewGenerated());
}

// 29 of 100 is 29 percent, though a float cut toward zero would make it 28.
INSTANTIATE_TEST_SUITE_P(Files, PreviewSummary,
                         ::testing::Values(SummaryCase{10, 3, 1, 30}, SummaryCase{100, 29, 0, 29},
                                           SummaryCase{40, 3, 0, 7}));

TEST_F(ImportPreview, AnEmptyFileShowsNoRowsAndNoDetails)
{
    Choose(m_folder.Write("customers.csv", "Name,Balance\n"));
    m_user.On(kPreviewForm, [&](Forms::Window& window) {
        // With no rows there is nothing to divide by, and the share of errors is shown as 0.
        EXPECT_EQ(At(window, kSummary).Title(), Summary(0, 0, 0));
        EXPECT_EQ(window.RowCount(At(window, kRows)), 0);
        EXPECT_EQ(window.TableRowCount(At(window, kDetails)), 0);
        EXPECT_TRUE(Click(window, kOk));
    });
    EXPECT_EQ(Preview(), kOk);
}

TEST_F(ImportPreview, ACorrectedValueIsCheckedAtOnceAndImportedAfterOk)
{
    const std::int32_t mapping = Choose(Customers(4, 2, 0));
    m_user.On(kPreviewForm, [&](Forms::Window& window) {
        // List rows count from 0, so this is Customer 2, the second of the two failing rows.
        EXPECT_TRUE(window.SelectRow(At(window, kRows), 1));
        // SelectRow is called on the window directly, so the idle pass that the Click helper makes
        // has to be made here before the details are read.
        Forms::Session::Get().Idle();
        EXPECT_THAT(TableRows(window, kDetails, 4),
                    ElementsAre(ElementsAre("Job or Customer Name", "Name", "Customer 2", ""),
                                ElementsAre("Opening Balance", "Balance", "x", "Invalid Amount Format")));
        EXPECT_TRUE(window.SetCell(At(window, kDetails), 1, kDataCell, "25.50"));
        EXPECT_THAT(TableRows(window, kDetails, 4)[1], ElementsAre("Opening Balance", "Balance", "25.50", ""));
        EXPECT_THAT(ListRows(window, kRows)[1], ElementsAre("OK", "2", "Customer 2"));
        // Customer 1 still has its "x": one error in four rows is 25 percent.
        EXPECT_EQ(At(window, kSummary).Title(), Summary(4, 1, 25));
        // The name can be corrected too, and the record follows it.
        EXPECT_TRUE(window.SetCell(At(window, kDetails), 0, kDataCell, "Corrected"));
        EXPECT_THAT(ListRows(window, kRows)[1], ElementsAre("OK", "2", "Corrected"));
        EXPECT_TRUE(Click(window, kSkipErrorsRadio));
        EXPECT_TRUE(Click(window, kOk));
    });
    EXPECT_EQ(Preview(), kOk);
    EXPECT_EQ(PrefGetPrefHandle()->GetUserNumber(kErrorHandlingKey, -1), kErrorsSkip);

    GetImportSettings settings;
    m_manager->SetImportSettings(&settings);
    EXPECT_TRUE(m_manager->Import(static_cast<std::uint32_t>(mapping)).Succeeded());
    // The corrected row and the two good ones are imported; Customer 1 is the remaining error.
    EXPECT_EQ(m_manager->GetImportedCount(), 3);
    EXPECT_EQ(m_manager->GetErrorCount(), 1);
    // Balances are stored in hundredths, so 25.50 is read back as 2550.
    EXPECT_THAT(Stored().Column("SELECT full_name || ' ' || opening_balance FROM names ORDER BY full_name"),
                ElementsAre("Corrected 2550", "Customer 3 1000", "Customer 4 1000"));
}

/// The same file imported after a preview, or straight away, under each error setting.
class PreviewDecides : public ImportPreview, public ::testing::WithParamInterface<std::tuple<bool, int>>
{
};

TEST_P(PreviewDecides, AsADirectImportDoes)
{
    const auto [previewFirst, errors] = GetParam();
    // Acme comes twice, Bolt has a bad balance, one row is blank and Crane's phone holds a doubled
    // quote inside quotes. The mapping covers two columns, so the phone is read but not imported.
    const std::string file =
        m_folder.Write("customers.csv", "Name,Balance,Phone\nAcme,1.00,555\nBolt,x,556\n,,\nAcme,2.00,557\n"
                                        "Crane,3.00,\"55\"\"8\"\n");
    const std::int32_t mapping = Choose(file);
    PrefGetPrefHandle()->SetUserNumber(kDuplicateHandlingKey, kDuplicateReplaceAll);
    PrefGetPrefHandle()->SetUserNumber(kErrorHandlingKey, errors);
    if (previewFirst)
    {
        m_user.On(kPreviewForm, [](Forms::Window& window) { EXPECT_TRUE(Click(window, kOk)); });
        EXPECT_EQ(Preview(), kOk);
    }
    GetImportSettings settings;
    m_manager->SetImportSettings(&settings);
    EXPECT_TRUE(m_manager->Import(static_cast<std::uint32_t>(mapping)).Succeeded());
    // A bad opening balance leaves the row out under either setting.
    EXPECT_EQ(m_manager->GetImportedCount(), 3);
    // Both Acme rows and Crane count as imported, though the second Acme replaces the first and
    // only two names remain. The blank row is neither an import nor an error.
    EXPECT_EQ(m_manager->GetErrorCount(), 1);
    EXPECT_THAT(Stored().Column("SELECT full_name || ' ' || opening_balance FROM names ORDER BY full_name"),
                ElementsAre("Acme 200", "Crane 300"));
    // One opening balance for each remaining name: replacing Acme leaves no transaction of the
    // first row behind.
    EXPECT_EQ(Stored().Number("SELECT count(*) FROM transactions"), 2);
}

// Four runs, with and without a preview under both error settings, all held to the same numbers.
INSTANTIATE_TEST_SUITE_P(Settings, PreviewDecides,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(kErrorsImport, kErrorsSkip)));

} // namespace
