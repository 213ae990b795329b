// The import centre's steps as the host's form system runs them, answered from a script, with the import from the
// formatted spreadsheets played by a stand-in that reports its rows as the real one does.

#include "../import/import_fixture.h"
#include "host/forms/model/object.h"
#include "host/forms/unattended/unattended_front_end.h"
#include "include/platform/windows/messages.h"
#include "src/import/dialogs/centre/import_center_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Testing;

constexpr SHORT kProgressBar = 116;
constexpr SHORT kSuccessText = 123;
constexpr SHORT kErrorText = 124;
constexpr SHORT kAdviceText = 131;
constexpr SHORT kViewList = 120;

const Forms::Object& ObjectOf(FormWinTag* window, SHORT id)
{
    return *static_cast<Forms::Object*>(FormWinGetObjHandle(window, id));
}

/// Imports `rows` rows, of which the last `failing` fail, telling the centre of each; Escape is pressed at row
/// `escapeAt`. Records what the centre answered and showed.
class RowsImport final : public CentreTemplateImport
{
public:
    RowsImport(std::int32_t rows, std::int32_t failing, std::int32_t escapeAt)
        : m_rows(rows), m_failing(failing), m_escapeAt(escapeAt)
    {
    }

    void SetTemplateType(std::uint16_t) override {}
    Util::Status LaunchTemplateInstance() override { return {}; }
    void SetFilePath(const Util::TString<char>& path) override { m_path = path; }
    Util::TString<char> GetFilePath() override { return m_path; }
    Util::Status OpenExcelFile() override { return {}; }
    void ShowErrorWorkbook() override {}
    Util::Status Import(ITemplateImportNotify* notify) override
    {
        auto* centre = static_cast<ImportCenterForm*>(notify);
        FormWinTag* window = centre->GetFormWindow();
        notify->OnTemplateImportStart(&m_path, 1);
        for (std::int32_t row = 1; row <= m_rows; ++row)
        {
            const bool goOn = notify->OnTemplateImportProgress(row, m_rows, {});
            answers.push_back(goOn);
            positions.push_back(ObjectOf(window, kProgressBar).Progress());
            (row > m_rows - m_failing ? m_errors : m_imported)++;
            if (row == m_escapeAt)
                PostMessageA(nullptr, WM_KEYDOWN, VK_ESCAPE, 0);
            if (!goOn)
                break;
        }
        notify->OnTemplateImportEnd({});
        for (SHORT id : {kSuccessText, kErrorText, kAdviceText, kViewList})
            shown.push_back(ObjectOf(window, id).Visible() ? ObjectOf(window, id).Title() : std::string());
        return {};
    }
    std::int32_t GetImportedCount() override { return m_imported; }
    std::int32_t GetErrorCount() override { return m_errors; }
    bool HasOpenedExcelInstances(bool) override { return false; }

    std::vector<bool> answers;
    std::vector<LONG> positions;
    std::vector<std::string> shown;

private:
    std::int32_t m_rows;
    std::int32_t m_failing;
    std::int32_t m_escapeAt;
    std::int32_t m_imported = 0;
    std::int32_t m_errors = 0;
    Util::TString<char> m_path;
};

class ImportCentre : public ImportTest
{
protected:
    /// Finds the saved spreadsheet, adds it, and closes the results.
    static void AnswerAddingASavedSpreadsheet()
    {
        Unattended::Install(Unattended::Answers::Parse(R"(
dialog 3000
  click "Find It Now..."
  set "Spreadsheet" "/data/customers.xlsx"
  click "Add My Data Now"
  click "Close"
dialog 2215
  click Continue
)",
                                                       "centre.answers"));
    }

    /// Runs the centre for customers, with the link to the advanced dialog, over the stand-in's rows.
    RowsImport& RunCentre(std::int32_t rows, std::int32_t failing, std::int32_t escapeAt)
    {
        auto stand = std::make_unique<RowsImport>(rows, failing, escapeAt);
        RowsImport& seen = *stand;
        m_centre = std::make_unique<ImportCenterForm>(1, 1, std::move(stand));
        m_centre->Run();
        return seen;
    }

    std::unique_ptr<ImportCenterForm> m_centre;
};

TEST_F(ImportCentre, TheBarCountsWholePercentsAndTheResultsNameTheList)
{
    AnswerAddingASavedSpreadsheet();
    const RowsImport& seen = RunCentre(100, 0, 0);

    ASSERT_EQ(seen.positions.size(), 100u);
    EXPECT_EQ(seen.positions[28], 29);
    EXPECT_EQ(seen.positions[99], 100);
    EXPECT_EQ(seen.shown, (std::vector<std::string>{"100 Excel record(s) were added to your Ledgerhawk Customer List",
                                                    "", "Click View Customer List to view this data in Ledgerhawk.",
                                                    "View Customer List"}));
}

TEST_F(ImportCentre, EscapeStopsAtTheNextRowAndLeavesTheResultsOpen)
{
    // The script closes the results itself: an Escape that stayed queued would have closed them first.
    AnswerAddingASavedSpreadsheet();
    const RowsImport& seen = RunCentre(100, 0, 40);

    ASSERT_EQ(seen.answers.size(), 42u);
    EXPECT_TRUE(seen.answers[40]);
    EXPECT_FALSE(seen.answers[41]);
    EXPECT_EQ(seen.shown[0], "42 Excel record(s) were added to your Ledgerhawk Customer List");
}

TEST_F(ImportCentre, OnlyErrorsPointToTheErrorFile)
{
    AnswerAddingASavedSpreadsheet();
    const RowsImport& seen = RunCentre(3, 3, 0);
    EXPECT_EQ(seen.shown,
              (std::vector<std::string>{"", "3 Excel record(s) contain errors and were partially or not imported.",
                                        "Select Open Error File to open an Excel file and fix your errors.", ""}));
}

TEST_F(ImportCentre, TheAdvancedLinkOpensImportAFileOnceTheCentreHasClosed)
{
    auto& frontEnd = Unattended::Install(Unattended::Answers::Parse(R"(
dialog 3000
  click "#102"
dialog "Import a file"
  click "Close"
)",
                                                                    "centre.answers"));
    RunCentre(0, 0, 0);
    EXPECT_TRUE(frontEnd.UsedAll());
}

} // namespace
