// The check lists of recipients: their room, their marks, their order and the typed letter that finds a name.

#include "host/company/company.h"
#include "host/settings/session.h"
#include "include/host/letters/letter_sources.h"
#include "src/letters/wizard/name_tab_list.h"
#include "tests/support/files/locations.h"
#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace
{

// Each test gets its own sample company and an empty list. The list refers to names by record
// number, so the session has to be open before a test asks for a name's record or text.
class NameLists : public ::testing::Test
{
protected:
    NameLists()
    {
        const Testing::ProgramResult made =
            Testing::RunProgram({(Testing::BuildDirectory() / "bin" / "ledgerhawk").string(), "new", "--sample",
                                 (m_folder.Path() / "sample.lhc").string()});
        EXPECT_EQ(made.status, 0) << made.err;
        m_company = Host::Company::Open(m_folder.Path() / "sample.lhc");
        m_session = std::make_unique<Host::Session>(*m_company);
        m_list.Init();
    }

    // The name must exist in the sample company, because the result of the search is used without
    // a check.
    std::int32_t Record(const char* fullName) const
    {
        return HostLetters::LetterSource::Current()->FindName(fullName)->record;
    }

    Testing::ScratchFolder m_folder;
    std::unique_ptr<Host::Company> m_company;
    std::unique_ptr<Host::Session> m_session;
    // Declared last, the list is destroyed before the session and the company.
    CWLNameTabList m_list{1971, nullptr};
};

TEST_F(NameLists, TheListGrowsBeforeItsLastSpareEntryIsUsed)
{
    // The 127 names still fit the first capacity. The 128th makes the list grow by kGrowth, and it
    // has to land in row 127 with its own mark. The numbers needn't belong to real names, as no
    // text is asked for here.
    for (std::int32_t name = 1; name <= 127; ++name)
        ASSERT_TRUE(m_list.AddName(name, kMarkAdded));
    EXPECT_EQ(m_list.Capacity(), CWLNameTabList::kFirstCapacity);
    ASSERT_TRUE(m_list.AddName(128, kLeaveUnmarked));
    EXPECT_EQ(m_list.Capacity(), CWLNameTabList::kFirstCapacity + CWLNameTabList::kGrowth);
    EXPECT_EQ(m_list.GetRowCount(), 128);
    EXPECT_EQ(m_list.Entry(127).recordNumber, 128);
    EXPECT_EQ(m_list.Entry(127).mark, 0);
}

TEST_F(NameLists, AClickTogglesAMarkAndEveryMarkCounts)
{
    m_list.AddName(Record("Alder Street Dental"), kMarkAdded);
    // The name was added with its mark set, so the first toggle clears it and the second sets it
    // to 1 again.
    m_list.ToggleMark(0);
    EXPECT_FALSE(m_list.HasMarkedNames());
    m_list.ToggleMark(0);
    EXPECT_EQ(m_list.Entry(0).mark, 1);
    EXPECT_TRUE(m_list.HasMarkedNames());
    // A row outside the list is left alone.
    m_list.ToggleMark(5);
    EXPECT_EQ(m_list.GetRowCount(), 1);
}

TEST_F(NameLists, RowsSortByNameWhateverTheCaseOrByAmountSmallestFirst)
{
    const struct
    {
        const char* name;
        std::int64_t cents;
    } rows[] = {{"Harbourview Hotel", 678905}, {"Alder Street Dental", 387839}, {"Clara Mendes", 91362}};
    // The rows are added in neither order, so both sorts have to move something. By amount they
    // run 91362, 387839, 678905 cents.
    for (const auto& row : rows)
        m_list.AddName(Record(row.name), kMarkAdded, row.cents);
    m_list.Sort(kSortByAmount);
    EXPECT_EQ(m_list.Entry(0).amountCents, 91362);
    EXPECT_EQ(m_list.Entry(2).amountCents, 678905);
    m_list.Sort(kSortByName);
    // Column 1 is the name and column 2 the amount, with 387839 cents shown as 3,878.39. The
    // caller owns the returned text and frees it.
    std::unique_ptr<char[]> first(m_list.GetCellText(0, 1));
    std::unique_ptr<char[]> amount(m_list.GetCellText(0, 2));
    EXPECT_STREQ(first.get(), "Alder Street Dental");
    EXPECT_STREQ(amount.get(), "3,878.39");
}

TEST_F(NameLists, ATypedLetterFindsTheNextNameThatStartsWithIt)
{
    // Rows 0 and 3 start with A, so the search from row 0 has to pass over two others, and the one
    // from row 3 has to go round to the top.
    for (const char* name :
         {"Alder Street Dental", "Birchwood Apartments", "Clara Mendes", "Alder Street Dental:Window Boxes"})
        m_list.AddName(Record(name), kMarkAdded);
    // Nothing selected: from the top; then from the row after the selection, round to the top.
    EXPECT_EQ(m_list.FormMsgHandler(kTabListTypedCharacter, 'a', 0), 0);
    // The handler answers with a row but doesn't select it, so the test moves the selection by
    // hand. This is why the last search, for z, answers 3: that row is still selected, although
    // the search before it answered 0.
    m_list.SetSelRow(0);
    EXPECT_EQ(m_list.FormMsgHandler(kTabListTypedCharacter, 'A', 0), 3);
    m_list.SetSelRow(3);
    EXPECT_EQ(m_list.FormMsgHandler(kTabListTypedCharacter, 'a', 0), 0);
    // No name with the letter: the selection stays.
    EXPECT_EQ(m_list.FormMsgHandler(kTabListTypedCharacter, 'z', 0), 3);
}

} // namespace
